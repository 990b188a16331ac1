// Tax residence (state of taxation, county and its tax code), the income
// dialog buttons and the note on alimony taxable to the payee.

#include "case_entry/county_codes.h"
#include "case_entry/form1.h"
#include "core/message_box.h"
#include "income/form12.h"
#include "state/case_data.h"

std::string Form1::CountyCode(const std::string& item) {
    for (const County& c : kCounties)
        if (item == c.item) return c.code;
    return {};
}

// A county picked from the list sets the party's county tax code.  A text
// that is not a county ("Select County" after a new or cleared case) leaves
// no code: a county chosen for an earlier case must never be taxed in this
// one.
void Form1::ClaimLocalTaxCombo_Click() { caseData().Claim.LocalTaxCode = CountyCode(ClaimLocalTaxCombo.Text); }
void Form1::PayerLocalTaxCombo_Click() { caseData().Payer.LocalTaxCode = CountyCode(PayerLocalTaxCombo.Text); }

void Form1::ClaimStateTaxCombo_Click() {
    StateTaxPicked(ClaimStateTaxCombo, ClaimStateTax, Label21, Label25, ClaimLocalTaxCombo);
}

void Form1::PayerStateTaxCombo_Click() {
    StateTaxPicked(PayerStateTaxCombo, PayerStateTax, Label26, Label22, PayerLocalTaxCombo);
}

// Maryland shows the county row; another state shows the yearly amount box.
void Form1::StateTaxPicked(q::ComboBox& state, q::TextBox& amount, q::Label& rule, q::Label& label,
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

void Form1::EnterClaimIncome_Click() {
    Form12().SSTab1.Tab = 0;
    Form12().Show(q::vbModal);
}

void Form1::EnterPayerIncome_Click() {
    Form13().SSTab1.Tab = 0;
    Form13().Show(q::vbModal);
}

void Form1::OptionTaxedToPayee_Click() {
    MsgModule::ShowMessage(
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are not "
        "tax deductible for the payer and thus are not taxable income for the payee. Select this option only if "
        "you want an alimony recommendation under prior tax law or want to modify an existing order where "
        "alimony was taxable to the payee and an income deduction to the payer.",
        0, "Entry Information");
}
