// The income dialogs' layout: four tabs on a client area of 11880 by 8310
// twips, amounts in one column on the right, labels on the left with a run
// of periods leading to their boxes.

#include <initializer_list>
#include <string>

#include "income/income_dialog.h"
#include "windows/dialog_design.h"

namespace {

using dialog_design::kLightCyan;

// Amount boxes: the column on the right.
constexpr double kBoxLeft = 9720;
// Boxes span 9720 to 11535, inside the tab strip, which ends at 60 + 11760 = 11820.
constexpr double kBoxWidth = 1815;
// Box rows are 420 apart, which leaves 105 twips between a box's bottom and the next box's top.
constexpr double kBoxHeight = 315;
// Full-width labels run from 240 to kBoxLeft - 120 = 9600, a width of 9360, which keeps a 120-twip
// gap before the box column.
constexpr double kLabelLeft = 240;

// A label caption followed by the periods that lead to its box; the label
// clips the run at its right edge.
std::string leader(const std::string& text) { return text + " " + std::string(160, '.'); }

// The default height of 255 is 60 less than a box, so callers put a label 30 twips below its box's
// top to centre the text on the box.
void label(q::Label& l, const std::string& caption, double left, double top, double width, double height = 255) {
    l.place(left, top, width, height);
    l.Caption = caption;
}

// Wrapped text grows downward only inside the given height, so a two-line note needs about 480
// twips, as the longer notes pass.
void note(q::Label& l, const std::string& caption, double left, double top, double width, double height) {
    label(l, caption, left, top, width, height);
    l.WordWrap = true;
}

}  // namespace

// KeyPreview makes the form see each keystroke before the focused control does, which is how the
// form-level quote filter reaches every box.
void IncomeDialog::design() {
    dialog_design::fixedDialog(*this, caption_, 11880, 8310);
    FontName = "Tahoma";
    KeyPreview = true;

    Time.Caption = "Entry Time Period";
    Yearly.Caption = "Yearly";
    Monthly.Caption = "Monthly";
    // Monthly starts checked, which matches the "MONTHLY" captions laid over the amount columns
    // below.
    Monthly.Checked = true;
    SemiWeekly.Caption = "SemiWeekly";
    Weekly.Caption = "Weekly";
    Hourly.Caption = "Hourly";
    Impute.Caption = "     Impute Income";
    ExitOut.Caption = "          Exit";

    // Every control in Tahoma, the tab captions bold.
    dialog_design::tahomaControls(*this, false);
    // With a 60-twip margin on each side, the tabs fill the client area exactly: 60 + 11760 + 60 =
    // 11880 across and 60 + 8190 + 60 = 8310 down.
    Tabs.place(60, 60, 11760, 8190);
    // This follows tahomaControls, so the bold tab font is set last and is not overwritten.
    Tabs.setFont("Tahoma", 8.25, true);
    Tabs.Tabs = 4;
    // Every tab's content starts at 900 or lower, which clears this 600-twip strip of tab
    // captions.
    Tabs.TabHeight = 600;
    Tabs.setTabCaption(0, "Gross Income");
    Tabs.setTabCaption(1, "Adjustments To Gross Income For Fed Tax Calculation");
    Tabs.setTabCaption(2, "Fed Tax Credits And Deductions");
    Tabs.setTabCaption(3, "Other Deductions Applied To Support Worksheet");

    // Each layout reads party() itself, so the same code lays out the claimant's dialog and the
    // other party's, with their different captions. The tab order is set only after every control
    // has been placed.
    layOutGrossIncome();
    layOutAdjustments();
    layOutCredits();
    layOutSupportDeductions();
    setTabOrder();
}

