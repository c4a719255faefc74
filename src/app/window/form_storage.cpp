/*
 * Restores and saves a window's placement and control values by watching the window's events. The
 * first Show event leads to Restore, which either centres the window or applies the settings file;
 * a later Close event leads to Save. The flags restored_ and saved_ tie these steps together:
 * nothing is written before a restore, and the save on destruction is skipped once one has
 * completed. Compose writes the current values over the file's present contents rather than
 * starting from an empty file.
 */
#include "app/window/form_storage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "app/board/board_dialog.h"
#include "app/results/results_area.h"
#include "app/window/results_splitter.h"
#include "app/window/stored_controls.h"
#include "library/file_io.h"
#include "library/zarvell_error.h"
#include "settings/screen_fit.h"
#include "settings/stored_values.h"
#include "settings/window_placement.h"

namespace zarvell {
namespace {

ScreenInfo ScreenOf(const QWidget& form)
{
    const QScreen* screen = form.screen();
    const QSize size = screen->geometry().size();
    return {size.width(), size.height(), qRound(screen->logicalDotsPerInch())};
}

// Right and Bottom are exclusive here, while QRect::right() is left + width - 1. A QRect at left
// 10 with width 100 gives Left 10 and Right 110, and QRectOf turns that back into width 100.
Rect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect QRectOf(const Rect& r) { return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top}; }

// Until the window is first shown its frame is not known; a title bar and borders of this
// size are assumed, about those of the common desktops.
constexpr QMargins AssumedFrame(4, 32, 4, 4);

QMargins FrameOf(const QWidget& form)
{
    const QRect outer = form.frameGeometry();
    const QRect inner = form.geometry();
    // Both rectangles have inclusive right and bottom edges, so the one-pixel offsets cancel and
    // the differences are the true border widths.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    return frame.isNull() ? AssumedFrame : frame;
}

// The free area of the screen the window's centre is on, or of the window's own screen
// when its centre is on none (a monitor since unplugged).
Rect AvailableAreaFor(const QWidget& form)
{
    const QScreen* screen = QGuiApplication::screenAt(form.geometry().center());
    return RectOf((screen ? screen : form.screen())->availableGeometry());
}

WindowState StateOf(const QWidget& form)
{
    // A window minimized while maximized can carry both states, so testing this first makes
    // Minimized win.
    if (form.isMinimized())
        return WindowState::Minimized;
    return form.isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

}  // namespace

// The form is the QObject parent, so it deletes this object and form_ stays valid for as long as
// events arrive.
FormStorage::FormStorage(QWidget& form, QString path, ErrorBox showError)
    : QObject(&form), form_(form), path_(std::move(path)), showError_(std::move(showError))
{
    form_.installEventFilter(this);
}

void FormStorage::SaveWhileDestroying()
{
    if (restored_ && !saved_)
        Save(true);
}

bool FormStorage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::Show && !restored_)
        Restore();
    else if (watched == &form_ && event->type() == QEvent::Close && restored_)
        Save(false);
    // The base class returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

void FormStorage::Restore()
{
    saved_ = false;
    // Set before the early return below, so that a run without a usable settings file still writes
    // one at close.
    restored_ = true;
    const auto bytes = ReadWholeFile(path_.toStdString());
    const IniFile ini = IniFile::Parse(bytes.value_or(""));
    if (!bytes || !HasRestorableSettings(ini)) {
        PlaceAtFirstStart();
        return;
    }
    RestorePlacement(ini);
    // Works on the geometry that RestorePlacement has just set, so it has to follow it.
    BringOntoScreen();
    ApplyValues(ini);
}

void FormStorage::PlaceAtFirstStart()
{
    const QMargins frame = FrameOf(form_);
    // The frame counts towards the size to be centred: a 1100 × 900 window with the assumed frame
    // takes 1108 × 936.
    const QSize outer = form_.size().grownBy(frame);
    const Rect placed = CentredOn(outer.width(), outer.height(), RectOf(form_.screen()->availableGeometry()));
    // setGeometry takes the area inside the frame, so the margins added above come off again.
    form_.setGeometry(QRectOf(placed).marginsRemoved(frame));
}

void FormStorage::BringOntoScreen()
{
    const QMargins frame = FrameOf(form_);
    const Rect outer = RectOf(form_.geometry().marginsAdded(frame));
    form_.setGeometry(QRectOf(FitOnScreen(outer, AvailableAreaFor(form_))).marginsRemoved(frame));
}

void FormStorage::RestorePlacement(const IniFile& ini)
{
    const RestoredPlacement placement = ReadPlacement(ini, ScreenOf(form_), RectOf(form_.geometry()));
    if (placement.Normal) {
        const Rect& r = *placement.Normal;
        form_.setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    if (placement.State == WindowState::Maximized)
        form_.setWindowState(Qt::WindowMaximized);
    else if (placement.State == WindowState::Minimized)
        form_.setWindowState(Qt::WindowMinimized);
}

void FormStorage::ApplyValues(const IniFile& ini)
{
    for (const RestoredValue& value : ReadStoredValues(ini))
        ApplyStoredValue(form_, *value.Property, value.Value);
    if (auto* results = form_.findChild<ResultsArea*>())
        results->RestoreSettings(ini);
    if (auto* splitter = form_.findChild<ResultsSplitter*>())
        splitter->RestoreSettings(ini);
    if (auto* board = form_.findChild<BoardDialog*>())
        board->RestoreSettings(ini);
}

IniFile FormStorage::Compose(bool destroying) const
{
    IniFile ini = IniFile::Parse(ReadWholeFile(path_.toStdString()).value_or(""));
    // normalGeometry is the size a maximized window goes back to, so that is stored and not the
    // maximized size.
    WritePlacement(ini, {RectOf(form_.normalGeometry()), StateOf(form_)}, ScreenOf(form_));
    ini.WriteString(SettingsSection, "Visible", destroying ? "1" : "0");
    for (const StoredProperty& property : StoredProperties)
        WriteStoredValue(ini, property, StoredValueOf(form_, property));
    if (const auto* results = form_.findChild<ResultsArea*>())
        results->SaveSettings(ini);
    if (const auto* splitter = form_.findChild<ResultsSplitter*>())
        splitter->SaveSettings(ini);
    if (const auto* board = form_.findChild<BoardDialog*>())
        board->SaveSettings(ini);
    return ini;
}

void FormStorage::Save(bool destroying)
{
    try {
        // The folder may not exist at the first save; mkpath creates missing parents and succeeds
        // when it is already there.
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // Private, as the window's settings and list are the user's own business.
        WriteFileAtomically(path_.toStdString(), Compose(destroying).Text(), NewFileAccess::Private);
        // Reached only when the write did not throw; after a failure it stays false, and
        // SaveWhileDestroying tries again.
        saved_ = true;
    } catch (const ZarvellError& error) {
        showError_(QString::fromStdString(error.what()));
    }
}

QString SettingsFilePath()
{
    // AppConfigLocation depends on the application name, which must therefore be set before this
    // is called.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/" +
           QString::fromUtf8(SettingsFileName.data(), static_cast<qsizetype>(SettingsFileName.size()));
}

}  // namespace zarvell
