// The front-end tests run real widgets on Qt's offscreen platform, each in
// an empty working folder of its own (common/own_working_folder.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "common/own_working_folder.h"
#include "common/temp_folder.h"
#include "desktop/qt_support.h"

int main(int argc, char** argv) {
    // What Qt keeps of its own (the file dialogs' settings, caches, its
    // runtime folder, which must be its owner's alone) goes into a folder
    // of the tests', never the user's nor the system's temporary folder.
    const test_support::TempFolder qtFolders("quorell-desktop-tests");
    qputenv("XDG_CONFIG_HOME", qtFolders.file("config").c_str());
    qputenv("XDG_CACHE_HOME", qtFolders.file("cache").c_str());
    std::filesystem::create_directory(qtFolders / "runtime");
    std::filesystem::permissions(qtFolders / "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", qtFolders.file("runtime").c_str());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    q::desktop::registerFonts(q::desktop::defaultFontFolder());
    ::testing::InitGoogleTest(&argc, argv);
    test_support::workInEmptyFolders();
    return RUN_ALL_TESTS();
}
