// The entry boxes of the what-if windows (both bonus calculators, the
// dependency change calculator, the overnight estimator): entered by Tab,
// a box's text is selected, so that typing replaces it; a number beyond
// what an entry may hold is refused with the box's own message and changes
// nothing, where it used to throw out of the window's code.

#include <gtest/gtest.h>

#include <functional>

#include "parenting/alimony_bonus_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/support_bonus_window.h"
#include "platform/tab_order.h"
#include "what_if_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class WhatIfEntryTest : public ResultFixture {
protected:
    // Shared custody of two children, the claimant with 2 exemptions and 1
    // child under 17 and 200 nights; the calculators shown over it.
    void SetUp() override {
        ResultFixture::SetUp();
        CaseSetup s;
        s.type = "Shared";
        s.children = 2;
        s.claim = {"50000", "Head", 2, 1, 0, 0, 0, 200};
        s.payer = {"50000", "Head", 2, 1, 0, 0, 0, 165};
        runChildSupport(s);
        q::ui::menu(supportResultWindow().FlipCalc);
        OpenOvernightEstimator();
        for (q::Window* w : std::vector<q::Window*>{&supportBonusWindow(), &alimonyBonusWindow()}) w->Show();
    }

    // The focus put on the tab stop before `box`, then Tab.
    static void tabInto(q::TextBox& box) {
        const std::vector<q::Control*> stops = q::tabStops(box.window());
        const auto at = std::find(stops.begin(), stops.end(), &box);
        ASSERT_NE(at, stops.end()) << box.Name();
        q::Control& before = at == stops.begin() ? *stops.back() : **(at - 1);
        q::ui::focus(before);
        q::ui::key(before, q::vbKeyTab);
        ASSERT_EQ(q::forms().focused(), &box) << box.Name();
    }
};

