// The dependency and overnights change calculator over a computed case:
// the opening with the case's present values, the entry checks and
// warnings, the nights boxes kept at a year, the differences printed
// against the case computed with the revised values by hand, the case as
// before afterwards (also when the computation fails), and Reset.

#include <gtest/gtest.h>

#include "parenting/dependency_change_window.h"
#include "parenting/what_if.h"
#include "reports/screen_image_window.h"
#include "what_if_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using what_if::Dollars;

class DependencyChangeTest : public ResultFixture {
protected:
    // Two children with the claimant, who earns 30,000 and claims three
    // exemptions and both children; the other party earns 80,000.
    static CaseSetup custodial() {
        CaseSetup s;
        s.type = "Cust";
        s.children = 2;
        s.claim = {"30000", "Head", 3, 2};
        s.payer = {"80000", "Single", 1, 0};
        return s;
    }
    // Shared custody of two children, both parties earning 50,000; the
    // claimant has them 200 nights a year.
    static CaseSetup shared() {
        CaseSetup s;
        s.type = "Shared";
        s.children = 2;
        s.claim = {"50000", "Head", 2, 1, 0, 0, 0, 200};
        s.payer = {"50000", "Head", 2, 1, 0, 0, 0, 165};
        return s;
    }

    DependencyChangeWindow& open(const CaseSetup& s) {
        runChildSupport(s);
        q::ui::menu(supportResultWindow().FlipCalc);
        return dependencyChangeWindow();
    }

    // The revised values typed in place of the boxes' texts; nights typed
    // into the claimant's box only (the other follows), when given.
    void revise(DependencyChangeWindow& w, std::vector<const char*> counts, const char* claimNights = nullptr) {
        q::TextBox* boxes[] = {&w.ClaimDependents, &w.PayerDependents, &w.ClaimDepend17, &w.PayerDepend17};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            boxes[i]->Text = "";
            q::ui::type(*boxes[i], counts[i]);
        }
        if (claimNights) {
            w.ClaimNights.Text = "";
            q::ui::type(w.ClaimNights, claimNights);
        }
    }

    // The next message box recorded and answered Yes or No.
    void answer(bool yes) {
        host.onModal("MessageDialog", [this, yes](q::Window&) {
            messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
            q::ui::click(yes ? messageDialog().AcceptButton : messageDialog().DeclineButton);
        });
    }

    static Lines lines(DependencyChangeWindow& w) {
        Lines all;
        for (q::PictureBox* p : {&w.SupportLinesBox, &w.NotesBox, &w.Adjustments[0], &w.Adjustments[1]})
            for (const std::string& l : p->textLines()) all.push_back(p->Name() + std::to_string(p->Index()) + ": " + l);
        return all;
    }
};

