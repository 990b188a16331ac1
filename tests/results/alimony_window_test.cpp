// The alimony result window's own commands: the user's award with its
// messages, going back to the suggested award, the present value, the note
// window, returning to data entry and closing.

#include "alimony_fixture.h"

#include "reports/preparer_dialog.h"
#include "results/present_value_note_window.h"

namespace {

using Lines = std::vector<std::string>;

class AlimonyWindowTest : public AlimonyFixture {
protected:
    void SetUp() override {
        AlimonyFixture::SetUp();
        CaseSetup s;
        s.claim = {"36000", "Head", 2, 1, 200, 50};
        s.payer = {"96000", "Single", 1, 0, 0, 100};
        recommend(s, 12000);
        messages.clear();
    }
    std::string alimonyRow() { return w().ClaimColumn.textLines()[2]; }
};

// Amounts that are no award are refused with the window's two messages;
// nothing is recomputed and the award state stays.
TEST_F(AlimonyWindowTest, OwnAwardRefused) {
    // What is no number beeps as the focus moves, then the message box
    // beeps; a negative award has the message box's beep alone.
    struct Row {
        const char* typed;
        const char* message;
        bool focus;
        int beeps;
    };
    const Row rows[] = {
        {"", "Entry Error: Please Enter The New Alimony", true, 2},
        {"$ ,", "Entry Error: Please Enter The New Alimony", true, 2},
        {"12x", "Entry Error: Please Enter The New Alimony", true, 2},
        {"1e39", "Entry Error: Please Enter The New Alimony", true, 2},  // beyond single precision
        {"-5", "Entry Error: Alimony Must Be $0 or Greater", false, 1},
    };
    for (const Row& row : rows) {
        w().NewAward.Text = row.typed;
        q::ui::focus(w().ClaimantName);
        messages.clear();
        const int beeps = host.beeps;
        q::ui::click(w().ChangeAward);
        EXPECT_EQ(messages, Lines{row.message}) << row.typed;
        EXPECT_EQ(host.beeps - beeps, row.beeps) << row.typed;
        EXPECT_EQ(q::forms().focused() == &w().NewAward, row.focus) << row.typed;
        EXPECT_EQ(alimonyResult().UserAwardFlag, "N") << row.typed;
        EXPECT_FLOAT_EQ(alimonyResult().SuggestedAward, 12000) << row.typed;
        EXPECT_EQ(w().NewAward.Text(), row.typed);
    }
}

// The user's award replaces the suggested one in the columns and goes back
// to the main window as a monthly amount; the sentence keeps the suggested
// award.  "Use Suggested Award" empties the box and recomputes.
TEST_F(AlimonyWindowTest, OwnAwardResetAndReturn) {
    w().PresentValueBox.Print("  $1");
    q::ui::type(w().NewAward, "$18,000");
    q::ui::click(w().ChangeAward);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    EXPECT_EQ(alimonyResult().UserAwardFlag, "Y");
    EXPECT_FLOAT_EQ(alimonyResult().SuggestedAward, 18000);
    EXPECT_EQ(alimonyRow(), " Alimony\t$18,000");
    EXPECT_EQ(w().AwardBox.textLines()[0], " Recommended Alimony Is $4,776 Per Year  Or  $398 Per Month.");
    EXPECT_TRUE(w().PresentValueBox.textLines().empty());
    EXPECT_EQ(w().NewAward.Text(), "$18,000");

    q::ui::click(w().UseSuggested);
    EXPECT_EQ(alimonyResult().UserAwardFlag, "N");
    EXPECT_EQ(w().NewAward.Text(), "");
    EXPECT_EQ(alimonyRow(), " Alimony\t$4,776");

    q::ui::type(w().NewAward, "0");
    q::ui::click(w().ChangeAward);
    EXPECT_EQ(alimonyRow(), " Alimony\t$0");
    mainWindow().Hide();
    q::ui::click(w().ReturnToDataCommand);
    EXPECT_EQ(mainWindow().CurrentMaintTransfer.Text(), "$0");
    EXPECT_TRUE(mainWindow().Visible);
    EXPECT_FALSE(q::forms().instance<AlimonyResultWindow>().isLoaded());
}

TEST_F(AlimonyWindowTest, ReturnCarriesTheMonthlyAwardAndTheCloseBoxNothing) {
    q::ui::type(w().NewAward, "12,345");
    q::ui::click(w().ChangeAward);
    q::ui::click(w().ReturnToDataCommand);
    EXPECT_EQ(mainWindow().CurrentMaintTransfer.Text(), "$1,029");

    recommend(CaseSetup{}, 6000);
    mainWindow().CurrentMaintTransfer.Text = "$7";
    mainWindow().Hide();
    q::ui::closeBox(w());
    EXPECT_EQ(mainWindow().CurrentMaintTransfer.Text(), "$7");
    EXPECT_TRUE(mainWindow().Visible);
    EXPECT_FALSE(q::forms().instance<AlimonyResultWindow>().isLoaded());
}

// A monthly payment of (1 - 0.25) x 12,000 / 12 = 750 at the start of each
// of 24 months, discounted by 0.06 / 12 a month: 750 x (1 - 0.995^24) /
// 0.005 = 17,002.  A bad entry takes the focus, beeps, shows its message
// and leaves the value shown before.
TEST_F(AlimonyWindowTest, PresentValue) {
    q::ui::type(w().PresentValueDuration, "2");
    q::ui::type(w().PresentValueTax, ".25");
    q::ui::type(w().PresentValueDiscount, "0.06");
    q::ui::click(w().PresentValueButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w().PresentValueBox.textLines(), Lines{"  $17,002"});

    struct Row {
        q::TextBox* box;
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {&w().PresentValueDuration, "0",
         "Entry Error: Please ReEnter The Duration In Years For A Present Value Calculation"},
        {&w().PresentValueTax, "1",
         "Entry Error: Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)"},
        {&w().PresentValueDiscount, "5%",
         "Entry Error: Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)"},
    };
    for (const Row& row : rows) {
        const std::string good = row.box->Text;
        row.box->Text = row.typed;
        messages.clear();
        const int beeps = host.beeps;
        q::ui::click(w().PresentValueButton);
        EXPECT_EQ(messages, Lines{row.message});
        EXPECT_EQ(host.beeps - beeps, 2) << row.typed;  // the check's own beep, then the box's
        EXPECT_EQ(q::forms().focused(), row.box) << row.typed;
        EXPECT_EQ(w().PresentValueBox.textLines(), Lines{"  $17,002"});
        row.box->Text = good;
    }
}

// The note opens beside the window, scaled once however often it is asked
// for, with its text at 12 points times the font factor.
TEST_F(AlimonyWindowTest, NoteWindowScaledOnce) {
    q::ui::click(w().PVHelp);
    PresentValueNoteWindow& note = presentValueNoteWindow();
    const double width = note.Width;
    q::ui::click(w().PVHelp);
    EXPECT_TRUE(note.Visible);
    EXPECT_TRUE(w().Visible);
    EXPECT_DOUBLE_EQ(note.Width, width);
    EXPECT_DOUBLE_EQ(note.NoteText.SelFontSize, 12);
    EXPECT_EQ(note.NoteText.SelStart(), 0);
}

// "Change Default Name And Office" of either result window opens the
// preparer's dialog with the stored name, beside the window.
TEST_F(AlimonyWindowTest, PreparerDefaultsFromBothWindows) {
    q::SaveSetting("Quorell_Md", "UserPrefs", "PreparerName", "A. Counsel");
    supportResultWindow().Show();
    for (ResultWindow* window : std::initializer_list<ResultWindow*>{&w(), &supportResultWindow()}) {
        q::ui::menu(window->ChangeName);
        PreparerDialog& d = q::forms().instance<PreparerDialog>();
        EXPECT_TRUE(d.Visible) << window->Name();
        EXPECT_EQ(d.PreparerName.Text(), "A. Counsel");
        EXPECT_TRUE(window->Visible);
        q::ui::closeBox(d);
    }
}

TEST_F(AlimonyWindowTest, DoubleQuoteTypedAsApostrophe) {
    q::ui::type(w().ClaimantName, "Smith \"Jr\"");
    q::ui::type(w().NewAward, "\"");
    EXPECT_EQ(w().ClaimantName.Text(), "Smith 'Jr'");
    EXPECT_EQ(w().NewAward.Text(), "'");
}

}  // namespace
