// The system's message box, driven through the scripted host with
// deterministic text metrics.

#include <gtest/gtest.h>

#include <vector>

#include "common/reload_check.h"
#include "common/scripted_fixture.h"
#include "windows/message_box.h"

namespace {

using messages::ShowMessage;

class MessageBoxTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        // Ten characters of a prompt measure exactly the width of the
        // measuring box; a title, in the bold caption font, 100 twips each.
        host.measure = [](const q::Font& f, std::string_view text) {
            return q::TextExtent{static_cast<double>(text.size()) * (f.bold ? 100 : 493.5), 195};
        };
    }
    // Answers the next box with a click on AcceptButton or DeclineButton and keeps
    // a copy of its geometry as it was shown.
    void answerWith(int button) {
        host.onModal("MessageDialog", [this, button](q::Window&) {
            MessageDialog& b = messageDialog();
            shown = {b.Width, b.Height, b.PromptText.Height, b.AcceptButton.Top, b.AcceptButton.Left, b.DeclineButton.Left,
                     b.DeclineButton.Visible, b.Caption(), b.PromptText.Text(), b.ActiveControl(),
                     b.BackColor, b.PromptText.BackColor, b.AcceptButton.FontSize,
                     b.PromptText.Left, b.PromptText.Left + b.PromptText.Width, b.ScaleWidth()};
            q::ui::click(button == 1 ? static_cast<q::Control&>(b.AcceptButton) : b.DeclineButton);
        });
    }
    struct Shown {
        double width, height, textHeight, buttonTop, left1, left2;
        bool secondVisible;
        std::string caption, text;
        q::Control* focus;
        q::Color backColor, textBackColor;
        double buttonFontSize;
        double textLeft, textRight, clientWidth;
    } shown{};
};

TEST_F(MessageBoxTest, YesNoAndOkReturnTheirAnswersAndABoxClosedWithoutAButtonReturnsZero) {
    answerWith(1);
    EXPECT_EQ(ShowMessage("Continue?", 4, "Entry Warning"), 6);
    answerWith(2);
    EXPECT_EQ(ShowMessage("Continue?", 4, "Entry Warning"), 7);  // its own answer, not the previous one
    answerWith(1);
    EXPECT_EQ(ShowMessage("Done", 0, "Entry Error"), 0);
    host.onModal("MessageDialog", [](q::Window&) { q::ui::closeBox(messageDialog()); });
    EXPECT_EQ(ShowMessage("Quit?", 4, "Exit"), 0);
    EXPECT_EQ(messages::MsgResult, 0);
    EXPECT_EQ(host.beeps, 4);
    EXPECT_FALSE(q::forms().isLoaded<MessageDialog>());  // no box survives a call
    EXPECT_TRUE(host.leftovers().empty());
}

TEST_F(MessageBoxTest, AShortPromptGivesANarrowBoxWithTwoLines) {
    answerWith(1);
    ShowMessage("abcdefg", 48, "URL Failed");  // 3454.5 twips wide, wider than the title's room
    EXPECT_EQ(shown.width, 3454.5 + 750);
    EXPECT_EQ(shown.textHeight, 195 * 2 + 100);
    EXPECT_EQ(shown.buttonTop, 180 + 490);
    EXPECT_EQ(shown.height, 670 + 420 + 700);
    EXPECT_EQ(shown.left1, (4204.5 - 1050) / 2.0);  // the single OK centred
    EXPECT_FALSE(shown.secondVisible);
    EXPECT_EQ(shown.caption, "URL Failed");
    EXPECT_EQ(shown.text, "abcdefg");
}

TEST_F(MessageBoxTest, EnterPressesTheFocusedButtonAndEscapeAnswersAsTheCloseBox) {
    struct Case {
        std::vector<int> keys;
        std::int16_t code, answer;
    } cases[] = {
        {{q::vbKeyReturn}, 4, 6},                 // the focus starts on Yes
        {{q::vbKeyTab, q::vbKeyReturn}, 4, 7},    // Tab moves it to No
        {{q::vbKeySpace}, 4, 6},                  // Space presses as Enter does
        {{q::vbKeyEscape}, 4, 0},                 // neither Yes nor No
        {{q::vbKeyTab, q::vbKeyEscape}, 4, 0},
        {{q::vbKeyReturn}, 0, 0},
        {{q::vbKeyEscape}, 48, 0},
    };
    for (const auto& c : cases) {
        host.onModal("MessageDialog", [&c](q::Window&) {
            for (int k : c.keys) q::ui::key(*q::forms().focused(), k);
        });
        EXPECT_EQ(ShowMessage("Continue?", c.code, "Entry Warning"), c.answer) << c.keys.size() << " keys, code " << c.code;
        EXPECT_FALSE(q::forms().isLoaded<MessageDialog>());
        EXPECT_EQ(messages::MsgResult, 0);
    }
    EXPECT_TRUE(host.leftovers().empty());
}

