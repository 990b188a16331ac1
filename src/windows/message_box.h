#pragma once
// The system's own message box: the window `Box`, filled, sized and shown
// modally by messages.ShowMessage, which returns the answer of its buttons.

#include <cstdint>
#include <string>

#include "platform/forms.h"

class MessageDialog : public q::Window {
public:
    MessageDialog();

    q::TextBox PromptText{this, "PromptText"};
    q::PictureBox MeasureBox{this, "MeasureBox"};  // hidden; measures the prompt
    q::CommandButton AcceptButton{this, "AcceptButton"};
    q::CommandButton DeclineButton{this, "DeclineButton"};

    void Command1_Click();
    void Command2_Click();
    void Form_KeyDown(int& keyCode, int& shift) override;

protected:
    void design() override;
    // Designed from constants only; filled anew at every message.
    bool designIsFixed() const override { return true; }

private:
    // A button's click: with the caption `question` ("Yes" or "No") it
    // answers `code`, with "OK" it answers 0; either closes the box.
    void answer(const q::CommandButton& button, const char* question, std::int16_t code);
};

// The program-wide box, loaded.
MessageDialog& messageDialog();

namespace messages {

// The box's answer: 6 Yes, 7 No, 0 OK; written only by its buttons, read
// and set back to 0 by ShowMessage.
extern std::int16_t MsgResult;

// Shows `prompt` under `title` with "Yes" and "No" for button code 4 and a
// single "OK" for any other code; returns 6 for Yes, 7 for No and 0 for OK
// or when the box was closed without a button.
std::int16_t ShowMessage(const std::string& prompt, std::int16_t buttonCode, const std::string& title);

}  // namespace messages
