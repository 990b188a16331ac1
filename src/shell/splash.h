#pragma once
// The start screen: the program's logo and title while start-up prepares
// the windows, then its three buttons.

#include "platform/forms.h"

class frmSplash : public q::Window {
public:
    frmSplash();

    q::Frame Frame1{this, "Frame1"};
    q::PictureBox imgLogo{Frame1, "imgLogo"};
    q::Label lblTitle{Frame1, "lblTitle"};
    q::Label lblSubtitle{Frame1, "lblSubtitle"};
    q::Label lblVersion{Frame1, "lblVersion"};
    q::Label LoadLabel{Frame1, "LoadLabel"};
    q::CommandButton Command2{Frame1, "Command2"};
    q::CommandButton Command1{Frame1, "Command1"};
    q::CommandButton Command3{Frame1, "Command3"};

    // "Exit Without Loading Program": unloads the start screen and ends.
    void Command1_Click();
    // "Check For Update": hands the version page to the browser and ends.
    void Command2_Click();
    // "Enter Case Data": shows the main window and unloads the start screen.
    void Command3_Click();

    // Draws the logo in the logo box at its present size and font.
    void PaintLogo();

protected:
    void design() override;
};

using SplashWindow = frmSplash;

// The program-wide start screen, loaded.
SplashWindow& frmSplash();

namespace Shell {

// The version page: "UpdateUrl" of Quorell_Md when stored, else our own
// address; the caller appends the version query.
std::string UpdatePageAddress();
inline constexpr const char* kDefaultUpdatePage = "https://quorell.example/version";
inline constexpr const char* kVersionQuery = "?Ver=5.60";

}  // namespace Shell