TEST_F(DependencyChangeTest, OpensWithTheCasesPresentValues) {
    struct Row {
        CaseSetup setup;
        Lines claim, payer;
        std::vector<std::string> boxes;
        bool nightsShown;
        std::vector<std::string> captions;
    };
    const Row rows[] = {
        {custodial(),
         {" Parent 1 (Claimant)", "   Total State Tax Exemptions = \t 3 ", "   Children Under Age 17 = \t 2 "},
         {" Parent 2 (Other Party)", "   Total State Tax Exemptions = \t 1 ", "   Children Under Age 17 = \t 0 "},
         {"3", "1", "2", "0", "0.0", "0.0"},
         false,
         {"Initial Dependencies", "New Dependencies",
          "Child Support and Resulting Difference in Net Incomes (after taxes)"}},
        {shared(),
         {" Parent 1 (Claimant)", "   Total State Tax Exemptions = \t 2 ", "   Children Under Age 17 = \t 1 ", "",
          "   Av. Overnights = 200.0"},
         {" Parent 2 (Other Party)", "   Total State Tax Exemptions = \t 2 ", "   Children Under Age 17 = \t 1 ", "",
          "   Av. Overnights = 165.0"},
         {"2", "2", "1", "1", "200.0", "165.0"},
         true,
         {"Initial Overnights and Dependencies", "New Overnights and/or Dependencies",
          "Resulting Difference in Shared Child Support and Net Incomes (after taxes)"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.setup.type);
        DependencyChangeWindow& w = open(r.setup);
        EXPECT_TRUE(w.Visible);
        EXPECT_TRUE(supportResultWindow().Visible);
        EXPECT_EQ(w.Top(), 200);
        EXPECT_EQ(w.ClaimInitialBox.textLines(), r.claim);
        EXPECT_EQ(w.PayerInitialBox.textLines(), r.payer);
        EXPECT_EQ((std::vector<std::string>{w.ClaimDependents.Text, w.PayerDependents.Text, w.ClaimDepend17.Text,
                                            w.PayerDepend17.Text, w.ClaimNights.Text, w.PayerNights.Text}),
                  r.boxes);
        EXPECT_EQ(w.ClaimNights.Visible(), r.nightsShown);
        EXPECT_EQ(w.PayerNightsLabel.Visible(), r.nightsShown);
        EXPECT_EQ((std::vector<std::string>{w.InitialFrame.Caption, w.RevisedFrame.Caption, w.DifferenceFrame.Caption}),
                  r.captions);
        q::ui::closeBox(w);
        EXPECT_FALSE(w.isLoaded());
    }
}

// Unchanged values: every entry takes its no-change label with $0.
TEST_F(DependencyChangeTest, UnchangedValuesShowNoChange) {
    DependencyChangeWindow& w = open(shared());
    const float o = what_if::LeadingAmount(mainWindow().ChildSupport.Text());  // whole dollars
    ASSERT_GT(o, 0);
    q::ui::click(w.Calculate);
    EXPECT_TRUE(messages.empty());
    const std::string support = Dollars(o) + " (" + Dollars(12.0 * o) + "/Yr)";
    EXPECT_EQ(lines(w),
              (Lines{"SupportLinesBox-1:  Original Child Support = " + support,
                     "SupportLinesBox-1:  Child Support/Mo After Revised Overnights = " + support,
                     "SupportLinesBox-1:  No Difference In Child Support Amounts = $0 ($0/Yr)",
                     "Adjustments0:  Parent 1's (Claimant) Income Adjustments /Yr",
                     "Adjustments0:   No Change In Child Support Received/Yr   \t$0",
                     "Adjustments0:   No Change In Tax Paid/Yr   \t$0", "Adjustments0: \t----------",
                     "Adjustments0:   No Change In Net Income/Yr:   \t$0",
                     "Adjustments1:  Parent 2's (Other Party) Income Adjustments/Yr",
                     "Adjustments1:   No Change In Child Support Paid/Yr   \t$0",
                     "Adjustments1:   No Change In Tax Paid/Yr   \t$0", "Adjustments1: \t----------",
                     "Adjustments1:   No Change In Net Income/Yr:   \t$0"}));
}

// Two more exemptions and both children for the other party: the taxes of
// the case entered so by hand, against the case's own; the child support,
// which the taxes do not enter, stays.
TEST_F(DependencyChangeTest, DifferencesAreThoseOfTheCaseEnteredSo) {
    CaseSetup revised = custodial();
    revised.payer.dependents = 3;
    revised.payer.depend17 = 2;
    revised.claim.depend17 = 0;
    runChildSupport(revised);
    const float n = what_if::LeadingAmount(mainWindow().ChildSupport.Text());
    const float claimTax = partyTax(Party::Claim).StateLocalTax + partyTax(Party::Claim).FedTax - partyTax(Party::Claim).FedCredits;
    const float payerTax = partyTax(Party::Payer).StateLocalTax + partyTax(Party::Payer).FedTax - partyTax(Party::Payer).FedCredits;

    q::forms().discardAll();
    resetRecords();
    mainWindow().Show();
    DependencyChangeWindow& w = open(custodial());
    const float o = what_if::LeadingAmount(mainWindow().ChildSupport.Text());
    const float claimTaxBefore = partyTax(Party::Claim).StateLocalTax + partyTax(Party::Claim).FedTax - partyTax(Party::Claim).FedCredits;
    const float payerTaxBefore = partyTax(Party::Payer).StateLocalTax + partyTax(Party::Payer).FedTax - partyTax(Party::Payer).FedCredits;
    ASSERT_EQ(o, n);
    const CaseSnapshot before = snapshotCase();

    revise(w, {"3", "3", "0", "2"});
    q::ui::click(w.Calculate);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.OrigChildSupport, o);
    auto plus = [](double v) { return (v > 0 ? "+" : "") + Dollars(v); };
    const double claimTaxChange = double(claimTaxBefore) - claimTax;
    const double payerTaxChange = double(payerTaxBefore) - payerTax;
    ASSERT_LT(claimTaxChange, 0);
    ASSERT_GT(payerTaxChange, 0);
    EXPECT_EQ(w.SupportLinesBox.textLines(),
              Lines{" Child Support = " + Dollars(o) + " (" + Dollars(12.0 * o) + "/Yr)"});
    EXPECT_EQ(w.NotesBox.textLines(), Lines{});
    EXPECT_EQ(w.Adjustments[0].textLines(),
              (Lines{" Parent 1's (Claimant) Income Adjustments /Yr",
                     "  No Change In Child Support Received/Yr   \t$0",
                     "  Increase In Tax Paid/Yr   \t" + Dollars(claimTaxChange), "\t----------",
                     "  Decrease In Net Income/Yr:   \t" + Dollars(claimTaxChange)}));
    EXPECT_EQ(w.Adjustments[1].textLines(),
              (Lines{" Parent 2's (Other Party) Income Adjustments/Yr",
                     "  No Change In Child Support Paid/Yr   \t$0",
                     "  Decrease In Tax Paid/Yr   \t" + plus(payerTaxChange), "\t----------",
                     "  Increase In Net Income/Yr:   \t" + plus(payerTaxChange)}));
    EXPECT_EQ(snapshotCase(), before);
}