void IncomeDialog::layOutGrossIncome() {
    const bool claim = party() == Party::Claim;
    // Entries are taken by position, one for each box in the loop below, so the list must keep
    // fourteen entries in the same order; the empty slot belongs to Gov, whose caption the loop
    // replaces.
    static const char* const captions[] = {
        "Earned Wages and Salaries (Subject to FICA and Fed/State Taxes)",
        "Qualified Tips (not above) Received as an Employee, Subject To FICA but not Fed/State Tax",
        "Overtime Premium (not above ) Received as an Employee, Subject To FICA/ but not Fed/State Tax",
        "Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
        "Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)",
        "Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)",
        "Long Term Capital Gains (Subject to Lower Federal Tax Rates, NII Tax and State Tax)",
        "Unemployment and Other Income (Subject to Fed/State Tax but not FICA/SE)",
        "Pensions (Subject to Fed Tax, Portion Exempt to State Tax)",
        "",  // the two twins word this one differently
        "Income Subject to State Tax but not Fed Tax (Interest on Out-of-State Muni Bonds)",
        "Income Not Subject to Fed/State Tax (Int. on MD Muni Bonds, Prior Alimony/Maint Ordered After 2018)",
        "Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to State/Fed Tax)",
        "Social Security Benefits Received (Portion May Be Subject to Fed Tax, but not State Tax)",
    };

    // Alignment 2 centres the caption over the box column, because the label has the same left
    // edge and width as the boxes.
    label(TimeLabel, "MONTHLY", kBoxLeft, 900, kBoxWidth);
    TimeLabel.Alignment = 2;
    TimeLabel.FontBold = true;

    // The first box sits at 1200 and each row adds 420, so SS, the fourteenth, lands at 1200 + 13
    // × 420 = 6660, and the loop leaves top at 7080.
    double top = 1200;
    int row = 0;
    for (q::TextBox* box : {&Earned, &Tips, &OT, &EarnedExempt, &Self, &ST, &LT, &PT, &TotalPension, &Gov, &OSMuni,
                            &Free, &PriorMaint, &SS}) {
        box->place(kBoxLeft, top, kBoxWidth, kBoxHeight);
        std::string caption = captions[row];
        if (box == &Gov)
            caption = claim ? "Income Subject to Fed Tax but not State Tax (US Bonds, etc)"
                            : "Income Subject to Fed Tax but not to State Tax (US Bonds, etc)";
        // The business and pension rows leave room for their buttons.
        const bool buttonRow = box == &Self || box == &TotalPension;
        // Button rows end their label at 6240, a width of 6000, which leaves 120 twips before the
        // button at 6360. Other rows end at 9600.
        label(IncomeItemLabel[row], leader(caption), kLabelLeft, top + 30, (buttonRow ? 6240 : kBoxLeft - 120) - kLabelLeft);
        top += 420;
        ++row;
    }
    // The buttons are placed from Self.Top and TotalPension.Top, so they must follow the loop. At
    // 345 tall and 15 above the box, they overhang the 315-twip box by 15 twips at the top and the
    // bottom.
    BusinessButton.place(6360, Self.Top - 15, 3240, 345);
    BusinessButton.Caption = "Enter Business and REIT Income";
    PensionButton.place(6360, TotalPension.Top - 15, 3240, 345);
    PensionButton.Caption = "Enter Pension and Retirement Benefits";

    // Total goes 60 below the last row step, at 7140, and its label at 7170. The note at 7560
    // starts below the box's bottom edge at 7455.
    Total.place(kBoxLeft, top + 60, kBoxWidth, kBoxHeight);
    label(TotalLabel, leader(kTotalName), kLabelLeft, top + 90, kBoxLeft - 120 - kLabelLeft);
    TotalLabel.FontBold = true;
    // These three boxes are locked so the user cannot type in them, and the cyan background marks
    // them as filled in by the program.
    for (q::TextBox* box : {&Self, &TotalPension, &Total}) {
        box->Locked = true;
        box->BackColor = kLightCyan;
    }
    // Tab skips Total, even though setTabOrder still gives it an index.
    Total.TabStop = false;

    // The note is visible only in the claimant's dialog.
    note(AlimonyReceivedNote,
         "Note: Alimony/Maintenace Received From Current Marriage Will Be Entered (Or Calculated) On The Express "
         "Form",
         kLabelLeft, 7560, 11200, 480);
    AlimonyReceivedNote.Visible = claim;
}

