// The split grid and the shared overnights boxes of the main window.

#include <array>
#include <string>

#include "case_entry/main_window_fixture.h"
#include "parenting/parenting_time_dialog.h"
#include "state/case_data.h"

namespace {

using SplitGridTest = MainWindowFixture;
using SharedBoxesTest = MainWindowFixture;

// Keeps indexes 0 to 5 of a seven-slot array; slot 6 is checked on its own.
std::array<float, 6> firstSix(const std::array<float, 7>& a) { return {a[0], a[1], a[2], a[3], a[4], a[5]}; }

// Gives one character per child row 0 to 5, '1' where that row's frame is visible.
std::string rowsShown(MainWindow& f) {
    std::string s;
    for (int i = 0; i <= 5; ++i) s += f.ChildFrame[i].Visible ? '1' : '0';
    return s;
}

// Nine children born lets every minors count used here pass the check that minors cannot exceed
// children born before Split is clicked.
void chooseSplit(MainWindow& f, const char* minors) {
    q::ui::type(f.NumChild, "9");
    q::ui::type(f.MinChild, minors);
    q::ui::click(f.SplitOption);
}

// Three minors show three rows labelled youngest, middle and oldest, with both counts at zero.
// Marking rows 0 and 2 for the claimant and row 1 for the other party gives counts 2 and 1.
TEST_F(SplitGridTest, ThreeMinorsMarkedAndCounted) {
    MainWindow& f = w();
    chooseSplit(f, "3");
    EXPECT_EQ(rowsShown(f), "111000");
    EXPECT_EQ(f.ChildLabel[0].Caption(), "Youngest Child");
    EXPECT_EQ(f.ChildLabel[1].Caption(), "Middle Child");
    EXPECT_EQ(f.ChildLabel[2].Caption(), "Oldest Child");
    EXPECT_EQ(f.ChildLabel[3].Caption(), "");
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "0");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "0");

    q::ui::click(f.ClaimChild[0]);
    q::ui::click(f.OtherChild[1]);
    q::ui::click(f.ClaimChild[2]);
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "2");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "1");
    const CaseData& cd = caseData();
    EXPECT_EQ(cd.Claim.PossessionSplit, 2);
    EXPECT_EQ(cd.Payer.PossessionSplit, 1);
    // The arrays hold running counts: entry i is how many of rows 0 to i that party holds. The
    // claimant's rows 0 and 2 give 1, 1, 2, and the last value carries on to the end.
    EXPECT_EQ(firstSix(cd.Claim.SplitChildren), (std::array<float, 6>{1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(firstSix(cd.Payer.SplitChildren), (std::array<float, 6>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(cd.Claim.SplitChildren[6], 0);
    EXPECT_TRUE(messages.empty());
}

// Rows shown equal the minors up to six. The last row in use is "Oldest Child", or "Oldest
// Child(ren)" once there are six or more minors.
TEST_F(SplitGridTest, RowsAndLabelsByNumberOfMinors) {
    struct Case {
        const char* minors;
        const char* rows;
        const char* lastLabel;  // of the last row in use
    } cases[] = {{"2", "110000", "Oldest Child"},     {"4", "111100", "Oldest Child"},
                 {"5", "111110", "Oldest Child"},     {"6", "111111", "Oldest Child(ren)"},
                 {"7", "111111", "Oldest Child(ren)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        q::forms().discardAll();
        mainWindow().Show();
        chooseSplit(w(), c.minors);
        EXPECT_EQ(rowsShown(w()), c.rows);
        // The index of the last row in use is read from the position of the last '1' in the
        // expected rows string.
        const int last = static_cast<int>(std::string(c.rows).find_last_of('1'));
        EXPECT_EQ(w().ChildLabel[last].Caption(), c.lastLabel);
        EXPECT_TRUE(w().SplitOption.Value);
    }
    // The last window is the one from the "7" case, whose third row reads "3rd Youngest Child"
    // rather than "Oldest Child".
    EXPECT_EQ(w().ChildLabel[2].Caption(), "3rd Youngest Child");
}

// Both "1" and ".5" are refused for a split case. The status returns to Custodial, MinChild is
// emptied, every row is hidden and the first label reads "Only Child".
TEST_F(SplitGridTest, FewerThanTwoMinorsReturnToCustodial) {
    for (const char* minors : {"1", ".5"}) {
        SCOPED_TRACE(minors);
        q::forms().discardAll();
        messages.clear();
        mainWindow().Show();
        chooseSplit(w(), minors);
        EXPECT_EQ(messages, std::vector<std::string>{
                                "Entry Error: There Must Be At Least 2 Minor Children For A Split Case. Please "
                                "Re-Enter The Number Of Minor Children"});
        EXPECT_TRUE(w().CustodialOption.Value);
        EXPECT_FALSE(w().SplitOption.Value);
        EXPECT_EQ(w().MinChild.Text(), "");
        EXPECT_EQ(rowsShown(w()), "000000");
        EXPECT_EQ(w().ChildLabel[0].Caption(), "Only Child");
        EXPECT_FALSE(w().SplitFrame.Visible);
    }
}

// Four rows are marked claimant, other, other, claimant, so each party counts 2.
TEST_F(SplitGridTest, RowsOutOfUseKeepTheirMarksButDoNotCount) {
    MainWindow& f = w();
    chooseSplit(f, "4");
    q::ui::click(f.ClaimChild[0]);
    q::ui::click(f.OtherChild[1]);
    q::ui::click(f.OtherChild[2]);
    q::ui::click(f.ClaimChild[3]);
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "2");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "2");

    // Two minors hide rows 2 and 3 and recount over rows 0 and 1 only, giving 1 each. The hidden
    // row 2 keeps its mark.
    f.MinChild.Text = "2";
    EXPECT_EQ(rowsShown(f), "110000");
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "1");
    EXPECT_TRUE(f.OtherChild[2].Value);

    // Going back to four minors restores both counts from the kept marks. Payer.SplitChildren[3]
    // is the running count 2.
    f.MinChild.Text = "4";
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "2");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "2");
    EXPECT_EQ(caseData().Payer.SplitChildren[3], 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SplitGridTest, CountBeyondTheMinorsIsRefused) {
    MainWindow& f = w();
    chooseSplit(f, "3");
    // "4" with three minors and "x" each raise a message and empty their box. The two texts differ
    // by a double space, so the searched strings must stay exactly as written.
    f.ClaimantPossessionSplit.Text = "4";
    f.OtherPossessionSplit.Text = "x";
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Is Not Numeric - Please"), std::string::npos);
    EXPECT_NE(messages[1].find("Is Not Numeric  - Please"), std::string::npos);
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "");

    // Outside the split status the boxes are not checked.
    q::ui::click(f.CustodialOption);
    f.ClaimantPossessionSplit.Text = "4";
    EXPECT_EQ(messages.size(), 2u);
}

