/*
 * Lets the user replace a party's earned wages with a full-time minimum wage or a census median
 * income. design lays out a note, a minimum-wage group and a median group, each behind an option
 * button that enables its group. Form_Load fills both combos from impute_tables and computes both
 * groups' values; later clicks recompute only the group they touch. Form_Unload reads the chosen
 * option and the shown texts, switches the party's income dialog to the amount's period, then
 * writes PartyIncome::Earned.
 */
#include "income/impute_income_dialog.h"

#include <initializer_list>
#include <string>

#include "income/impute_tables.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/app_state.h"
#include "state/party_income.h"
#include "windows/dialog_design.h"
#include "windows/shown_value.h"

namespace {

using dialog_design::kLightCyan;

// Hours of a 40-hour week in a month of 365 / 12 days: about 173.81.
constexpr double kMonthlyHours = 365.0 / 84 * 40;

}  // namespace

ImputeIncomeDialog::ImputeIncomeDialog() : q::Window("ImputeIncomeDialog") {
    // The handlers capture `this`; they live in member controls, so they go away with the window.
    WageCombo.Click = [this] { WageCombo_Click(); };
    AgeCombo.Click = [this] { AgeCombo_Click(); };
    MaleOption.Click = [this] { MaleOption_Click(); };
    FemaleOption.Click = [this] { FemaleOption_Click(); };
    CPSAll.Click = [this] { CPSAll_Click(); };
    CPSFull.Click = [this] { CPSFull_Click(); };
    DoNotImpute.Click = [this] { DoNotImpute_Click(); };
    WageImpute.Click = [this] { WageImpute_Click(); };
    MedianImpute.Click = [this] { MedianImpute_Click(); };
}

