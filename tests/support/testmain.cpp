#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test executable runs inside one QApplication, so widgets, painting
// and QSettings behave as they do in the program. The settings folder points
// at a temporary folder for the whole run, so no test ever touches the user's
// own settings or cache, even one that does not ask for a folder of its own.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QTemporaryDir cacheFolder; // the figures cache of the library
    qputenv("XDG_CACHE_HOME", cacheFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vendrel");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
