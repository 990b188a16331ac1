#pragma once
// The start screen: the program's logo and title while start-up prepares
// the windows, then its three buttons.

#include "platform/forms.h"

class StartScreenWindow : public q::Window {
public:
    StartScreenWindow();

    q::Frame BackgroundFrame{this, "BackgroundFrame"};
    q::PictureBox imgLogo{BackgroundFrame, "imgLogo"};
    q::Label lblTitle{BackgroundFrame, "lblTitle"};
    q::Label lblSubtitle{BackgroundFrame, "lblSubtitle"};
    q::Label lblVersion{BackgroundFrame, "lblVersion"};
    q::Label LoadLabel{BackgroundFrame, "LoadLabel"};
    q::CommandButton UpdateButton{BackgroundFrame, "UpdateButton"};
    q::CommandButton ExitButton{BackgroundFrame, "ExitButton"};
    q::CommandButton EnterButton{BackgroundFrame, "EnterButton"};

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


// The program-wide start screen, loaded.
StartScreenWindow& startScreenWindow();

namespace shell {

// The version page: "UpdateUrl" of Quorell_Md when stored, else our own
// address; the caller appends the version query.
std::string UpdatePageAddress();
inline constexpr const char* kDefaultUpdatePage = "https://quorell.example/version";
inline constexpr const char* kVersionQuery = "?Ver=5.60";

}  // namespace shell
