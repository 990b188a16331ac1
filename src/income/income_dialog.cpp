#include "income/income_dialog.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "case_entry/main_window.h"
#include "tax/income_bases.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "platform/format.h"
#include "platform/numeric.h"

namespace {

constexpr q::Color kLightCyan = 192 + 255 * 256 + 255 * 65536;
constexpr const char* kItemPattern = "$ ###,###.#0";

// The factor that takes amounts held in `from` to `to`, in the form each
// is written (new amount = old amount x factor); periods of 365 days a
// year, 365/12 a month, 14, 7 and an hour of a 40-hour week.
double PeriodFactorOf(IncomeDialog::Period to, IncomeDialog::Period from) {
    static const double table[5][5] = {
        // from: Yearly, Monthly, SemiWeekly, Weekly, Hourly
        {1, 12, 365.0 / 14, 365.0 / 7, 365.0 / 7 * 40},      // to Yearly
        {1.0 / 12, 1, 365.0 / 168, 365.0 / 84, 365.0 / 84 * 40},  // to Monthly
        {14.0 / 365, 168.0 / 365, 1, 2, 80},                  // to SemiWeekly
        {7.0 / 365, 84.0 / 365, 1.0 / 2, 1, 40},              // to Weekly
        {7.0 / 14600, 84.0 / 14600, 1.0 / 80, 1.0 / 40, 1},   // to Hourly
    };
    return table[static_cast<int>(to)][static_cast<int>(from)];
}

const char* PeriodLabel(IncomeDialog::Period p) {
    static const char* labels[] = {"YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY", "HOURLY"};
    return labels[static_cast<int>(p)];
}

// The factor being applied by a period operation; shared by both dialogs
// and always set just before it is used.
float PeriodFactor = 1;

}  // namespace

IncomeDialog::IncomeDialog(Party party, const char* name, const char* caption)
    : q::Window(name), party_(party), caption_(caption), prefix_(party == Party::Claim ? "Claim" : "Payer") {
    Yearly.Click = [this] { Yearly_Click(); };
    Monthly.Click = [this] { Monthly_Click(); };
    SemiWeekly.Click = [this] { SemiWeekly_Click(); };
    Weekly.Click = [this] { Weekly_Click(); };
    Hourly.Click = [this] { Hourly_Click(); };
    EICCheck.Click = [this] { EICCheck_Click(); };
    BusinessButton.Click = [this] { BusinessButton_Click(); };
    PensionButton.Click = [this] { PensionButton_Click(); };
    // A released key stores the box's amount when its text is a number.
    std::vector<BoxField> stored = incomeItems();
    stored.insert(stored.end(), {{&IRADeduct, &PartyIncome::IRADeduct},
                                 {&OtherDeduct, &PartyIncome::OtherDeduct},
                                 {&PriorMaintPaid, &PartyIncome::PriorMaintPaid},
                                 {&PriorMaintPaid2, &PartyIncome::PriorMaintPaid2},
                                 {&PriorChildSupport, &PartyIncome::PriorChildSupport},
                                 {&NumAddChild, &PartyIncome::NumAddChild}});
    for (const BoxField& b : stored) b.box->KeyUp = [this, b](int&, int&) { storeBox(b); };
}

// In the order the totals show them again.
std::vector<IncomeDialog::BoxField> IncomeDialog::incomeItems() {
    return {
        {&Earned, &PartyIncome::Earned},
        {&EarnedExempt, &PartyIncome::EarnedExempt},
        {&Self, &PartyIncome::Self},
        {&ST, &PartyIncome::ST},
        {&PT, &PartyIncome::PT},
        {&TotalPension, &PartyIncome::TotalPension},
        {&Gov, &PartyIncome::Gov},
        {&OSMuni, &PartyIncome::OSMuni},
        {&LT, &PartyIncome::LT},
        {&PriorMaint, &PartyIncome::PriorMaint},
        {&SS, &PartyIncome::SS},
        {&Free, &PartyIncome::Free},
        {&Tips, &PartyIncome::Tips},
        {&OT, &PartyIncome::OT},
    };
}