// Tab into a prefilled box and type: the typed text in its place ("1" and
// 2 made 21, which the calculator took as 21 exemptions).
TEST_F(WhatIfEntryTest, TabIntoABoxAndTypingReplacesItsText) {
    DependencyChangeWindow& d = dependencyChangeWindow();
    OvernightEstimatorWindow& e = overnightEstimatorWindow();
    d.ClaimDepend17.Text = "1";
    e.XMassNights.Text = "3";
    e.BreakNights.Text = "4";
    e.SchoolNights.Text = "6";
    e.SummerConWeeks.Text = "1";
    e.SummerNights.Text = "5";
    supportBonusWindow().BonusBox.Text = "10000";
    alimonyBonusWindow().BonusBox.Text = "10000";
    struct Row {
        q::TextBox& box;
        const char* typed;
    };
    const Row rows[] = {
        {d.ClaimDependents, "2"}, {d.ClaimDepend17, "2"}, {d.PayerDependents, "3"}, {d.PayerDepend17, "0"},
        {d.ClaimNights, "190"},   {d.PayerNights, "175"},  {e.SchoolWeeks, "36"},   {e.SchoolNights, "7"},
        {e.XMassWeeks, "3"},      {e.XMassNights, "1"},    {e.BreakWeeks, "1"},     {e.BreakNights, "2"},
        {e.SummerWeeks, "12"},    {e.SummerConWeeks, "2"}, {e.SummerNights, "9"},   {e.OtherNights, "50"},
        {supportBonusWindow().BonusBox, "5000"},           {alimonyBonusWindow().BonusBox, "5000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box.window().Name() + "." + r.box.Name());
        ASSERT_FALSE(r.box.Text().empty());
        tabInto(r.box);
        EXPECT_EQ(r.box.SelLength(), q::Len(r.box.Text()));
        q::ui::type(r.box, r.typed);
        EXPECT_EQ(r.box.Text(), r.typed);
    }
    // The nights boxes follow each other still.
    EXPECT_EQ(d.ClaimNights.Text(), "190.00");
    EXPECT_TRUE(messages.empty());
}

// A number a single-precision value cannot hold (or beyond 1e30, the
// largest any entry box takes) in a calculator's box: its own message, the
// focus in it, the case and the results as they were.
TEST_F(WhatIfEntryTest, NumbersBeyondWhatABoxHoldsAreRefusedWithItsMessage) {
    DependencyChangeWindow& d = dependencyChangeWindow();
    OvernightEstimatorWindow& e = overnightEstimatorWindow();
    const std::string bonusMessage = "Please ReEnter The Other Party's Average Yearly Bonus";
    const char* const estimatorWeeks =
        "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
        "Vacation Period Weeks.";
    struct Row {
        q::TextBox& box;
        const char* typed;
        std::string message;
        q::Control* press;  // the button then pressed, or nullptr: refused while typing
        const char* shownAfter;  // the box's text after the refusal, or nullptr: as typed
    };
    const Row rows[] = {
        {supportBonusWindow().BonusBox, "1e40", bonusMessage, &supportBonusWindow().CalculateButton, nullptr},
        {supportBonusWindow().BonusBox, "1e39", bonusMessage, &supportBonusWindow().CalculateButton, nullptr},
        {supportBonusWindow().BonusBox, "$2e30", bonusMessage, &supportBonusWindow().CalculateButton, nullptr},
        {alimonyBonusWindow().BonusBox, "1e40", bonusMessage, &alimonyBonusWindow().CalculateButton, nullptr},
        {alimonyBonusWindow().BonusBox, "1e39", bonusMessage, &alimonyBonusWindow().CalculateButton, nullptr},
        // The nights boxes keep each other at a year at every key; a
        // refusal puts both back as they were when the box was entered,
        // not at the numbers of "1e3" and "-1e3" typed on the way.
        {d.ClaimNights, "1e39", "Please ReEnter The Revised Overnights For The Claimant", nullptr, "200.0"},
        {d.PayerNights, "-1e39", "Please ReEnter The Revised Overnights For The Other Party", nullptr, "165.0"},
        {d.ClaimDependents, "1e39",
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
         &d.Calculate, nullptr},
        {d.PayerDepend17, "1e400",
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The Federal "
         "Child Tax Credit), Or Enter 0 If None",
         &d.Calculate, nullptr},
        {e.SchoolWeeks, "1e308", estimatorWeeks, &e.OvernightCalc, nullptr},
        {e.XMassWeeks, "-1e31", estimatorWeeks, &e.OvernightCalc, nullptr},
        {e.SchoolNights, "-1e308",
         "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More Than "
         "14 Days.",
         &e.OvernightCalc, nullptr},
        {e.XMassNights, "-1e308",
         "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.",
         &e.OvernightCalc, nullptr},
        {e.BreakNights, "-1e35",
         "Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per Week.",
         &e.OvernightCalc, nullptr},
        {e.SummerConWeeks, "-1e308",
         "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be "
         "More Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
         &e.OvernightCalc, nullptr},
        {e.SummerNights, "-1e31",
         "Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per Week.",
         &e.OvernightCalc, nullptr},
        {e.OtherNights, "-1e308", "Please Enter The Number Of Other Possible Overnights.", &e.OvernightCalc, nullptr},
    };
    const CaseSnapshot before = snapshotCase();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box.Name() + " " + r.typed);
        q::ui::click(d.Reset);
        // A schedule the checks pass, so that a huge number would reach the
        // total.
        q::ui::click(e.Clear);
        for (q::OptionButton* o : {&e.XMassOther, &e.BreakOther, &e.SummerConPlus}) q::ui::click(*o);
        for (q::TextBox* b : {&e.SchoolNights, &e.XMassNights, &e.BreakNights, &e.SummerConWeeks}) b->Text = "1";
        e.TotalNights.Text = "100.0";
        messages.clear();
        q::ui::focus(r.box);
        r.box.Text = "";
        q::ui::type(r.box, r.typed);
        if (r.press) q::ui::click(*r.press);
        EXPECT_EQ(messages, Lines{"Entry Error: " + r.message});
        EXPECT_EQ(q::forms().focused(), &r.box);
        EXPECT_EQ(r.box.Text(), r.shownAfter ? r.shownAfter : r.typed);
        EXPECT_EQ(d.ClaimNights.Text(), "200.0");
        EXPECT_EQ(d.PayerNights.Text(), "165.0");
        EXPECT_EQ(e.TotalNights.Text(), "100.0");
        EXPECT_EQ(d.SupportLinesBox.textLines(), Lines{});
        EXPECT_EQ(supportBonusWindow().PercentBox.Text(), "");
        EXPECT_EQ(alimonyBonusWindow().PercentBox.Text(), "");
        EXPECT_EQ(snapshotCase(), before);
    }
}