void IncomeDialog::layOutAdjustments() {
    const bool claim = party() == Party::Claim;
    label(AdjustmentsHeading, "Enter All As YEARLY Values", kLabelLeft, 1140, 11200);
    AdjustmentsHeading.Alignment = 2;
    AdjustmentsHeading.FontBold = true;

    // The label's top of 1590 is the box's 1560 plus the usual 30-twip offset.
    label(IRADeductLabel,
          leader(claim ? "Yearly IRA Deduction Entered on Schedule 1 (Up to $7,500 or $8,600 if over age 50)"
                       : "Yearly IRA Deduction Entered on Schedule 1 (Up to $7,500, or $8,600  if over age 50)"),
          kLabelLeft, 1590, kBoxLeft - 120 - kLabelLeft);
    IRADeduct.place(kBoxLeft, 1560, kBoxWidth, kBoxHeight);
    label(OtherDeductLabel, leader("Other Yearly Income Adjustments Entered on Form 1040 Schedule 1"), kLabelLeft,
          2070, kBoxLeft - 120 - kLabelLeft);
    OtherDeduct.place(kBoxLeft, 2040, kBoxWidth, kBoxHeight);

    // Controls inside the frame use coordinates relative to it. A box at kBoxLeft - 120 = 9600
    // therefore lands at 120 + 9600 = 9720 on the dialog, in the same column as the other boxes.
    SelfDeductionFrame.place(120, 2640, 11520, 1380);
    SelfDeductionFrame.Caption = claim ? "Federal Tax Income Deductions Available Only To Self Employed Individuals"
                                       : "Federal Tax Income Adjustments Available Only To Self Employed Individuals";
    SelfDeductionFrame.FontBold = true;
    // Inside the frame: the caption boxes on the left, the amounts in the
    // dialog's column.
    SelfRetirementCaption.place(120, 420, 9360, 315);
    SelfRetirementCaption.Text = leader("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions");
    SelfRetirementDeduct.place(kBoxLeft - 120, 390, kBoxWidth, kBoxHeight);
    SelfHealthCaption.place(120, 900, 9360, 315);
    SelfHealthCaption.Text = leader("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)");
    SelfHealthDeduct.place(kBoxLeft - 120, 870, kBoxWidth, kBoxHeight);
    for (q::TextBox* caption : {&SelfRetirementCaption, &SelfHealthCaption}) {
        caption->Locked = true;
        caption->BorderStyle = 0;
        caption->TabStop = false;
        caption->BackColor = q::SysButtonFace;
    }

    // The long note is also a locked, multi-line text box in the button-face colour, so it can
    // wrap over its 1260-twip height.
    AdjustmentsNote.place(kLabelLeft, 4320, 11280, 1260);
    AdjustmentsNote.BackColor = q::SysButtonFace;
    AdjustmentsNote.MultiLine = true;
    AdjustmentsNote.Locked = true;
    AdjustmentsNote.TabStop = false;
    AdjustmentsNote.Text =
        "There are currently 14 lines of AGI deductions allowed by the IRS (see lines 11 thru 24 of Form 1040 "
        "Schedule 1) some of which are only available to self-employed individuals. These AGI deductions represent "
        "discretionary tax-deferred or tax-exempt use of an individual's income. The AGI entries shown here are "
        "provided to allow for the level of tax estimate accuracy desired. Note that \xC2\xBD of an individual's SE "
        "Tax is always automatically used in the tax estimates generated by this program and should not be entered "
        "here. Also any prior alimony paid, which qualifies as both an AGI deduction (if ordered prior to 2019) and "
        "an allowable deduction from income for a child support calculation, should not be entered here but instead "
        "is entered on Tab 4.";
}

