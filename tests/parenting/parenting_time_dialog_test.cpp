// The parenting-time dialog: each child's four values kept in step, the
// share check, the averages by number of children, the copy command and
// closing, driven as the user types.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "case_entry/main_window_fixture.h"
#include "parenting/parenting_time_dialog.h"
#include "state/display_state.h"

namespace {

using Texts = std::array<std::string, 4>;  // claimant's nights, claimant's share, other party's nights, share

const char* const kShareMessage =
    "Entry Error: Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)";

// The boxes of a row, in the order of Texts.
enum Box { ClaimNights, ClaimShare, PayerNights, PayerShare };

q::TextBox& box(ParentingTimeDialog& d, Box b, int i) {
    switch (b) {
        case ClaimNights: return d.ClaimDays[i];
        case ClaimShare: return d.PercentOfTimeValue[i];
        case PayerNights: return d.PayerDays[i];
        default: return d.PayerPerCent[i];
    }
}

// The main window is on screen, as when the dialog is opened from it.
class ParentingTimeDialogTest : public MainWindowFixture {
protected:
    // The dialog on screen for n minor children, shown without blocking so
    // that the test types into it as the user would.
    ParentingTimeDialog& open(int n) {
        caseData().MinChild = static_cast<std::int16_t>(n);
        ParentingTimeDialog& d = parentingTimeDialog();
        for (int i = 0; i <= 5; ++i) d.ShareFrame[i].Visible = i < n;
        d.Show();
        return d;
    }

    static Texts texts(ParentingTimeDialog& d, int i) {
        return {d.ClaimDays[i].Text, d.PercentOfTimeValue[i].Text, d.PayerDays[i].Text, d.PayerPerCent[i].Text};
    }
    static Texts mainTexts() {
        MainWindow& m = mainWindow();
        return {m.ClaimDays.Text, m.PercentOfTimeValue.Text, m.PayerDays.Text, m.PayerPerCent.Text};
    }
};

TEST_F(ParentingTimeDialogTest, ThreeChildrenAveragedByNumberOfChildren) {
    ParentingTimeDialog& d = open(3);
    for (int i = 0; i < 3; ++i) q::ui::type(d.ClaimDays[i], std::to_string(100 + 50 * i));
    EXPECT_EQ(texts(d, 0), (Texts{"100", ".274", "265.0", ".726"}));
    EXPECT_EQ(texts(d, 1), (Texts{"150", ".411", "215.0", ".589"}));
    EXPECT_EQ(texts(d, 2), (Texts{"200", ".548", "165.0", ".452"}));
    // Every key keeps the average and the main window current.
    const Texts average{"150.0", ".411", "215.0", ".589"};
    EXPECT_EQ(texts(d, 6), average);
    EXPECT_EQ(mainTexts(), average);

    // The tiers are filled when the dialog closes, which only hides it.
    EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[1], 0);
    ASSERT_TRUE(q::ui::closeBox(d));
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.Visible());
    const ParentingTime& t = parentingTime();
    const float claim[] = {0, 100, 125, 150, 0};
    const float payer[] = {0, 265, 240, 215, 0};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(t.Claim.TierNights[std::size_t(k)], claim[k]) << k;
        EXPECT_FLOAT_EQ(t.Payer.TierNights[std::size_t(k)], payer[k]) << k;
    }
    EXPECT_FLOAT_EQ(t.Claim.ChildNights[6], 150);
    EXPECT_FLOAT_EQ(t.Payer.ChildNights[6], 215);
    EXPECT_EQ(texts(d, 0), (Texts{"100", ".274", "265.0", ".726"}));
    EXPECT_TRUE(messages.empty());
}

