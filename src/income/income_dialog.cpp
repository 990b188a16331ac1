#include "income/income_dialog.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "case_entry/main_window.h"
#include "income/amount_box.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "income/impute_income_dialog.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "shell/display_scaling.h"
#include "state/app_state.h"
#include "state/display_state.h"
#include "state/exact_amounts.h"
#include "tax/income_bases.h"

namespace {

constexpr const char* kItemPattern = "$ ###,###.#0";

// A box of the dialog and the field of the party's income it holds.
struct ItemBox {
    q::TextBox IncomeDialog::*box;
    float PartyIncome::*field;
};

// The income items in the order the totals show them again; the tips and
// overtime, which a period conversion shows last, are the last two.
constexpr ItemBox kIncomeItems[] = {
    {&IncomeDialog::Earned, &PartyIncome::Earned},
    {&IncomeDialog::EarnedExempt, &PartyIncome::EarnedExempt},
    {&IncomeDialog::Self, &PartyIncome::Self},
    {&IncomeDialog::ST, &PartyIncome::ST},
    {&IncomeDialog::PT, &PartyIncome::PT},
    {&IncomeDialog::TotalPension, &PartyIncome::TotalPension},
    {&IncomeDialog::Gov, &PartyIncome::Gov},
    {&IncomeDialog::OSMuni, &PartyIncome::OSMuni},
    {&IncomeDialog::LT, &PartyIncome::LT},
    {&IncomeDialog::PriorMaint, &PartyIncome::PriorMaint},
    {&IncomeDialog::SS, &PartyIncome::SS},
    {&IncomeDialog::Free, &PartyIncome::Free},
    {&IncomeDialog::Tips, &PartyIncome::Tips},
    {&IncomeDialog::OT, &PartyIncome::OT},
};
constexpr std::size_t kTipsAndOvertime = 2;

// The other boxes the record takes from the dialog, after the income items.
constexpr ItemBox kOtherBoxes[] = {
    {&IncomeDialog::PriorMaintPaid, &PartyIncome::PriorMaintPaid},
    {&IncomeDialog::PriorMaintPaid2, &PartyIncome::PriorMaintPaid2},
    {&IncomeDialog::PriorChildSupport, &PartyIncome::PriorChildSupport},
    {&IncomeDialog::NumAddChild, &PartyIncome::NumAddChild},
    {&IncomeDialog::NightsAddChild, &PartyIncome::NightsAddChild},
    {&IncomeDialog::IRADeduct, &PartyIncome::IRADeduct},
    {&IncomeDialog::OtherDeduct, &PartyIncome::OtherDeduct},
    {&IncomeDialog::SelfRetirementDeduct, &PartyIncome::SelfRetirementDeduct},
    {&IncomeDialog::SelfHealthDeduct, &PartyIncome::SelfHealthDeduct},
    {&IncomeDialog::OtherCredits, &PartyIncome::OtherCredits},
    {&IncomeDialog::ItemizedAmount, &PartyIncome::ItemizedAmount},
    {&IncomeDialog::StateItemizedAmount, &PartyIncome::StateItemizedAmount},
    {&IncomeDialog::ItemizedNoLimit, &PartyIncome::ItemizedNoLimit},
};

// The boxes of the deduction step, in the order of its texts, as places in
// kOtherBoxes.
constexpr std::size_t kDeductionBoxes[income_bases::kDeductionBoxCount] = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// What a period conversion takes along with the income items and the
// total: the support paid.
constexpr ItemBox kSupportPaidBoxes[] = {
    {&IncomeDialog::PriorChildSupport, &PartyIncome::PriorChildSupport},
    {&IncomeDialog::PriorMaintPaid, &PartyIncome::PriorMaintPaid},
    {&IncomeDialog::PriorMaintPaid2, &PartyIncome::PriorMaintPaid2},
};

// The total of the fourteen income items, each as its box shows it, with
// each item taken from the period it is held in by `factor`.
double itemsTotal(const PartyIncome& in, double factor = 1) {
    std::array<double, std::size(kIncomeItems)> shown{};
    for (std::size_t k = 0; k < std::size(kIncomeItems); ++k)
        shown[k] = exact_amounts::Exact(in.*kIncomeItems[k].field) * factor;
    return exact_amounts::ShownSum(shown);
}

}  // namespace

