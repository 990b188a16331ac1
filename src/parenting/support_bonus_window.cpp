/*
 * Runs the child support bonus calculator over BonusCalculatorWindow. Calculate raises the other
 * party's earned wages by the bonus, runs the child support computation, and reads the support
 * before and after from the main window's child support box. It shows the monthly and yearly
 * amounts, then puts the wages back and computes again. PrintBonusCalc prints the member amounts
 * the last Calculate stored, so before any calculation it prints zeros. The window comes from the
 * shared forms registry, and OpenSupportBonusWindow scales it and shows it modally.
 */
#include "parenting/support_bonus_window.h"

#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "income/income_dialog.h"
#include "parenting/what_if.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "shell/display_scaling.h"
#include "state/records.h"

using what_if::Dollars;

SupportBonusWindow::SupportBonusWindow()
    : BonusCalculatorWindow("SupportBonusWindow", "% Of Yearly Bonus To Transfer As Child Support To Claimant ") {}

// The bonus added to the other party's wages, the computation run, the
// amounts shown; then the wages put back and the computation run again.
// The current alimony is taken as the main window's box shows it, and that
// box is left holding it as a plain number.
void SupportBonusWindow::Calculate(double bonus) {
    MainWindow& m = mainWindow();
    CaseData& c = caseData();
    // Both texts and the record's alimony are saved before anything changes, so the catch can put
    // the case back as the user left it.
    const std::string savedAlimonyText = m.CurrentMaintTransfer.Text;
    const float savedAlimony = c.CurrentMaintTransfer;
    const std::string savedChildSupportText = m.ChildSupport.Text;

    // Read before the bonus is added, so this is the case's support as it stands; LeadingAmount
    // drops currency signs, so "$1050" reads 1050.
    ChildSupportBefore = q::f32(what_if::LeadingAmount(m.ChildSupport.Text()));
    AlimonyAssumed = q::f32(what_if::LeadingAmount(m.CurrentMaintTransfer.Text()));
    // The record is set to the alimony as the box shows it, so the computation assumes exactly
    // what the last printed line reports.
    c.CurrentMaintTransfer = AlimonyAssumed;
    SavedPayerEarned = payerIncomeDialog().PayerEarned.Text;

    try {
        what_if::SetPayerEarned(what_if::PayerEarnedWithBonus(bonus));
        support_run::RunChildSupport();
        ChildSupportAfter = q::f32(what_if::LeadingAmount(m.ChildSupport.Text()));
        // Subtracted in double, then narrowed: 500 before and 650 after give 150 a month.
        ChildSupportChange = q::f32(double(ChildSupportAfter) - ChildSupportBefore);
        // The percent gets the yearly change: 150 a month gives 1800 a year.
        showPercent(double(ChildSupportChange) * 12);

        auto line = [this](const char* label, float monthly) {
            AmountsBox.Print(label + Dollars(monthly) + " (" + Dollars(12.0 * monthly) + "/Yr)");
        };
        AmountsBox.Cls();
        line("Child Support/Mo Without Bonus: ", ChildSupportBefore);
        line("Child Support/Mo With Estimated Bonus: ", ChildSupportAfter);
        line("Difference In Child Support/Mo: ", ChildSupportChange);
        AmountsBox.Print();
        line("Calculations Assume Alimony/Mo Transfer Of: ", c.CurrentMaintTransfer);
    } catch (...) {
        // The case as it was, computed again; the failure is reported after.
        m.CurrentMaintTransfer.Text = savedAlimonyText;
        c.CurrentMaintTransfer = savedAlimony;
        // The case is computed again only when the wages were put back, so no result is ever left
        // computed from the raised wages.
        if (q::tryStep([this] { what_if::SetPayerEarned(SavedPayerEarned); }))
            q::tryStep([] { support_run::RunChildSupport(); });
        // Restored last, over whatever the failed or repeated computation wrote into the box.
        m.ChildSupport.Text = savedChildSupportText;
        throw;
    }

    what_if::SetPayerEarned(SavedPayerEarned);
    // The box is set from the record before the final run, so the restored case uses the same
    // alimony the calculation assumed.
    m.CurrentMaintTransfer.Text = q::Str(c.CurrentMaintTransfer);
    support_run::RunChildSupport();
}

void SupportBonusWindow::PrintBonusCalc() {
    auto amounts = [](const char* label, float monthly) {
        return label + Dollars(monthly) + " (" + Dollars(12.0 * monthly) + "/Yr)";
    };
    printPage({
        .title = "CHILD SUPPORT BONUS CALCULATOR",
        .lineAfterName = true,
        .percentLabel = "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = ",
        .lines = {amounts("Child Support/Mo Without Bonus = ", ChildSupportBefore),
                  amounts("Child Support/Mo With Estimated Bonus = ", ChildSupportAfter), "",
                  amounts("Difference In Support Amounts/Mo = ", ChildSupportChange)},
        .lastNoteLine = "impacting one party (a priori) more than the other. See the program documentation for "
                        "additional information about bonus calculations.",
    });
}

SupportBonusWindow& supportBonusWindow() { return q::forms().open<SupportBonusWindow>(); }

void OpenSupportBonusWindow() {
    SupportBonusWindow& w = supportBonusWindow();
    display::ScaleForm(w);
    w.Show(q::vbModal);
}