// A value typed into one box of the youngest child: the child's texts and
// the nights the record reads back from them.  A claimant's share outside 0
// to 1, however it arises, empties the child's boxes with one message and
// the child then counts as 0 nights for both parties.
TEST_F(ParentingTimeDialogTest, KeyCompletesTheChildOrRefusesIt) {
    struct Case {
        Box typedInto;
        const char* typed;
        Texts shown;
        float claimNights, payerNights;  // read back from the texts
        bool refused;
    } cases[] = {
        {ClaimNights, "182.5", {"182.5", ".500", "182.5", ".500"}, 182.5f, 182.5f, false},
        // 273.75 and 91.25 nights as shown, rounded.
        {PayerShare, ".25", {"273.8", ".750", "91.3", ".25"}, 273.8f, 91.3f, false},
        {ClaimShare, ".6", {"219.0", ".6", "146.0", ".400"}, 219, 146, false},
        {PayerNights, "0", {"365.0", "1.000", "0", ".000"}, 365, 0, false},
        // Not a number: 0 nights.
        {ClaimNights, "abc", {"abc", ".000", "365.0", "1.000"}, 0, 365, false},
        {ClaimNights, "$1,00", {"$1,00", ".274", "265.0", ".726"}, 100, 265, false},
        // Refused at the digit that leaves 0 to 1.
        {ClaimNights, "400", {"", "", "", ""}, 0, 0, true},
        {PayerNights, "400", {"", "", "", ""}, 0, 0, true},
        {PayerShare, "1.5", {"", "", "", ""}, 0, 0, true},
        {ClaimShare, "1.5", {"", "", "", ""}, 0, 0, true},
        // Nights beyond the year whose share still shows as 1.000 or .000.
        {ClaimNights, "365.1", {"", "", "", ""}, 0, 0, true},
        {PayerNights, "-.1", {"", "", "", ""}, 0, 0, true},
        {PayerShare, "-.0001", {"", "", "", ""}, 0, 0, true},
    };
    // Beyond the single range, pasted whole: refused the same way.
    ParentingTimeDialog& d = open(1);
    messages.clear();
    q::ui::paste(d.PayerPerCent[0], "1e39");
    EXPECT_EQ(texts(d, 0), (Texts{"", "", "", ""}));
    EXPECT_EQ(messages, std::vector<std::string>{kShareMessage});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ParentingTimeDialog& d = open(2);
        for (Box b : {ClaimNights, ClaimShare, PayerNights, PayerShare}) box(d, b, 0).Text = "";
        d.ClaimDays[1].Text = "200";
        messages.clear();
        q::ui::type(box(d, c.typedInto, 0), c.typed);
        EXPECT_EQ(texts(d, 0), c.shown);
        EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[0], c.claimNights);
        EXPECT_FLOAT_EQ(parentingTime().Payer.ChildNights[0], c.payerNights);
        EXPECT_EQ(messages, c.refused ? std::vector<std::string>{kShareMessage} : std::vector<std::string>{});
        // The average over both children counts the refused child as 0.
        EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[6], (c.claimNights + 200) / 2);
        EXPECT_EQ(mainWindow().ClaimDays.Text(), texts(d, 6)[0]);
    }
}

// Moving through the boxes changes no value: with 180 nights typed, Tab
// through the row and End in a share box leave the texts and the record as
// they were (re-reading the share shown to three decimals would not).
// A paste, by keyboard, menu or mouse, completes the child as typing does.
TEST_F(ParentingTimeDialogTest, OnlyAnEditDerivesTheOtherValues) {
    ParentingTimeDialog& d = open(2);
    q::ui::type(d.ClaimDays[0], "180");
    q::ui::type(d.ClaimDays[1], "180");
    const Texts typed{"180", ".493", "185.0", ".507"};
    ASSERT_EQ(texts(d, 0), typed);
    for (Box b : {ClaimNights, ClaimShare, PayerNights, PayerShare}) q::ui::key(box(d, b, 0), q::vbKeyTab, 0);
    for (Box b : {ClaimShare, PayerShare}) q::ui::key(box(d, b, 1), q::vbKeyEnd, 0);
    q::ui::key(d.PayerDays[1], q::vbKeyLeft, 0);
    EXPECT_EQ(texts(d, 0), typed);
    EXPECT_EQ(texts(d, 1), typed);
    EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[0], 180);
    EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[6], 180);

    // Entering a box selects its value: typing replaces it.
    q::ui::key(d.PayerPerCent[0], q::vbKeyTab);
    ASSERT_EQ(q::forms().focused(), &d.ClaimDays[1]);
    EXPECT_EQ(d.ClaimDays[1].SelLength(), 3);
    q::ui::paste(d.ClaimDays[1], "250");
    EXPECT_EQ(texts(d, 1), (Texts{"250", ".685", "115.0", ".315"}));
    EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[6], 215);
    EXPECT_EQ(mainTexts()[0], "215.0");
    // A pasted share outside 0 to 1 is refused like a typed one, and the
    // next paste is taken again.
    messages.clear();
    q::ui::paste(d.PayerPerCent[1], "7");
    EXPECT_EQ(texts(d, 1), (Texts{"", "", "", ""}));
    EXPECT_EQ(messages, std::vector<std::string>{kShareMessage});
    q::ui::paste(d.PercentOfTimeValue[1], ".5");
    EXPECT_EQ(texts(d, 1), (Texts{"182.5", ".5", "182.5", ".500"}));
    EXPECT_FLOAT_EQ(parentingTime().Claim.ChildNights[6], 181.25);
}

