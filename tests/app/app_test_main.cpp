#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The window tests need a QApplication; without a display they run on the offscreen
// platform, and nothing they do touches the user's own configuration.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
