#pragma once
// The two parties' income dialogs, `ClaimIncomeDialog` (the claimant's, "Claimant's
// Income") and `PayerIncomeDialog` (the other party's, "Other Party's Income"): modal
// windows on the four-tab control Tabs, hidden rather than unloaded, so
// their boxes keep their texts for the whole run.
//
// The twins are one class, IncomeDialog, bound to its party: its controls
// carry the party's prefix in their names ("ClaimEarned" on ClaimIncomeDialog,
// "PayerEarned" on PayerIncomeDialog; the age box is "ClaimantAge65" / "OtherAge65")
// and its operations work on the party's PartyIncome.  Each twin also
// offers its controls under their full names (`claimIncomeDialog().ClaimEICCheck`,
// `payerIncomeDialog().PayerEICCheck`).
//
// Built so far: the boxes, options and check boxes the income records and
// the tax engine read, the entry periods, the assignment of the boxes to
// the record (AssignPopUpVars, the boxes' key release), the totals
// (AddIncomeVars), the income bases (AssignDeductVars), activation and
// closing.  The labels and notes, the Enter cycle, the imputation, business
// and pension buttons and the tab handling come with the rest of the
// dialog.

#include <string>
#include <vector>

#include "platform/forms.h"
#include "state/party.h"
#include "state/party_income.h"

class IncomeDialog : public q::Window {
public:
    IncomeDialog(Party party, const char* name, const char* caption);

    Party party() const { return party_; }

private:
    // Declared first: the controls below take their names from it.
    Party party_;
    const char* caption_;
    std::string prefix_;
    std::string named(const char* base) const { return prefix_ + base; }

public:
    // Menu bar.  Exactly one period item is ticked: the period in which the
    // dialog's amounts are held.
    q::MenuItem Time{this, "Time"};
    q::MenuItem Yearly{Time, "Yearly"};
    q::MenuItem Monthly{Time, "Monthly"};
    q::MenuItem SemiWeekly{Time, "SemiWeekly"};
    q::MenuItem Weekly{Time, "Weekly"};
    q::MenuItem Hourly{Time, "Hourly"};
    q::MenuItem Impute{this, "Impute"};
    q::MenuItem ExitOut{this, "ExitOut"};

    q::TabControl Tabs{this, "Tabs"};

    // "Gross Income": the fourteen income items, top to bottom, in the
    // entry period; Self and TotalPension are written by the business and
    // pension dialogs, Total is the computed sum.
    q::TextBox Earned{q::onTab(Tabs, 0), named("Earned")};
    q::TextBox Tips{q::onTab(Tabs, 0), named("Tips")};
    q::TextBox OT{q::onTab(Tabs, 0), named("OT")};
    q::TextBox EarnedExempt{q::onTab(Tabs, 0), named("EarnedExempt")};
    q::TextBox Self{q::onTab(Tabs, 0), named("Self")};
    q::TextBox ST{q::onTab(Tabs, 0), named("ST")};
    q::TextBox LT{q::onTab(Tabs, 0), named("LT")};
    q::TextBox PT{q::onTab(Tabs, 0), named("PT")};
    q::TextBox TotalPension{q::onTab(Tabs, 0), named("TotalPension")};
    // "Enter Business and REIT Income", "Enter Pension and Retirement Benefits".
    q::CommandButton BusinessButton{q::onTab(Tabs, 0), "BusinessButton"};
    q::CommandButton PensionButton{q::onTab(Tabs, 0), "PensionButton"};
    q::TextBox Gov{q::onTab(Tabs, 0), named("Gov")};
    q::TextBox OSMuni{q::onTab(Tabs, 0), named("OSMuni")};
    q::TextBox Free{q::onTab(Tabs, 0), named("Free")};
    q::TextBox PriorMaint{q::onTab(Tabs, 0), named("PriorMaint")};
    q::TextBox SS{q::onTab(Tabs, 0), named("SS")};
    q::TextBox Total{q::onTab(Tabs, 0), named("Total")};
    q::Label TimeLabel{q::onTab(Tabs, 0), "TimeLabel"};

    // "Adjustments To Gross Income For Fed Tax Calculation", yearly.
    q::TextBox IRADeduct{q::onTab(Tabs, 1), named("IRADeduct")};
    q::Label OtherDeductLabel{q::onTab(Tabs, 1), "OtherDeductLabel"};
    q::TextBox OtherDeduct{q::onTab(Tabs, 1), named("OtherDeduct")};
    q::Frame SelfDeductionFrame{q::onTab(Tabs, 1), "SelfDeductionFrame"};
    q::TextBox SelfRetirementCaption{SelfDeductionFrame, "SelfRetirementCaption"};
    q::TextBox SelfRetirementDeduct{SelfDeductionFrame, named("SelfRetirementDeduct")};
    q::TextBox SelfHealthCaption{SelfDeductionFrame, "SelfHealthCaption"};
    q::TextBox SelfHealthDeduct{SelfDeductionFrame, named("SelfHealthDeduct")};