IncomeDialog::IncomeDialog(Party party, const char* name, const char* caption)
    : PartyDialog(party, name, caption) {
    Yearly.Click = [this] { periodOperation(Period::Yearly, AtRefusal::Stop); };
    Monthly.Click = [this] { periodOperation(Period::Monthly, AtRefusal::Stop); };
    SemiWeekly.Click = [this] { periodOperation(Period::SemiWeekly, AtRefusal::Stop); };
    Weekly.Click = [this] { periodOperation(Period::Weekly, AtRefusal::Stop); };
    Hourly.Click = [this] { periodOperation(Period::Hourly, AtRefusal::Stop); };
    Impute.Click = [this] { Impute_Click(); };
    ExitOut.Click = [this] { ExitOut_Click(); };
    Tabs.Click = [this](int) { Tabs_Click(); };
    BusinessButton.Click = [this] { BusinessButton_Click(); };
    PensionButton.Click = [this] { PensionButton_Click(); };
    EICCheck.Click = [this] { EICCheck_Click(); };
    ItemizedDeduction.Click = [this] { ItemizedDeduction_Click(); };
    StandardDeduction.Click = [this] { StandardDeduction_Click(); };
    wireBoxes();
}

ClaimIncomeDialog::ClaimIncomeDialog() : IncomeDialog(Party::Claim, "ClaimIncomeDialog", "Claimant's Income") {}
PayerIncomeDialog::PayerIncomeDialog() : IncomeDialog(Party::Payer, "PayerIncomeDialog", "Other Party's Income") {}

income_bases::BoxReading& IncomeDialog::readingOf(const q::TextBox& box) {
    for (std::size_t k = 0; k < std::size(kIncomeItems); ++k)
        if (&(this->*kIncomeItems[k].box) == &box) return itemReadings_[k];
    for (std::size_t k = 0; k < std::size(kOtherBoxes); ++k)
        if (&(this->*kOtherBoxes[k].box) == &box) return otherReadings_[k];
    throw std::logic_error("income dialog: " + box.Name() + " reads no amount");
}

std::optional<double> IncomeDialog::takenAmount(const q::TextBox& box) {
    PartyIncome& in = partyIncome(party_);
    for (std::size_t k = 0; k < std::size(kIncomeItems); ++k)
        if (&(this->*kIncomeItems[k].box) == &box) return itemReadings_[k].of(box.Text(), in.*kIncomeItems[k].field);
    for (std::size_t k = 0; k < std::size(kOtherBoxes); ++k)
        if (&(this->*kOtherBoxes[k].box) == &box) return otherReadings_[k].of(box.Text(), in.*kOtherBoxes[k].field);
    return std::nullopt;
}

void IncomeDialog::showAmount(ShownAmount<double>& text, q::TextBox& box, double amount, const char* pattern) {
    text.show(box, amount, pattern);
    readingOf(box).shown(box.Text(), amount);
}

void IncomeDialog::AssignPopUpVars() {
    PartyIncome& in = partyIncome(party_);
    auto store = [&](const ItemBox& b, income_bases::BoxReading& reading) {
        float& field = in.*b.field;
        if (const auto amount = reading.of((this->*b.box).Text(), field)) exact_amounts::Hold(field, *amount);
    };
    for (std::size_t k = 0; k < std::size(kIncomeItems); ++k) store(kIncomeItems[k], itemReadings_[k]);
    for (std::size_t k = 0; k < std::size(kOtherBoxes); ++k) store(kOtherBoxes[k], otherReadings_[k]);

    if (EICCheck.Value == 1) {
        const q::OptionButton* options[] = {&EICNone, &EICOne, &EICTwo, &EICThree};
        std::int16_t children = 0;
        for (std::int16_t k = 0; k < 4; ++k) {
            if (options[k]->Value) {
                children = k;
                break;
            }
        }
        partyIncome(party_).EICChildren = children;
    }
}

bool IncomeDialog::AddIncomeVars() {
    PartyIncome& in = partyIncome(party_);
    std::vector<q::TextBox*> refused;
    for (std::size_t k = 0; k < std::size(kIncomeItems); ++k) {
        q::TextBox& box = this->*kIncomeItems[k].box;
        float& field = in.*kIncomeItems[k].field;
        const bool read = itemReadings_[k].of(box.Text(), field).has_value();
        if (read || q::MayHoldDigit(box.Text())) {
            // A text that may hold a digit but is no amount keeps the amount.
            showAmount(itemTexts_[k], box, exact_amounts::Exact(field), kItemPattern);
            if (!read) refused.push_back(&box);
        } else {
            if (!box.Text().empty()) box.Text = "";
            field = 0;
        }
    }
    exact_amounts::Hold(in.Total, itemsTotal(in));
    totalText_.show(Total, exact_amounts::Exact(in.Total), kItemPattern);

    // The yearly gross is the sum of the items as they show yearly, so
    // that it stays where it is whatever period they are held in.  It is
    // held as typed beside its field, so that the result windows and the
    // reports show the gross the dialog and the main window show (the
    // computations read the field, in single precision).
    const double yearly = itemsTotal(in, entry_period::FactorOf(Period::Yearly, heldPeriod()));
    exact_amounts::Hold(in.YearlyGross, yearly);
    q::TextBox& gross = party_ == Party::Claim ? mainWindow().ClaimGrossInc : mainWindow().PayGrossInc;
    grossText_.show(gross, yearly / 12, "$ ###,##0");
    return reportRefused(refused);
}

