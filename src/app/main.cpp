// Quorell Maryland: the desktop program.

#include "desktop/application.h"
#include "shell/folders.h"
#include "shell/startup.h"

// Hands the desktop front end a start routine and a program-folder setter, and returns whatever
// runProgram returns as the exit status.
int main(int argc, char** argv) {
    q::desktop::ProgramOptions options;
    options.start = [] { startup::Main(); };
    options.setProgramFolder = [](const std::string& folder) { shell::SetProgramFolder(folder); };
    return q::desktop::runProgram(argc, argv, options);
}
