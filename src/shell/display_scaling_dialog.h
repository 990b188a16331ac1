#pragma once
// "Program Display Scaling": the monitor adjustment, a factor from 0.5 to 1
// by which every window scaled afterwards is made smaller ("MonAdj" of
// Quorell_Md).  The box opens with "1" whatever is stored; neither button
// closes the dialog.

#include "platform/forms.h"

class DisplayScalingDialog : public q::Window {
public:
    DisplayScalingDialog();

    q::Frame ButtonFrame{this, "ButtonFrame"};
    q::CommandButton ApplyScaling{ButtonFrame, "ApplyScaling"};
    q::CommandButton ReSetScaling{ButtonFrame, "ReSetScaling"};
    q::Frame AdjustmentFrame{this, "AdjustmentFrame"};
    q::TextBox Adjustment{AdjustmentFrame, "Adjustment"};
    q::Label AdjustmentNote{AdjustmentFrame, "AdjustmentNote"};
    q::TextBox ScalingNote{this, "ScalingNote"};

    // The box's text becomes the number it begins with (0 when none); a
    // value below 0.5 or above 1 becomes 1; the text is stored, always with
    // "." as the decimal point, so that it reads back as the same number.
    void ApplyScaling_Click();
    // Stores "1" and shows it.
    void ReSetScaling_Click();

protected:
    void design() override;
};

// The program-wide dialog, loaded.
DisplayScalingDialog& displayScalingDialog();
