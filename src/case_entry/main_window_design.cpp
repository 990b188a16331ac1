// The main window as designed: menus, frames and controls with their
// geometry (twips, inside their container), fonts, colours and tab order,
// and the wiring of its handlers.

#include <string>

#include "case_entry/county_codes.h"
#include "case_entry/extrapolation_menu.h"
#include "case_entry/main_window.h"
#include "windows/dialog_design.h"

namespace {

// The colours are whole numbers passed straight to the controls' BackColor and ForeColor; the
// light cyan of computed boxes comes from the shared dialog design header.
constexpr q::Color kWhite = 16777215;
constexpr q::Color kBlack = 0;
constexpr q::Color kRed = 255;
constexpr q::Color kBlue = 16711680;
using dialog_design::kLightCyan;

// An entry box: white with black text.
void entry(q::TextBox& t, double left, double top, double width, double height = 285, int maxLength = 0) {
    // Every entry box gets the same white background and black text; the maxLength default of 0 is
    // passed through unchanged for boxes that are not given a limit.
    t.place(left, top, width, height);
    t.BackColor = kWhite;
    t.ForeColor = kBlack;
    t.MaxLength = maxLength;
}

// A box that only shows computed values: locked and light cyan.
void computed(q::TextBox& t, double left, double top, double width, double height = 285) {
    // The order matters: entry paints the box white first, and only then are the lock and the cyan
    // background applied, so a computed box never ends up white.
    entry(t, left, top, width, height);
    t.Locked = true;
    t.BackColor = kLightCyan;
}

void label(q::Label& l, const char* caption, double left, double top, double width, double height = 255) {
    l.Caption = caption;
    l.place(left, top, width, height);
    // Wrapping follows the height: a two-line label of 390 twips (or the 330 of the alimony label)
    // wraps, while the default 255 and the 240 of the health labels stay on one line.
    l.WordWrap = height > 300;
}

void option(q::OptionButton& o, const char* caption, double left, double top, double width, double height = 240) {
    o.Caption = caption;
    o.place(left, top, width, height);
}

void button(q::CommandButton& b, const char* caption, double left, double top, double width, double height) {
    b.Caption = caption;
    b.place(left, top, width, height);
    // Every command button made here carries this same tag and the same bold 8.25 point Tahoma, so
    // all buttons share one look.
    b.Tag = "1000";
    b.setFont("Tahoma", 8.25, true);
}

// A group frame with its bold caption.
void group(q::Frame& f, const char* caption, double left, double top, double width, double height, double size = 9.75) {
    f.Caption = caption;
    f.place(left, top, width, height);
    // Group frames default to a 9.75 point bold caption; the shared, split and caregiver frames
    // pass 8.25 and the alimony frame 7.
    f.setFont("Tahoma", size, true);
}

void menu(q::MenuItem& m, const char* caption, bool checked = false) {
    m.Caption = caption;
    // Menu items default to unticked; only the four items designed with true start with a tick.
    m.Checked = checked;
}

}  // namespace

