#pragma once
// The find dialog "Find Text" of the preview window: "Find First" searches
// the document from its start, "Find Next" from after the last hit; a hit
// is framed in red on its page (a mark on the screen only) and shown.  The
// search state outlives the dialog, so reopening it and pressing "Find
// Next" continues after the last hit.

#include <cstdint>
#include <optional>

#include "platform/forms.h"

class FindTextDialog : public q::Window {
public:
    FindTextDialog();

    q::Frame FindFrame{this, "FindFrame"};
    q::Label PromptLabel{FindFrame, "PromptLabel"};
    q::TextBox txtFind{FindFrame, "txtFind"};
    q::ControlArray<q::CommandButton> btnFind{FindFrame, "btnFind", 0, 1};  // 0 "Find First", 1 "Find Next"
    q::CommandButton Exit{FindFrame, "Exit"};

    void btnFind_Click(int index);
    void Exit_Click();

    // The page the next search starts on and that holds the last hit's
    // mark (0 after a miss), and where on it the search goes on (none
    // before the first search).  They live as long as the program.
    std::int16_t FindPage = 0;
    std::optional<double> FindPosition;

protected:
    void design() override;
};

// The program-wide dialog (loaded).
FindTextDialog& findTextDialog();