ClaimIncomeDialog::ClaimIncomeDialog() : IncomeDialog(Party::Claim, "ClaimIncomeDialog", "Claimant's Income") {}
PayerIncomeDialog::PayerIncomeDialog() : IncomeDialog(Party::Payer, "PayerIncomeDialog", "Other Party's Income") {}

void IncomeDialog::design() {
    const bool claim = party_ == Party::Claim;
    const std::string who = claim ? "Claimant" : "Other Party";
    Caption = caption_;
    BorderStyle = q::bsFixedDialog;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    setClientSize(11880, 8310);

    Time.Caption = "Entry Time Period";
    Yearly.Caption = "Yearly";
    Monthly.Caption = "Monthly";
    Monthly.Checked = true;
    SemiWeekly.Caption = "SemiWeekly";
    Weekly.Caption = "Weekly";
    Hourly.Caption = "Hourly";
    Impute.Caption = "     Impute Income";
    ExitOut.Caption = "          Exit";

    Tabs.place(60, 60, 11760, 8190);
    Tabs.setFont("Tahoma", 8.25, true);
    Tabs.Tabs = 4;
    Tabs.setTabCaption(0, "Gross Income");
    Tabs.setTabCaption(1, "Adjustments To Gross Income For Fed Tax Calculation");
    Tabs.setTabCaption(2, "Fed Tax Credits And Deductions");
    Tabs.setTabCaption(3, "Other Deductions Applied To Support Worksheet");

    // Gross income: one row per item, the total below them.
    double top = 600;
    for (q::TextBox* box : {&Earned, &Tips, &OT, &EarnedExempt, &Self, &ST, &LT, &PT, &TotalPension, &Gov,
                            &OSMuni, &Free, &PriorMaint, &SS, &Total}) {
        box->place(9600, top, 1815, 315);
        top += 420;
    }
    BusinessButton.place(6600, Self.Top, 2880, 315);
    BusinessButton.Caption = "Enter Business and REIT Income";
    PensionButton.place(6600, TotalPension.Top, 2880, 315);
    PensionButton.Caption = "Enter Pension and Retirement Benefits";
    for (q::TextBox* box : {&Self, &TotalPension, &Total}) {
        box->Locked = true;
        box->BackColor = kLightCyan;
    }
    Total.TabStop = false;
    TimeLabel.place(9600, 360, 1815, 255);
    TimeLabel.Caption = "MONTHLY";

    // Adjustments to gross income.
    IRADeduct.place(9600, 900, 1815, 315);
    OtherDeductLabel.place(240, 1380, 9200, 255);
    OtherDeductLabel.Caption = "Other Yearly Income Adjustments Entered on Form 1040 Schedule 1";
    OtherDeduct.place(9600, 1380, 1815, 315);
    SelfDeductionFrame.place(120, 2100, 11400, 1500);
    SelfDeductionFrame.Caption = claim ? "Federal Tax Income Deductions Available Only To Self Employed Individuals"
                                       : "Federal Tax Income Adjustments Available Only To Self Employed Individuals";
    SelfRetirementCaption.place(120, 360, 9200, 315);
    SelfRetirementCaption.Text = "SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions";
    SelfRetirementDeduct.place(9480, 360, 1815, 315);
    SelfHealthCaption.place(120, 900, 9200, 315);
    SelfHealthCaption.Text = "Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)";
    SelfHealthDeduct.place(9480, 900, 1815, 315);
    for (q::TextBox* caption : {&SelfRetirementCaption, &SelfHealthCaption}) {
        caption->Locked = true;
        caption->BorderStyle = 0;
        caption->TabStop = false;
    }

    // Credits and deductions.
    OtherCreditsLabel.place(240, 600, 9200, 255);
    OtherCreditsLabel.Caption = "Other Federal Tax Credits Taken on Form 1040";
    OtherCredits.place(9600, 600, 1815, 315);
    EICCheck.place(240, 1200, 11000, 255);
    EICCheck.Caption = claim
        ? "Check If You Want The Program To Calculate An Earned Income Credit (If Applicable)"
        : "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)";
    EICFrame.place(480, 1500, 11000, 1260);
    EICFrame.BorderStyle = 0;
    const std::string resides = claim ? "the Claimant" : "Other Party";
    EICNone.Caption = who + " has No Qualifying Children";
    EICOne.Caption = "There is One Qualifying Child that resides with " + resides + " at Least One Half of the Year";
    EICTwo.Caption =
        "There are Two Qualifying Children that reside with " + resides + " at Least One Half of the Year";
    EICThree.Caption =
        "There are Three or More Qualifying Children that reside with " + resides + " at Least One Half of the Year";
    double optionTop = 0;
    for (q::OptionButton* option : {&EICNone, &EICOne, &EICTwo, &EICThree}) {
        option->place(0, optionTop, 10800, 255);
        option->Visible = false;
        optionTop += 300;
    }
    Age65.place(240, 2900, 11000, 500);
    Age65.Caption = "Check if " + who +
                    " is Age 65 or Older (adds $2050 to Fed Standard Deduction (HH/Single) or $1650 (MFS) and up to "
                    "a $6K Senior Credit. For MD State Tax, adds a $1000 Personal Exemption and a $1000 State Tax "
                    "Credit (depending on income).";
    DeductionFrame.place(240, 3500, 11000, 660);
    DeductionFrame.BorderStyle = 0;
    StandardDeduction.place(0, 0, 10800, 255);
    StandardDeduction.Caption =
        who + " Uses the Standard Deduction for Federal Taxes ($16.1K for Single or MFS, $24.15K HH)";
    StandardDeduction.Value = true;
    ItemizedDeduction.place(0, 330, 10800, 255);
    ItemizedDeduction.Caption = claim ? "Claimant Uses an Itemized Deduction for Federal and State Taxes "
                                      : "Other Party Uses an Itemized Deduction for Federal and State Taxes";
    ItemizedAmountLabel.place(480, 4300, 3000, 255);
    ItemizedAmountLabel.Caption = "Fed Itemized Amount";
    ItemizedAmount.place(3600, 4300, 1815, 315);
    StateItemizedLabel.place(480, 4700, 3000, 255);
    StateItemizedLabel.Caption = "State Itemized Amount";
    StateItemizedAmount.place(3600, 4700, 1815, 315);
    for (q::Control* hidden : std::initializer_list<q::Control*>{&ItemizedAmountLabel, &ItemizedAmount, &StateItemizedLabel,
                                                                  &StateItemizedAmount, &ItemizedNoLimit})
        hidden->Visible = false;
    ItemizedNoLimit.place(5600, 4300, 615, 315);
    ItemizedNoLimit.Text = "No";

    // Support worksheet deductions.
    PriorMaintPaid.place(9600, 900, 1815, 315);
    PriorMaintPaid2.place(9600, 1380, 1815, 315);
    PriorChildSupport.place(9600, 1860, 1815, 315);
    MultifamilyFrame.place(120, 2700, 11400, 1500);
    MultifamilyFrame.Caption = "Multifamily Adjustment";
    NumAddChildLabel.place(240, 600, 4000, 255);
    NumAddChildLabel.Caption = "Number of Additional Children";
    NumAddChild.place(4400, 600, 855, 315);
    NightsAddChildLabel.place(5600, 600, 4000, 255);
    NightsAddChildLabel.Caption = "Overnights with the Additional Children";
    NightsAddChild.place(9600, 600, 855, 315);
    NightsAddChild.Text = "365";
    NightsAddChildLabel.Visible = false;
    NightsAddChild.Visible = false;
    TimeLabel2.place(9600, 600, 1815, 255);
    TimeLabel2.Caption = "MONTHLY";
}

