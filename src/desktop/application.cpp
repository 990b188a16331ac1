/*
 * Sets up the Qt application with the Fusion style, its fonts and the program folder, then
 * installs the settings store and the host. It runs the start procedure through the renderer, then
 * the event loop while any window is shown, and returns the renderer's exit code once the program
 * is ending.
 */
#include "desktop/application.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <iostream>

#include "desktop/desktop_host.h"
#include "desktop/qt_support.h"
#include "desktop/renderer.h"
#include "platform/settings.h"

namespace q::desktop {

int runProgram(int argc, char** argv, const ProgramOptions& options) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
    // Closing the last window does not end Qt's loop by itself; the renderer is told later to quit
    // when nothing is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    registerFonts(defaultFontFolder());

    if (options.setProgramFolder) {
        QDir exe(QCoreApplication::applicationDirPath());
        QString installed = exe.absoluteFilePath(QStringLiteral("../share/quorell"));
        options.setProgramFolder(us(QDir(installed).exists() ? QDir::cleanPath(installed) : exe.absolutePath()));
    }

    IniSettings store(defaultSettingsRoot(), [](const std::string& problem) { std::cerr << problem << '\n'; });
    setSettings(&store);
    Renderer renderer;
    DesktopHost host(renderer);

    int code = 0;
    renderer.dispatch(options.start);
    // If the start procedure already ended the program, the event loop never runs; otherwise it
    // runs only when a window is showing, else the code stays 0.
    if (!renderer.ending()) {
        renderer.setQuitWhenNothingShown(true);
        code = anyWindowShown() ? QApplication::exec() : 0;
    }
    // An ending renderer's exit code replaces whatever the loop returned.
    if (renderer.ending()) code = renderer.exitCode();
    // The store is a local of this function, so it is unregistered before it goes out of scope.
    setSettings(nullptr);
    return code;
}

}  // namespace q::desktop