// Each case builds on the window left by the one before. It clicks Shared, sets one box, then
// presses End in it. For example, ClaimDays 100 gives 365 - 100 = 265.0, with shares 100/365 ≈
// .274 and .726. PayerPerCent .25 gives 273.75 and 91.25 nights, which are stored as they are but
// shown as 273.8 and 91.3.
TEST_F(SharedBoxesTest, BoxesKeepInStep) {
    struct Case {
        q::TextBox MainWindow::*box;
        const char* text;
        const char* claimDays;
        const char* payerDays;
        const char* claimShare;
        const char* payerShare;
        float claimNights, payerNights;
    } cases[] = {
        {&MainWindow::ClaimDays, "100", "100", "265.0", ".274", ".726", 100, 265},
        {&MainWindow::ClaimDays, "182.5", "182.5", "182.5", ".5", ".5", 182.5f, 182.5f},
        {&MainWindow::PercentOfTimeValue, "0.6", "219.0", "146.0", "0.6", ".4", 219, 146},
        {&MainWindow::PayerDays, "0", "365.0", "0", "1.", ".", 365, 0},
        {&MainWindow::PayerPerCent, ".25", "273.8", "91.3", ".75", ".25", 273.75f, 91.25f},
        {&MainWindow::ClaimDays, "abc", "abc", "365.0", ".", "1.", 0, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MainWindow& f = w();
        q::ui::click(f.SharedOption);
        (f.*c.box).Text = c.text;
        q::ui::key(f.*c.box, q::vbKeyEnd);
        EXPECT_EQ(f.ClaimDays.Text(), c.claimDays);
        EXPECT_EQ(f.PayerDays.Text(), c.payerDays);
        EXPECT_EQ(f.PercentOfTimeValue.Text(), c.claimShare);
        EXPECT_EQ(f.PayerPerCent.Text(), c.payerShare);
        EXPECT_EQ(caseData().Claim.Days, c.claimNights);
        EXPECT_EQ(caseData().Payer.Days, c.payerNights);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharedBoxesTest, SharesOutsideTheYearAreRejected) {
    MainWindow& f = w();
    q::ui::click(f.SharedOption);
    f.ClaimDays.Text = "400";
    q::ui::key(f.ClaimDays, q::vbKeyEnd);
    // 400 nights leaves the other party 365 - 400 = -35.0. Both shares are then refused with one
    // message each and emptied.
    EXPECT_EQ(f.PayerDays.Text(), "-35.0");
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "Entry Error: Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A "
                  "Decimal)",
                  "Entry Error: Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A "
                  "Decimal)"}));
    EXPECT_EQ(f.PayerPerCent.Text(), "");
    EXPECT_EQ(f.PercentOfTimeValue.Text(), "");

    // As a case file would set it.
    f.PayerPerCent.Text = "1.2";
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(f.PayerPerCent.Text(), "");
    f.PayerPerCent.Text = ".";
    EXPECT_EQ(messages.size(), 3u);
}