    // "Fed Tax Credits And Deductions", yearly.  Each option group sits in
    // a frame of its own without a border.
    q::Label OtherCreditsLabel{q::onTab(Tabs, 2), "OtherCreditsLabel"};
    q::TextBox OtherCredits{q::onTab(Tabs, 2), named("OtherCredits")};
    q::CheckBox EICCheck{q::onTab(Tabs, 2), named("EICCheck")};
    q::Frame EICFrame{q::onTab(Tabs, 2), "EICFrame"};
    q::OptionButton EICNone{EICFrame, named("EICNone")};
    q::OptionButton EICOne{EICFrame, named("EICOne")};
    q::OptionButton EICTwo{EICFrame, named("EICTwo")};
    q::OptionButton EICThree{EICFrame, named("EICThree")};
    q::CheckBox Age65{q::onTab(Tabs, 2), party_ == Party::Claim ? "ClaimantAge65" : "OtherAge65"};
    q::Frame DeductionFrame{q::onTab(Tabs, 2), "DeductionFrame"};
    q::OptionButton StandardDeduction{DeductionFrame, named("StandardDeduction")};
    q::OptionButton ItemizedDeduction{DeductionFrame, named("ItemizedDeduction")};
    q::Label ItemizedAmountLabel{q::onTab(Tabs, 2), "ItemizedAmountLabel"};
    q::TextBox ItemizedAmount{q::onTab(Tabs, 2), named("ItemizedAmount")};
    q::Label StateItemizedLabel{q::onTab(Tabs, 2), "StateItemizedLabel"};
    q::TextBox StateItemizedAmount{q::onTab(Tabs, 2), named("StateItemizedAmount")};
    q::TextBox ItemizedNoLimit{q::onTab(Tabs, 2), named("ItemizedNoLimit")};

    // "Other Deductions Applied To Support Worksheet"; the three amounts of
    // support paid are held in the entry period.
    q::TextBox PriorMaintPaid{q::onTab(Tabs, 3), named("PriorMaintPaid")};
    q::TextBox PriorMaintPaid2{q::onTab(Tabs, 3), named("PriorMaintPaid2")};
    q::TextBox PriorChildSupport{q::onTab(Tabs, 3), named("PriorChildSupport")};
    q::Frame MultifamilyFrame{q::onTab(Tabs, 3), "MultifamilyFrame"};
    q::Label NumAddChildLabel{MultifamilyFrame, "NumAddChildLabel"};
    q::TextBox NumAddChild{MultifamilyFrame, named("NumAddChild")};
    q::Label NightsAddChildLabel{MultifamilyFrame, "NightsAddChildLabel"};
    q::TextBox NightsAddChild{MultifamilyFrame, named("NightsAddChild")};
    q::Label TimeLabel2{q::onTab(Tabs, 3), "TimeLabel2"};

    // Public operations.
    // Every amount box into the party's record where its text is a number;
    // the earned income credit children while the credit is wanted.
    void AssignPopUpVars();
    // The income item boxes shown again from the record (a box that is not
    // a number is emptied and its amount cleared), the total, the yearly
    // gross and the main window's monthly gross box.
    void AddIncomeVars();
    // The party's income bases and deductions from the deduction boxes and
    // choices (see core/income_bases.h); rewrites the boxes and sets the
    // main window's "Business Income" box of the party.
    void AssignDeductVars();
    // The entry periods: each converts the dialog's amounts from the
    // period they are held in.
    void Yearly_Click();
    void Monthly_Click();
    void SemiWeekly_Click();
    void Weekly_Click();
    void Hourly_Click();

    void EICCheck_Click();
    void BusinessButton_Click();
    void PensionButton_Click();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    // The period items in the order of the menu.
    enum class Period { Yearly, Monthly, SemiWeekly, Weekly, Hourly };

protected:
    void design() override;

private:
    void periodOperation(Period to);
    void ConvertTimePeriod(float factor);
    // A box and the record field its amount goes to.
    struct BoxField {
        q::TextBox* box;
        float PartyIncome::*field;
    };
    void storeBox(const BoxField& b);
    // The fourteen income items of the first tab.
    std::vector<BoxField> incomeItems();
    q::MenuItem& periodItem(Period p);
};

class ClaimIncomeDialog : public IncomeDialog {
public:
    ClaimIncomeDialog();

