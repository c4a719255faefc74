#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "settings/ini_file.h"

class QWidget;

// Keeps the window's inputs, list, tab and placement in the settings file: restored once,
// just before the window is first shown; saved when it closes, and again while it is
// destroyed if no save completed. Each stored property is found by its control's name.
// The window always opens on the screen: at first start it is centred there, no larger
// than the screen's free area, and a restored placement off that area is brought back.
namespace zarvell {

class FormStorage final : public QObject {
public:
    // Shows a message in the error box, which adds the full stop.
    using ErrorBox = std::function<void(const QString& message)>;

    FormStorage(QWidget& form, QString path, ErrorBox showError);

    // Saves unless a save already completed; the window calls it while it is destroyed.
    void SaveWhileDestroying();

    [[nodiscard]] const QString& Path() const { return path_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restore();
    void Save(bool destroying);
    void RestorePlacement(const IniFile& ini);
    // Centres the window, at its own size or the screen's free area if that is smaller.
    void PlaceAtFirstStart();
    // Moves a restored window, and shrinks it if need be, to lie on the screen's free area.
    void BringOntoScreen();
    void ApplyValues(const IniFile& ini);
    [[nodiscard]] IniFile Compose(bool destroying) const;

    QWidget& form_;
    QString path_;
    ErrorBox showError_;
    bool restored_ = false;
    bool saved_ = false;
};

// Where the settings file lives: the user's configuration folder for this program.
[[nodiscard]] QString SettingsFilePath();

}  // namespace zarvell
