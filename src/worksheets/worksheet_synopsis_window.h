#pragma once
// The synopsis "Work Sheet Synopsis": a page of the worksheet frame window
// shown over the worksheet page while the frame's buttons are hidden.  It
// shows the computed worksheet in brief (incomes, shares, obligation and
// the recommended order) for the custody type the command chose; "Exit
// Preview" or the close box brings the worksheet and its buttons back.

#include "platform/forms.h"

class WorksheetSynopsisWindow : public q::Window {
public:
    WorksheetSynopsisWindow();

    q::PictureBox SynopsisSurface{this, "SynopsisSurface"};
    q::MenuItem Exit{this, "Exit"};
    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintSynopsisNow{PrintMenu, "PrintSynopsisNow"};

    void Exit_Click();
    void Form_Unload(int& cancel) override;

    // Draws the synopsis of the worksheet as computed last: "Custodial" and
    // "Split" one or two Worksheets A, any other word Worksheet B.
    void DrawSynopsis(const std::string& kind);

protected:
    void design() override;

private:
    void leave();
};

// The program-wide synopsis window (loaded).
WorksheetSynopsisWindow& worksheetSynopsisWindow();