    q::TextBox& ClaimEarned = Earned;
    q::TextBox& ClaimTips = Tips;
    q::TextBox& ClaimOT = OT;
    q::TextBox& ClaimEarnedExempt = EarnedExempt;
    q::TextBox& ClaimSelf = Self;
    q::TextBox& ClaimST = ST;
    q::TextBox& ClaimLT = LT;
    q::TextBox& ClaimPT = PT;
    q::TextBox& ClaimTotalPension = TotalPension;
    q::TextBox& ClaimGov = Gov;
    q::TextBox& ClaimOSMuni = OSMuni;
    q::TextBox& ClaimFree = Free;
    q::TextBox& ClaimPriorMaint = PriorMaint;
    q::TextBox& ClaimSS = SS;
    q::TextBox& ClaimTotal = Total;
    q::TextBox& ClaimIRADeduct = IRADeduct;
    q::TextBox& ClaimOtherDeduct = OtherDeduct;
    q::TextBox& ClaimSelfRetirementDeduct = SelfRetirementDeduct;
    q::TextBox& ClaimSelfHealthDeduct = SelfHealthDeduct;
    q::TextBox& ClaimOtherCredits = OtherCredits;
    q::CheckBox& ClaimEICCheck = EICCheck;
    q::OptionButton& ClaimEICNone = EICNone;
    q::OptionButton& ClaimEICOne = EICOne;
    q::OptionButton& ClaimEICTwo = EICTwo;
    q::OptionButton& ClaimEICThree = EICThree;
    q::CheckBox& ClaimantAge65 = Age65;
    q::OptionButton& ClaimStandardDeduction = StandardDeduction;
    q::OptionButton& ClaimItemizedDeduction = ItemizedDeduction;
    q::TextBox& ClaimItemizedAmount = ItemizedAmount;
    q::TextBox& ClaimStateItemizedAmount = StateItemizedAmount;
    q::TextBox& ClaimItemizedNoLimit = ItemizedNoLimit;
    q::TextBox& ClaimPriorMaintPaid = PriorMaintPaid;
    q::TextBox& ClaimPriorMaintPaid2 = PriorMaintPaid2;
    q::TextBox& ClaimPriorChildSupport = PriorChildSupport;
    q::TextBox& ClaimNumAddChild = NumAddChild;
    q::TextBox& ClaimNightsAddChild = NightsAddChild;
};

class PayerIncomeDialog : public IncomeDialog {
public:
    PayerIncomeDialog();

    q::TextBox& PayerEarned = Earned;
    q::TextBox& PayerTips = Tips;
    q::TextBox& PayerOT = OT;
    q::TextBox& PayerEarnedExempt = EarnedExempt;
    q::TextBox& PayerSelf = Self;
    q::TextBox& PayerST = ST;
    q::TextBox& PayerLT = LT;
    q::TextBox& PayerPT = PT;
    q::TextBox& PayerTotalPension = TotalPension;
    q::TextBox& PayerGov = Gov;
    q::TextBox& PayerOSMuni = OSMuni;
    q::TextBox& PayerFree = Free;
    q::TextBox& PayerPriorMaint = PriorMaint;
    q::TextBox& PayerSS = SS;
    q::TextBox& PayerTotal = Total;
    q::TextBox& PayerIRADeduct = IRADeduct;
    q::TextBox& PayerOtherDeduct = OtherDeduct;
    q::TextBox& PayerSelfRetirementDeduct = SelfRetirementDeduct;
    q::TextBox& PayerSelfHealthDeduct = SelfHealthDeduct;
    q::TextBox& PayerOtherCredits = OtherCredits;
    q::CheckBox& PayerEICCheck = EICCheck;
    q::OptionButton& PayerEICNone = EICNone;
    q::OptionButton& PayerEICOne = EICOne;
    q::OptionButton& PayerEICTwo = EICTwo;
    q::OptionButton& PayerEICThree = EICThree;
    q::CheckBox& OtherAge65 = Age65;
    q::OptionButton& PayerStandardDeduction = StandardDeduction;
    q::OptionButton& PayerItemizedDeduction = ItemizedDeduction;
    q::TextBox& PayerItemizedAmount = ItemizedAmount;
    q::TextBox& PayerStateItemizedAmount = StateItemizedAmount;
    q::TextBox& PayerItemizedNoLimit = ItemizedNoLimit;
    q::TextBox& PayerPriorMaintPaid = PriorMaintPaid;
    q::TextBox& PayerPriorMaintPaid2 = PriorMaintPaid2;
    q::TextBox& PayerPriorChildSupport = PriorChildSupport;
    q::TextBox& PayerNumAddChild = NumAddChild;
    q::TextBox& PayerNightsAddChild = NightsAddChild;
};

// The program-wide dialogs, loaded.
ClaimIncomeDialog& claimIncomeDialog();
PayerIncomeDialog& payerIncomeDialog();

// A party's income dialog: ClaimIncomeDialog for the claimant, PayerIncomeDialog for the other party.
IncomeDialog& incomeDialogOf(Party party);
