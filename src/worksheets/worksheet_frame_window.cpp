/*
 * Runs the worksheet window's button bar. The constructor ties each button's Click to its handler,
 * and design lays the buttons out in one row. The handlers clear the sheet after a Yes, hand
 * control back to the main window, or compute the worksheet. Closing the window is always
 * cancelled, and the quit question is asked only while the application's QuitFlag is not 1.
 */
#include "worksheets/worksheet_frame_window.h"

#include "case_entry/main_window.h"
#include "state/app_state.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_page_window.h"

// Only wires the handlers; captions, places and fonts come from design.
WorksheetFrameWindow::WorksheetFrameWindow() : q::Window("WorksheetFrameWindow") {
    Clear.Click = [this] { Clear_Click(); };
    Return.Click = [this] { Return_Click(); };
    GetDataFromCommand.Click = [this] { GetDataFromCommand_Click(); };
    TransferDataToCommand.Click = [this] { TransferDataToCommand_Click(); };
    CalculateWSCommand.Click = [this] { CalculateWSCommand_Click(); };
}

void WorksheetFrameWindow::design() {
    Caption = "Maryland Child Support Worksheet";
    BorderStyle = q::bsFixedSingle;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    setClientSize(11880, 8040);

    ButtonBar.place(0, 0, 11880, 480);
    ButtonBar.BorderStyle = 0;
    struct {
        q::CommandButton* button;
        const char* caption;
        double left;
    } buttons[] = {
        {&Clear, "Clear Sheet", 120},
        {&GetDataFromCommand, "Get Data From Express Form", 2040},
        {&TransferDataToCommand, "Transfer Data To Express Form", 4500},
        {&Return, "Return To Express Form", 4500},
        {&CalculateWSCommand, "Calculate WorkSheet", 6960},
    };
    for (auto& b : buttons) {
        // Clear is 1800 twips wide and the others 2340. Return and TransferDataToCommand share
        // left 4500, and the latter is hidden and disabled below, so only Return shows at that
        // spot.
        b.button->place(b.left, 60, b.button == &Clear ? 1800 : 2340, 360);
        b.button->Caption = b.caption;
        // Every button gets the same Tag string, "1000".
        b.button->Tag = "1000";
        b.button->setFont("Tahoma", 8.25, true);
    }
    TransferDataToCommand.Visible = false;
    TransferDataToCommand.Enabled = false;
}

void WorksheetFrameWindow::Clear_Click() {
    // Only Yes clears: No and the message box's close box (which answers
    // neither) leave the worksheet as it is.
    if (messages::ShowMessage("Are You Sure That You Want To Delete All Entries In This Worksheet?", 4, "Warning") != 6)
        return;
    ClearData1();
    ClearData2();
}

// Hides the worksheet page as well as this frame, so neither stays on screen once the main window
// is shown.
void WorksheetFrameWindow::Return_Click() {
    mainWindow().Show();
    worksheetPageWindow().Hide();
    Hide();
}

void WorksheetFrameWindow::CalculateWSCommand_Click() { CalculateWS(); }

// The window never closes by itself: closing it asks to quit.
void WorksheetFrameWindow::Form_Unload(int& cancel) {
    cancel = 1;
    // With QuitFlag at 1 the unload returns with cancel still set and asks nothing.
    if (appState().QuitFlag == 1) return;
    ConfirmQuit();
}

WorksheetFrameWindow& worksheetFrameWindow() { return q::forms().open<WorksheetFrameWindow>(); }