bool IncomeDialog::reportRefused(const std::vector<q::TextBox*>& refused) {
    for (q::TextBox* box : refused) amount_box::ReportNoAmount(*box, nameOf(*box));
    return refused.empty();
}

std::string IncomeDialog::nameOf(const q::TextBox& box) {
    for (const AmountBox& b : amountBoxes_)
        if (b.box == &box) return b.name;
    for (const AssignedBox& b : assignedBoxes())
        if (b.box == &box) return b.name;
    if (&box == &Total) return kTotalName;
    return box.Name();
}

bool IncomeDialog::readBoxes() { return AddIncomeVars() && AssignDeductVars(); }

bool IncomeDialog::AssignDeductVars() {
    MainWindow& main = mainWindow();
    const bool claim = party_ == Party::Claim;
    income_bases::DeductionChoices choices;
    choices.StandardDeduction = StandardDeduction.Value;
    choices.EICCheck = static_cast<std::int16_t>(EICCheck.Value());
    choices.EICOptions = {EICNone.Value, EICOne.Value, EICTwo.Value, EICThree.Value};
    choices.Age65Check = static_cast<std::int16_t>(Age65.Value());
    choices.Filing = claim ? tips_overtime::FilingOptions{main.ClaimSingle.Value, main.ClaimHeadHouse.Value,
                                                         main.ClaimMarried.Value}
                           : tips_overtime::FilingOptions{main.PayerSingle.Value, main.PayerHeadHouse.Value,
                                                         main.PayerMarried.Value};
    choices.Trades = businessDialogOf(party_).ServiceTrades();

    // The boxes' texts as they stand (nothing above changes them).
    income_bases::DeductionTexts typed;
    for (std::size_t k = 0; k < std::size(kDeductionBoxes); ++k) {
        const std::size_t box = kDeductionBoxes[k];
        typed[k] = {(this->*kOtherBoxes[box].box).Text(), &otherReadings_[box]};
    }
    income_bases::DeductionShown shown;
    const bool business = income_bases::AssignDeductVars(party_, typed, choices, shown);

    std::vector<q::TextBox*> refused;
    for (std::size_t k = 0; k < std::size(kDeductionBoxes); ++k) {
        const income_bases::ShownText& t = shown[k];
        q::TextBox& box = this->*kOtherBoxes[kDeductionBoxes[k]].box;
        if (t.fixed) ShowText(box, *t.fixed);
        else showAmount(deductionTexts_[k], box, t.value, t.pattern);
        if (t.refused) refused.push_back(&box);
    }
    q::CheckBox& selfCheck = claim ? main.ClaimSelfCheck : main.PayerSelfCheck;
    selfCheck.Visible = business;
    selfCheck.Value = business ? 1 : 0;
    return reportRefused(refused);
}

q::MenuItem& IncomeDialog::periodItem(Period p) {
    switch (p) {
        case Period::Yearly: return Yearly;
        case Period::Monthly: return Monthly;
        case Period::SemiWeekly: return SemiWeekly;
        case Period::Weekly: return Weekly;
        case Period::Hourly: return Hourly;
    }
    return Monthly;
}

IncomeDialog::Period IncomeDialog::heldPeriod() {
    for (Period p : {Period::Yearly, Period::Monthly, Period::SemiWeekly, Period::Weekly, Period::Hourly})
        if (periodItem(p).Checked) return p;
    return Period::Monthly;
}