void ImputeIncomeDialog::design() {
    dialog_design::fixedDialog(*this, "Impute Income", 9000, 6240);
    FontName = "Tahoma";
    dialog_design::tahomaControls(*this, false);

    MainFrame.place(120, 60, 8760, 6060);

    // A locked multiline box for the fixed explanatory texts.
    auto note = [](q::TextBox& box, double top, const std::string& text) {
        box.place(120, top, 8520, 1020);
        box.MultiLine = true;
        box.ScrollBars = 2;
        box.Locked = true;
        box.Text = text;
    };
    auto label = [](q::Label& l, const char* caption, double left, double top, double width) {
        // Labels are 255 high beside 315-high boxes, so moving them down 30 centres them: (315 -
        // 255) / 2 = 30.
        l.place(left, top + 30, width, 255);
        l.Caption = caption;
    };
    auto rule = [](q::Line& line, double x1, double y1, double x2, double y2) {
        line.X1 = x1;
        line.Y1 = y1;
        line.X2 = x2;
        line.Y2 = y2;
    };
    // Read-only cyan boxes that only the code fills.
    auto value = [](q::TextBox& box, double left, double top) {
        box.place(left, top, 1320, 315);
        box.Locked = true;
        box.BackColor = kLightCyan;
        box.Alignment = 1;
    };

    note(DoNot, 240,
         "If either of the Income Imputation Options are selected below, then this party's income will be Imputed "
         "and entered as Earned Wages. The Median Income Tables are based on the US Bureau of Census Current "
         "Population Survey (CPS) published in 2025 using 2024 data. Minimum Wage for each state is current as of "
         "1/1/2026. 40 Hour work week is assumed.\r\n");
    DoNotImpute.place(240, 1380, 4000, 255);
    DoNotImpute.Caption = "Do Not Impute";
    // The start state, matching enableGroups(true, false, false) at the end of design.
    DoNotImpute.Value = true;
    rule(ChoiceRule, 120, 1770, 8640, 1770);

    // Left: the minimum wage.
    WageImpute.place(240, 1920, 4000, 255);
    WageImpute.Caption = "Impute Using 2026 State Min Wage";
    WageImpute.FontBold = true;
    // The list as wide as the group allows: it shows its longest state,
    // "MD-Montgomery (11-50 employees)", whole.
    label(StateLabel, "Select State", 240, 2310, 1020);
    WageCombo.place(1290, 2310, 3030, 315);
    // Default jurisdiction; Form_Load's call to WageCombo_Click looks this text up to fill Hourly.
    WageCombo.Text = "Maryland";
    label(HourlyLabel, "Minimum Hourly Wage Rate", 480, 2790, 2280);
    value(Hourly, 2880, 2790);
    label(MoMinLabel, "Minimum Gross Income/Mo.", 480, 3210, 2280);
    value(MoMin, 2880, 3210);
    label(YrMinLabel, "Minimum Gross Income/Yr.", 480, 3630, 2280);
    value(YrMin, 2880, 3630);
    rule(GroupRule, 4380, 1770, 4380, 4170);

    // Right: the median income.
    MedianImpute.place(4560, 1830, 4080, 435);
    MedianImpute.Caption = "Impute Using 2025 US Census Median Income Tables";
    MedianImpute.FontBold = true;
    SexFrame.place(4680, 2280, 1320, 660);
    // The options end inside the frame, clear of its right edge.
    MaleOption.place(120, 150, 1080, 240);
    MaleOption.Caption = "Male";
    MaleOption.Value = true;
    FemaleOption.place(120, 390, 1080, 240);
    FemaleOption.Caption = "Female";
    WorkerFrame.place(6120, 2280, 2520, 660);
    CPSAll.place(120, 150, 2340, 240);
    CPSAll.Caption = "All Workers (FT and  PT)";
    CPSAll.Value = true;
    CPSFull.place(120, 390, 2340, 240);
    CPSFull.Caption = "Only Full Time Workers";
    label(AgeLabel, "Age", 4800, 3000, 600);
    AgeCombo.place(5400, 3000, 1200, 315);
    // Default age band that ShowMedianIncome looks up at load.
    AgeCombo.Text = "15-24";
    label(GrossMedianLabel, "Median Gross Income/Mo.", 4800, 3420, 2280);
    value(GrossMedian, 7200, 3420);
    label(GrossMedianYrLabel, "Median Gross Income/Yr.", 4800, 3840, 2280);
    value(GrossMedianYr, 7200, 3840);

    rule(NoteRule, 120, 4350, 8640, 4350);
    HistoryHeading.place(240, 4470, 8280, 255);
    HistoryHeading.Caption = "Note on using Historical Earnings to Impute Income";
    HistoryHeading.FontBold = true;
    note(History, 4800,
         "By using the \"Entry Time Period\" Menu at the top of the Tabbed Income Entry Form, you can impute income "
         "by entering Historical Earnings for this party under any time frame (Hourly, Weekly, Semi-Weekly, Monthly, "
         "or Yearly). \r\n");

    // As after "Do Not Impute": both groups disabled.
    enableGroups(true, false, false);
}

void ImputeIncomeDialog::Form_Load() {
    // Items take the tables' exact texts in table order, so the click handlers' string comparisons
    // find them.
    for (const impute_tables::MinimumWage& row : impute_tables::MinimumWages) WageCombo.AddItem(row.jurisdiction);
    for (const impute_tables::MedianIncome& row : impute_tables::MedianIncomes) AgeCombo.AddItem(row.age);
    // Both groups get values at load, although they stay disabled until their option is chosen.
    ShowMedianIncome();
    WageCombo_Click();
}

void ImputeIncomeDialog::WageCombo_Click() {
    for (const impute_tables::MinimumWage& row : impute_tables::MinimumWages) {
        // If no row matches, for example for typed text, Hourly keeps its previous text and the
        // totals are recomputed from it.
        if (WageCombo.Text() == row.jurisdiction) {
            Hourly.Text = row.hourly;
            break;
        }
    }
    // With "$15.50", the monthly amount is 15.50 x 173.81 = 2,694.05, shown as about $2,694.
    const double monthly = shown_value::Of(Hourly.Text()) * kMonthlyHours;
    MoMin.Text = q::Format(monthly, "$###,##0");
    // The yearly amount comes from the unrounded monthly one: 12 x 2,694.05 = 32,328.57, about
    // $32,329, not 12 x 2,694.
    YrMin.Text = q::Format(12 * monthly, "$###,##0");
}

