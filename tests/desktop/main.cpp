// The front-end tests run real widgets on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "common/temp_folder.h"
#include "desktop/qt_support.h"

int main(int argc, char** argv) {
    // What Qt keeps of its own (the file dialogs' settings, caches) goes
    // into a folder of the tests', never the user's.
    const test_support::TempFolder qtFolders("quorell-desktop-tests");
    qputenv("XDG_CONFIG_HOME", qtFolders.file("config").c_str());
    qputenv("XDG_CACHE_HOME", qtFolders.file("cache").c_str());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    q::desktop::registerFonts(q::desktop::defaultFontFolder());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
