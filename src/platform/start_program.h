#pragma once
// Starting another program (the browser, the help viewer) that runs on by
// itself after the call.
//
//     if (!q::StartProgram("/usr/bin/xdg-open", {"https://quorell.example/version"})) ...
//
// The program is given its arguments as they are, with no shell between,
// and the default dispositions of the signals that this program ignores for
// itself (a write past the file size limit, see IgnoreFileSizeSignal): it
// starts as it would from a terminal.  It is not this program's child, so it
// leaves nothing to collect when it ends.

#include <csignal>
#include <string>
#include <vector>

namespace q {

// Answers whether the program started; a path that is not an executable
// file answers false.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);

// The signals the program resets in every program it starts, set back to
// their defaults: for the calling child of a fork, before it runs another
// program.  Safe between fork and exec.
void DefaultInheritedSignals();

// While it lives, those signals are at their defaults in this program too:
// around a library call that starts a program out of reach.  It puts back
// what was there when it ends.
class InheritedSignalsDefault {
public:
    InheritedSignalsDefault();
    ~InheritedSignalsDefault();
    InheritedSignalsDefault(const InheritedSignalsDefault&) = delete;
    InheritedSignalsDefault& operator=(const InheritedSignalsDefault&) = delete;

private:
    struct sigaction kept_ {};
};

}  // namespace q
