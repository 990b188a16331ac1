#pragma once
// The main window "Voro Rezo Divevar Edivu": one case's facts, the custody
// status with its shared and split parts, each party's income summary,
// filing status, counts and tax residence, the monthly child expenses, the
// current alimony, the calculation buttons and the menu bar.
//
// The window lays itself out by custody status: every custody option click
// and every change of the two child counts runs UpdateCustodyLayout, which
// shows, hides, enables and clears the sections of the window.  Code that sets
// the controls (the case file reader, clearing the case) runs the same
// handlers as the user's input.
//
// The program-wide instance is reached through the accessor mainWindow()
// (`mainWindow().NumChild`).

#include <array>
#include <cstdint>
#include <string>

#include "case_entry/extrapolation_menu.h"
#include "platform/forms.h"

class MainWindow : public q::Window {
public:
    MainWindow();

    // The caption naming the schedule effective 7/1/22, on this window's
    // calculation frame and on the frames of both result windows.
    static constexpr const char* kTablesEffectiveCaption = "Using The Child Support Tables Effective 7/1/22";

    // Menu bar, left to right.  Captions keep the blanks that space the bar.
    q::MenuItem File{this, "File"};
    q::MenuItem Save{File, "Save"};
    q::MenuItem FileSep1{File, "FileSep1"};
    q::MenuItem Open{File, "Open"};
    q::MenuItem FileSep2{File, "FileSep2"};
    q::MenuItem Quit{File, "Quit"};
    q::MenuItem Print{this, "Print"};
    q::MenuItem PrinterSetup{Print, "PrinterSetup"};
    q::MenuItem PrintSep1{Print, "PrintSep1"};
    q::MenuItem PrintScreenImage{Print, "PrintScreenImage"};
    q::MenuItem PrintSep2{Print, "PrintSep2"};
    q::MenuItem PrintPopUp{Print, "PrintPopUp"};
    q::MenuItem PR{this, "PR"};
    q::MenuItem IncomeData{PR, "IncomeData"};
    q::MenuItem YearlyData{IncomeData, "YearlyData"};
    q::MenuItem IncomeSep{IncomeData, "IncomeSep"};
    q::MenuItem MonthlyData{IncomeData, "MonthlyData"};
    q::MenuItem PRSep1{PR, "PRSep1"};
    q::MenuItem ChangePrintDefault{PR, "ChangePrintDefault"};
    q::MenuItem PRSep2{PR, "PRSep2"};
    q::MenuItem DataLoc{PR, "DataLoc"};
    q::MenuItem LastLocation{DataLoc, "LastLocation"};
    q::MenuItem DataLocSep{DataLoc, "DataLocSep"};
    q::MenuItem USerDefault{DataLoc, "USerDefault"};
    q::MenuItem PRSep3{PR, "PRSep3"};
    q::MenuItem Colors{PR, "Colors"};
    q::MenuItem PRSep4{PR, "PRSep4"};
    q::MenuItem Scaling{PR, "Scaling"};
    q::MenuItem ExtrapDef{this, "ExtrapDef"};
    q::MenuItem dont{ExtrapDef, "dont"};
    q::MenuItem ExtrapSep1{ExtrapDef, "ExtrapSep1"};
    q::MenuItem Curve{ExtrapDef, "Curve"};
    q::MenuItem ExtrapSep2{ExtrapDef, "ExtrapSep2"};
    q::MenuItem Linear{ExtrapDef, "Linear"};
    q::MenuItem CSTable{this, "CSTable"};
    q::MenuItem PriorTables{CSTable, "PriorTables"};
    q::MenuItem ProposedTables{CSTable, "ProposedTables"};
    // The fixed custody methods the child support computation reads as
    // checks; their menu is never shown.
    q::MenuItem Methods{this, "Methods"};
    q::MenuItem Colorado{Methods, "Colorado"};
    q::MenuItem SumDays{Methods, "SumDays"};
    q::MenuItem SquaredDays{Methods, "SquaredDays"};
    q::MenuItem DualWS{Methods, "DualWS"};
    q::MenuItem Tools{this, "Tools"};
    q::MenuItem DB{Tools, "DB"};
    q::MenuItem ToolsSep1{Tools, "ToolsSep1"};
    q::MenuItem IRA{Tools, "IRA"};
    q::MenuItem ToolsSep2{Tools, "ToolsSep2"};
    q::MenuItem FinCalc{Tools, "FinCalc"};
    q::MenuItem ToolsSep3{Tools, "ToolsSep3"};
    q::MenuItem OnightE{Tools, "OnightE"};
    q::MenuItem View{this, "View"};
    q::MenuItem NewHelp{View, "NewHelp"};
    q::MenuItem ViewSep1{View, "ViewSep1"};
    q::MenuItem ViewManual{View, "ViewManual"};
    q::MenuItem ViewSep2{View, "ViewSep2"};
    q::MenuItem WSInstructions{View, "WSInstructions"};

