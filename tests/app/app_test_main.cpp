#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The window tests need a QApplication; without a display they run on the offscreen
// platform, and nothing they do touches the user's own configuration. A binary built with
// ZARVELL_TEST_SCREEN gets an offscreen screen of that file's size.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef ZARVELL_TEST_SCREEN
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZARVELL_TEST_SCREEN);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