// Only the claimant's nights of the youngest child are copied, to the
// other minor children; children above the minors and the youngest
// child's own boxes keep their texts.
TEST_F(ParentingTimeDialogTest, CopyTheYoungestChildsNights) {
    for (int minors : {1, 3}) {
        SCOPED_TRACE(minors);
        resetRecords();
        ParentingTimeDialog& d = open(minors);
        d.ClaimDays[0].Text = "";
        q::ui::type(d.ClaimDays[0], "120");
        d.PayerPerCent[0].Text = ".5";  // left as typed
        d.ClaimDays[1].Text = "7";
        d.ClaimDays[3].Text = "9";
        q::ui::click(d.CopyTime);
        EXPECT_EQ(texts(d, 0), (Texts{"120", ".329", "245.0", ".5"}));
        EXPECT_EQ(d.ClaimDays[3].Text(), "9");
        if (minors == 1) {
            EXPECT_EQ(d.ClaimDays[1].Text(), "7");
            EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[1], 0);
        } else {
            for (int i = 1; i < 3; ++i) EXPECT_EQ(texts(d, i), (Texts{"120.0", ".329", "245.0", ".671"})) << i;
            for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[std::size_t(k)], 120);
            EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[4], 0);
            EXPECT_EQ(mainTexts(), (Texts{"120.0", ".329", "245.0", ".671"}));
        }
        q::ui::closeBox(d);
    }
}

// A case being read sets the share texts while the dialog is hidden: an
// invalid share still empties the child's boxes and shows its message, the
// focus stays where it was, and the reader's operations go on.
TEST_F(ParentingTimeDialogTest, ShareCheckOnTheHiddenDialog) {
    caseData().MinChild = 2;
    ParentingTimeDialog& d = parentingTimeDialog();
    ASSERT_FALSE(d.Visible());
    d.ClaimDays[0].Text = "100";
    d.PayerDays[0].Text = "265";
    d.ClaimDays[1].Text = "300";
    d.PayerDays[1].Text = "65";
    d.PercentOfTimeValue[1].Text = "1.2";
    EXPECT_EQ(messages, std::vector<std::string>{kShareMessage});
    EXPECT_EQ(texts(d, 1), (Texts{"", "", "", ""}));
    EXPECT_EQ(d.ActiveControl(), nullptr);
    d.AssignTierVars();
    d.CalculateAvTime();
    d.CalculateTierTotal();
    EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[1], 100);
    EXPECT_FLOAT_EQ(parentingTime().Claim.TierNights[2], 50);
    EXPECT_EQ(mainTexts(), (Texts{"50.0", ".137", "315.0", ".863"}));
}

// The case file cannot hold a double quote: typed or pasted, it becomes an
// apostrophe.
TEST_F(ParentingTimeDialogTest, DoubleQuoteBecomesApostrophe) {
    ParentingTimeDialog& d = open(1);
    q::ui::type(d.ClaimDays[0], "1\"");
    EXPECT_EQ(d.ClaimDays[0].Text(), "1'");
    d.PayerDays[0].Text = "";
    q::ui::paste(d.PayerDays[0], "2\"5");
    EXPECT_EQ(d.PayerDays[0].Text(), "2'5");
    d.PayerPerCent[0].Text = "\"";
    EXPECT_EQ(d.PayerPerCent[0].Text(), "'");
}

// The window keeps its normal size at the scaled design width; closing
// leaves it maximized, and showing it again brings it back.
TEST_F(ParentingTimeDialogTest, SizeAndClosing) {
    displayState().ScaleX = 1.25;
    ParentingTimeDialog& d = open(1);
    EXPECT_EQ(d.WindowState(), q::vbNormal);
    EXPECT_DOUBLE_EQ(d.Width(), 8880 * 1.25);
    d.WindowState = q::vbMaximized;
    EXPECT_EQ(d.WindowState(), q::vbNormal);
    q::ui::closeBox(d);
    EXPECT_EQ(d.WindowState(), q::vbMaximized);
    d.Show();
    EXPECT_EQ(d.WindowState(), q::vbNormal);
}

}  // namespace
