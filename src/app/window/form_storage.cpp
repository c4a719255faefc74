#include "app/window/form_storage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "app/results/results_area.h"
#include "app/window/results_splitter.h"
#include "app/window/stored_controls.h"
#include "library/file_io.h"
#include "library/zarvell_error.h"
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

Rect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

WindowState StateOf(const QWidget& form)
{
    if (form.isMinimized())
        return WindowState::Minimized;
    return form.isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

}  // namespace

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
    return QObject::eventFilter(watched, event);
}

void FormStorage::Restore()
{
    saved_ = false;
    restored_ = true;
    const auto bytes = ReadWholeFile(path_.toStdString());
    if (!bytes)
        return;
    const IniFile ini = IniFile::Parse(*bytes);
    if (!HasRestorableSettings(ini))
        return;
    RestorePlacement(ini);
    ApplyValues(ini);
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
}

IniFile FormStorage::Compose(bool destroying) const
{
    IniFile ini = IniFile::Parse(ReadWholeFile(path_.toStdString()).value_or(""));
    WritePlacement(ini, {RectOf(form_.normalGeometry()), StateOf(form_)}, ScreenOf(form_));
    ini.WriteString(SettingsSection, "Visible", destroying ? "1" : "0");
    for (const StoredProperty& property : StoredProperties)
        WriteStoredValue(ini, property, StoredValueOf(form_, property));
    if (const auto* results = form_.findChild<ResultsArea*>())
        results->SaveSettings(ini);
    if (const auto* splitter = form_.findChild<ResultsSplitter*>())
        splitter->SaveSettings(ini);
    return ini;
}

void FormStorage::Save(bool destroying)
{
    try {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // Private, as the window's settings and list are the user's own business.
        WriteFileAtomically(path_.toStdString(), Compose(destroying).Text(), NewFileAccess::Private);
        saved_ = true;
    } catch (const ZarvellError& error) {
        showError_(QString::fromStdString(error.what()));
    }
}

QString SettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/" +
           QString::fromUtf8(SettingsFileName.data(), static_cast<qsizetype>(SettingsFileName.size()));
}

}  // namespace zarvell
