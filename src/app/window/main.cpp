/*
 * Starts the program: names it, sets its icon, builds the main window and runs the event loop. The
 * name is set before SettingsFilePath is called, because that path depends on it.
 */
#include <QApplication>

#include "app/desktop/qt_platform.h"
#include "app/window/app_identity.h"
#include "app/window/form_storage.h"
#include "app/window/main_window.h"
#include "app/window/system_separators.h"
#include "library/version.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvell"));
    QApplication::setApplicationVersion(QString::fromLatin1(zarvell::ZarvellVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zarvell::DesktopId));
    QApplication::setWindowIcon(zarvell::AppIcon());

    // Declared before the window, which keeps a reference to it, so it is destroyed after the
    // window.
    zarvell::QtPlatform platform;
    zarvell::TForm1 window(platform, zarvell::SystemSeparators(), zarvell::SettingsFilePath());
    window.show();
    return application.exec();
}
