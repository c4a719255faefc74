#pragma once

#include <memory>

#include <QFileDialog>

#include "app/desktop/platform.h"

namespace zarvell {

// A list-file dialog, open or save: "Resistor List" first and selected, ".reslist" added
// to a name typed without an extension. The open dialog takes names of files that do not
// exist yet, and the save dialog leaves the overwrite question to the window.
[[nodiscard]] std::unique_ptr<QFileDialog> MakeListFileDialog(QWidget* parent, const QString& offered,
                                                              QFileDialog::AcceptMode mode);

// The real dialogs and the real desktop shell.
class QtPlatform final : public PlatformServices {
public:
    [[nodiscard]] std::optional<QString> ChooseListToOpen(QWidget* parent, const QString& offered) override;
    [[nodiscard]] std::optional<QString> ChooseListToSave(QWidget* parent, const QString& offered) override;
    [[nodiscard]] std::optional<QString> ChooseStockToOpen(QWidget* parent) override;
    [[nodiscard]] std::optional<ChosenFile> ChooseFileToSave(QWidget* parent, const QString& caption,
                                                             const QString& filters, const QString& offered) override;
    [[nodiscard]] OverwriteAnswer AskOverwrite(QWidget* parent) override;
    [[nodiscard]] SaveChangesAnswer AskSaveChanges(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& text) override;
    [[nodiscard]] bool OpenUrl(const QUrl& url) override;
    void ShowUnopenedAddress(QWidget* parent, const QUrl& url) override;
};

}  // namespace zarvell