void IncomeDialog::layOutCredits() {
    const bool claim = party() == Party::Claim;
    // The two strings differ: "resides" adds "the" for the claimant only, to fit inside the option
    // captions below.
    const std::string who = claim ? "Claimant" : "Other Party";
    const std::string resides = claim ? "the Claimant" : "Other Party";

    label(CreditsHeading, "Enter All As YEARLY Values", kLabelLeft, 1140, 11200);
    CreditsHeading.Alignment = 2;
    CreditsHeading.FontBold = true;

    label(OtherCreditsLabel, leader("Other Federal Tax Credits Taken on Form 1040"), kLabelLeft, 1530,
          kBoxLeft - 120 - kLabelLeft);
    OtherCredits.place(kBoxLeft, 1500, kBoxWidth, kBoxHeight);
    note(OtherCreditsNote,
         "This Could Include The $500 Credit for Each Non-minor Dependent and Other Non-refundable Credits Taken on "
         "Schedule 3",
         480, 1830, 9000, 255);

    note(ChildCreditsNote,
         claim ? "This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT"
               : "Note: This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT",
         kLabelLeft, 2220, 11200, 255);
    ChildCreditsNote.FontBold = true;
    EICCheck.place(kLabelLeft, 2490, 11200, 285);
    EICCheck.Caption = claim
        ? "Check If You Want The Program To Calculate An Earned Income Credit (If Applicable)"
        : "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)";
    // The four options are stacked 270 twips apart inside a borderless frame. All start hidden,
    // and nothing in this code shows them.
    EICFrame.place(600, 2790, 10900, 1080);
    EICFrame.BorderStyle = 0;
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
        optionTop += 270;
    }

    Age65.place(kLabelLeft, 3930, 11200, 480);
    Age65.Caption = "Check if " + who +
                    " is Age 65 or Older (adds $2050 to Fed Standard Deduction (HH/Single) or $1650 (MFS) and up to "
                    "a $6K Senior Credit. For MD State Tax, adds a $1000 Personal Exemption and a $1000 State Tax "
                    "Credit (depending on income).";

    // The borderless frame groups the two deduction choices so they act as one option group, with
    // the standard deduction selected to start.
    DeductionFrame.place(kLabelLeft, 4530, 11200, 600);
    DeductionFrame.BorderStyle = 0;
    StandardDeduction.place(0, 0, 11000, 255);
    StandardDeduction.Caption =
        who + " Uses the Standard Deduction for Federal Taxes ($16.1K for Single or MFS, $24.15K HH)";
    StandardDeduction.Value = true;
    ItemizedDeduction.place(0, 300, 11000, 255);
    ItemizedDeduction.Caption = claim ? "Claimant Uses an Itemized Deduction for Federal and State Taxes "
                                      : "Other Party Uses an Itemized Deduction for Federal and State Taxes";

    // The itemized boxes sit at 3600, outside the amount column, and are hidden by the loop at the
    // end of this method.
    label(ItemizedAmountLabel, leader("Fed Itemized Amount"), 600, 5220, 2880);
    ItemizedAmount.place(3600, 5190, kBoxWidth, kBoxHeight);
    label(StateItemizedLabel, leader("State Itemized Amount"), 600, 5640, 2880);
    StateItemizedAmount.place(3600, 5610, kBoxWidth, kBoxHeight);
    note(MortgageNote,
         "Mortgage Interest Incurred after 2017 Limited to Indebtedness of 750K (375K MFS), or 1000K (500K MFS) if "
         "Incurred before 2018. ",
         5640, 5190, 5880, 420);
    note(StateTaxLimitNote, "Fed Itemized Limited to 40K (20K MFS) for State Income and Property Taxes Combined.",
         5640, 5640, 5880, 420);
    note(DocumentationNote, "See Program Documentation For Guidelines Regarding An Itemized Deduction Entry",
         kLabelLeft, 6240, 11200, 255);

    NotFullTime.place(kLabelLeft, 6660, 1200, 255);
    NotFullTime.Caption = "NA";
    // ItemizedNoLimit holds the text "No", not an amount. It is placed and then hidden along with
    // the controls below.
    ItemizedNoLimit.place(1560, 6660, 615, 285);
    ItemizedNoLimit.Text = "No";
    RealSDCheck.place(2400, 6660, 3000, 255);
    RealSDCheck.Caption = claim ? "Not Used or Visible" : "No longer used not visible";
    // The list mixes labels, text boxes and check boxes, so it is spelled as an initializer_list
    // of the base type; a bare braced list could not deduce one element type.
    for (q::Control* hidden : std::initializer_list<q::Control*>{
             &ItemizedAmountLabel, &ItemizedAmount, &StateItemizedLabel, &StateItemizedAmount, &MortgageNote,
             &StateTaxLimitNote, &NotFullTime, &ItemizedNoLimit, &RealSDCheck})
        hidden->Visible = false;
}

