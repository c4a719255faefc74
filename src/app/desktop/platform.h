#pragma once

#include <optional>

#include <QString>

class QUrl;
class QWidget;

namespace zarvell {

enum class OverwriteAnswer { No, Ok, Cancel };

enum class SaveChangesAnswer { Save, Discard, Cancel };

// A file chosen to be written: its full path, and the type chosen for it in the dialog,
// one of its filters as given ("JSON files (*.json)").
struct ChosenFile {
    QString Path;
    QString Type;
};

// The extension a filter's first pattern names: "json" for "JSON files (*.json)"; empty for
// "All files (*)".
[[nodiscard]] QString FilterSuffix(const QString& filter);

// What the window asks of the desktop: the list-file and inventory dialogs, the overwrite question, the
// question about unsaved list changes, the error box and the shell's "open" verb with its
// failure box. The window holds it by reference, so the tests
// answer the dialogs themselves and nothing blocks or starts a browser.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The full path the user chose, or nothing when the dialog was cancelled. offered is
    // the file name the dialog starts with (empty for none).
    [[nodiscard]] virtual std::optional<QString> ChooseListToOpen(QWidget* parent, const QString& offered) = 0;
    [[nodiscard]] virtual std::optional<QString> ChooseListToSave(QWidget* parent, const QString& offered) = 0;

    // The inventory CSV file to import the stock of, or nothing when the dialog was cancelled.
    [[nodiscard]] virtual std::optional<QString> ChooseStockToOpen(QWidget* parent) = 0;

    // A save dialog for files other than lists: caption as its title, filters as
    // QFileDialog takes them ("PNG image (*.png);;SVG image (*.svg)"), the one of offered's
    // extension selected first, and the extension of the one selected added to a name
    // typed without one. Nothing when the dialog was cancelled.
    [[nodiscard]] virtual std::optional<ChosenFile> ChooseFileToSave(QWidget* parent, const QString& caption,
                                                                     const QString& filters, const QString& offered) = 0;

    [[nodiscard]] virtual OverwriteAnswer AskOverwrite(QWidget* parent) = 0;

    // Asked before another list replaces one that was changed since it was opened or saved.
    [[nodiscard]] virtual SaveChangesAnswer AskSaveChanges(QWidget* parent) = 0;

    // Shows text, already worded as the user reads it, in the error box and waits for OK.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;

    // Hands the address to the desktop shell; false when the desktop has nothing to open it.
    [[nodiscard]] virtual bool OpenUrl(const QUrl& url) = 0;

    // Says that the address could not be opened and shows it to be copied; waits for OK.
    virtual void ShowUnopenedAddress(QWidget* parent, const QUrl& url) = 0;
};

}  // namespace zarvell
