/*
 * Runs the alimony engines twice on the live case, once with the other party's earnings raised by
 * a bonus and once as before, and reports the change in suggested alimony. The amount shown is
 * that change as a share of the bonus. Calculate saves the earnings text and the prior results,
 * runs child support and alimony with the bonus, and prints the amounts into AmountsBox.
 * restoreCase then puts the earnings back and reruns the engines, including after a failure.
 * PrintBonusCalc prints the stored results through the base class's page layout.
 */
#include "parenting/alimony_bonus_window.h"

#include "case_entry/alimony_run.h"
#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "income/income_dialog.h"
#include "parenting/what_if.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "shell/display_scaling.h"
#include "state/records.h"

using what_if::Dollars;

namespace {

// The main window's child support box as a number: 0 when its cleaned text
// is not a number.
float childSupportShown() {
    // The box's text is cleaned into a number, and anything unreadable counts as 0.
    const auto v = q::AmountValue(mainWindow().ChildSupport.Text());
    return v ? q::f32(*v) : 0.0f;
}

void runAlimony() {
    alimony_run::ComputeCaseScore();
    alimony_run::CalculateAlimony();
}

}  // namespace

AlimonyBonusWindow::AlimonyBonusWindow()
    : BonusCalculatorWindow("AlimonyBonusWindow", "% Of Yearly Bonus To Transfer As Alimony To Claimant ") {}

void AlimonyBonusWindow::Calculate(double bonus) {
    MainWindow& m = mainWindow();
    AlimonyResult& a = alimonyResult();
    // Inside an alimony run, the child support before comes from the alimony result. Otherwise it
    // comes from the main window's box.
    const bool insideAlimony = calcOptions().AlimonyRun != 0;

    ChildSupportBefore = insideAlimony ? a.EstChildSupport : childSupportShown();
    AlimonyBefore = a.SuggestedAward;
    // The payer's earnings text is kept so restoreCase can put it back exactly.
    SavedPayerEarned = payerIncomeDialog().PayerEarned.Text;

    try {
        what_if::SetPayerEarned(what_if::PayerEarnedWithBonus(bonus));
        // The current alimony and the prior award are cleared so the computation starts from
        // nothing.
        m.CurrentMaintTransfer.Text = "";
        a.SuggestedAward = 0;
        caseData().CurrentMaintTransfer = 0;
        support_run::RunChildSupport();
        // Outside an alimony run, the child support just computed with the bonus becomes the
        // estimate that the alimony computation uses.
        if (!insideAlimony) a.EstChildSupport = childSupportShown();
        runAlimony();

        AlimonyAfter = a.SuggestedAward;
        // The difference is formed in double and then narrowed. For example, 18,000 before and
        // 19,500 after give 1,500, and with a bonus of 10,000 showPercent stores 0.15.
        AlimonyChange = q::f32(double(AlimonyAfter) - AlimonyBefore);
        showPercent(AlimonyChange);
        auto line = [this](const char* label, float yearly) {
            AmountsBox.Print(label + Dollars(yearly / 12.0) + " (" + Dollars(yearly) + "/Yr)");
        };
        AmountsBox.Cls();
        line("Alimony/Mo Without Bonus: ", AlimonyBefore);
        line("Alimony/Mo With Bonus: ", AlimonyAfter);
        line("Difference In Alimony Recommendations/Mo: ", AlimonyChange);
        AmountsBox.Print();
        AmountsBox.Print("Child Support Amounts Used In The Alimony Calculations");
        // Before is formatted with "$##0" and after with Dollars, and the printed page keeps the
        // same split.
        AmountsBox.Print("Child Support/Mo Without Bonus: " + q::Format(ChildSupportBefore, "$##0"));
        AmountsBox.Print("Child Support/Mo With Bonus: " + Dollars(a.EstChildSupport));
        ChildSupportAfter = a.EstChildSupport;
    } catch (...) {
        // The case put back as below, whatever failed; the failure is
        // reported after.
        q::tryStep([this] { restoreCase(); });
        throw;
    }
    // The case is restored after a successful calculation too, so the engines finish on the case
    // without the bonus.
    restoreCase();
}

// The wages put back, no current alimony, the child support used before,
// then the engines run on the case without the bonus.
void AlimonyBonusWindow::restoreCase() {
    MainWindow& m = mainWindow();
    const bool insideAlimony = calcOptions().AlimonyRun != 0;
    m.CurrentMaintTransfer.Text = "";
    caseData().CurrentMaintTransfer = 0;
    // Outside an alimony run, the box gets the earlier child support back and the estimate is
    // re-read from that text.
    if (!insideAlimony) {
        m.ChildSupport.Text = q::Str(ChildSupportBefore);
        alimonyResult().EstChildSupport = q::f32(what_if::LeadingAmount(m.ChildSupport.Text()));
    }
    what_if::SetPayerEarned(SavedPayerEarned);
    // Child support is rerun only inside an alimony run, while alimony is rerun in both cases.
    if (insideAlimony) support_run::RunChildSupport();
    runAlimony();
}

void AlimonyBonusWindow::PrintBonusCalc() {
    // Alimony is held yearly, so the monthly figure is yearly / 12. For example, 24,000 prints as
    // 2,000/mo.
    auto alimony = [](const char* label, float yearly) {
        return label + Dollars(yearly / 12.0) + " (" + Dollars(yearly) + "/Yr)";
    };
    // Child support is held monthly, so the yearly figure is 12 × monthly.
    auto childSupport = [](const std::string& label, float monthly) {
        return label + " (" + Dollars(12.0 * monthly) + "/Yr)";
    };
    printPage({
        .title = "ALIMONY BONUS CALCULATOR",
        .lineAfterName = false,
        .percentLabel = "PerCent Of Yearly Bonus To Transfer As Alimony To Claimant = ",
        .lines = {alimony("Alimony Per Mo. Without Bonus = ", AlimonyBefore),
                  alimony("Alimony Per Mo. With Estimated Bonus = ", AlimonyAfter), "",
                  alimony("Difference In Alimony Amounts Per Mo. = ", AlimonyChange), "", "",
                  "Child Support Amounts Used In The Alimony/Maintenance Calculations ",
                  childSupport("Child Support/Mo Without Bonus = " + q::Format(ChildSupportBefore, "$##0"),
                               ChildSupportBefore),
                  childSupport("Child Support/Mo With Bonus = " + Dollars(ChildSupportAfter), ChildSupportAfter)},
        .lastNoteLine = " impacting one party (a priori) more than the other. See the program documentation for "
                        "additional information about bonus calculations.",
    });
}

AlimonyBonusWindow& alimonyBonusWindow() { return q::forms().open<AlimonyBonusWindow>(); }

void OpenAlimonyBonusWindow() {
    AlimonyBonusWindow& w = alimonyBonusWindow();
    display::ScaleForm(w);
    w.Show(q::vbModal);
}