void ImputeIncomeDialog::ShowMedianIncome() {
    using impute_tables::MedianColumn;
    const bool all = CPSAll.Value, full = CPSFull.Value;
    const bool male = MaleOption.Value, female = FemaleOption.Value;
    // A lookup runs only when one worker group and one sex are set; otherwise GrossMedianYr keeps
    // its text.
    if ((all || full) && (male || female)) {
        const MedianColumn column = all ? (male ? impute_tables::AllMale : impute_tables::AllFemale)
                                        : (male ? impute_tables::FullTimeMale : impute_tables::FullTimeFemale);
        for (const impute_tables::MedianIncome& row : impute_tables::MedianIncomes) {
            if (AgeCombo.Text() == row.age) {
                GrossMedianYr.Text = row.yearly[column];
                break;
            }
        }
    }
    // The monthly median comes from the shown yearly text. "$25,090" cleans to 25090, and 25090 /
    // 12 = 2,090.83 rounds to 2,091, shown as "$2,091".
    std::string cleaned = GrossMedianYr.Text;
    q::RemoveCurrencyChars(cleaned);
    // Text that is not numeric leaves GrossMedian as it was.
    if (q::IsNumeric(cleaned)) GrossMedian.Text = q::Format(q::RoundWhole(q::RoundWhole(q::Val(cleaned)) / 12), "$##,###");
}

void ImputeIncomeDialog::enableGroups(bool note, bool wage, bool median) {
    DoNot.Enabled = note;
    for (q::Control* c : std::initializer_list<q::Control*>{&StateLabel, &HourlyLabel, &MoMinLabel, &YrMinLabel,
                                                             &WageCombo, &Hourly, &MoMin})
        c->Enabled = wage;
    for (q::Control* c : std::initializer_list<q::Control*>{&MaleOption, &FemaleOption, &AgeLabel, &GrossMedianLabel,
                                                             &GrossMedianYrLabel, &GrossMedian, &AgeCombo, &CPSAll,
                                                             &CPSFull})
        c->Enabled = median;
}

void ImputeIncomeDialog::enableChoice(bool note, bool wage, bool median) {
    enableGroups(note, wage, median);
    // Each top-level choice resets the sex to Male.
    MaleOption.Value = true;
}

void ImputeIncomeDialog::DoNotImpute_Click() { enableChoice(true, false, false); }
void ImputeIncomeDialog::WageImpute_Click() { enableChoice(false, true, false); }
void ImputeIncomeDialog::MedianImpute_Click() { enableChoice(false, false, true); }

// The imputed amount is written after the income dialog's period change, so
// the conversion does not scale it; the dialog's next activation shows it
// in the preferred period.  "Do Not Impute" changes nothing.
void ImputeIncomeDialog::Form_Unload(int&) {
    // Only the two names an income dialog sets are acted on; any other value leaves the wages
    // alone.
    const std::string& party = appState().ImputeParty;
    if (party != "Claimant" && party != "Other Party") return;
    const Party p = party == "Claimant" ? Party::Claim : Party::Payer;
    if (WageImpute.Value) {
        // The unrounded hourly x hours figure is used, not MoMin's rounded text: $15.50 stores
        // about 2,694.05 a month.
        const double amount = shown_value::Of(Hourly.Text()) * kMonthlyHours;
        incomeDialogOf(p).Monthly_Click();
        partyIncome(p).Earned = q::f32(amount);
    } else if (MedianImpute.Value) {
        // The median is taken from the yearly text as shown, so it follows the last successful
        // lookup.
        const double amount = shown_value::Of(GrossMedianYr.Text());
        incomeDialogOf(p).Yearly_Click();
        partyIncome(p).Earned = q::f32(amount);
    }
}

// Returns the program-wide dialog, loaded.
ImputeIncomeDialog& imputeIncomeDialog() { return q::forms().open<ImputeIncomeDialog>(); }
