/*
 * Shows the start screen and runs its three buttons. The constructor ties each button's Click to
 * one Command method. design lays the window out borderless, with the buttons hidden.
 * startup::Main later scales it, calls PaintLogo, shows it and makes the buttons visible once
 * start-up ends. UpdatePageAddress gives the address the update button opens.
 */
#include "shell/start_screen_window.h"

#include "case_entry/main_window.h"
#include "platform/settings.h"
#include "shell/startup.h"

namespace {

constexpr q::Color kNavy = 0x703010;  // &H00703010: dark blue
constexpr q::Color kGold = 0x37AFD4;  // &H0037AFD4: gold
constexpr q::Color kWhite = 0xFFFFFF;

}  // namespace

StartScreenWindow::StartScreenWindow() : q::Window("StartScreenWindow") {
    // Command1, Command2 and Command3 belong to the Exit, Update and Enter buttons, which is not
    // the order of their names.
    ExitButton.Click = [this] { Command1_Click(); };
    UpdateButton.Click = [this] { Command2_Click(); };
    EnterButton.Click = [this] { Command3_Click(); };
}

void StartScreenWindow::design() {
    BorderStyle = q::bsNone;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    setClientSize(10710, 5475);

    BackgroundFrame.place(0, 0, 10710, 5475);
    BackgroundFrame.setFont("Tahoma", 8.25);

    imgLogo.place(480, 420, 1815, 1815);
    imgLogo.BorderStyle = 0;
    imgLogo.BackColor = kNavy;
    imgLogo.ForeColor = kWhite;
    imgLogo.TabStop = false;
    imgLogo.setFont("Tahoma", 48, true);

    lblTitle.place(2760, 480, 7560, 780);
    lblTitle.Caption = "Quorell Maryland";
    lblTitle.ForeColor = q::SysActiveCaption;
    lblTitle.BackStyle = 0;
    lblTitle.setFont("Tahoma", 27.75, true);

    lblSubtitle.place(2760, 1320, 7560, 660);
    lblSubtitle.Caption = "Child Support, Alimony and Tax Calculator for Maryland Family Law";
    lblSubtitle.BackStyle = 0;
    lblSubtitle.setFont("Tahoma", 12);

    lblVersion.place(2760, 2040, 3000, 300);
    lblVersion.Caption = "Version 5.6";
    lblVersion.BackStyle = 0;
    lblVersion.setFont("Tahoma", 9.75);

    LoadLabel.place(2760, 3120, 6000, 420);
    LoadLabel.Caption = "Loading.............";
    LoadLabel.BackStyle = 0;
    LoadLabel.setFont("Tahoma", 14.25, true);

    // The buttons stay hidden until start-up has finished.
    auto button = [](q::CommandButton& b, const char* caption, double left, double top, double width,
                     double height, int tabIndex, double fontSize, bool bold) {
        b.place(left, top, width, height);
        b.Caption = caption;
        b.Tag = "1000";
        b.TabIndex = tabIndex;
        b.Visible = false;
        b.setFont("Tahoma", fontSize, bold);
    };
    // Enter Case Data gets TabIndex 0, so it takes the focus first although it is set up last.
    button(UpdateButton, "Check For Update", 270, 4320, 2115, 720, 1, 8.25, false);
    button(ExitButton, "Exit Without Loading Program", 2730, 4380, 3015, 720, 2, 8.25, false);
    button(EnterButton, "Enter Case Data", 6630, 4380, 3630, 735, 0, 14.25, true);
}

void StartScreenWindow::PaintLogo() {
    // Clears the box first, so a repaint does not draw over the old logo. "Q" is then centred and
    // raised by a twentieth of the height: in a box 1815 square it rises by about 91.
    imgLogo.Cls();
    const double w = imgLogo.Width, h = imgLogo.Height;
    const double textWidth = imgLogo.TextWidth("Q"), textHeight = imgLogo.TextHeight("Q");
    imgLogo.CurrentX = (w - textWidth) / 2;
    imgLogo.CurrentY = (h - textHeight) / 2 - h / 20;
    imgLogo.Print("Q");
    // The margin is an eighth of the width, 226.875 at 1815. The gold underline lies one margin
    // above the bottom, and the gold frame lies half a margin inside each edge.
    const double margin = w / 8;
    imgLogo.DrawWidth = 3;
    imgLogo.DrawLine(margin, h - margin, w - margin, h - margin, kGold);
    // Reset to 1, so the frame and any later drawing are thin.
    imgLogo.DrawWidth = 1;
    imgLogo.DrawBox(margin / 2, margin / 2, w - margin / 2, h - margin / 2, kGold);
}

void StartScreenWindow::Command1_Click() {
    Unload();
    q::host().endProgram(0);
}

void StartScreenWindow::Command2_Click() {
    // The program ends whether or not the page opened; OpenWebPage has already reported any
    // failure.
    browser::OpenWebPage(shell::UpdatePageAddress() + shell::kVersionQuery);
    q::host().endProgram(0);
}

void StartScreenWindow::Command3_Click() {
    mainWindow().Show();
    Unload();
}

StartScreenWindow& startScreenWindow() { return q::forms().open<StartScreenWindow>(); }

namespace shell {

std::string UpdatePageAddress() {
    // startup::Main stores kDefaultUpdatePage when this setting is empty, so the fallback is
    // normally needed only when the store gives nothing back.
    std::string stored = q::GetSetting("Quorell_Md", "UserPrefs", "UpdateUrl");
    return stored.empty() ? std::string(kDefaultUpdatePage) : stored;
}

}  // namespace shell
