#pragma once
// Start-up: the preference defaults, the start screen, the windows made
// ready hidden, the checks and program-wide values, then the start
// screen's buttons.

#include <string>

namespace startup {

// The program's start procedure; when it returns, only the start screen is
// shown.  Ends the program (q::EndProgram) on a 640 by 480 screen with
// large fonts.
void Main();

// The 640 by 480 refusal's message.
inline constexpr const char* kResolutionMessage =
    "This Program Will Not Run At 640 X 480 Resolution Using Large Fonts. Please Reset Your Monitor Resolution To "
    "Small Fonts Or Use A Higher Resolution Than 640 X 480";

// Loads and scales, hidden, the windows case entry needs at once and sets
// the scheme colour and the main window's starting ticks.
void PrepareForms();
// The worksheet window, loaded hidden and laid out for the screen: the
// worksheet font, the page scaled, the frame and its buttons, the comment
// boxes' width.
void PrepareWorksheetForm();

}  // namespace startup

namespace browser {

// Hands the address, unchanged, to the user's browser; a missing browser
// or a failed start is reported.
void OpenWebPage(const std::string& url);

}  // namespace browser