bool IncomeDialog::periodOperation(Period to, AtRefusal atRefusal) {
    const bool read = readBoxes();
    if (!read && atRefusal == AtRefusal::Stop) return false;
    double factor = 1;
    if (periodItem(to).Checked) {
        appState().PeriodFactor = 1;
    } else {
        // The old period: the one other item ticked.
        static const Period order[] = {Period::Monthly, Period::Yearly, Period::SemiWeekly, Period::Weekly,
                                       Period::Hourly};
        for (Period from : order) {
            if (from == to || !periodItem(from).Checked) continue;
            periodItem(from).Checked = false;
            factor = entry_period::FactorOf(to, from);
            appState().PeriodFactor = q::f32(factor);
            break;
        }
        periodItem(to).Checked = true;
        TimeLabel.Caption = entry_period::LabelOf(to);
        TimeLabel2.Caption = entry_period::LabelOf(to);
    }
    ConvertTimePeriod(factor);
    return read;
}

// Every amount held in the entry period times the factor and shown again,
// the tips and overtime last.  The amounts keep their cents: each is
// converted in double from the amount it held (exact_amounts::Scale), so
// that a way back to a period gives back what was typed in it however many
// periods came between.  The record's fields take each converted amount in
// single precision.  The total is the sum of the converted items as their
// boxes show them, as AddIncomeVars makes it, so that a case saved and
// opened again shows the same total; the yearly gross keeps its value.
void IncomeDialog::ConvertTimePeriod(double factor) {
    PartyIncome& in = partyIncome(party_);
    auto convert = [&](float& field) { exact_amounts::Scale(field, factor); };
    for (const ItemBox& item : kIncomeItems) convert(in.*item.field);
    exact_amounts::Hold(in.Total, itemsTotal(in));
    for (const ItemBox& b : kSupportPaidBoxes) convert(in.*b.field);
    in.FedBase = q::f32(double(in.FedBase) * appState().PeriodFactor);
    in.StateBase = q::f32(double(in.StateBase) * appState().PeriodFactor);
    auto showItem = [&](std::size_t k) {
        showAmount(itemTexts_[k], this->*kIncomeItems[k].box, exact_amounts::Exact(in.*kIncomeItems[k].field),
                   kItemPattern);
    };
    constexpr auto shownFirst = std::size(kIncomeItems) - kTipsAndOvertime;
    for (std::size_t k = 0; k < shownFirst; ++k) showItem(k);
    totalText_.show(Total, exact_amounts::Exact(in.Total), kItemPattern);
    for (std::size_t k = 0; k < std::size(kSupportPaidBoxes); ++k) {
        const ItemBox& b = kSupportPaidBoxes[k];
        showAmount(supportPaidTexts_[k], this->*b.box, exact_amounts::Exact(in.*b.field), kItemPattern);
    }
    for (std::size_t k = shownFirst; k < std::size(kIncomeItems); ++k) showItem(k);
}

bool IncomeDialog::Yearly_Click() { return periodOperation(Period::Yearly); }
bool IncomeDialog::Monthly_Click() { return periodOperation(Period::Monthly); }
bool IncomeDialog::SemiWeekly_Click() { return periodOperation(Period::SemiWeekly); }
bool IncomeDialog::Weekly_Click() { return periodOperation(Period::Weekly); }
bool IncomeDialog::Hourly_Click() { return periodOperation(Period::Hourly); }


// A tab change, by the user or by a caller setting the tab.
void IncomeDialog::Tabs_Click() {
    ChangeTab(Tabs);
    const int tab = Tabs.Tab;
    // The middle tabs hold yearly amounts only; imputing writes the wages
    // of the first tab.
    Time.Enabled = tab == 0 || tab == 3;
    Impute.Enabled = tab == 0;
    if (tab == 1) {
        const bool business = partyIncome(party_).Self > 0;
        SelfDeductionFrame.Enabled = business;
        for (q::TextBox* c : {&SelfRetirementCaption, &SelfHealthDeduct, &SelfHealthCaption, &SelfRetirementDeduct})
            c->Visible = business;
    }
}

// The tab control keeps the controls of the hidden tabs far to the left.
void IncomeDialog::ChangeTab(q::TabControl& tabs) {
    double lowest = 99999;
    for (q::Control* c : Controls()) {
        if (c->Container() != &tabs) continue;
        q::tryStep([&] {
            const auto left = c->tryGet("Left");
            if (!left) return;
            if (q::numberOf(*left).value_or(0) < -10000) {
                c->Enabled = false;
                return;
            }
            c->Enabled = true;
            const auto tabIndex = c->tryGet("TabIndex");
            const auto index = tabIndex ? q::numberOf(*tabIndex) : std::nullopt;
            if (index && *index < lowest) {
                lowest = *index;
                c->SetFocus();
            }
        });
    }
}

// Shown, or active again after a dialog opened from it: the amounts in the
// preferred entry period (a box refused on the way leaves them in the
// period they are in).
void IncomeDialog::Form_Activate() {
    periodOperation(entry_period::Preferred(), AtRefusal::Stop);
    WindowState = q::vbNormal;
}

