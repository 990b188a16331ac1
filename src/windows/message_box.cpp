#include "windows/message_box.h"

#include "platform/numeric.h"
#include "shell/display_scaling.h"
#include "windows/dialog_design.h"

MessageDialog::MessageDialog() : q::Window("MessageDialog") {
    AcceptButton.Click = [this] { Command1_Click(); };
    DeclineButton.Click = [this] { Command2_Click(); };
}

void MessageDialog::design() {
    // Captioned with the message's title when it is shown.
    dialog_design::fixedDialog(*this, "", 5340, 3090);

    PromptText.place(210, 180, 4965, 675);
    PromptText.MultiLine = true;
    PromptText.Locked = true;
    PromptText.BorderStyle = 1;
    PromptText.TabStop = false;
    PromptText.TabIndex = 0;
    PromptText.BackColor = q::SysButtonFace;
    PromptText.ForeColor = q::SysButtonText;
    PromptText.setFont("Tahoma", 8.25);

    MeasureBox.place(240, 270, 4935, 525);
    MeasureBox.Visible = false;
    MeasureBox.TabIndex = 1;
    MeasureBox.ScaleMode = 1;
    MeasureBox.setFont("Tahoma", 8.25);

    AcceptButton.place(1500, 1710, 1050, 420);
    AcceptButton.TabIndex = 2;
    AcceptButton.Tag = "1000";
    AcceptButton.setFont("Tahoma", 8.25, true);

    DeclineButton.place(2790, 1710, 1050, 420);
    DeclineButton.TabIndex = 3;
    DeclineButton.Tag = "1000";
    DeclineButton.setFont("Tahoma", 8.25, true);

    KeyPreview = true;  // Escape closes the box from any of its controls
}

void MessageDialog::Form_KeyDown(int& keyCode, int& shift) {
    // Escape answers as the close box does: the box goes without a button's
    // answer.
    if (keyCode == q::vbKeyEscape && shift == 0) {
        keyCode = 0;
        Unload();
    }
}

void MessageDialog::Command1_Click() { answer(AcceptButton, "Yes", 6); }

void MessageDialog::Command2_Click() { answer(DeclineButton, "No", 7); }

void MessageDialog::answer(const q::CommandButton& button, const char* question, std::int16_t code) {
    if (button.Caption == question) {
        messages::MsgResult = code;
        Unload();
    } else if (button.Caption == "OK") {
        messages::MsgResult = 0;
        Unload();
    }
}

MessageDialog& messageDialog() { return q::forms().open<MessageDialog>(); }

namespace messages {

std::int16_t MsgResult = 0;

namespace {

constexpr double kButtonGap = 750;    // between Yes and No, and the margin of a short prompt
constexpr double kBottomMargin = 700;  // below the buttons
constexpr double kTextMargin = 100;    // below the lines of the prompt
constexpr double kSideMargin = 240;    // least room beside the Yes and No buttons
// The title bar beside its text: an icon, up to three buttons (a window
// manager may show them all on a fixed box), the margins and the borders.
// The title is measured in the platform's caption font and given a quarter
// more for a window manager's own, larger font.
constexpr double kTitleBarRoom = 1800;
constexpr double kTitleFontAllowance = 1.25;
const q::Font kCaptionFont{"Tahoma", 8.25, true};

}  // namespace

std::int16_t ShowMessage(const std::string& prompt, std::int16_t buttonCode, const std::string& title) {
    MessageDialog& box = q::forms().instance<MessageDialog>();
    display::ScaleForm(box);  // loads a fresh box from its design
    box.Caption = title;
    const bool yesNo = buttonCode == 4;
    if (yesNo) {
        box.AcceptButton.Caption = "Yes";
        box.DeclineButton.Caption = "No";
        box.AcceptButton.Visible = true;
        box.DeclineButton.Visible = true;
    } else {
        box.AcceptButton.Caption = "OK";
        box.DeclineButton.Caption = "OK";
        box.AcceptButton.Visible = true;
        box.DeclineButton.Visible = false;
    }

    // Geometry in single precision, as the box's properties hold it.
    const float w = q::f32(box.MeasureBox.TextWidth(prompt));
    const float h = q::f32(box.MeasureBox.TextHeight(prompt));
    const float measureWidth = q::f32(box.MeasureBox.Width);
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
        const float least = q::f32(box.AcceptButton.Width + box.DeclineButton.Width + kButtonGap + 2 * kSideMargin);
        if (box.Width < least) box.Width = least;
    }
    // Nor narrower than its title, which a short prompt would cut off.
    const float titled =
        q::f32(q::host().measureText(kCaptionFont, title).width * kTitleFontAllowance + kTitleBarRoom);
    if (box.Width < titled) box.Width = titled;
    // The prompt's frame within the box, with its left margin on the right.
    box.PromptText.Width = q::f32(box.ScaleWidth() - 2 * box.PromptText.Left);
    box.PromptText.Height = q::f32(h * lines + kTextMargin);
    const float buttonTop = q::f32(box.PromptText.Top + box.PromptText.Height);
    box.AcceptButton.Top = buttonTop;
    box.DeclineButton.Top = buttonTop;
    box.Height = q::f32(box.AcceptButton.Top + box.AcceptButton.Height + kBottomMargin);
    if (yesNo) {
        box.AcceptButton.Left =
            q::f32((box.Width - (box.AcceptButton.Width + box.DeclineButton.Width + kButtonGap)) / 2);
        box.DeclineButton.Left = q::f32(box.AcceptButton.Left + box.AcceptButton.Width + kButtonGap);
    } else {
        box.AcceptButton.Left = q::f32((box.Width - box.AcceptButton.Width) / 2);
    }
    box.PromptText.Text = prompt;
    q::host().beep();
    box.Show(q::vbModal);

    std::int16_t result = MsgResult;
    MsgResult = 0;
    return result;
}

}  // namespace messages