    // Case facts.
    q::Frame CaseFactsFrame{this, "CaseFactsFrame"};
    q::Label CaseNameLabel{CaseFactsFrame, "CaseNameLabel"};
    q::TextBox ClaimantName{CaseFactsFrame, "ClaimantName"};
    q::Label ClaimantIsLabel{CaseFactsFrame, "ClaimantIsLabel"};
    q::Frame ParentFrame{CaseFactsFrame, "ParentFrame"};
    q::OptionButton OptionMother{ParentFrame, "OptionMother"};
    q::OptionButton OptionFather{ParentFrame, "OptionFather"};
    q::Label NumChildLabel{CaseFactsFrame, "NumChildLabel"};
    q::TextBox NumChild{CaseFactsFrame, "NumChild"};
    q::Label MinChildLabel{CaseFactsFrame, "MinChildLabel"};
    q::TextBox MinChild{CaseFactsFrame, "MinChild"};
    q::Label ClaimAgeLabel{CaseFactsFrame, "ClaimAgeLabel"};
    q::TextBox ClaimAge{CaseFactsFrame, "ClaimAge"};
    q::Label YrsMarriageLabel{CaseFactsFrame, "YrsMarriageLabel"};
    q::TextBox YrsMarriage{CaseFactsFrame, "YrsMarriage"};
    q::Label EdSkillScoreLabel{CaseFactsFrame, "EdSkillScoreLabel"};
    q::TextBox EdSkillScore{CaseFactsFrame, "EdSkillScore"};
    q::CommandButton RunWaWs{CaseFactsFrame, "RunWaWs"};
    q::CommandButton ClearAll{CaseFactsFrame, "ClearAll"};
    q::CommandButton EdSkillsCommand{CaseFactsFrame, "EdSkillsCommand"};