// Each handler is a lambda that captures this and forwards to the member of the same name, so a
// control's event runs only after it is wired here.
MainWindow::MainWindow() : q::Window("MainWindow") {
    NoMinorOption.Click = [this] { NoMinorOption_Click(); };
    CustodialOption.Click = [this] { CustodialOption_Click(); };
    NonCustodialOption.Click = [this] { NonCustodialOption_Click(); };
    SharedOption.Click = [this] { SharedOption_Click(); };
    SplitOption.Click = [this] { SplitOption_Click(); };
    // The row index is read once, when wiring, and captured by value, so each of the six claimant
    // and six other options reports its own row to the shared handler.
    for (auto& o : ClaimChild) o.Click = [this, i = o.Index()] { ClaimChild_Click(i); };
    for (auto& o : OtherChild) o.Click = [this, i = o.Index()] { OtherChild_Click(i); };
    SharedCalc.Click = [this] { SharedCalc_Click(); };
    // The key code and shift arguments are forwarded by reference, so whatever the named handler
    // does to them reaches the caller of KeyUp.
    ClaimDays.KeyUp = [this](int& k, int& s) { ClaimDays_KeyUp(k, s); };
    PayerDays.KeyUp = [this](int& k, int& s) { PayerDays_KeyUp(k, s); };
    PercentOfTimeValue.KeyUp = [this](int& k, int& s) { PercentOfTimeValue_KeyUp(k, s); };
    PayerPerCent.KeyUp = [this](int& k, int& s) { PayerPerCent_KeyUp(k, s); };
    // The county lists' Click is the same handler that ClearCase calls directly to make "Select
    // County" count as a pick.
    ClaimLocalTaxCombo.Click = [this] { ClaimLocalTaxCombo_Click(); };
    PayerLocalTaxCombo.Click = [this] { PayerLocalTaxCombo_Click(); };
    ClaimStateTaxCombo.Click = [this] { ClaimStateTaxCombo_Click(); };
    PayerStateTaxCombo.Click = [this] { PayerStateTaxCombo_Click(); };
    // Leaving a state or county list goes to one shared handler per kind, with the party's
    // residence telling it which side to act on.
    ClaimStateTaxCombo.LostFocus = [this] { StateListLeft(claimResidence()); };
    PayerStateTaxCombo.LostFocus = [this] { StateListLeft(payerResidence()); };
    ClaimLocalTaxCombo.LostFocus = [this] { CountyListLeft(claimResidence()); };
    PayerLocalTaxCombo.LostFocus = [this] { CountyListLeft(payerResidence()); };
    EnterClaimIncome.Click = [this] { EnterClaimIncome_Click(); };
    EnterPayerIncome.Click = [this] { EnterPayerIncome_Click(); };
    OptionTaxedToPayee.Click = [this] { OptionTaxedToPayee_Click(); };
    ChildSupportButton.Click = [this] { ChildSupportButton_Click(); };
    AlimonyButton.Click = [this] { AlimonyButton_Click(); };
    YearlyData.Click = [this] { YearlyData_Click(); };
    MonthlyData.Click = [this] { MonthlyData_Click(); };
    LastLocation.Click = [this] { LastLocation_Click(); };
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    ProposedTables.Click = [this] { ProposedTables_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    PrintPopUp.Click = [this] { PrintPopUp_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
    Quit.Click = [this] { Quit_Click(); };
    Save.Click = [this] { Save_Click(); };
    Open.Click = [this] { Open_Click(); };
    // Commands and the quote-filtered change handlers are wired after the named handlers above.
    wireCommands();
    // Change handlers of text boxes and combos, behind the quote filter.
    wireQuoteFilter();
}

void MainWindow::design() {
    Caption = "Voro Rezo Divevar Edivu";
    BorderStyle = q::bsFixedSingle;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    KeyPreview = true;
    FontName = "Tahoma";
    FontSize = 8.25;
    // The menus are designed before the client size is set.
    designMenus();
    setClientSize(12000, 8550);

    // Every control in the window's font unless designed otherwise below.
    for (q::Control* c : Controls()) {
        c->trySet("FontName", std::string("Tahoma"));
        c->trySet("FontSize", 8.25);
    }
    designCaseFacts();
    designCustody();
    designIncome();
    designExpenses();
    designAlimony();
    // Tab order comes last because it walks every control and numbers those the earlier steps did
    // not list.
    designTabOrder();
}

void MainWindow::designMenus() {
    // A caption of "-" makes a separator line between the items around it.
    menu(File, "      File");
    menu(Save, "Save Client Data To File");
    menu(FileSep1, "-");
    menu(Open, "Open Client Data From File");
    menu(FileSep2, "-");
    menu(Quit, "Quit Program");

    menu(Print, "     Print");
    menu(PrinterSetup, "Printer Setup");
    menu(PrintSep1, "-");
    menu(PrintScreenImage, "Print Screen Image");
    menu(PrintSep2, "-");
    menu(PrintPopUp, "Print Income PopUp");

    menu(PR, "    Preparer Defaults");
    menu(IncomeData, "Income Data Entry Default Time Frame");
    // Yearly income entry and opening at the last save location start ticked; their alternatives
    // start unticked.
    menu(YearlyData, "Enter Income As Yearly", true);
    menu(IncomeSep, "-");
    menu(MonthlyData, "Enter Income As Monthly");
    menu(PRSep1, "-");
    menu(ChangePrintDefault, "Change Your Default Name And Office For Printouts");
    menu(PRSep2, "-");
    menu(DataLoc, "Change Default Folder Location For Saved Data");
    menu(LastLocation, "Always Open To The Last Location Where Program Data Files Were Saved", true);
    menu(DataLocSep, "-");
    menu(USerDefault, "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files");
    menu(PRSep3, "-");
    menu(Colors, "Change Command Button Style And Colors");
    menu(PRSep4, "-");
    menu(Scaling, "Program Display Scaling");

    menu(ExtrapDef, "     Extrapolation Defaults");
    // The extrapolation items are built by their own module, which is given the caption text for
    // its first choice.
    extrapolation::designItems(*this, "Don't Extrapolate Child Support For Combined Income > $30,000 ");

    menu(CSTable, "     Child Support Table Defaults");
    menu(PriorTables, "Use The CS Tables Effective UNTIL 7/1/22 ");
    // This table choice is both hidden and disabled, so only the other table item can be picked
    // from this menu.
    PriorTables.Visible = false;
    PriorTables.Enabled = false;
    menu(ProposedTables, "Use The CS Tables Effective 7/1/22");

    menu(Methods, "Custody Methods");
    // The whole custody methods menu is hidden; of its items, the simple and squared sum-of-days
    // choices are also hidden and disabled.
    Methods.Visible = false;
    menu(Colorado, "Sum Of Days Using 1.5 Times Base (\"Colorado\" Method Proposed in 2004)", true);
    menu(SumDays, "Use Simple Sum Of Days Method");
    SumDays.Visible = false;
    SumDays.Enabled = false;
    menu(SquaredDays, "Use Sum Of Days Squared Method");
    SquaredDays.Visible = false;
    SquaredDays.Enabled = false;
    menu(DualWS, "Use Dual Worksheet Method", true);

    menu(Tools, "     Tools");
    menu(DB, "Defined Benefit Plan Calculator");
    menu(ToolsSep1, "-");
    menu(IRA, "72(t) Withdrawal Calculator");
    menu(ToolsSep2, "-");
    menu(FinCalc, "Financial Calculator");
    menu(ToolsSep3, "-");
    menu(OnightE, "Overnight Count Estimator");

    menu(View, "     Help");
    menu(NewHelp, "Interactive Help");
    menu(ViewSep1, "-");
    menu(ViewManual, "View Or Print User Manual");
    menu(ViewSep2, "-");
    // The literal is split in two because a hex escape takes every hex digit that follows it, so
    // the digits of the section number would otherwise become part of the escape.
    menu(WSInstructions, "Article - Family Law \xC2\xA7" "12.201-204");
}

void MainWindow::designCaseFacts() {
    // Rows run every 300 twips: each label sits at 330, 630, 930 and so on, and its box 60 twips
    // higher, at 270, 570, 870.
    group(CaseFactsFrame, "Claimant's Personal Status", 120, 60, 4740, 3135);
    label(CaseNameLabel, "Case Name", 120, 330, 1020);
    entry(ClaimantName, 1200, 270, 3420);
    label(ClaimantIsLabel, "Claimant Is:   ", 120, 630, 1020);
    // The two parent options lie inside this borderless frame, so their positions (60 and 1740
    // across, 15 down) count from the frame's corner.
    ParentFrame.place(1200, 570, 3420, 285);
    ParentFrame.BorderStyle = 0;
    option(OptionMother, "Parent 1", 60, 15, 1500);
    // Parent 1 starts selected, the same choice that ClearCase restores.
    OptionMother.Value = true;
    option(OptionFather, "Parent 2", 1740, 15, 1500);

    label(NumChildLabel, "Number of Children Born during Marriage", 120, 930, 3720);
    // The child counts take at most two characters, the age, years and score boxes five.
    entry(NumChild, 3960, 870, 660, 285, 2);
    label(MinChildLabel, "Number of Minor Children Remaining", 120, 1230, 3720);
    entry(MinChild, 3960, 1170, 660, 285, 2);
    label(ClaimAgeLabel, "Age of Claimant", 120, 1530, 3720);
    ClaimAgeLabel.ForeColor = kRed;
    entry(ClaimAge, 3960, 1470, 660, 285, 5);
    label(YrsMarriageLabel, "Years of Marriage", 120, 1830, 3720);
    YrsMarriageLabel.ForeColor = kRed;
    entry(YrsMarriage, 3960, 1770, 660, 285, 5);
    label(EdSkillScoreLabel, "Claimant's Weighted Education And Skills Score", 120, 2130, 3720);
    EdSkillScoreLabel.ForeColor = kRed;
    entry(EdSkillScore, 3960, 2070, 660, 285, 5);

    button(RunWaWs, "Run A Maryland Worksheet", 120, 2430, 2580, 315);
    button(ClearAll, "Clear All Data", 2760, 2430, 1860, 315);
    button(EdSkillsCommand, "View Education/Skills Score Table", 120, 2790, 4500, 285);
}

void MainWindow::designCustody() {
    // The custody options take the left 2820 twips; the shared and split frames are both placed at
    // 2940 across and 30 down inside it, so they overlap in the same space.
    group(CustodyFrame, "Family Custodial Status", 4915, 60, 6980, 2160);
    option(NoMinorOption, "No Minor Children", 90, 300, 2820, 255);
    option(CustodialOption, "Custodial Parent is the Claimant", 90, 630, 2820, 255);
    CustodialOption.Value = true;
    option(NonCustodialOption, "Non-Custodial Parent is Claimant", 90, 960, 2820, 255);
    option(SharedOption, "Children are in Shared Possession", 90, 1290, 2820, 255);
    option(SplitOption, "Children are in Split Possession", 90, 1620, 2820, 255);

    // The shared part: disabled with its contents hidden.
    group(SharedFrame, "Shared Possession", 2940, 30, 3990, 2085, 8.25);
    // The frame starts disabled and the nine controls in the loop below start hidden.
    SharedFrame.Enabled = false;
    // The column heads are centred over their boxes, two lines each.
    label(NightsHeadLabel, "As Nights Per Year", 1927, 270, 810, 390);
    label(ShareHeadLabel, "% of Time As a Decimal", 2742, 270, 950, 390);
    NightsHeadLabel.Alignment = 2;
    ShareHeadLabel.Alignment = 2;
    label(ClaimTimeLabel, "Time Children Are In Claimant's Possession", 90, 690, 1860, 390);
    // The nights and share boxes are computed boxes, 300 twips high and sitting 45 twips below the
    // top of their two-line labels.
    computed(ClaimDays, 2010, 735, 645, 300);
    computed(PercentOfTimeValue, 2940, 735, 555, 300);
    label(PayerTimeLabel, "Time Children Are In Other's Possession", 90, 1170, 1860, 390);
    computed(PayerDays, 2010, 1215, 645, 300);
    computed(PayerPerCent, 2940, 1215, 555, 300);
    button(SharedCalc, "Enter Shared Parenting Time", 330, 1560, 2115, 480);
    for (q::Control* c : std::initializer_list<q::Control*>{&NightsHeadLabel, &ShareHeadLabel, &ClaimTimeLabel, &ClaimDays,
                                                             &PercentOfTimeValue, &PayerTimeLabel, &PayerDays,
                                                             &PayerPerCent, &SharedCalc})
        c->Visible = false;

    // The split part: six rows, youngest child first, and the two counts.
    group(SplitFrame, "Split Possession", 2940, 30, 3900, 2085, 8.25);
    for (int i = 0; i <= 5; ++i) {
        // Rows are 260 twips apart from 240 down: the sixth row (i = 5) starts at 1540 and ends at
        // 1775, just above the two count boxes at 1785.
        ChildFrame[i].place(60, 240 + 260 * i, 3800, 235);
        ChildFrame[i].BorderStyle = 0;
        // Each row's label and its claimant and other options sit inside that row's borderless
        // frame, at the frame's own top of 0.
        label(ChildLabel[i], "Youngest Child:", 30, 0, 1395, 235);
        option(ClaimChild[i], "Claimant", 1590, 0, 1100, 235);
        option(OtherChild[i], "Other", 2760, 0, 1000, 235);
    }
    computed(ClaimantPossessionSplit, 1650, 1785, 495, 255);
    // computed takes no length limit, so the two-character limit of the split counts is set on the
    // box afterwards.
    ClaimantPossessionSplit.MaxLength = 2;
    ClaimantPossessionSplit.Visible = false;
    computed(OtherPossessionSplit, 2850, 1785, 495, 255);
    OtherPossessionSplit.MaxLength = 2;
    OtherPossessionSplit.Visible = false;
}

void MainWindow::designIncome() {
    // The two parties' frames are twins; the other party's sits 4035 to
    // the right, with its own state and county positions.
    struct Party {
        q::Frame& frame;
        q::Label& grossLabel;
        q::TextBox& gross;
        q::CommandButton& enter;
        q::Frame& filing;
        q::OptionButton &single, &head, &married;
        q::CheckBox &itemized, &self;
        q::Label& dependentsLabel;
        q::TextBox& dependents;
        q::Label& depend17Label;
        q::TextBox& depend17;
        q::Label& depend6Label;
        q::TextBox& depend6;
        q::Label &stateLabel, &amountLabel;
        q::ComboBox& state;
        q::TextBox& stateTax;
        q::Label &countyLabel, &rule;
        q::ComboBox& county;
    };
    // The members must be listed in the struct's field order: single comes before head of
    // household here, while the window names the head option first.
    const Party claim{ClaimIncomeFrame, ClaimGrossIncLabel, ClaimGrossInc, EnterClaimIncome, ClaimFilingFrame, ClaimSingle, ClaimHeadHouse,
                      ClaimMarried, ClaimItemizedCheck, ClaimSelfCheck, ClaimDependentsLabel, ClaimDependents, ClaimDepend17Label,
                      ClaimDepend17, ClaimDepend6Label, ClaimDepend6, ClaimStateTaxLabel, ClaimStateTaxNote, ClaimStateTaxCombo, ClaimStateTax,
                      ClaimLocalTaxLabel, ClaimLocalTaxRule, ClaimLocalTaxCombo};
    const Party payer{PayerIncomeFrame, PayerGrossIncLabel, PayGrossInc, EnterPayerIncome, PayerFilingFrame, PayerSingle, PayerHeadHouse,
                      PayerMarried, PayerItemizedCheck, PayerSelfCheck, PayerDependentsLabel, PayerDependents, PayerDepend17Label,
                      PayerDepend17, PayerDepend6Label, PayerDepend6, PayerStateTaxLabel, PayerStateTaxNote, PayerStateTaxCombo, PayerStateTax,
                      PayerLocalTaxLabel, PayerLocalTaxRule, PayerLocalTaxCombo};
    group(ClaimIncomeFrame, "Claimant's Income And Tax Status", 120, 3255, 3990, 3735);
    group(PayerIncomeFrame, "Other Party's Income And Tax Status", 4155, 3255, 4005, 3735);
    // Labels are as wide as their row allows: one line for the gross income,
    // two for the counts.
    label(ClaimGrossIncLabel, "Claimant's Total Gross Income/Mo.", 90, 330, 2790);
    label(PayerGrossIncLabel, "Other Party's Total Gross Income/Mo.", 90, 330, 2790);
    button(EnterClaimIncome, "Enter Claimant's Income and Deductions", 120, 630, 3750, 345);
    button(EnterPayerIncome, "Enter Other Party's Income and Deductions", 120, 630, 3750, 345);
    label(ClaimDependentsLabel, "Total Number of State Tax Exemptions  (Including Claimant)", 90, 1800, 3210, 390);
    label(PayerDependentsLabel, "Total Number of State Tax Exemptions  (Including This Party)", 90, 1800, 3210, 390);
    label(ClaimDepend17Label, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", 90, 2190, 3210, 390);
    label(PayerDepend17Label, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", 90, 2190, 3210, 390);
    label(ClaimDepend6Label, "Children (included above) Under Age 6 Qualified for MD State Tax Credit", 90, 2580, 3210, 390);
    label(PayerDepend6Label, "Children (included above) Under Age 6 at Year End Qualified for MD State Tax Credit", 90,
          2580, 3210, 390);
    label(ClaimStateTaxLabel, "State Income Tax ", 90, 3045, 1380, 180);
    label(PayerStateTaxLabel, "State Income Tax", 90, 3045, 1380, 180);
    // Inside both party frames the shared layout uses the same coordinates; only the state and
    // county positions differ and are set after the loop.
    for (const Party* p : {&claim, &payer}) {
        computed(p->gross, 2910, 270, 960);
        p->filing.place(120, 1020, 3750, 750);
        p->filing.BorderStyle = 0;
        option(p->single, "Single", 60, 15, 1800);
        option(p->head, "Head of Household", 60, 255, 1800);
        option(p->married, "Married Filing Sep.", 60, 495, 1800);
        // Both check boxes start hidden, disabled and ticked; ClearCase unticks and hides them
        // again.
        for (q::CheckBox* c : {&p->itemized, &p->self}) {
            c->Visible = false;
            c->Enabled = false;
            c->Value = 1;
        }
        p->itemized.Caption = "Itemizes";
        p->itemized.place(2040, 15, 1620, 240);
        p->self.Caption = "Business Income";
        p->self.place(2040, 255, 1620, 240);
        entry(p->dependents, 3360, 1845, 510, 285, 2);
        entry(p->depend17, 3360, 2235, 510, 285, 2);
        entry(p->depend6, 3360, 2625, 510, 285, 2);
        // Only the amount note's layout is shared; the state tax labels were placed per party
        // above.
        label(p->amountLabel, "(or amount/year)", 90, 3225, 1305, 165);
        p->state.AddItem("Maryland");
        p->state.AddItem("Other");
        // Both parties start in Maryland with a hidden "$0" amount; ClearCase sets the same state,
        // an empty amount and a hidden box.
        p->state.Text = "Maryland";
        p->state.BackColor = kWhite;
        p->state.ForeColor = kBlack;
        p->stateTax.Text = "$0";
        p->stateTax.Visible = false;
        label(p->countyLabel, "Local Income Tax", 90, 3435, 1305, 180);
        p->rule.Caption = "  ";
        // The first 25 entries of the county table fill each list, so the table must hold at least
        // that many.
        for (int i = 0; i < 25; ++i) p->county.AddItem(kCounties[i].item);
        // "Select County" is the same prompt ClearCase writes back, which leaves the party with no
        // county chosen.
        p->county.Text = "Select County";
        p->county.BackColor = kWhite;
        p->county.ForeColor = kBlack;
    }
    ClaimDependents.MaxLength = 2;
    PayerDependents.MaxLength = 2;
    // The state lists, amount boxes, county lists and rules are placed per party because their
    // positions differ by a few twips between the two frames.
    ClaimStateTaxCombo.place(1500, 3030, 1425, 315);
    PayerStateTaxCombo.place(1560, 3030, 1395, 315);
    entry(ClaimStateTax, 3090, 3030, 795);
    entry(PayerStateTax, 3150, 3030, 795);
    ClaimLocalTaxCombo.place(1410, 3390, 1845, 315);
    PayerLocalTaxCombo.place(1440, 3390, 1845, 315);
    ClaimLocalTaxRule.place(90, 3630, 1305, 15);
    PayerLocalTaxRule.place(90, 3630, 1305, 75);
}

void MainWindow::designExpenses() {
    group(DayCareFrame, "Day Care Expenses", 4915, 2280, 6985, 915);
    // One line per party: the amount, then the count of children.
    label(ClaimDayCareLabel, "Claimant's Day Care/Mo.", 90, 315, 2010);
    entry(ClaimDayCare, 2130, 255, 750);
    label(ClaimNumCareLabel, "No. of Children Qualified for Day Care Tax Credit", 3000, 315, 3570);
    entry(ClaimNumCare, 6600, 255, 330, 285, 5);
    label(OtherDayCareLabel, "Other Party's Day Care/Mo.", 90, 630, 2010);
    entry(OtherDayCare, 2130, 570, 750);
    label(PayerNumCareLabel, "No. of Children Qualified for Day Care Tax Credit", 3000, 630, 3570);
    entry(OtherNumCare, 6600, 570, 330, 285, 5);

    group(HealthFrame, "Child Health Expenses", 8205, 3255, 3690, 2190);
    // The labels here and the boxes below are paired by position, so both lists must keep the same
    // order of parties and expenses.
    const std::pair<q::Label*, const char*> health[] = {
        {&ClaimHealthCareLabel, "Claimant's Health Insurance/Mo."},
        {&OtherHealthCareLabel, "Other Party's Health Insurance/Mo."},
        {&ClaimExtraordLabel, "Claimant's Extraord. Medical/Mo."},
        {&OtherExtraordLabel, "Other Party's Extraord. Medical/Mo."},
        {&ClaimMedLabel, "Claimant's Cash SS Med Support/Mo."},
        {&OtherMedLabel, "Other's SS Cash Med Support /Mo."},
    };
    q::TextBox* healthBoxes[] = {&ClaimHealthCare, &OtherHealthCare, &ClaimExtraord,
                                 &OtherExtraord,   &ClaimMed,        &OtherMed};
    // Rows step by 315: the sixth row (i = 5) has its label at 1890 and its box at 1830, ending at
    // 2115 inside the frame's 2190.
    for (int i = 0; i < 6; ++i) {
        label(*health[i].first, health[i].second, 90, 315 + 315 * i, 2805, 240);
        entry(*healthBoxes[i], 2925, 255 + 315 * i, 660);
    }

    group(AdditionalExpensesFrame, "Additional Expenses", 8205, 5490, 3690, 825);
    label(ClaimSpecialLabel, "Claimant's Additional Expenses/Mo", 90, 280, 2805, 240);
    entry(ClaimSpecial, 2925, 235, 660, 270);
    label(OtherSpecialLabel, "Other Party's Additional Expenses/Mo", 90, 560, 2805, 240);
    entry(OtherSpecial, 2925, 515, 660, 270);

    group(CharacterizationFrame, "Caregiver Characterization", 120, 7035, 8035, 915, 8.25);
    option(ClaimCaregiverOption, "The Claimant was the Primary Day To Day Caregiver of the Child(ren).", 120, 195, 7800, 225);
    option(SharedCaregiverOption, "Claimant Provided At Least Half the Daily Care of the Child(ren) for an Appreciable Time.",
           120, 420, 7800, 225);
    option(PayerCaregiverOption, "The Other Party was the Primary Day To Day Caregiver of the Child(ren).", 120, 645, 7800,
           225);
    // All three caregiver choices, like the age, years and score labels, are shown in red.
    for (q::OptionButton* o : {&ClaimCaregiverOption, &SharedCaregiverOption, &PayerCaregiverOption}) o->ForeColor = kRed;
}

void MainWindow::designAlimony() {
    // The caption, which names the schedule in force, is set at start-up; in
    // the 9.75 point of the other group frames it would not fit the frame's
    // width, so this frame's caption is smaller.
    group(CalculationFrame, kTablesEffectiveCaption, 8205, 6360, 3690, 1575, 7);
    CalculationFrame.ForeColor = kBlue;
    label(CurrentMaintLabel, "Alimony Transfer/Mo: Other Party to Claimant", 90, 225, 2805, 330);
    entry(CurrentMaintTransfer, 2925, 240, 660);
    option(OptionTaxedToPayer, "Alimony Taxable to Payer", 90, 570, 3495, 225);
    // Alimony starts taxable to the payer; the payee option below starts unselected.
    OptionTaxedToPayer.Value = true;
    option(OptionTaxedToPayee, "Alimony Taxable to Payee", 90, 795, 3495, 225);
    // The child support box and its 30-twip note lie behind the button.
    ChildSupport.place(480, 1170, 930, 225);
    ChildSupport.setFont("Small Fonts", 6);
    ChildSupport.Text = "Not Used Not Visible CST";
    ChildSupport.Visible = false;
    ChildSupport.TabStop = false;
    label(CSLabel, "(Will be negative if claimant pays, rather than receives, child support)", 120, 1425, 1650, 30);
    // The buttons cover 1065 to 1500 down, so the hidden box (1170 to 1395) and note (1425 to
    // 1455) are drawn behind them.
    button(ChildSupportButton, "Child Support Calculator ", 90, 1065, 1710, 435);
    button(AlimonyButton, "Alimony Recommendation", 1890, 1065, 1710, 435);
    CSLabel.ForeColor = kRed;
    CSLabel.Visible = false;

    // Shown only in a screen image of the window.
    TradeMark.place(120, 7980, 8035, 540);
    TradeMark.BackColor = kWhite;
    TradeMark.Visible = false;
    label(ProductLabel, "Voro Rezo Divevar Edivu - Maryland Child Support And Alimony Guidelines", 120, 60, 7800, 225);
    label(MakerLabel, "Version 5.60", 120, 285, 7800, 225);
    for (q::Label* l : {&ProductLabel, &MakerLabel}) l->BackColor = kWhite;
}

// Tab order: the case facts, then the two parties' income and count boxes,
// then the expense boxes; the rest follows in control order.
void MainWindow::designTabOrder() {
    q::Control* order[] = {
        &ClaimantName,    &NumChild,        &MinChild,        &ClaimAge,           &YrsMarriage,
        &EdSkillScore,    &ClaimGrossInc,   &EnterClaimIncome, &ClaimDependents,   &ClaimDepend17,
        &ClaimDepend6,    &ClaimStateTaxCombo, &ClaimStateTax, &ClaimLocalTaxCombo, &PayGrossInc,
        &EnterPayerIncome, &PayerDependents, &PayerDepend17,  &PayerDepend6,       &PayerStateTaxCombo,
        &PayerStateTax,   &PayerLocalTaxCombo, &ClaimDayCare, &ClaimNumCare,       &OtherDayCare,
        &OtherNumCare,    &ClaimHealthCare, &OtherHealthCare, &ClaimExtraord,      &OtherExtraord,
        &ClaimMed,        &OtherMed,        &ClaimSpecial,    &OtherSpecial,       &CurrentMaintTransfer,
    };
    // The list holds 35 controls, so they get tab indexes 0 to 34 and the first unlisted control
    // gets 35.
    int next = 0;
    // Listed controls all take a tab index, so setProperty is used here, while every other control
    // gets trySet.
    for (q::Control* c : order) c->setProperty("TabIndex", static_cast<double>(next++));
    for (q::Control* c : Controls()) {
        bool listed = false;
        // A control already in the list is skipped, so it keeps the index given above and no index
        // is handed out twice.
        for (q::Control* o : order) listed = listed || o == c;
        if (!listed) c->trySet("TabIndex", static_cast<double>(next++));
    }
}

// The window is reached through the form registry, which is asked for the MainWindow to open.
MainWindow& mainWindow() { return q::forms().open<MainWindow>(); }