// Shared custody: the claimant from 200 to 100 nights turns the other party
// from payer to payee, with the filing-status warning for the claimant.
TEST_F(DependencyChangeTest, PayerTurnedPayeeWithFilingWarning) {
    DependencyChangeWindow& w = open(shared());
    revise(w, {}, "100");
    EXPECT_EQ(w.PayerNights.Text(), "265.00");
    q::ui::click(w.Calculate);
    EXPECT_TRUE(messages.empty());
    const Lines notes = w.NotesBox.textLines();
    EXPECT_EQ(notes, (Lines{" Other Party Went From Payer To Payee",
                            " Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The Filing "
                            "Status Of The Parties.",
                            " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each "
                            "Party's Existing Tax Filling Status."}));
    // The received line with the other party, the paid one with the claimant.
    EXPECT_EQ(w.Adjustments[1].textLines()[1].rfind("  Increase In Child Support Received/Yr   \t+$", 0), 0u);
    EXPECT_EQ(w.Adjustments[0].textLines()[1].rfind("  Increase In Child Support Paid/Yr   \t-$", 0), 0u);
    EXPECT_EQ(w.SupportLinesBox.textLines()[2].rfind(" Difference In Child Support Amounts = $", 0), 0u);
}

// The support changes with the overnights (and the claimant's taxes with
// an exemption more): each party's lines against the case entered so by
// hand.  The party receiving has the received line, the one paying the
// paid line; the net change is the tax change less what a party pays more
// (12 x (O - N) for the claimant, its opposite for the other party).
TEST_F(DependencyChangeTest, NetIncomeLinesWhenTheSupportChanges) {
    struct Row {
        const char* name;
        float claimDays, revisedDays;
        Lines supportLines;  // the claimant's then the other party's, before the amount
    };
    const Row rows[] = {
        {"the other party pays before and after", 200, 190,
         {"  Decrease In Child Support Received/Yr   ", "  Decrease In Child Support Paid/Yr   "}},
        {"the claimant pays before and after", 165, 150,
         {"  Increase In Child Support Paid/Yr   ", "  Increase In Child Support Received/Yr   "}},
    };
    auto burden = [](Party p) {
        const PartyTax& t = partyTax(p);
        return double(q::f32(double(t.StateLocalTax) + t.FedTax - t.FedCredits));
    };
    auto plus = [](double v) { return (v > 0 ? "+" : "") + Dollars(v); };
    auto taxLine = [&](double v) {
        return (v == 0 ? "  No Change In Tax Paid/Yr   \t" : v < 0 ? "  Increase In Tax Paid/Yr   \t"
                                                          : "  Decrease In Tax Paid/Yr   \t") + plus(v);
    };
    auto netLine = [&](double v) {
        return (v == 0 ? "  No Change In Net Income/Yr:   \t" : v < 0 ? "  Decrease In Net Income/Yr:   \t"
                                                              : "  Increase In Net Income/Yr:   \t") + plus(v);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CaseSetup s = shared();
        s.claim.days = r.revisedDays;
        s.payer.days = 365 - r.revisedDays;
        s.claim.dependents = 3;
        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
        runChildSupport(s);
        const float n = what_if::LeadingAmount(mainWindow().ChildSupport.Text());
        const double claimTaxAfter = burden(Party::Claim), payerTaxAfter = burden(Party::Payer);

        s.claim.days = r.claimDays;
        s.payer.days = 365 - r.claimDays;
        s.claim.dependents = 2;
        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
        DependencyChangeWindow& w = open(s);
        const float o = what_if::LeadingAmount(mainWindow().ChildSupport.Text());
        ASSERT_EQ(o > 0, r.claimDays > 182.5);
        ASSERT_EQ(n > 0, o > 0);  // no switch of payer and payee
        ASSERT_NE(n, o);
        const double claimTaxChange = burden(Party::Claim) - claimTaxAfter;
        const double payerTaxChange = burden(Party::Payer) - payerTaxAfter;
        ASSERT_GT(claimTaxChange, 0);
        EXPECT_EQ(payerTaxChange, 0);

        revise(w, {"3"}, std::to_string(r.revisedDays).c_str());
        q::ui::click(w.Calculate);
        EXPECT_TRUE(messages.empty());
        const double paidMore = 12.0 * (double(o) - n);  // by the other party; the claimant's is its opposite
        const double d = o > 0 ? double(o) - n : double(n) - o;
        const double received = -12 * d, paid = 12 * d;
        EXPECT_EQ(w.Adjustments[0].textLines(),
                  (Lines{" Parent 1's (Claimant) Income Adjustments /Yr",
                         r.supportLines[0] + "\t" + plus(o > 0 ? received : paid), taxLine(claimTaxChange),
                         "\t----------", netLine(claimTaxChange - paidMore)}));
        EXPECT_EQ(w.Adjustments[1].textLines(),
                  (Lines{" Parent 2's (Other Party) Income Adjustments/Yr",
                         r.supportLines[1] + "\t" + plus(o > 0 ? paid : received), taxLine(payerTaxChange),
                         "\t----------", netLine(payerTaxChange + paidMore)}));
    }
}

