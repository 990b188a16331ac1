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
// The class is Form1 and the program-wide instance is reached through the
// accessor Form1(), as the rest of the program names it (`Form1().NumChild`);
// where the class itself is needed, write `Form1Window`.

#include <array>
#include <string>

#include "case_entry/extrapolation_menu.h"
#include "platform/forms.h"

class Form1 : public q::Window {
public:
    Form1();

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
    q::Frame Frame4{this, "Frame4"};
    q::Label Label1{Frame4, "Label1"};
    q::TextBox ClaimantName{Frame4, "ClaimantName"};
    q::Label Label2{Frame4, "Label2"};
    q::Frame ParentFrame{Frame4, "ParentFrame"};
    q::OptionButton OptionMother{ParentFrame, "OptionMother"};
    q::OptionButton OptionFather{ParentFrame, "OptionFather"};
    q::Label NumChildLabel{Frame4, "NumChildLabel"};
    q::TextBox NumChild{Frame4, "NumChild"};
    q::Label MinChildLabel{Frame4, "MinChildLabel"};
    q::TextBox MinChild{Frame4, "MinChild"};
    q::Label Label3{Frame4, "Label3"};
    q::TextBox ClaimAge{Frame4, "ClaimAge"};
    q::Label Label4{Frame4, "Label4"};
    q::TextBox YrsMarriage{Frame4, "YrsMarriage"};
    q::Label Label5{Frame4, "Label5"};
    q::TextBox EdSkillScore{Frame4, "EdSkillScore"};
    q::CommandButton RunWaWs{Frame4, "RunWaWs"};
    q::CommandButton ClearAll{Frame4, "ClearAll"};
    q::CommandButton EdSkillsCommand{Frame4, "EdSkillsCommand"};