    // Custody status, with the shared and split parts on its right.
    q::Frame CustodyFrame{this, "CustodyFrame"};
    q::OptionButton NoMinorOption{CustodyFrame, "NoMinorOption"};
    q::OptionButton CustodialOption{CustodyFrame, "CustodialOption"};
    q::OptionButton NonCustodialOption{CustodyFrame, "NonCustodialOption"};
    q::OptionButton SharedOption{CustodyFrame, "SharedOption"};
    q::OptionButton SplitOption{CustodyFrame, "SplitOption"};
    q::Frame SharedFrame{CustodyFrame, "SharedFrame"};
    q::Label NightsHeadLabel{SharedFrame, "NightsHeadLabel"};
    q::Label ShareHeadLabel{SharedFrame, "ShareHeadLabel"};
    q::Label ClaimTimeLabel{SharedFrame, "ClaimTimeLabel"};
    q::TextBox ClaimDays{SharedFrame, "ClaimDays"};
    q::TextBox PercentOfTimeValue{SharedFrame, "PercentOfTimeValue"};
    q::Label PayerTimeLabel{SharedFrame, "PayerTimeLabel"};
    q::TextBox PayerDays{SharedFrame, "PayerDays"};
    q::TextBox PayerPerCent{SharedFrame, "PayerPerCent"};
    q::CommandButton SharedCalc{SharedFrame, "SharedCalc"};
    q::Frame SplitFrame{CustodyFrame, "SplitFrame"};
    q::ControlArray<q::Frame> ChildFrame{SplitFrame, "ChildFrame", 0, 5};
    // Row i of the grid holds ChildLabel(i), ClaimChild(i) and OtherChild(i).
    q::ControlArray<q::Label> ChildLabel{"ChildLabel", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::ControlArray<q::OptionButton> ClaimChild{"ClaimChild", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::ControlArray<q::OptionButton> OtherChild{"OtherChild", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::TextBox ClaimantPossessionSplit{SplitFrame, "ClaimantPossessionSplit"};
    q::TextBox OtherPossessionSplit{SplitFrame, "OtherPossessionSplit"};

    // Day care.
    q::Frame DayCareFrame{this, "DayCareFrame"};
    q::Label ClaimDayCareLabel{DayCareFrame, "ClaimDayCareLabel"};
    q::TextBox ClaimDayCare{DayCareFrame, "ClaimDayCare"};
    q::Label ClaimNumCareLabel{DayCareFrame, "ClaimNumCareLabel"};
    q::TextBox ClaimNumCare{DayCareFrame, "ClaimNumCare"};
    q::Label OtherDayCareLabel{DayCareFrame, "OtherDayCareLabel"};
    q::TextBox OtherDayCare{DayCareFrame, "OtherDayCare"};
    q::Label PayerNumCareLabel{DayCareFrame, "PayerNumCareLabel"};
    q::TextBox OtherNumCare{DayCareFrame, "OtherNumCare"};

    // Claimant's income and tax.
    q::Frame ClaimIncomeFrame{this, "ClaimIncomeFrame"};
    q::Label ClaimGrossIncLabel{ClaimIncomeFrame, "ClaimGrossIncLabel"};
    q::TextBox ClaimGrossInc{ClaimIncomeFrame, "ClaimGrossInc"};
    q::CommandButton EnterClaimIncome{ClaimIncomeFrame, "EnterClaimIncome"};
    q::Frame ClaimFilingFrame{ClaimIncomeFrame, "ClaimFilingFrame"};
    q::OptionButton ClaimSingle{ClaimFilingFrame, "ClaimSingle"};
    q::OptionButton ClaimHeadHouse{ClaimFilingFrame, "ClaimHeadHouse"};
    q::OptionButton ClaimMarried{ClaimFilingFrame, "ClaimMarried"};
    q::CheckBox ClaimItemizedCheck{ClaimFilingFrame, "ClaimItemizedCheck"};
    q::CheckBox ClaimSelfCheck{ClaimFilingFrame, "ClaimSelfCheck"};
    q::Label ClaimDependentsLabel{ClaimIncomeFrame, "ClaimDependentsLabel"};
    q::TextBox ClaimDependents{ClaimIncomeFrame, "ClaimDependents"};
    q::Label ClaimDepend17Label{ClaimIncomeFrame, "ClaimDepend17Label"};
    q::TextBox ClaimDepend17{ClaimIncomeFrame, "ClaimDepend17"};
    q::Label ClaimDepend6Label{ClaimIncomeFrame, "ClaimDepend6Label"};
    q::TextBox ClaimDepend6{ClaimIncomeFrame, "ClaimDepend6"};
    q::Label ClaimStateTaxLabel{ClaimIncomeFrame, "ClaimStateTaxLabel"};
    q::Label ClaimStateTaxNote{ClaimIncomeFrame, "ClaimStateTaxNote"};
    q::ComboBox ClaimStateTaxCombo{ClaimIncomeFrame, "ClaimStateTaxCombo"};
    q::TextBox ClaimStateTax{ClaimIncomeFrame, "ClaimStateTax"};
    q::Label ClaimLocalTaxLabel{ClaimIncomeFrame, "ClaimLocalTaxLabel"};
    q::Label ClaimLocalTaxRule{ClaimIncomeFrame, "ClaimLocalTaxRule"};
    q::ComboBox ClaimLocalTaxCombo{ClaimIncomeFrame, "ClaimLocalTaxCombo"};

    // Other party's income and tax.
    q::Frame PayerIncomeFrame{this, "PayerIncomeFrame"};
    q::Label PayerGrossIncLabel{PayerIncomeFrame, "PayerGrossIncLabel"};
    q::TextBox PayGrossInc{PayerIncomeFrame, "PayGrossInc"};
    q::CommandButton EnterPayerIncome{PayerIncomeFrame, "EnterPayerIncome"};
    q::Frame PayerFilingFrame{PayerIncomeFrame, "PayerFilingFrame"};
    q::OptionButton PayerSingle{PayerFilingFrame, "PayerSingle"};
    q::OptionButton PayerHeadHouse{PayerFilingFrame, "PayerHeadHouse"};
    q::OptionButton PayerMarried{PayerFilingFrame, "PayerMarried"};
    q::CheckBox PayerItemizedCheck{PayerFilingFrame, "PayerItemizedCheck"};
    q::CheckBox PayerSelfCheck{PayerFilingFrame, "PayerSelfCheck"};
    q::Label PayerDependentsLabel{PayerIncomeFrame, "PayerDependentsLabel"};
    q::TextBox PayerDependents{PayerIncomeFrame, "PayerDependents"};
    q::Label PayerDepend17Label{PayerIncomeFrame, "PayerDepend17Label"};
    q::TextBox PayerDepend17{PayerIncomeFrame, "PayerDepend17"};
    q::Label PayerDepend6Label{PayerIncomeFrame, "PayerDepend6Label"};
    q::TextBox PayerDepend6{PayerIncomeFrame, "PayerDepend6"};
    q::Label PayerStateTaxLabel{PayerIncomeFrame, "PayerStateTaxLabel"};
    q::Label PayerStateTaxNote{PayerIncomeFrame, "PayerStateTaxNote"};
    q::ComboBox PayerStateTaxCombo{PayerIncomeFrame, "PayerStateTaxCombo"};
    q::TextBox PayerStateTax{PayerIncomeFrame, "PayerStateTax"};
    q::Label PayerLocalTaxLabel{PayerIncomeFrame, "PayerLocalTaxLabel"};
    q::Label PayerLocalTaxRule{PayerIncomeFrame, "PayerLocalTaxRule"};
    q::ComboBox PayerLocalTaxCombo{PayerIncomeFrame, "PayerLocalTaxCombo"};

    // Health expenses.
    q::Frame HealthFrame{this, "HealthFrame"};
    q::Label ClaimHealthCareLabel{HealthFrame, "ClaimHealthCareLabel"};
    q::TextBox ClaimHealthCare{HealthFrame, "ClaimHealthCare"};
    q::Label OtherHealthCareLabel{HealthFrame, "OtherHealthCareLabel"};
    q::TextBox OtherHealthCare{HealthFrame, "OtherHealthCare"};
    q::Label ClaimExtraordLabel{HealthFrame, "ClaimExtraordLabel"};
    q::TextBox ClaimExtraord{HealthFrame, "ClaimExtraord"};
    q::Label OtherExtraordLabel{HealthFrame, "OtherExtraordLabel"};
    q::TextBox OtherExtraord{HealthFrame, "OtherExtraord"};
    q::Label ClaimMedLabel{HealthFrame, "ClaimMedLabel"};
    q::TextBox ClaimMed{HealthFrame, "ClaimMed"};
    q::Label OtherMedLabel{HealthFrame, "OtherMedLabel"};
    q::TextBox OtherMed{HealthFrame, "OtherMed"};

    // Additional expenses.
    q::Frame AdditionalExpensesFrame{this, "AdditionalExpensesFrame"};
    q::Label ClaimSpecialLabel{AdditionalExpensesFrame, "ClaimSpecialLabel"};
    q::TextBox ClaimSpecial{AdditionalExpensesFrame, "ClaimSpecial"};
    q::Label OtherSpecialLabel{AdditionalExpensesFrame, "OtherSpecialLabel"};
    q::TextBox OtherSpecial{AdditionalExpensesFrame, "OtherSpecial"};

    // Alimony and calculation; the frame's caption names the schedule.
    q::Frame CalculationFrame{this, "CalculationFrame"};
    q::Label CurrentMaintLabel{CalculationFrame, "CurrentMaintLabel"};
    q::TextBox CurrentMaintTransfer{CalculationFrame, "CurrentMaintTransfer"};
    q::OptionButton OptionTaxedToPayer{CalculationFrame, "OptionTaxedToPayer"};
    q::OptionButton OptionTaxedToPayee{CalculationFrame, "OptionTaxedToPayee"};
    // Written and read by code only; the box and its note (30 twips high)
    // lie behind the button whose area they share.
    q::TextBox ChildSupport{CalculationFrame, "ChildSupport"};
    q::Label CSLabel{CalculationFrame, "CSLabel"};
    q::CommandButton ChildSupportButton{CalculationFrame, "ChildSupportButton"};
    q::CommandButton AlimonyButton{CalculationFrame, "AlimonyButton"};

    // Caregiver characterization.
    q::Frame CharacterizationFrame{this, "CharacterizationFrame"};
    q::OptionButton ClaimCaregiverOption{CharacterizationFrame, "ClaimCaregiverOption"};
    q::OptionButton SharedCaregiverOption{CharacterizationFrame, "SharedCaregiverOption"};
    q::OptionButton PayerCaregiverOption{CharacterizationFrame, "PayerCaregiverOption"};

    // Shown only while a screen image of the window is taken.
    q::Frame TradeMark{this, "TradeMark"};
    q::Label ProductLabel{TradeMark, "ProductLabel"};
    q::Label MakerLabel{TradeMark, "MakerLabel"};

    q::CommonDialog SystemDialog{this, "SystemDialog"};

    // Public operations.
    // The case validation: each routine tests its boxes in a fixed order,
    // stores the valid values into CaseData as they pass and, at the first
    // problem, shows its message (or asks, and the user answers Yes to
    // re-enter), puts the focus on the box and answers false.  ValidateCase
    // takes the children, custody, incomes, counts, tax residence, filing
    // status and day care; ValidateAlimonyInputs what only the alimony
    // recommendation needs; ValidateExpenses the child expenses and the
    // current alimony.
    bool ValidateCase();
    bool ValidateAlimonyInputs();
    bool ValidateExpenses();

    void ClaimChild_Click(int index);
    void SplitOption_Click();
    void SharedCalc_Click();
    void ClaimLocalTaxCombo_Click();
    void PayerLocalTaxCombo_Click();
    void ClaimStateTaxCombo_Click();
    void PayerStateTaxCombo_Click();
    // Text typed into the state and county lists of both parties and not
    // yet taken, taken as leaving the lists takes it: a state text shows
    // the row of its kind of state, a county text naming no county gives
    // way to the county last taken.  The calculation commands and the save
    // run it first: a click on a command comes before the list hears that
    // the focus left it, and a menu leaves the focus where it is.  Answers
    // what a command must stop for before it computes, the claimant's
    // first: the yearly amount box the user has not seen (newly shown by
    // this take, or by the press on the command's button that left the
    // list), or the county list whose text named no county (by this take,
    // or by that press); nullptr for none.  A save goes on regardless.
    q::Control* TakeTypedTaxResidence();
    // Takes the typed text for a command that computes from the case: what
    // the take answers stops the command with its message, the box or list
    // focused with its whole text selected.
    bool ValidateTypedTaxResidence();
    // What the two parties' state and county lists last took: by a pick, by
    // a call of their handlers (a case opened), by code setting the county
    // list's text (the case cleared), or when the user left them; and what
    // leaving a list left for the click that ends a press.  Changed only by
    // the tax residence handlers; kept and put back whole with the controls
    // when an opened case is refused.
    struct ListsTaken {
        struct Texts {
            std::string state = "Maryland";
            std::string county = "Select County";
        };
        std::array<Texts, 2> party;  // the claimant's, the other party's
        // A list left for another control (a press on a command's button
        // takes the focus, and so leaves the list, before the command
        // runs): the yearly amount box it newly showed, or the county list
        // whose text named no county, with the control and the user action
        // that took the focus.  Only the next user action, the click that
        // ends the press, finds it.
        struct Left {
            q::Control* shown = nullptr;
            const q::Control* focusTaker = nullptr;
            std::uint64_t action = 0;
        } left;
    };
    const ListsTaken& ListsLastTaken() const { return taken_; }
    void RestoreListsTaken(const ListsTaken& taken) { taken_ = taken; }
    // Removes "," "$" "%" and blanks from an amount's text in place (see
    // q::RemoveCurrencyChars).
    void RemoveCurrencyChars(std::string& text);

    // Row captions of a family of `rows` minor children, youngest first
    // (rows 1 to 6; "Only Child" for one).
    static std::array<std::string, 6> ChildRowCaptions(int rows);
    // The county tax code of a county list item; "" for any other text.
    static std::string CountyCode(const std::string& item);

    // Event handlers.
    void NoMinorOption_Click();
    void CustodialOption_Click();
    void NonCustodialOption_Click();
    void SharedOption_Click();
    void NumChild_Change();
    void MinChild_Change();
    void OtherChild_Click(int index);
    void ClaimantPossessionSplit_Change();
    void OtherPossessionSplit_Change();
    void ClaimDays_KeyUp(int& keyCode, int& shift);
    void PayerDays_KeyUp(int& keyCode, int& shift);
    void PercentOfTimeValue_KeyUp(int& keyCode, int& shift);
    void PayerPerCent_KeyUp(int& keyCode, int& shift);
    void PercentOfTimeValue_Change();
    void PayerPerCent_Change();
    void EnterClaimIncome_Click();
    void EnterPayerIncome_Click();
    void OptionTaxedToPayee_Click();
    void ChildSupportButton_Click();
    void AlimonyButton_Click();
    void YearlyData_Click();
    void MonthlyData_Click();
    void LastLocation_Click();
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void ProposedTables_Click();
    void PrinterSetup_Click();
    // "Print Income PopUp": the printer dialog, then both parties' income page.
    void PrintPopUp_Click();
    // "Print Screen Image": the window captured in its white look into the
    // screen-image window, which gives it back.
    void PrintScreenImage_Click();
    // The look of a screen image: buttons hidden, the product frame shown,
    // labels, frames, options, check boxes and computed boxes white.
    void MakeScreenWhite();
    // The look on screen again, the custody layout run; the entries and the
    // caregiver choice stay as they were.  Safe to run twice.
    void MakeScreenGrey();
    void Quit_Click();
    void USerDefault_Click();
    void Colors_Click();
    void Scaling_Click();
    void NewHelp_Click();
    void ViewManual_Click();
    void WSInstructions_Click();
    void EdSkillsCommand_Click();
    // Asks first; on Yes empties the case on this window and its dialogs.
    void ClearAll_Click();
    // Empties the case on this window and its dialogs, without asking.
    void ClearCase();
    // The file menu: save the case to a case file, open one.
    void Save_Click();
    void Open_Click();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

    // The extrapolation choice, ticked alike on the worksheet page, this
    // window and the child support window.
    void PickExtrapolation(extrapolation::Choice choice);
    // "Run A Maryland Worksheet": lays the worksheet out for the case and
    // shows it.
    void RunWaWs_Click();
    // Lays the worksheet page out for the case's custody: the sheets shown,
    // their titles (`sharedRuleReference` under Worksheet B's), the family
    // and custodial captions, the schedule in use.
    void LabelWorksheetPage(const char* sharedRuleReference);

protected:
    void design() override;

private:
    void designMenus();
    void designCaseFacts();
    void designCustody();
    void designIncome();
    void designExpenses();
    void designAlimony();
    void designTabOrder();
    void wireQuoteFilter();
    void wireCommands();

    bool ValidateDayCare();

    // Custody layout.
    void EnableChildFields();
    void DisableChildFields();
    void HideSharedFrame();
    void HideSplitFrame();
    void ShowSharedFrame();
    void ShowSplitFrame();
    void EnableCaregiverOptions();
    void DisableCaregiverOptions();
    void ForceNoMinorOption();
    void EnableCustodyOptions();
    void UpdateCustodyLayout();
    void ShowSharedPart(bool shown);
    void ShowSplitPart(bool shown);

    void CountSplitGrid();
    void CheckSplitCount(q::TextBox& box, q::TextBox& other, const char* message);
    void NightsTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherNights);
    void ShareTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherShare);
    void CheckShare(q::TextBox& box, const char* message);

    // Tax residence.
    // One party's state list, yearly amount box, county row, county tax
    // code and what its lists took.
    struct TaxResidence {
        q::ComboBox& state;
        q::TextBox& amount;
        q::Label& rule;
        q::Label& label;
        q::ComboBox& county;
        std::string& code;
        ListsTaken::Texts& taken;
    };
    TaxResidence claimResidence();
    TaxResidence payerResidence();
    void StateTaxPicked(const TaxResidence& r);
    void LocalTaxPicked(const TaxResidence& r);
    // The user left the list (or a command takes what is typed in it).
    // True when the state list newly showed the yearly amount box, or when
    // the county list's text named no county and gave way while shown.
    bool StateTaxLeft(const TaxResidence& r);
    bool LocalTaxLeft(const TaxResidence& r);
    // The lists' LostFocus: what they leave for the control that took the
    // focus is noted for the next user action.
    void StateListLeft(const TaxResidence& r);
    void CountyListLeft(const TaxResidence& r);
    void NoteLeftFor(q::Control& shown);
    ListsTaken taken_;

    // The twelve child expense boxes and their labels.
    std::array<q::TextBox*, 12> childBoxes();
    std::array<q::Label*, 12> childLabels();
};


// The program-wide main window, loaded.
MainWindow& mainWindow();

// The quit confirmation shared by every quit command: asks whether to quit;
// on Yes every loaded window is asked to close and the program ends.
void ConfirmQuit();
// The print set-up dialog of `dialog`; a cancel or a failure goes
// unreported.