void IncomeDialog::storeBox(const BoxField& b) {
    if (const auto amount = income_bases::BoxAmount(b.box->Text)) partyIncome(party_).*b.field = *amount;
}

void IncomeDialog::AssignPopUpVars() {
    std::vector<BoxField> boxes = incomeItems();
    boxes.insert(boxes.end(), {{&PriorMaintPaid, &PartyIncome::PriorMaintPaid},
                               {&PriorMaintPaid2, &PartyIncome::PriorMaintPaid2},
                               {&PriorChildSupport, &PartyIncome::PriorChildSupport},
                               {&NumAddChild, &PartyIncome::NumAddChild},
                               {&NightsAddChild, &PartyIncome::NightsAddChild},
                               {&IRADeduct, &PartyIncome::IRADeduct},
                               {&OtherDeduct, &PartyIncome::OtherDeduct},
                               {&SelfRetirementDeduct, &PartyIncome::SelfRetirementDeduct},
                               {&SelfHealthDeduct, &PartyIncome::SelfHealthDeduct},
                               {&OtherCredits, &PartyIncome::OtherCredits},
                               {&ItemizedAmount, &PartyIncome::ItemizedAmount},
                               {&StateItemizedAmount, &PartyIncome::StateItemizedAmount},
                               {&ItemizedNoLimit, &PartyIncome::ItemizedNoLimit}});
    for (const BoxField& b : boxes) storeBox(b);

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

void IncomeDialog::AddIncomeVars() {
    PartyIncome& in = partyIncome(party_);
    double sum = 0;
    for (const BoxField& b : incomeItems()) {
        float& field = in.*b.field;
        if (income_bases::BoxAmount(b.box->Text)) {
            b.box->Text = q::Format(field, kItemPattern);
        } else {
            b.box->Text = "";
            field = 0;
        }
        sum += field;
    }
    in.Total = q::f32(sum);
    Total.Text = q::Format(in.Total, kItemPattern);

    // Monthly and yearly gross by the period the amounts are held in.
    const double t = in.Total;
    double monthly = t, yearly = t * 12;
    if (Yearly.Checked) {
        monthly = t / 12;
        yearly = t;
    } else if (SemiWeekly.Checked) {
        monthly = t * 365 / 168;
        yearly = t * 365 / 14;
    } else if (Weekly.Checked) {
        monthly = t * 365 / 84;
        yearly = t * 365 / 7;
    } else if (Hourly.Checked) {
        monthly = t * 365 / 84 * 40;
        yearly = t * 365 / 7 * 40;
    }
    in.YearlyGross = q::f32(yearly);
    q::TextBox& gross = party_ == Party::Claim ? mainWindow().ClaimGrossInc : mainWindow().PayGrossInc;
    gross.Text = q::Format(monthly, "$ ###,##0");
}

void IncomeDialog::AssignDeductVars() {
    income_bases::DeductionBoxes texts{ItemizedAmount.Text,    StateItemizedAmount.Text, PriorMaintPaid.Text,
                                      PriorMaintPaid2.Text,   PriorChildSupport.Text,   NumAddChild.Text,
                                      NightsAddChild.Text,    IRADeduct.Text,           OtherDeduct.Text,
                                      SelfRetirementDeduct.Text, SelfHealthDeduct.Text, OtherCredits.Text};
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

    const bool business = income_bases::AssignDeductVars(party_, texts, choices);

    ItemizedAmount.Text = texts.ItemizedAmount;
    StateItemizedAmount.Text = texts.StateItemizedAmount;
    PriorMaintPaid.Text = texts.PriorMaintPaid;
    PriorMaintPaid2.Text = texts.PriorMaintPaid2;
    PriorChildSupport.Text = texts.PriorChildSupport;
    NumAddChild.Text = texts.NumAddChild;
    NightsAddChild.Text = texts.NightsAddChild;
    IRADeduct.Text = texts.IRADeduct;
    OtherDeduct.Text = texts.OtherDeduct;
    SelfRetirementDeduct.Text = texts.SelfRetirementDeduct;
    SelfHealthDeduct.Text = texts.SelfHealthDeduct;
    OtherCredits.Text = texts.OtherCredits;
    q::CheckBox& selfCheck = claim ? main.ClaimSelfCheck : main.PayerSelfCheck;
    selfCheck.Visible = business;
    selfCheck.Value = business ? 1 : 0;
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

void IncomeDialog::periodOperation(Period to) {
    AddIncomeVars();
    AssignDeductVars();
    if (periodItem(to).Checked) {
        PeriodFactor = 1;
    } else {
        // The old period: the one other item ticked.
        static const Period order[] = {Period::Monthly, Period::Yearly, Period::SemiWeekly, Period::Weekly,
                                       Period::Hourly};
        for (Period from : order) {
            if (from == to || !periodItem(from).Checked) continue;
            periodItem(from).Checked = false;
            PeriodFactor = q::f32(PeriodFactorOf(to, from));
            break;
        }
        periodItem(to).Checked = true;
        TimeLabel.Caption = PeriodLabel(to);
        TimeLabel2.Caption = PeriodLabel(to);
    }
    ConvertTimePeriod(PeriodFactor);
}

void IncomeDialog::ConvertTimePeriod(float factor) {
    PartyIncome& in = partyIncome(party_);
    // The income items, the total and the support paid, in the period.
    std::vector<BoxField> shown = incomeItems();
    shown.insert(shown.end(), {{&Total, &PartyIncome::Total},
                               {&PriorChildSupport, &PartyIncome::PriorChildSupport},
                               {&PriorMaintPaid, &PartyIncome::PriorMaintPaid},
                               {&PriorMaintPaid2, &PartyIncome::PriorMaintPaid2}});
    for (const BoxField& b : shown) in.*b.field = q::f32(double(in.*b.field) * factor);
    in.FedBase = q::f32(double(in.FedBase) * factor);
    in.StateBase = q::f32(double(in.StateBase) * factor);
    for (const BoxField& b : shown) b.box->Text = q::Format(in.*b.field, kItemPattern);
}

void IncomeDialog::Yearly_Click() { periodOperation(Period::Yearly); }
void IncomeDialog::Monthly_Click() { periodOperation(Period::Monthly); }
void IncomeDialog::SemiWeekly_Click() { periodOperation(Period::SemiWeekly); }
void IncomeDialog::Weekly_Click() { periodOperation(Period::Weekly); }
void IncomeDialog::Hourly_Click() { periodOperation(Period::Hourly); }

// The options follow the check box; their selection is kept while hidden.
void IncomeDialog::BusinessButton_Click() { businessDialogOf(party_).ShowPartyColumn(); }
void IncomeDialog::PensionButton_Click() { pensionDialogOf(party_).Show(q::vbModal); }

void IncomeDialog::EICCheck_Click() {
    const bool shown = EICCheck.Value == 1;
    for (q::OptionButton* option : {&EICNone, &EICOne, &EICTwo, &EICThree}) option->Visible = shown;
}

// Shown: the amounts in the preferred entry period.
void IncomeDialog::Form_Activate() {
    AddIncomeVars();
    AssignDeductVars();
    if (mainWindow().MonthlyData.Checked)
        Monthly_Click();
    else
        Yearly_Click();
    WindowState = q::vbNormal;
}

// Closing hides the dialog, its amounts yearly and the party's income split
// for the tax engine; the dialog is never unloaded.
void IncomeDialog::Form_Unload(int& cancel) {
    cancel = 1;
    AddIncomeVars();
    Yearly_Click();
    AssignDeductVars();
    pensionDialogOf(party_).Yearly_Click();
    pensionDialogOf(party_).GetPensionDeduction();
    businessDialogOf(party_).AssignNewVars();
    AddIncomeVars();
    Hide();
}

ClaimIncomeDialog& claimIncomeDialog() { return q::forms().open<ClaimIncomeDialog>(); }
PayerIncomeDialog& payerIncomeDialog() { return q::forms().open<PayerIncomeDialog>(); }

IncomeDialog& incomeDialogOf(Party party) {
    if (party == Party::Claim) return claimIncomeDialog();
    return payerIncomeDialog();
}
