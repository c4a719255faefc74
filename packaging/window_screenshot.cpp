// Build tool, not installed: draws the screenshot the AppStream metadata shows, the main
// window on the Divider tab after a Calculate with the initial inputs and the built-in
// list. scripts/screenshot.sh runs it on Qt's offscreen platform.
#include <iostream>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "app/desktop/qt_platform.h"
#include "app/window/app_identity.h"
#include "app/window/main_window.h"

namespace {

// Runs the event loop until done() holds or a minute has passed; whether it came to hold.
template <class Condition>
bool WaitUntil(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (done() || clock.elapsed() > 60000)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    return done();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: zarvell_screenshot OUTPUT.png\n";
        return 2;
    }
    QApplication::setWindowIcon(zarvell::AppIcon());
    const QTemporaryDir settingsDir;  // a first run: the initial inputs and the built-in list
    zarvell::QtPlatform platform;
    zarvell::TForm1 form(platform, {".", ","}, settingsDir.filePath(QStringLiteral("KTL_Zarvell.ini")));
    form.resize(900, 720);
    form.show();
    auto* calculate = form.findChild<QAbstractButton*>(QStringLiteral("btnDivCalc"));
    calculate->click();
    if (!WaitUntil([&] { return calculate->isEnabled(); })) {
        std::cerr << "zarvell_screenshot: the search did not end within a minute\n";
        return 1;
    }
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "zarvell_screenshot: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
