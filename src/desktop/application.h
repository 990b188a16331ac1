#pragma once
// Running the program on the desktop: the Qt application, its fonts, the
// settings file, the renderer and the real host around a start procedure.

#include <functional>
#include <string>

namespace q::desktop {

struct ProgramOptions {
    // The start procedure (startup::Main); when it returns, the event loop
    // runs until the program ends or no window is shown any more.
    std::function<void()> start;
    // Receives the program folder (the install data folder, else the
    // folder of the executable) before the start procedure runs.
    std::function<void(const std::string&)> setProgramFolder;
};

int runProgram(int argc, char** argv, const ProgramOptions& options);

}  // namespace q::desktop
