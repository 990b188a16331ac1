#include "core/message_box.h"

#include "platform/numeric.h"
#include "shell/display_scaling.h"

BoxWindow::BoxWindow() : q::Window("Box") {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void BoxWindow::design() {
    BorderStyle = q::bsFixedDialog;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    setClientSize(5340, 3090);

    Text1.place(210, 180, 4965, 675);
    Text1.MultiLine = true;
    Text1.Locked = true;
    Text1.BorderStyle = 1;
    Text1.TabStop = false;
    Text1.TabIndex = 0;
    Text1.BackColor = q::SysButtonFace;
    Text1.ForeColor = q::SysButtonText;
    Text1.setFont("Tahoma", 8.25);

    Picture1.place(240, 270, 4935, 525);
    Picture1.Visible = false;
    Picture1.TabIndex = 1;
    Picture1.ScaleMode = 1;
    Picture1.setFont("Tahoma", 8.25);

    Command1.place(1500, 1710, 1050, 420);
    Command1.TabIndex = 2;
    Command1.Tag = "1000";
    Command1.setFont("Tahoma", 8.25, true);

    Command2.place(2790, 1710, 1050, 420);
    Command2.TabIndex = 3;
    Command2.Tag = "1000";
    Command2.setFont("Tahoma", 8.25, true);
}

void BoxWindow::Command1_Click() {
    if (Command1.Caption == "Yes") {
        MsgModule::MsgResult = 6;
        Unload();
    } else if (Command1.Caption == "OK") {
        MsgModule::MsgResult = 0;
        Unload();
    }
}

void BoxWindow::Command2_Click() {
    if (Command2.Caption == "No") {
        MsgModule::MsgResult = 7;
        Unload();
    } else if (Command2.Caption == "OK") {
        MsgModule::MsgResult = 0;
        Unload();
    }
}

BoxWindow& Box() { return q::forms().open<BoxWindow>(); }

namespace MsgModule {

std::int16_t MsgResult = 0;

namespace {

constexpr double kButtonGap = 750;    // between Yes and No, and the margin of a short prompt
constexpr double kBottomMargin = 700;  // below the buttons
constexpr double kTextMargin = 100;    // below the lines of the prompt
constexpr double kSideMargin = 240;    // least room beside the Yes and No buttons

}  // namespace

std::int16_t ShowMessage(const std::string& prompt, std::int16_t buttonCode, const std::string& title) {
    BoxWindow& box = q::forms().instance<BoxWindow>();
    Module4::ScaleForm(box);  // loads a fresh box from its design
    box.Caption = title;
    const bool yesNo = buttonCode == 4;
    if (yesNo) {
        box.Command1.Caption = "Yes";
        box.Command2.Caption = "No";
        box.Command1.Visible = true;
        box.Command2.Visible = true;
    } else {
        box.Command1.Caption = "OK";
        box.Command2.Caption = "OK";
        box.Command1.Visible = true;
        box.Command2.Visible = false;
    }

    // Geometry in single precision, as the box's properties hold it.
    const float w = q::f32(box.Picture1.TextWidth(prompt));
    const float h = q::f32(box.Picture1.TextHeight(prompt));
    const float measureWidth = q::f32(box.Picture1.Width);
    int lines;
    if (w < measureWidth) {
        lines = 2;
        box.Width = q::f32(w + kButtonGap);
    } else {
        lines = static_cast<int>(q::Int(w / measureWidth)) + 2;
    }
    // A Yes and No box is never narrower than its buttons, their gap and a
    // margin on each side: a short prompt would otherwise cut the buttons off
    // at both edges.
    if (yesNo) {
        const float least = q::f32(box.Command1.Width + box.Command2.Width + kButtonGap + 2 * kSideMargin);
        if (box.Width < least) box.Width = least;
    }
    box.Text1.Height = q::f32(h * lines + kTextMargin);
    const float buttonTop = q::f32(box.Text1.Top + box.Text1.Height);
    box.Command1.Top = buttonTop;
    box.Command2.Top = buttonTop;
    box.Height = q::f32(box.Command1.Top + box.Command1.Height + kBottomMargin);
    if (yesNo) {
        box.Command1.Left =
            q::f32((box.Width - (box.Command1.Width + box.Command2.Width + kButtonGap)) / 2);
        box.Command2.Left = q::f32(box.Command1.Left + box.Command1.Width + kButtonGap);
    } else {
        box.Command1.Left = q::f32((box.Width - box.Command1.Width) / 2);
    }
    box.Text1.Text = prompt;
    q::host().beep();
    box.Show(q::vbModal);

    std::int16_t result = MsgResult;
    MsgResult = 0;
    return result;
}

}  // namespace MsgModule