    // Custody status, with the shared and split parts on its right.
    q::Frame Frame1{this, "Frame1"};
    q::OptionButton NoMinorOption{Frame1, "NoMinorOption"};
    q::OptionButton CustodialOption{Frame1, "CustodialOption"};
    q::OptionButton NonCustodialOption{Frame1, "NonCustodialOption"};
    q::OptionButton SharedOption{Frame1, "SharedOption"};
    q::OptionButton SplitOption{Frame1, "SplitOption"};
    q::Frame ShareSplitFrame{Frame1, "ShareSplitFrame"};
    q::Label Label18{ShareSplitFrame, "Label18"};
    q::Label Label19{ShareSplitFrame, "Label19"};
    q::Label PercentOfTime{ShareSplitFrame, "PercentOfTime"};
    q::TextBox ClaimDays{ShareSplitFrame, "ClaimDays"};
    q::TextBox PercentOfTimeValue{ShareSplitFrame, "PercentOfTimeValue"};
    q::Label Label17{ShareSplitFrame, "Label17"};
    q::TextBox PayerDays{ShareSplitFrame, "PayerDays"};
    q::TextBox PayerPerCent{ShareSplitFrame, "PayerPerCent"};
    q::CommandButton SharedCalc{ShareSplitFrame, "SharedCalc"};
    q::Frame Frame10{Frame1, "Frame10"};
    q::ControlArray<q::Frame> ChildFrame{Frame10, "ChildFrame", 0, 5};
    // Row i of the grid holds ChildLabel(i), ClaimChild(i) and OtherChild(i).
    q::ControlArray<q::Label> ChildLabel{"ChildLabel", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::ControlArray<q::OptionButton> ClaimChild{"ClaimChild", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::ControlArray<q::OptionButton> OtherChild{"OtherChild", {{0, ChildFrame[0]}, {1, ChildFrame[1]}, {2, ChildFrame[2]}, {3, ChildFrame[3]}, {4, ChildFrame[4]}, {5, ChildFrame[5]}}};
    q::TextBox ClaimantPossessionSplit{Frame10, "ClaimantPossessionSplit"};
    q::TextBox OtherPossessionSplit{Frame10, "OtherPossessionSplit"};

    // Day care.
    q::Frame FrameDay{this, "FrameDay"};
    q::Label ClaimDayCareLabel{FrameDay, "ClaimDayCareLabel"};
    q::TextBox ClaimDayCare{FrameDay, "ClaimDayCare"};
    q::Label ClaimNumCareLabel{FrameDay, "ClaimNumCareLabel"};
    q::TextBox ClaimNumCare{FrameDay, "ClaimNumCare"};
    q::Label OtherDayCareLabel{FrameDay, "OtherDayCareLabel"};
    q::TextBox OtherDayCare{FrameDay, "OtherDayCare"};
    q::Label PayerNumCareLabel{FrameDay, "PayerNumCareLabel"};
    q::TextBox OtherNumCare{FrameDay, "OtherNumCare"};

    // Claimant's income and tax.
    q::Frame Frame3{this, "Frame3"};
    q::Label Label7{Frame3, "Label7"};
    q::TextBox ClaimGrossInc{Frame3, "ClaimGrossInc"};
    q::CommandButton EnterClaimIncome{Frame3, "EnterClaimIncome"};
    q::Frame Frame5{Frame3, "Frame5"};
    q::OptionButton ClaimSingle{Frame5, "ClaimSingle"};
    q::OptionButton ClaimHeadHouse{Frame5, "ClaimHeadHouse"};
    q::OptionButton ClaimMarried{Frame5, "ClaimMarried"};
    q::CheckBox ClaimItemizedCheck{Frame5, "ClaimItemizedCheck"};
    q::CheckBox ClaimSelfCheck{Frame5, "ClaimSelfCheck"};
    q::Label Label9{Frame3, "Label9"};
    q::TextBox ClaimDependents{Frame3, "ClaimDependents"};
    q::Label Label11{Frame3, "Label11"};
    q::TextBox ClaimDepend17{Frame3, "ClaimDepend17"};
    q::Label Label15{Frame3, "Label15"};
    q::TextBox ClaimDepend6{Frame3, "ClaimDepend6"};
    q::Label Label13{Frame3, "Label13"};
    q::Label Label23{Frame3, "Label23"};
    q::ComboBox ClaimStateTaxCombo{Frame3, "ClaimStateTaxCombo"};
    q::TextBox ClaimStateTax{Frame3, "ClaimStateTax"};
    q::Label Label25{Frame3, "Label25"};
    q::Label Label21{Frame3, "Label21"};
    q::ComboBox ClaimLocalTaxCombo{Frame3, "ClaimLocalTaxCombo"};

    // Other party's income and tax.
    q::Frame Frame2{this, "Frame2"};
    q::Label Label8{Frame2, "Label8"};
    q::TextBox PayGrossInc{Frame2, "PayGrossInc"};
    q::CommandButton EnterPayerIncome{Frame2, "EnterPayerIncome"};
    q::Frame Frame6{Frame2, "Frame6"};
    q::OptionButton PayerSingle{Frame6, "PayerSingle"};
    q::OptionButton PayerHeadHouse{Frame6, "PayerHeadHouse"};
    q::OptionButton PayerMarried{Frame6, "PayerMarried"};
    q::CheckBox PayerItemizedCheck{Frame6, "PayerItemizedCheck"};
    q::CheckBox PayerSelfCheck{Frame6, "PayerSelfCheck"};
    q::Label Label10{Frame2, "Label10"};
    q::TextBox PayerDependents{Frame2, "PayerDependents"};
    q::Label Label12{Frame2, "Label12"};
    q::TextBox PayerDepend17{Frame2, "PayerDepend17"};
    q::Label Label20{Frame2, "Label20"};
    q::TextBox PayerDepend6{Frame2, "PayerDepend6"};
    q::Label Label14{Frame2, "Label14"};
    q::Label Label24{Frame2, "Label24"};
    q::ComboBox PayerStateTaxCombo{Frame2, "PayerStateTaxCombo"};
    q::TextBox PayerStateTax{Frame2, "PayerStateTax"};
    q::Label Label22{Frame2, "Label22"};
    q::Label Label26{Frame2, "Label26"};
    q::ComboBox PayerLocalTaxCombo{Frame2, "PayerLocalTaxCombo"};

    // Health expenses.
    q::Frame Frame8{this, "Frame8"};
    q::Label ClaimHealthCareLabel{Frame8, "ClaimHealthCareLabel"};
    q::TextBox ClaimHealthCare{Frame8, "ClaimHealthCare"};
    q::Label OtherHealthCareLabel{Frame8, "OtherHealthCareLabel"};
    q::TextBox OtherHealthCare{Frame8, "OtherHealthCare"};
    q::Label ClaimExtraordLabel{Frame8, "ClaimExtraordLabel"};
    q::TextBox ClaimExtraord{Frame8, "ClaimExtraord"};
    q::Label OtherExtraordLabel{Frame8, "OtherExtraordLabel"};
    q::TextBox OtherExtraord{Frame8, "OtherExtraord"};
    q::Label ClaimMedLabel{Frame8, "ClaimMedLabel"};
    q::TextBox ClaimMed{Frame8, "ClaimMed"};
    q::Label OtherMedLabel{Frame8, "OtherMedLabel"};
    q::TextBox OtherMed{Frame8, "OtherMed"};

    // Additional expenses.
    q::Frame Frame9{this, "Frame9"};
    q::Label ClaimSpecialLabel{Frame9, "ClaimSpecialLabel"};
    q::TextBox ClaimSpecial{Frame9, "ClaimSpecial"};
    q::Label OtherSpecialLabel{Frame9, "OtherSpecialLabel"};
    q::TextBox OtherSpecial{Frame9, "OtherSpecial"};

    // Alimony and calculation; the frame's caption names the schedule.
    q::Frame Frame7{this, "Frame7"};
    q::Label Label6{Frame7, "Label6"};
    q::TextBox CurrentMaintTransfer{Frame7, "CurrentMaintTransfer"};
    q::OptionButton OptionTaxedToPayer{Frame7, "OptionTaxedToPayer"};
    q::OptionButton OptionTaxedToPayee{Frame7, "OptionTaxedToPayee"};
    // Written and read by code only; the box and its note (30 twips high)
    // lie behind the button whose area they share.
    q::TextBox ChildSupport{Frame7, "ChildSupport"};
    q::Label CSLabel{Frame7, "CSLabel"};
    q::CommandButton ChildSupportButton{Frame7, "ChildSupportButton"};
    q::CommandButton AlimonyButton{Frame7, "AlimonyButton"};

    // Caregiver characterization.
    q::Frame CharacterizationFrame{this, "CharacterizationFrame"};
    q::OptionButton CharOption1{CharacterizationFrame, "CharOption1"};
    q::OptionButton CharOption2{CharacterizationFrame, "CharOption2"};
    q::OptionButton CharOption3{CharacterizationFrame, "CharOption3"};

    // Shown only while a screen image of the window is taken.
    q::Frame TradeMark{this, "TradeMark"};
    q::Label ProductLabel{TradeMark, "ProductLabel"};
    q::Label MakerLabel{TradeMark, "MakerLabel"};

    q::CommonDialog CommonDialog1{this, "CommonDialog1"};

    // Public operations.
    void ClaimChild_Click(int index);
    void SplitOption_Click();
    void SharedCalc_Click();
    void ClaimLocalTaxCombo_Click();
    void PayerLocalTaxCombo_Click();
    void ClaimStateTaxCombo_Click();
    void PayerStateTaxCombo_Click();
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
    void YearlyData_Click();
    void MonthlyData_Click();
    void LastLocation_Click();
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void ProposedTables_Click();
    void PrinterSetup_Click();
    void Quit_Click();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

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
    void PickExtrapolation(Extrapolation::Choice choice);

    void CountSplitGrid();
    void CheckSplitCount(q::TextBox& box, q::TextBox& other, const char* message);
    void NightsTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherNights);
    void ShareTyped(const q::TextBox& box, float& typed, float& other, q::TextBox& otherShare);
    void CheckShare(q::TextBox& box, const char* message);
    void StateTaxPicked(q::ComboBox& state, q::TextBox& amount, q::Label& rule, q::Label& label,
                        q::ComboBox& county);

    // The twelve child expense boxes and their labels.
    std::array<q::TextBox*, 12> childBoxes();
    std::array<q::Label*, 12> childLabels();
};

using Form1Window = Form1;

// The program-wide main window, loaded.
Form1Window& Form1();

// The quit confirmation shared by every quit command: asks whether to quit;
// on Yes every loaded window is asked to close and the program ends.
void ConfirmQuit();