// At their limits: 99 exemptions are taken; a claimant from 190 nights to
// exactly 182.5 is no fall below half the year, to 180 it is.
TEST_F(DependencyChangeTest, EntriesAtTheirLimits) {
    struct Row {
        std::vector<const char*> counts;
        const char* claimNights;
        bool filingWarning;
    };
    const Row rows[] = {
        {{"99", "99"}, nullptr, false},
        {{}, "182.5", false},
        {{}, "180", true},
    };
    CaseSetup s = shared();
    s.claim.days = 190;
    s.payer.days = 175;
    DependencyChangeWindow& w = open(s);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.claimNights ? r.claimNights : r.counts[0]);
        q::ui::click(w.Reset);
        revise(w, r.counts, r.claimNights);
        q::ui::click(w.Calculate);
        EXPECT_TRUE(messages.empty());
        ASSERT_FALSE(w.SupportLinesBox.textLines().empty());
        const Lines notes = w.NotesBox.textLines();
        EXPECT_EQ(std::count(notes.begin(), notes.end(),
                             " Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The Filing "
                             "Status Of The Parties."),
                  r.filingWarning ? 1 : 0);
        EXPECT_EQ(notes.size(), r.filingWarning ? 3u : 0u);  // with the switch of payer and payee
    }
}

// Halves of a count round to the even neighbour before the computation.
TEST_F(DependencyChangeTest, CountsRoundHalvesToEven) {
    DependencyChangeWindow& w = open(custodial());
    auto figures = [&](std::vector<const char*> counts) {
        revise(w, counts);
        q::ui::click(w.Calculate);
        return lines(w);
    };
    EXPECT_EQ(figures({"2.5", "3.5", "2", "0"}), figures({"2", "4", "2", "0"}));
    EXPECT_NE(figures({"2", "4", "2", "0"}), figures({"3", "4", "2", "0"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DependencyChangeTest, RefusedEntriesChangeNothing) {
    struct Row {
        std::vector<const char*> counts;
        const char* claimNights;
        const char* payerNights;  // typed after the claimant's, or nullptr
        q::TextBox DependencyChangeWindow::*focus;
        const char* message;
    };
    using W = DependencyChangeWindow;
    const Row rows[] = {
        {{"-1"}, nullptr, nullptr, &W::ClaimDependents,
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {{"2", "$3"}, nullptr, nullptr, &W::PayerDependents,
         "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other Party)"},
        // More than 99: no household; 32,768 would not fit the count.
        {{"2", "2", "100"}, nullptr, nullptr, &W::ClaimDepend17,
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child "
         "Tax Credit), Or Enter 0 If None"},
        {{"2", "2", "1", "32768"}, nullptr, nullptr, &W::PayerDepend17,
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The Federal "
         "Child Tax Credit), Or Enter 0 If None"},
        {{"100000"}, nullptr, nullptr, &W::ClaimDependents,
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {{}, "abc", nullptr, &W::ClaimNights, "Please ReEnter The Revised Overnights For The Claimant"},
        {{}, "200", "-165", &W::PayerNights, "Please ReEnter The Revised Overnights For The Other Party"},
        {{}, "200", "164.9", &W::ClaimNights, "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365"},
    };
    DependencyChangeWindow& w = open(shared());
    const CaseSnapshot before = snapshotCase();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        q::ui::click(w.Reset);
        messages.clear();
        revise(w, r.counts, r.claimNights);
        if (r.payerNights) {
            w.PayerNights.Text = "";
            w.PayerNights.Text = r.payerNights;  // set without the key that would follow up the claimant's
        }
        q::ui::click(w.Calculate);
        EXPECT_EQ(messages, Lines{std::string("Entry Error: ") + r.message});
        EXPECT_EQ(q::forms().focused(), &(w.*r.focus));
        EXPECT_EQ(lines(w), Lines{});
        EXPECT_EQ(snapshotCase(), before);
    }
}

// 100.125 typed shows 264.88 beside it: 365.005 together, taken as a year;
// 200 with 165 passes as well.
TEST_F(DependencyChangeTest, NightsKeptAtAYear) {
    DependencyChangeWindow& w = open(shared());
    struct Row {
        const char* typed;
        const char* other;
    };
    for (const Row& r : {Row{"182.5", "182.50"}, Row{"100.25", "264.75"}, Row{"abc", "365.00"},
                      // 332.795 exactly between two floats: the hundred-thousandth and the
                      // difference taken in double precision round it up
                      Row{"32.205", "332.80"}, Row{"100.125", "264.88"},
                      // 264.865 but for the hundred-thousandth, which rounds it up
                      Row{"100.135", "264.87"}}) {
        w.ClaimNights.Text = "";
        q::ui::type(w.ClaimNights, r.typed);
        EXPECT_EQ(w.PayerNights.Text(), r.other) << r.typed;
    }
    q::ui::click(w.Calculate);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(w.SupportLinesBox.textLines().empty());
    w.PayerNights.Text = "";
    q::ui::type(w.PayerNights, "165");
    EXPECT_EQ(w.ClaimNights.Text(), "200.00");
    q::ui::click(w.Calculate);
    EXPECT_TRUE(messages.empty());
}

// A number too large for a nights box, typed after another was taken:
// both boxes and the window's nights are put back as they stood when the
// box was entered, not at the numbers typed on the way (not "1000.00"
// beside "-635.00" from the "1e3" on the way to "1e39"), and the box's text
// is selected for typing again.
TEST_F(DependencyChangeTest, ARefusedNightsNumberPutsBothBoxesBack) {
    DependencyChangeWindow& w = open(shared());
    q::ui::focus(w.ClaimNights);
    q::ui::type(w.ClaimNights, "190");
    EXPECT_EQ(w.PayerNights.Text(), "175.00");
    q::ui::focus(w.ClaimDependents);
    for (auto [box, other] : {std::pair{&w.ClaimNights, &w.PayerNights}, std::pair{&w.PayerNights, &w.ClaimNights}}) {
        SCOPED_TRACE(box->Name());
        messages.clear();
        q::ui::focus(*box);
        q::ui::type(*box, "1e39");
        EXPECT_EQ(messages, Lines{std::string("Entry Error: Please ReEnter The Revised Overnights For The ") +
                                  (box == &w.ClaimNights ? "Claimant" : "Other Party")});
        EXPECT_EQ(w.ClaimNights.Text(), "190");
        EXPECT_EQ(w.PayerNights.Text(), "175.00");
        EXPECT_EQ(w.NewClaimNights, 190.0f);
        EXPECT_EQ(w.NewPayerNights, q::f32(365.00001 - 190));
        EXPECT_EQ(q::forms().focused(), box);
        EXPECT_EQ(box->SelLength(), q::Len(box->Text()));
    }
    messages.clear();
    q::ui::click(w.Calculate);
    EXPECT_EQ(messages, Lines{});
    EXPECT_FALSE(w.SupportLinesBox.textLines().empty());
}

// More children under 17 than minors: Yes returns to the box; No goes on
// without the warning on the sum.
TEST_F(DependencyChangeTest, WarningsOnChildrenUnder17) {
    DependencyChangeWindow& w = open(custodial());
    revise(w, {"3", "1", "3", "0"});
    const std::string warning =
        "Entry Warning: Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or "
        "Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With Calculation. Click "
        "Yes, To ReEnter.";
    answer(true);
    q::ui::click(w.Calculate);
    EXPECT_EQ(messages, Lines{warning});
    EXPECT_EQ(q::forms().focused(), &w.ClaimDepend17);
    EXPECT_EQ(lines(w), Lines{});

    messages.clear();
    answer(false);
    q::ui::click(w.Calculate);
    EXPECT_EQ(messages, Lines{warning});
    EXPECT_FALSE(lines(w).empty());

    messages.clear();
    revise(w, {"3", "1", "2", "1"});
    answer(false);
    q::ui::click(w.Calculate);
    EXPECT_EQ(messages, Lines{"Entry Warning: The Sum Of The Children Under Age 17 Declared By Claimant And Other "
                              "Party Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                              "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."});
}

TEST_F(DependencyChangeTest, FailedComputationLeavesTheCaseAsBefore) {
    DependencyChangeWindow& w = open(shared());
    FailingMeasure failing(host);
    const CaseSnapshot before = snapshotCase();
    revise(w, {"3", "1", "0", "2"}, "120");
    failing.arm();
    EXPECT_THROW(w.Calculate_Click(), q::RuntimeError);
    EXPECT_EQ(failing.failures, 1);
    EXPECT_EQ(snapshotCase(), before);
}

TEST_F(DependencyChangeTest, ResetEmptiesTheResultsAndRefillsTheBoxes) {
    DependencyChangeWindow& w = open(shared());
    revise(w, {"3", "1", "0", "2"}, "120");
    q::ui::click(w.Calculate);
    ASSERT_FALSE(lines(w).empty());
    q::ui::click(w.Reset);
    EXPECT_EQ(lines(w), Lines{});
    EXPECT_EQ((std::vector<std::string>{w.ClaimDependents.Text, w.PayerDependents.Text, w.ClaimDepend17.Text,
                                        w.PayerDepend17.Text, w.ClaimNights.Text, w.PayerNights.Text}),
              (std::vector<std::string>{"2", "2", "1", "1", "200.0", "165.0"}));
    EXPECT_EQ(w.ClaimInitialBox.textLines().size(), 5u);
}

// The screen image repaints the window without its buttons on white panels
// before it is captured; the image window hands it back in the scheme's
// colours.
TEST_F(DependencyChangeTest, ScreenImageWithoutButtonsOnWhite) {
    DependencyChangeWindow& w = open(custodial());
    bool bare = true;
    host.duringEvents = [&] {
        bare = bare && !w.Calculate.Visible && !w.Reset.Visible && w.InitialFrame.BackColor == q::White &&
               w.ExemptionNote.BackColor == q::White;
    };
    q::ui::menu(w.PrintRevised);
    host.duringEvents = nullptr;
    ASSERT_EQ(host.waits.size(), 1u);  // the pause before the capture, the user's input held back
    EXPECT_FALSE(host.waits[0].userInput);
    EXPECT_TRUE(bare);
    EXPECT_FALSE(w.Visible);
    q::ui::click(q::forms().instance<ScreenImageWindow>().ReturnButton);
    EXPECT_TRUE(w.Calculate.Visible && w.Reset.Visible && w.Visible);
    EXPECT_EQ(w.DifferenceFrame.BackColor, displayState().ScreenColor);
}

}  // namespace