// Closing hides the dialog, its amounts yearly and the party's income split
// for the tax engine; the dialog is never unloaded.  A box refused keeps
// the dialog open on it.
void IncomeDialog::Form_Unload(int& cancel) {
    cancel = 1;
    if (!periodOperation(Period::Yearly, AtRefusal::Stop)) return;
    AssignDeductVars();
    pensionDialogOf(party_).Yearly_Click();
    pensionDialogOf(party_).GetPensionDeduction();
    businessDialogOf(party_).AssignNewVars();
    AddIncomeVars();
    Hide();
}

void IncomeDialog::ExitOut_Click() { Unload(); }

// Never maximised or minimised.
void IncomeDialog::Form_Resize() {
    if (WindowState != q::vbNormal) WindowState = q::vbNormal;
}

void IncomeDialog::Impute_Click() {
    if (!readBoxes()) return;
    const bool claim = party_ == Party::Claim;
    appState().ImputeParty = claim ? "Claimant" : "Other Party";
    ImputeIncomeDialog& impute = q::forms().instance<ImputeIncomeDialog>();
    display::ScaleForm(impute);
    impute.Caption = claim ? "IMPUTE CLAIMANT'S INCOME" : "IMPUTE OTHER PARTY'S INCOME";
    // Lines have no size of their own for the scaling to multiply.
    const DisplayState& d = displayState();
    for (q::Line* line : {&impute.ChoiceRule, &impute.GroupRule, &impute.NoteRule}) {
        line->X1 = q::f32(line->X1 * d.ScaleX);
        line->X2 = q::f32(line->X2 * d.ScaleX);
        line->Y1 = q::f32(line->Y1 * d.ScaleY);
        line->Y2 = q::f32(line->Y2 * d.ScaleY);
    }
    impute.Show(q::vbModal);
}

// The dialogs opened from this one read its boxes first, as leaving the box
// the focus was in reads it.
void IncomeDialog::BusinessButton_Click() {
    if (readBoxes()) businessDialogOf(party_).ShowPartyColumn();
}
void IncomeDialog::PensionButton_Click() {
    if (readBoxes()) pensionDialogOf(party_).Show(q::vbModal);
}

// The options follow the check box; their selection is kept while hidden.
void IncomeDialog::EICCheck_Click() {
    const bool shown = EICCheck.Value == 1;
    for (q::OptionButton* option : {&EICNone, &EICOne, &EICTwo, &EICThree}) option->Visible = shown;
}

q::CheckBox& IncomeDialog::itemizesCheck() {
    return party_ == Party::Claim ? mainWindow().ClaimItemizedCheck : mainWindow().PayerItemizedCheck;
}

void IncomeDialog::ItemizedDeduction_Click() {
    ItemizedAmount.Visible = true;
    ItemizedAmount.Locked = false;
    StateItemizedAmount.Visible = true;
    StateItemizedAmount.Locked = false;
    itemizesCheck().Visible = true;
    itemizesCheck().Value = 1;
    for (q::Label* l : {&ItemizedAmountLabel, &StateItemizedLabel, &MortgageNote, &StateTaxLimitNote})
        l->Visible = true;
    Age65.Visible = true;
    NotFullTime.Visible = true;
}

// The itemized amounts become 0 in the record when the values are next
// assigned.
void IncomeDialog::StandardDeduction_Click() {
    ItemizedAmount.Locked = true;
    ItemizedAmount.Visible = false;
    ItemizedAmount.Text = "";
    ItemizedNoLimit.Text = "";
    itemizesCheck().Visible = false;
    itemizesCheck().Value = 0;
    StateItemizedAmount.Visible = false;
    StateItemizedAmount.Locked = true;
    StateItemizedAmount.Text = "";
    for (q::Label* l : {&ItemizedAmountLabel, &StateItemizedLabel, &MortgageNote, &StateTaxLimitNote})
        l->Visible = false;
    Age65.Visible = true;
    // The other party's "NA" box stays as it was.
    if (party_ == Party::Claim) NotFullTime.Visible = true;
}

ClaimIncomeDialog& claimIncomeDialog() { return q::forms().open<ClaimIncomeDialog>(); }
PayerIncomeDialog& payerIncomeDialog() { return q::forms().open<PayerIncomeDialog>(); }

IncomeDialog& incomeDialogOf(Party party) {
    if (party == Party::Claim) return claimIncomeDialog();
    return payerIncomeDialog();
}
