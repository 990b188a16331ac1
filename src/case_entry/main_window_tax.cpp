// Tax residence (state of taxation, county and its tax code), the income
// dialog buttons and the note on alimony taxable to the payee.
//
// The state and county lists take typed text as well as a pick.  A pick
// (or a call of the list's handler, as a case file opened makes) is taken
// at once.  Typed text is taken when the user leaves the list, or by a
// calculation command, a save or an open before it reads or replaces the
// case, whichever comes first:
// the state list then shows the county row for "Maryland" and the yearly
// amount box for any other state, and the county list shows the county
// whose code is taxed.  So what the lists show is always what the tax
// uses.  A calculation command does not compute with what the user has not
// seen: a yearly amount box newly shown, or a county text that names no
// county and so gave way to the county last taken, stops it first.

#include <utility>

#include "case_entry/county_codes.h"
#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "income/income_dialog.h"
#include "platform/text.h"
#include "state/case_data.h"

namespace {

constexpr const char* kMaryland = "Maryland";
constexpr const char* kNoCounty = "Select County";
// What the yearly amount box shows when another state first replaces Maryland.
constexpr const char* kNoStateTax = "$0";

// Whether a typed text names `item`, case and surrounding blanks aside.
bool names(const std::string& typed, const char* item) { return q::equalsNoCase(q::Trim(typed), item); }

// The county list item a typed text names; nullptr for none.
const County* namedCounty(const std::string& typed) {
    for (const County& c : kCounties)
        if (names(typed, c.item)) return &c;
    return nullptr;
}

}  // namespace

std::string MainWindow::CountyCode(const std::string& item) {
    for (const County& c : kCounties)
        if (item == c.item) return c.code;
    return {};
}

MainWindow::TaxResidence MainWindow::claimResidence() {
    return {ClaimStateTaxCombo, ClaimStateTax, ClaimLocalTaxRule, ClaimLocalTaxLabel, ClaimLocalTaxCombo,
            caseData().Claim.LocalTaxCode, taken_.party[0]};
}

MainWindow::TaxResidence MainWindow::payerResidence() {
    return {PayerStateTaxCombo, PayerStateTax, PayerLocalTaxRule, PayerLocalTaxLabel, PayerLocalTaxCombo,
            caseData().Payer.LocalTaxCode, taken_.party[1]};
}

// A county picked from the list sets the party's county tax code.  A text
// that is not a county ("Select County" after a new or cleared case) leaves
// no code: a county chosen for an earlier case must never be taxed in this
// one.
void MainWindow::ClaimLocalTaxCombo_Click() { LocalTaxPicked(claimResidence()); }
void MainWindow::PayerLocalTaxCombo_Click() { LocalTaxPicked(payerResidence()); }

void MainWindow::LocalTaxPicked(const TaxResidence& r) {
    r.code = CountyCode(r.county.Text());
    r.taken.county = r.code.empty() ? kNoCounty : r.county.Text();
}

void MainWindow::ClaimStateTaxCombo_Click() { StateTaxPicked(claimResidence()); }
void MainWindow::PayerStateTaxCombo_Click() { StateTaxPicked(payerResidence()); }

// Maryland shows the county row; another state shows the yearly amount box.
void MainWindow::StateTaxPicked(const TaxResidence& r) {
    const bool maryland = r.state.Text() == kMaryland;
    if (!maryland) {
        r.amount.Text = kNoStateTax;
        r.amount.Visible = true;
    } else {
        r.amount.Visible = false;
        r.amount.Text = "";
    }
    r.rule.Visible = maryland;
    r.label.Visible = maryland;
    r.county.Visible = maryland;
    r.taken.state = r.state.Text();
}

// Typed state text: "Maryland" in any case and with blanks around it is
// Maryland, any other text another state.  Only a change of the kind of
// state does what a pick does; another state typed over another state
// keeps the amount entered for it.  The focus, when it went to the box or
// list this hides, goes to the one shown in its place with its whole text
// selected, as a Tab would enter it.  True when the yearly amount box is
// newly shown.
bool MainWindow::StateTaxLeft(const TaxResidence& r) {
    if (r.state.Text() == r.taken.state) return false;
    const bool maryland = names(r.state.Text(), kMaryland);
    if (maryland) r.state.Text = kMaryland;
    const bool shownMaryland = !r.amount.Visible;
    if (maryland == shownMaryland) {
        r.taken.state = r.state.Text();
        return false;
    }
    StateTaxPicked(r);
    q::Control* const focused = q::forms().focused();
    if (!maryland && focused == &r.county) q::forms().focusInPlaceOf(r.county, r.amount);
    else if (maryland && focused == &r.amount) q::forms().focusInPlaceOf(r.amount, r.county);
    return !maryland;
}

// Typed county text: a county's name in any case and with blanks around it
// is that county, as picked; any other text gives way to the county last
// taken (or "Select County").  True when a text naming no county gave way
// in a list on the screen.
bool MainWindow::LocalTaxLeft(const TaxResidence& r) {
    if (r.county.Text() == r.taken.county) return false;
    const County* named = namedCounty(r.county.Text());
    r.county.Text = named ? std::string(named->item) : r.taken.county;
    LocalTaxPicked(r);
    return !named && r.county.Visible;
}

void MainWindow::StateListLeft(const TaxResidence& r) {
    if (StateTaxLeft(r) && q::forms().focused() != &r.amount) NoteLeftFor(r.amount);
}

void MainWindow::CountyListLeft(const TaxResidence& r) {
    if (LocalTaxLeft(r) && q::forms().focused() != &r.county) NoteLeftFor(r.county);
}

void MainWindow::NoteLeftFor(q::Control& shown) {
    taken_.left = {&shown, q::forms().focused(), q::forms().currentAction()};
}

q::Control* MainWindow::TakeTypedTaxResidence() {
    // What leaving a list left stands for the click that ends the press
    // that left it: the user action right after, on the control pressed.
    const ListsTaken::Left left = std::exchange(taken_.left, {});
    const bool leftStands =
        left.shown && left.action + 1 == q::forms().currentAction() && left.focusTaker == q::forms().focused();
    q::Control* stop = nullptr;
    for (const TaxResidence& r : {claimResidence(), payerResidence()}) {
        if (StateTaxLeft(r) && !stop) stop = &r.amount;
        if (LocalTaxLeft(r) && !stop) stop = &r.county;
        // The box still as the list showed it, the list still shown.
        if (leftStands && !stop && left.shown == &r.amount && r.amount.Visible && r.amount.Text() == kNoStateTax)
            stop = &r.amount;
        if (leftStands && !stop && left.shown == &r.county && r.county.Visible) stop = &r.county;
    }
    return stop;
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