void IncomeDialog::layOutSupportDeductions() {
    const bool claim = party() == Party::Claim;
    // At 1140, this label lines up with the "YEARLY" headings on the two middle tabs.
    label(TimeLabel2, "MONTHLY", kBoxLeft, 1140, kBoxWidth);
    TimeLabel2.Alignment = 2;
    TimeLabel2.FontBold = true;

    label(PriorMaintPaidLabel,
          leader("Alimony/Maint Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction"),
          kLabelLeft, 1470, kBoxLeft - 120 - kLabelLeft);
    PriorMaintPaid.place(kBoxLeft, 1440, kBoxWidth, kBoxHeight);
    label(PriorMaintPaid2Label,
          leader("Alimony/Maint Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI "
                 "Deduction"),
          kLabelLeft, 1890, kBoxLeft - 120 - kLabelLeft);
    PriorMaintPaid2.place(kBoxLeft, 1860, kBoxWidth, kBoxHeight);
    label(PriorChildSupportLabel, leader("Child Support Paid for Prior-born Children from Previous Marriages"),
          kLabelLeft, 2310, kBoxLeft - 120 - kLabelLeft);
    PriorChildSupport.place(kBoxLeft, 2280, kBoxWidth, kBoxHeight);

    MultifamilyFrame.place(120, 2940, 11520, 1560);
    MultifamilyFrame.Caption = "Multifamily Adjustment";
    MultifamilyFrame.FontBold = true;
    note(MultifamilyHeading,
         std::string("Children from Other Relationships (Without a Support Order) Living in the ") +
             (claim ? "Claimant's" : "Other Party's") + " Household",
         120, 360, 11280, 255);
    // The label spans from 120 to 9480 inside the frame, and the box sits at 9600, which is 9720
    // on the dialog like the other amounts.
    label(NumAddChildLabel, leader("Number of Additional Children"), 120, 810, kBoxLeft - 240 - 120);
    NumAddChild.place(kBoxLeft - 120, 780, kBoxWidth, kBoxHeight);
    label(NightsAddChildLabel, leader("Overnights with the Additional Children"), 120, 1200, kBoxLeft - 240 - 120);
    NightsAddChild.place(kBoxLeft - 120, 1170, kBoxWidth, kBoxHeight);
    // The hidden overnights box starts at 365. It still has a place in the Enter cycle and the tab
    // order.
    NightsAddChild.Text = "365";
    NightsAddChildLabel.Visible = false;
    NightsAddChild.Visible = false;

    note(AlimonyPaidNote,
         "Note: Alimony/Maintenance Paid For Current Marriage Will Be Entered (Or Calculated) On The Express Form",
         kLabelLeft, 4800, 11200, 255);
    // Claimant and other party get differently worded notes at the same place, 480 twips high so
    // the wrapped second line fits.
    note(PriorSupportNote,
         claim ? "Note: Prior Child Support Paid Is Not Deductable For Fed Taxes. Prior Child Support Is, Though, An "
                 "Adjustment To Income On The Child Support Worksheet"
               : "Note: Child Support Paid Is Not Deductable For Federal Taxes, Prior Child Support Is, Though, An "
                 "Adjustment To Income On The Child Support Worksheet",
         kLabelLeft, 5220, 11200, 480);
}

// Tab order: each tab's first box first, top to bottom.
void IncomeDialog::setTabOrder() {
    // Indexes are handed out in list order from 0, so the tab strip gets 0, and inserting a
    // control shifts every index after it. Controls missing from the list keep whatever index they
    // had.
    int next = 0;
    for (q::Control* c : std::initializer_list<q::Control*>{
             &Tabs,
             &Earned, &Tips, &OT, &EarnedExempt, &BusinessButton, &Self, &ST, &LT, &PT, &PensionButton,
             &TotalPension, &Gov, &OSMuni, &Free, &PriorMaint, &SS, &Total,
             &IRADeduct, &OtherDeduct, &SelfDeductionFrame, &SelfRetirementCaption, &SelfRetirementDeduct,
             &SelfHealthCaption, &SelfHealthDeduct, &AdjustmentsNote,
             &OtherCredits, &EICCheck, &EICNone, &EICOne, &EICTwo, &EICThree, &Age65, &StandardDeduction,
             &ItemizedDeduction, &ItemizedAmount, &StateItemizedAmount, &NotFullTime, &ItemizedNoLimit, &RealSDCheck,
             &PriorMaintPaid, &PriorMaintPaid2, &PriorChildSupport, &NumAddChild, &NightsAddChild})
        c->trySet("TabIndex", static_cast<double>(next++));
}
