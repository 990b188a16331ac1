/*
 * Builds and runs the dialog where the user sets the monitor adjustment, the "MonAdj" value under
 * Quorell_Md/UserPrefs that MonitorAdjustment reads when windows are next scaled. The constructor
 * connects the two buttons to their handlers, and design lays out every control in twips. Both
 * buttons are tagged 1000, so the stored button style reaches them. Applying reads the box, puts
 * any value outside 0.5 to 1 back to "1", and stores the text. Resetting stores "1". Neither
 * handler scales anything itself.
 */
#include "shell/display_scaling_dialog.h"

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "windows/dialog_design.h"

namespace {

// This is the same key MonitorAdjustment reads, and it falls back to 1 for any text that is not a
// number from 0.5 to 1.
void storeAdjustment(const std::string& text) { q::SaveSetting("Quorell_Md", "UserPrefs", "MonAdj", text); }

}  // namespace

DisplayScalingDialog::DisplayScalingDialog() : q::Window("DisplayScalingDialog") {
    // The handlers capture this, so they are only valid while the dialog object lives.
    ApplyScaling.Click = [this] { ApplyScaling_Click(); };
    ReSetScaling.Click = [this] { ReSetScaling_Click(); };
}

void DisplayScalingDialog::design() {
    dialog_design::fixedDialog(*this, "Program Display Scaling", 7200, 4200);
    FontName = "Tahoma";
    // This runs after fixedDialog so it reaches every control; trySet passes over a control that
    // has no FontName or refuses it.
    for (q::Control* c : Controls()) c->trySet("FontName", std::string("Tahoma"));

    ScalingNote.place(240, 180, 6720, 1140);
    ScalingNote.MultiLine = true;
    ScalingNote.Locked = true;
    ScalingNote.BorderStyle = 0;
    ScalingNote.BackColor = q::SysButtonFace;
    ScalingNote.FontSize = 9;
    ScalingNote.TabStop = false;
    ScalingNote.Text =
        "This tool is primarily provided for those running the program on wide-screen high-resolution monitors "
        "where you want the program to use less monitor real estate. With this tool, you can scale down the height "
        "and width of the program display. Scaling will not occur on all program forms until you exit and restart "
        "the program. Scaling will be saved and remain in place until changed.\r\n";

    AdjustmentFrame.place(240, 1440, 6720, 1260);
    AdjustmentFrame.Caption = "Scaling Adjustment";
    AdjustmentFrame.ForeColor = q::SysActiveCaption;
    AdjustmentFrame.FontBold = true;
    Adjustment.place(240, 420, 840, 360);
    Adjustment.Text = "1";
    Adjustment.FontSize = 9.75;
    AdjustmentNote.place(1320, 300, 5220, 840);
    AdjustmentNote.WordWrap = true;
    AdjustmentNote.Caption =
        "To change the scaling factor, enter a decimal value between .5 and 1.  An entry of 1 results in no "
        "scaling. An entry of .5 will reduce the area of your monitor used by 50%.";

    ButtonFrame.place(240, 2820, 6720, 1260);
    ButtonFrame.BorderStyle = 0;
    ApplyScaling.place(120, 240, 3840, 600);
    ApplyScaling.Caption = "Apply Scaling at Next Start-up of This Program";
    // The Tag 1000 makes isStyledButton true, so applyButtonStyle gives this button the stored
    // back, fore and theme colours, visual style and border.
    ApplyScaling.Tag = "1000";
    ReSetScaling.place(4140, 240, 2460, 600);
    ReSetScaling.Caption = " Reset Scaling to Default";
    ReSetScaling.Tag = "1000";
}

void DisplayScalingDialog::ApplyScaling_Click() {
    // If Val throws, value stays 2, which the range check below turns into "1". For example,
    // "0.75x" gives 0.75 and is stored, while "3" gives 3 and becomes "1".
    double value = 2;  // a number beyond the double range is out of range too
    q::tryStep([&] { value = q::Val(Adjustment.Text()); });
    Adjustment.Text = q::Str(value);
    // The box is first rewritten from the number, so what is stored is that number's text, not
    // what was typed.
    if (value < 0.5) Adjustment.Text = "1";
    if (value > 1) Adjustment.Text = "1";
    storeAdjustment(Adjustment.Text);
}

void DisplayScalingDialog::ReSetScaling_Click() {
    storeAdjustment("1");
    Adjustment.Text = "1";
}

// This returns the program-wide instance from the form registry.
DisplayScalingDialog& displayScalingDialog() { return q::forms().open<DisplayScalingDialog>(); }
