// Tax residence (state of taxation, county and its tax code), the income
// dialog buttons and the note on alimony taxable to the payee.

#include "case_entry/county_codes.h"
#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "income/income_dialog.h"
#include "state/case_data.h"

std::string MainWindow::CountyCode(const std::string& item) {
    for (const County& c : kCounties)
        if (item == c.item) return c.code;
    return {};
}

// A county picked from the list sets the party's county tax code.  A text
// that is not a county ("Select County" after a new or cleared case) leaves
// no code: a county chosen for an earlier case must never be taxed in this
// one.
void MainWindow::ClaimLocalTaxCombo_Click() { caseData().Claim.LocalTaxCode = CountyCode(ClaimLocalTaxCombo.Text); }
void MainWindow::PayerLocalTaxCombo_Click() { caseData().Payer.LocalTaxCode = CountyCode(PayerLocalTaxCombo.Text); }

void MainWindow::ClaimStateTaxCombo_Click() {
    StateTaxPicked(ClaimStateTaxCombo, ClaimStateTax, ClaimLocalTaxRule, ClaimLocalTaxLabel, ClaimLocalTaxCombo);
}

void MainWindow::PayerStateTaxCombo_Click() {
    StateTaxPicked(PayerStateTaxCombo, PayerStateTax, PayerLocalTaxRule, PayerLocalTaxLabel, PayerLocalTaxCombo);
}

// Maryland shows the county row; another state shows the yearly amount box.
void MainWindow::StateTaxPicked(q::ComboBox& state, q::TextBox& amount, q::Label& rule, q::Label& label,
                           q::ComboBox& county) {
    const bool maryland = state.Text == "Maryland";
    if (!maryland) {
        amount.Text = "$0";
        amount.Visible = true;
    } else {
        amount.Visible = false;
        amount.Text = "";
    }
    rule.Visible = maryland;
    label.Visible = maryland;
    county.Visible = maryland;
}

void MainWindow::EnterClaimIncome_Click() {
    claimIncomeDialog().Tabs.Tab = 0;
    claimIncomeDialog().Show(q::vbModal);
}

void MainWindow::EnterPayerIncome_Click() {
    payerIncomeDialog().Tabs.Tab = 0;
    payerIncomeDialog().Show(q::vbModal);
}

void MainWindow::OptionTaxedToPayee_Click() {
    messages::ShowMessage(
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are not "
        "tax deductible for the payer and thus are not taxable income for the payee. Select this option only if "
        "you want an alimony recommendation under prior tax law or want to modify an existing order where "
        "alimony was taxable to the payee and an income deduction to the payer.",
        0, "Entry Information");
}
