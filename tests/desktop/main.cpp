// The front-end tests run real widgets on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/qt_support.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    q::desktop::registerFonts(q::desktop::defaultFontFolder());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