// Only a whole number of minors from 1 to 6 opens the parenting time, its
// child frames captioned for that number; a fraction such as .5 would open
// it without a child frame.
TEST_F(SharedBoxesTest, ParentingTimeButtonChecksTheMinors) {
    // Only the accepted cases open the dialog. Each one shows frames 0 up to count minus 1, plus
    // frame 6, which appears in every accepted case.
    MainWindow& f = w();
    q::ui::type(f.NumChild, "9");
    q::ui::click(f.SharedOption);
    struct Case {
        const char* minors;
        int count;  // 0: refused
        const char* framesShown;
        const char* youngest;
    } cases[] = {{"0", 0, "", ""},   {"7", 0, "", ""},   {".5", 0, "", ""},  {".6", 0, "", ""},
                 {"2.5", 0, "", ""}, {"abc", 0, "", ""}, {"", 0, "", ""},    {"1", 1, "1000001", "Only Child"},
                 {"3", 3, "1110001", "Youngest Child"}, {"6.0", 6, "1111111", "Youngest Child"}};
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        // -1 marks "not set", so a refusal can be seen to leave MinChild in the case data
        // unchanged.
        caseData().MinChild = -1;
        f.MinChild.Text = c.minors;
        const size_t before = messages.size();
        std::string shown;
        if (c.count > 0) {
            // The handler is registered only for accepted cases. It records which of the seven
            // frames are shown and then closes the dialog.
            host.onModal("ParentingTimeDialog", [&shown](q::Window&) {
                ParentingTimeDialog& d = parentingTimeDialog();
                for (int i = 0; i <= 6; ++i) shown += d.ShareFrame[i].isShown() ? '1' : '0';
                q::ui::closeBox(d);
            });
        }
        f.SharedCalc_Click();  // "0" leaves no shared part to click in
        if (c.count > 0) {
            EXPECT_EQ(messages.size(), before);
            EXPECT_EQ(caseData().MinChild, c.count);
            EXPECT_EQ(shown, c.framesShown);
            EXPECT_EQ(parentingTimeDialog().ShareFrame[0].Caption(), c.youngest);
        } else {
            ++refused;
            // ASSERT stops the case before messages.back() is read when no message was added.
            ASSERT_EQ(messages.size(), before + 1);
            EXPECT_EQ(messages.back(),
                      "Entry Error: Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)");
            EXPECT_EQ(caseData().MinChild, -1);
        }
    }
    // These captions come from the last dialog opened, the "6.0" case.
    EXPECT_EQ(parentingTimeDialog().ShareFrame[2].Caption(), "3rd Youngest Child");
    EXPECT_EQ(parentingTimeDialog().ShareFrame[5].Caption(), "Oldest Child(ren)");
    // Modal windows counted are every message box plus the three dialogs opened for "1", "3" and
    // "6.0".
    EXPECT_EQ(host.modalShown.size(), messages.size() + 3);
    // A beep before each refusal, besides the message box's own.
    EXPECT_EQ(host.beeps, static_cast<int>(messages.size()) + refused);
}

}  // namespace
