// The child support bonus calculator over a computed case: the amounts
// with the bonus are those of the case with the wages raised by hand, the
// case is as before afterwards (also when a computation fails), refused
// bonuses change nothing, and the window opens from the child support
// result window with its note.

#include <gtest/gtest.h>

#include "parenting/bonus_note_window.h"
#include "parenting/support_bonus_window.h"
#include "parenting/what_if.h"
#include "results/support_summary.h"
#include "what_if_fixture.h"

namespace {

class SupportBonusTest : public ResultFixture {
protected:
    // Two children with the claimant; the other party earns `payerWages`.
    CaseSetup custodial(const char* payerWages, float alimony = 0) {
        CaseSetup s;
        s.type = "Cust";
        s.children = 2;
        s.claim = {"30000", "Head", 3, 2};
        s.payer = {payerWages, "Single", 1, 0};
        s.currentAlimony = alimony;
        return s;
    }

    // The monthly child support of the case as the main window shows it.
    float childSupport() { return q::f32(what_if::LeadingAmount(mainWindow().ChildSupport.Text())); }

    SupportBonusWindow& calculate(const char* bonus) {
        SupportBonusWindow& w = supportBonusWindow();
        w.Show();  // without blocking, so that the test types into it
        w.BonusBox.Text = "";
        q::ui::type(w.BonusBox, bonus);
        q::ui::click(w.CalculateButton);
        return w;
    }
};

// The wages the bonus is added to keep their cents and every digit: in
// single precision, written with 7 digits, 1,234,567.89 with a bonus of
// 10,000.01 became 1244568 and 12,345,678 with 5,000 became 12,350,680.
TEST_F(SupportBonusTest, TheRaisedWagesAreTheWagesAndTheBonusAsTyped) {
    struct Row {
        const char* wages;
        double bonus;
        const char* raised;
    };
    const Row rows[] = {{"1234567.89", 10000.01, "1244567.9"}, {"12345678", 5000, "12350678"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wages);
        runChildSupport(custodial("60000"));
        host.onModal("PayerIncomeDialog", [&r](q::Window&) {
            PayerIncomeDialog& d = payerIncomeDialog();
            q::ui::focus(d.PayerEarned);  // selects the amount, which the typing replaces
            ASSERT_TRUE(q::ui::type(d.PayerEarned, r.wages));
            q::ui::closeBox(d);
        });
        q::ui::click(mainWindow().EnterPayerIncome);
        EXPECT_EQ(what_if::PayerEarnedWithBonus(r.bonus), r.raised);
    }
}

// The figures with the bonus are the case's own with the wages raised by the
// bonus; the share is the yearly difference over the bonus.
TEST_F(SupportBonusTest, BonusAmountsAreThoseOfTheRaisedWages) {
    struct Row {
        const char* type;
        const char* payerWages;
        const char* raisedWages;
        const char* bonus;
        float amount;
    };
    const Row rows[] = {
        {"Cust", "60000", "70000", "$10,000", 10000},  // the other party pays
        {"NonCust", "60000", "85000", "25000", 25000},  // the claimant pays
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
        CaseSetup s = custodial(r.raisedWages);
        s.type = r.type;
        if (std::string(r.type) == "NonCust") {
            s.claim = {"90000", "Single", 1, 0};
            s.payer = {r.raisedWages, "Head", 3, 2};
        }
        runChildSupport(s);
        const float raised = childSupport();

        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
        s.payer.earned = r.payerWages;
        runChildSupport(s);
        const float before = childSupport();
        const std::string wages = payerIncomeDialog().PayerEarned.Text();
        ASSERT_NE(before, raised);
        EXPECT_EQ(before < 0, std::string(r.type) == "NonCust");  // amounts with a minus sign

        SupportBonusWindow& w = calculate(r.bonus);
        EXPECT_EQ(w.BonusAmount, r.amount);
        EXPECT_EQ(w.ChildSupportBefore, before);
        EXPECT_EQ(w.ChildSupportAfter, raised);
        const float change = raised - before;
        EXPECT_EQ(w.PercentBox.Text(), q::Format(q::f32(change * 12.0 / w.BonusAmount), "##.#0%"));
        using what_if::Dollars;
        EXPECT_EQ(w.AmountsBox.textLines(),
                  (std::vector<std::string>{
                      "Child Support/Mo Without Bonus: " + Dollars(before) + " (" + Dollars(12.0 * before) + "/Yr)",
                      "Child Support/Mo With Estimated Bonus: " + Dollars(raised) + " (" + Dollars(12.0 * raised) +
                          "/Yr)",
                      "Difference In Child Support/Mo: " + Dollars(change) + " (" + Dollars(12.0 * change) + "/Yr)",
                      "", "Calculations Assume Alimony/Mo Transfer Of: $0 ($0/Yr)"}));
        // After: the case's own figures again.
        EXPECT_EQ(childSupport(), before);
        EXPECT_EQ(payerIncomeDialog().PayerEarned.Text(), wages);
    }
}

// Everything of the case is as before, but the alimony box, which holds its
// amount as a plain number.
TEST_F(SupportBonusTest, CaseAsBeforeWithAlimonyAsPlainNumber) {
    runChildSupport(custodial("80000", 1500));
    mainWindow().CurrentMaintTransfer.Text = "$1,500";
    const CaseSnapshot before = snapshotCase();
    SupportBonusWindow& w = calculate("12000");
    EXPECT_EQ(w.AmountsBox.textLines()[4], "Calculations Assume Alimony/Mo Transfer Of: $1500 ($18000/Yr)");
    EXPECT_EQ(mainWindow().CurrentMaintTransfer.Text(), "1500");
    mainWindow().CurrentMaintTransfer.Text = "$1,500";
    EXPECT_EQ(snapshotCase(), before);
}

// A computation failing with the bonus applied: the case is put back and
// computed again before the failure goes on to be reported; also the
// current alimony, when its box was edited after the last computation.
TEST_F(SupportBonusTest, FailedComputationLeavesTheCaseAsBefore) {
    struct Row {
        float alimony;  // in the case as last computed
        const char* box;
    };
    for (const Row& r : {Row{1500, "$1,500"}, Row{0, "$1,500"}}) {
        SCOPED_TRACE(r.alimony);
        q::forms().discardAll();
        resetRecords();
        mainWindow().Show();
        runChildSupport(custodial("80000", r.alimony));
        mainWindow().CurrentMaintTransfer.Text = r.box;
        FailingMeasure failing(host);
        const CaseSnapshot before = snapshotCase();
        SupportBonusWindow& w = supportBonusWindow();
        w.Show();
        q::ui::type(w.BonusBox, "12000");
        failing.arm();
        EXPECT_THROW(w.CalculateButton_Click(), q::RuntimeError);
        EXPECT_EQ(failing.failures, 1);
        EXPECT_EQ(caseData().CurrentMaintTransfer, r.alimony);
        EXPECT_EQ(snapshotCase(), before);
    }
}

TEST_F(SupportBonusTest, RefusedBonusChangesNothing) {
    runChildSupport(custodial("80000"));
    const CaseSnapshot before = snapshotCase();
    const int runs = child_support::SupportSummaryRequests();
    for (const char* bonus : {"0", "-5000", "", "abc"}) {
        SCOPED_TRACE(bonus);
        messages.clear();
        const int beeps = host.beeps;
        SupportBonusWindow& w = calculate(bonus);
        EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please ReEnter The Other Party's Average Yearly Bonus"});
        EXPECT_EQ(host.beeps, beeps + 2);  // the calculator's and the box's own
        EXPECT_EQ(q::forms().focused(), &w.BonusBox);
    }
    EXPECT_EQ(child_support::SupportSummaryRequests(), runs);
    EXPECT_EQ(snapshotCase(), before);
}

// From the result window's menu the calculator opens modally over it, shows
// the note, calculates and closes; the result window shows the case again.
TEST_F(SupportBonusTest, OpensFromTheResultWindowAndShowsTheNote) {
    runChildSupport(custodial("80000"));
    const std::vector<std::string> transfer = supportResultWindow().TransferBox.textLines();
    bool noteShown = false;
    host.onModal("SupportBonusWindow", [&](q::Window&) {
        SupportBonusWindow& w = supportBonusWindow();
        EXPECT_TRUE(w.scaledSinceLoad());
        EXPECT_EQ(w.BonusBox.Text(), "");
        host.onModal("BonusNoteWindow", [&](q::Window&) {
            BonusNoteWindow& note = bonusNoteWindow();
            noteShown = note.Caption() == "About Bonus Calculator" && note.NoteText.SelFontSize() == 12 &&
                        note.NoteText.SelStart() == 0;
            q::ui::closeBox(note);
        });
        q::ui::click(w.AboutButton);
        q::ui::type(w.BonusBox, "10000");
        q::ui::click(w.CalculateButton);
        q::ui::closeBox(w);
    });
    q::ui::menu(supportResultWindow().RunCSBonus);
    EXPECT_TRUE(noteShown);
    EXPECT_FALSE(q::forms().isLoaded<SupportBonusWindow>());
    EXPECT_FALSE(q::forms().isLoaded<BonusNoteWindow>());
    EXPECT_TRUE(supportResultWindow().Visible);
    EXPECT_EQ(supportResultWindow().TransferBox.textLines(), transfer);
    EXPECT_GT(q::forms().instance<SupportBonusWindow>().BonusAmount, 0);  // kept after closing
}

}  // namespace
