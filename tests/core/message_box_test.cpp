// The system's message box, driven through the scripted host with
// deterministic text metrics.

#include <gtest/gtest.h>

#include "common/scripted_fixture.h"
#include "core/message_box.h"
#include "core/window_helpers.h"

namespace {

using MsgModule::ShowMessage;

class MessageBoxTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        // Ten characters measure exactly the width of the measuring box.
        host.measure = [](const q::Font&, std::string_view text) {
            return q::TextExtent{static_cast<double>(text.size()) * 493.5, 195};
        };
    }
    // Answers the next box with a click on Command1 or Command2 and keeps
    // a copy of its geometry as it was shown.
    void answerWith(int button) {
        host.onModal("Box", [this, button](q::Window&) {
            BoxWindow& b = Box();
            shown = {b.Width, b.Height, b.Text1.Height, b.Command1.Top, b.Command1.Left, b.Command2.Left,
                     b.Command2.Visible, b.Caption(), b.Text1.Text(), b.ActiveControl(),
                     b.BackColor, b.Text1.BackColor, b.Command1.FontSize};
            q::ui::click(button == 1 ? static_cast<q::Control&>(b.Command1) : b.Command2);
        });
    }
    struct Shown {
        double width, height, textHeight, buttonTop, left1, left2;
        bool secondVisible;
        std::string caption, text;
        q::Control* focus;
        q::Color backColor, textBackColor;
        double buttonFontSize;
    } shown{};
};

TEST_F(MessageBoxTest, YesNoAndOkReturnTheirAnswersAndABoxClosedWithoutAButtonReturnsZero) {
    answerWith(1);
    EXPECT_EQ(ShowMessage("Continue?", 4, "Entry Warning"), 6);
    answerWith(2);
    EXPECT_EQ(ShowMessage("Continue?", 4, "Entry Warning"), 7);  // its own answer, not the previous one
    answerWith(1);
    EXPECT_EQ(ShowMessage("Done", 0, "Entry Error"), 0);
    host.onModal("Box", [](q::Window&) { q::ui::closeBox(Box()); });
    EXPECT_EQ(ShowMessage("Quit?", 4, "Exit"), 0);
    EXPECT_EQ(MsgModule::MsgResult, 0);
    EXPECT_EQ(host.beeps, 4);
    EXPECT_FALSE(Module1::IsFormLoaded("Box"));  // no box survives a call
    EXPECT_TRUE(host.leftovers().empty());
}

TEST_F(MessageBoxTest, AShortPromptGivesANarrowBoxWithTwoLines) {
    answerWith(1);
    ShowMessage("abcd", 48, "URL Failed");  // 1974 twips wide
    EXPECT_EQ(shown.width, 1974 + 750);
    EXPECT_EQ(shown.textHeight, 195 * 2 + 100);
    EXPECT_EQ(shown.buttonTop, 180 + 490);
    EXPECT_EQ(shown.height, 670 + 420 + 700);
    EXPECT_EQ(shown.left1, (2724 - 1050) / 2.0);  // the single OK centred
    EXPECT_FALSE(shown.secondVisible);
    EXPECT_EQ(shown.caption, "URL Failed");
    EXPECT_EQ(shown.text, "abcd");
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
    EXPECT_EQ(shown.focus, &Box().Command1);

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
        ShowMessage("abcd", 0, "Entry Error");
        // The prompt is measured in the scaled font, 8.25 x 1.8 points.
        const double w = 4 * 8.25 * 1.8 * 10;
        EXPECT_NEAR(shown.width, w + 750, 1e-3);
        EXPECT_NEAR(shown.textHeight, 2 * 8.25 * 1.8 * 24 + 100, 1e-3);
        EXPECT_EQ(shown.backColor, 14215661);
        EXPECT_EQ(shown.textBackColor, 14215661);
        EXPECT_EQ(shown.buttonFontSize, 8.25 * 1.8);
    }
}

TEST(WindowHelpers, FontExistsOnlyForTheRequestedNonBoldFace) {
    q::ScriptedHost host;
    host.boldOnlyFonts = {"Heavy Sans"};
    EXPECT_TRUE(Module1::FontExists("Tahoma"));
    EXPECT_TRUE(Module1::FontExists("tahoma"));
    EXPECT_FALSE(Module1::FontExists("Verdana"));  // another face comes back
    EXPECT_FALSE(Module1::FontExists("Heavy Sans"));
}

TEST(WindowHelpers, IsFormLoadedComparesNamesInUpperCase) {
    q::ScriptedHost host;
    q::forms().discardAll();
    class FormOnight : public q::Window {
    public:
        FormOnight() : q::Window("FormOnight") {}
    };
    EXPECT_FALSE(Module1::IsFormLoaded("FormOnight"));
    auto& w = q::forms().open<FormOnight>();
    EXPECT_TRUE(Module1::IsFormLoaded("formonight"));
    w.Unload();
    EXPECT_FALSE(Module1::IsFormLoaded("FORMONIGHT"));
    q::forms().discardAll();
}

}  // namespace