// The title bar is drawn by the window manager in a font of its own, with
// an icon and up to three buttons: the box leaves the title a quarter more
// than it measures and 1,800 twips for the rest (a title bar of three
// buttons cut "Browser Not Found" to "Browse...t Found").
TEST_F(MessageBoxTest, ABoxIsAtLeastAsWideAsItsTitle) {
    answerWith(1);
    ShowMessage("ab", 48, "Browser Not Found");    // a prompt of 987 twips, a title of 1700
    EXPECT_EQ(shown.width, 1700 * 1.25 + 1800);    // the title and the title bar's icon, buttons and margins
    EXPECT_EQ(shown.left1, (3925 - 1050) / 2.0);   // the OK button centred on the wider box
    EXPECT_EQ(shown.caption, "Browser Not Found");
}

// The frame of the prompt lies inside the box with the same margin on both
// sides, however narrow the prompt makes the box (it kept its design width
// and ran out of a box made narrow for a short prompt).
TEST_F(MessageBoxTest, ThePromptsFrameFitsTheBox) {
    struct Case {
        std::string prompt;
        int code;
    } cases[] = {{"ab", 48}, {std::string(8, 'x'), 4}, {std::string(9, 'x'), 0}, {std::string(25, 'x'), 0}};
    for (const Case& c : cases) {
        answerWith(1);
        ShowMessage(c.prompt, c.code, "Entry Error");
        EXPECT_DOUBLE_EQ(shown.clientWidth - shown.textRight, shown.textLeft) << c.prompt;
    }
}

TEST_F(MessageBoxTest, WidePromptsKeepTheDesignWidthAndTakeMoreLines) {
    const double designWidth = 5340 + 120;
    struct Case {
        std::string prompt;
        int lines;
    } cases[] = {{std::string(10, 'x'), 3},  // exactly as wide as the measuring box
                 {std::string(20, 'x'), 4},  // twice as wide
                 {std::string(25, 'x'), 4}};
    for (const auto& c : cases) {
        answerWith(1);
        ShowMessage(c.prompt, 0, "Entry Information");
        EXPECT_EQ(shown.width, designWidth) << c.prompt.size();
        EXPECT_EQ(shown.textHeight, 195.0 * c.lines + 100) << c.prompt.size();
        EXPECT_EQ(shown.height, shown.buttonTop + 420 + 700);
    }
}

TEST_F(MessageBoxTest, YesAndNoAreCentredWithTheirGapAndNeverCutOff) {
    answerWith(1);
    ShowMessage(std::string(8, 'x'), 4, "Warning");  // 3948 twips of prompt
    EXPECT_EQ(shown.width, 3948 + 750);
    EXPECT_EQ(shown.left1, (4698 - (1050 + 1050 + 750)) / 2.0);
    EXPECT_EQ(shown.left2, shown.left1 + 1050 + 750);
    EXPECT_EQ(shown.focus, &messageDialog().AcceptButton);

    // A short question: the box widens to hold both buttons.
    answerWith(2);
    ShowMessage("Ok?", 4, "Exit");
    EXPECT_EQ(shown.width, 1050 + 1050 + 750 + 480);
    EXPECT_GE(shown.left1, 0);
    EXPECT_LE(shown.left2 + 1050, shown.width - 120);
}

TEST_F(MessageBoxTest, EveryCallScalesAFreshBoxOnce) {
    host.screenMetrics = {1920, 1080, 15, 15};
    store.SaveSetting("Brovendale2026", "UserPrefs", "ScreenDefault", "MS");
    host.measure = {};  // size x 10 twips per character, size x 24 high
    for (int call = 0; call < 2; ++call) {
        answerWith(1);
        ShowMessage("abcdefghijklmnopqrstuvwx", 0, "Entry Error");  // wider than the title
        // The prompt is measured in the scaled font, 8.25 x 1.8 points.
        const double w = 24 * 8.25 * 1.8 * 10;
        EXPECT_NEAR(shown.width, w + 750, 1e-3);
        EXPECT_NEAR(shown.textHeight, 2 * 8.25 * 1.8 * 24 + 100, 1e-3);
        EXPECT_EQ(shown.backColor, 14215661);
        EXPECT_EQ(shown.textBackColor, 14215661);
        EXPECT_EQ(shown.buttonFontSize, 8.25 * 1.8);
    }
}

// The box designs once; every message starts from that design.
TEST_F(MessageBoxTest, EveryLoadResetsToTheDesign) { reload_check::reloadsAsDesigned<MessageDialog>(); }

}  // namespace