// Two estimator boxes too large at once: the message and the focus are
// the first's, in the order the calculation reads the boxes.
TEST_F(WhatIfEntryTest, TwoEstimatorBoxesTooLargeAnswerForTheFirst) {
    OvernightEstimatorWindow& e = overnightEstimatorWindow();
    struct Row {
        q::TextBox& first;
        q::TextBox& second;
        const char* message;
    };
    const Row rows[] = {
        {e.SchoolNights, e.OtherNights,
         "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More Than "
         "14 Days."},
        {e.XMassNights, e.SummerNights,
         "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week."},
        {e.SchoolWeeks, e.BreakNights,
         "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
         "Vacation Period Weeks."},
        {e.SummerConWeeks, e.OtherNights,
         "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be More "
         "Than 1/2 The Number Of Weeks In The Summer Vacation Period."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first.Name() + " and " + r.second.Name());
        q::ui::click(e.Clear);
        for (q::OptionButton* o : {&e.XMassOther, &e.BreakOther, &e.SummerConPlus}) q::ui::click(*o);
        e.TotalNights.Text = "100.0";
        messages.clear();
        for (q::TextBox* b : {&r.second, &r.first}) {
            q::ui::focus(*b);
            b->Text = "";
            q::ui::type(*b, b == &r.first ? "1e31" : "-1e31");
        }
        q::ui::click(e.OvernightCalc);
        EXPECT_EQ(messages, Lines{"Entry Error: " + std::string(r.message)});
        EXPECT_EQ(q::forms().focused(), &r.first);
        EXPECT_EQ(e.TotalNights.Text(), "100.0");
    }
}

// The limit of a what-if nights box, 1e30, is taken: typed into the
// dependency change's box it is the claimant's nights, with no message;
// in the estimator's other overnights it reaches the total, which its own
// check then refuses as more than a year.
TEST_F(WhatIfEntryTest, ExactlyTheLargestNumberIsTaken) {
    DependencyChangeWindow& d = dependencyChangeWindow();
    OvernightEstimatorWindow& e = overnightEstimatorWindow();
    messages.clear();
    q::ui::focus(d.ClaimNights);
    q::ui::type(d.ClaimNights, "1e30");
    EXPECT_EQ(messages, Lines{});
    EXPECT_EQ(d.ClaimNights.Text(), "1e30");
    EXPECT_EQ(d.NewClaimNights, 1e30f);
    EXPECT_EQ(d.PayerNights.Text().substr(0, 7), "-100000");

    q::ui::click(e.Clear);
    q::ui::type(e.SchoolNights, "6");
    for (q::OptionButton* o : {&e.XMassCon, &e.BreakCon, &e.SummerCon}) q::ui::click(*o);
    q::ui::focus(e.OtherNights);
    q::ui::type(e.OtherNights, "1e30");
    q::ui::click(e.OvernightCalc);
    EXPECT_EQ(messages, Lines{"Entry Error: Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is "
                              "Greater Than 365 days."});
}

}  // namespace
