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
// Amount boxes store their value in the record at every key release and at
// every edit of the user's own (a pasted amount too), never when code sets
// their text; the record is the master copy, and the totals rewrite every
// box of the first tab from it.  Whatever reads a box (a key release, the
// operations below), a text the dialog showed for its field reads as the
// amount it showed, to the cent and beyond, while the field holds it: a box
// showing whole dollars ("$ 1,235" for 1,234.56) or a twelfth of a yearly
// amount to the cent gives back the amount, not the text's rounding.
// While hidden, the dialog holds its amounts yearly; other windows call its
// public operations in the order Yearly_Click, AssignPopUpVars,
// AddIncomeVars, AssignDeductVars.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "income/entry_period.h"
#include "income/party_dialog.h"
#include "windows/shown_amount.h"
#include "platform/forms.h"
#include "state/party.h"
#include "state/party_income.h"
#include "tax/income_bases.h"

class IncomeDialog : public PartyDialog {
public:
    IncomeDialog(Party party, const char* name, const char* caption);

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
    // entry period, each with its label on the left (IncomeItemLabel(0) to
    // (13) in the same order); Self and TotalPension are written by the
    // business and pension dialogs, Total is the computed sum.
    q::Label TimeLabel{q::onTab(Tabs, 0), "TimeLabel"};
    q::TextBox Earned{q::onTab(Tabs, 0), named("Earned")};
    q::TextBox Tips{q::onTab(Tabs, 0), named("Tips")};
    q::TextBox OT{q::onTab(Tabs, 0), named("OT")};
    q::TextBox EarnedExempt{q::onTab(Tabs, 0), named("EarnedExempt")};
    q::TextBox Self{q::onTab(Tabs, 0), named("Self")};
    q::TextBox ST{q::onTab(Tabs, 0), named("ST")};
    q::TextBox LT{q::onTab(Tabs, 0), named("LT")};
    q::TextBox PT{q::onTab(Tabs, 0), named("PT")};
    q::TextBox TotalPension{q::onTab(Tabs, 0), named("TotalPension")};
    q::TextBox Gov{q::onTab(Tabs, 0), named("Gov")};
    q::TextBox OSMuni{q::onTab(Tabs, 0), named("OSMuni")};
    q::TextBox Free{q::onTab(Tabs, 0), named("Free")};
    q::TextBox PriorMaint{q::onTab(Tabs, 0), named("PriorMaint")};
    q::TextBox SS{q::onTab(Tabs, 0), named("SS")};
    q::TextBox Total{q::onTab(Tabs, 0), named("Total")};
    q::ControlArray<q::Label> IncomeItemLabel{q::onTab(Tabs, 0), "IncomeItemLabel", 0, 13};
    q::Label TotalLabel{q::onTab(Tabs, 0), "TotalLabel"};
    q::CommandButton BusinessButton{q::onTab(Tabs, 0), "BusinessButton"};
    q::CommandButton PensionButton{q::onTab(Tabs, 0), "PensionButton"};
    q::Label AlimonyReceivedNote{q::onTab(Tabs, 0), "AlimonyReceivedNote"};  // the claimant's only

    // "Adjustments To Gross Income For Fed Tax Calculation", yearly.
    q::Label AdjustmentsHeading{q::onTab(Tabs, 1), "AdjustmentsHeading"};
    q::Label IRADeductLabel{q::onTab(Tabs, 1), "IRADeductLabel"};
    q::TextBox IRADeduct{q::onTab(Tabs, 1), named("IRADeduct")};
    q::Label OtherDeductLabel{q::onTab(Tabs, 1), "OtherDeductLabel"};
    q::TextBox OtherDeduct{q::onTab(Tabs, 1), named("OtherDeduct")};
    // Shown enabled only while the party has business income.
    q::Frame SelfDeductionFrame{q::onTab(Tabs, 1), "SelfDeductionFrame"};
    q::TextBox SelfRetirementCaption{SelfDeductionFrame, "SelfRetirementCaption"};
    q::TextBox SelfRetirementDeduct{SelfDeductionFrame, named("SelfRetirementDeduct")};
    q::TextBox SelfHealthCaption{SelfDeductionFrame, "SelfHealthCaption"};
    q::TextBox SelfHealthDeduct{SelfDeductionFrame, named("SelfHealthDeduct")};
    q::TextBox AdjustmentsNote{q::onTab(Tabs, 1), "AdjustmentsNote"};  // read-only

    // "Fed Tax Credits And Deductions", yearly.  Each option group sits in
    // a frame of its own without a border.
    q::Label CreditsHeading{q::onTab(Tabs, 2), "CreditsHeading"};
    q::Label OtherCreditsLabel{q::onTab(Tabs, 2), "OtherCreditsLabel"};
    q::TextBox OtherCredits{q::onTab(Tabs, 2), named("OtherCredits")};
    q::Label OtherCreditsNote{q::onTab(Tabs, 2), "OtherCreditsNote"};
    q::Label ChildCreditsNote{q::onTab(Tabs, 2), "ChildCreditsNote"};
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
    q::Label MortgageNote{q::onTab(Tabs, 2), "MortgageNote"};
    q::Label StateTaxLimitNote{q::onTab(Tabs, 2), "StateTaxLimitNote"};
    q::Label DocumentationNote{q::onTab(Tabs, 2), "DocumentationNote"};
    // Retired inputs, never shown and read by no computation.
    q::CheckBox NotFullTime{q::onTab(Tabs, 2), party_ == Party::Claim ? "ClaimantNotFullTime" : "OtherNotFullTime"};
    q::TextBox ItemizedNoLimit{q::onTab(Tabs, 2), named("ItemizedNoLimit")};
    q::CheckBox RealSDCheck{q::onTab(Tabs, 2), named("RealSDCheck")};

    // "Other Deductions Applied To Support Worksheet"; the three amounts of
    // support paid are held in the entry period.
    q::Label TimeLabel2{q::onTab(Tabs, 3), "TimeLabel2"};
    q::Label PriorMaintPaidLabel{q::onTab(Tabs, 3), "PriorMaintPaidLabel"};
    q::TextBox PriorMaintPaid{q::onTab(Tabs, 3), named("PriorMaintPaid")};
    q::Label PriorMaintPaid2Label{q::onTab(Tabs, 3), "PriorMaintPaid2Label"};
    q::TextBox PriorMaintPaid2{q::onTab(Tabs, 3), named("PriorMaintPaid2")};
    q::Label PriorChildSupportLabel{q::onTab(Tabs, 3), "PriorChildSupportLabel"};
    q::TextBox PriorChildSupport{q::onTab(Tabs, 3), named("PriorChildSupport")};
    q::Frame MultifamilyFrame{q::onTab(Tabs, 3), "MultifamilyFrame"};
    q::Label MultifamilyHeading{MultifamilyFrame, "MultifamilyHeading"};
    q::Label NumAddChildLabel{MultifamilyFrame, "NumAddChildLabel"};
    q::TextBox NumAddChild{MultifamilyFrame, named("NumAddChild")};
    q::Label NightsAddChildLabel{MultifamilyFrame, "NightsAddChildLabel"};
    q::TextBox NightsAddChild{MultifamilyFrame, named("NightsAddChild")};
    q::Label AlimonyPaidNote{q::onTab(Tabs, 3), "AlimonyPaidNote"};
    q::Label PriorSupportNote{q::onTab(Tabs, 3), "PriorSupportNote"};

    // Public operations.
    // Every amount box into the party's record where its text is a number;
    // the earned income credit children while the credit is wanted.
    void AssignPopUpVars();
    // The income item boxes shown again from the record (an empty box, "$"
    // or letters are emptied and the amount cleared), each to the cent as
    // typed (state/exact_amounts.h), the total (the sum of the items as
    // their boxes show them), the yearly gross (the sum of the items as
    // they show yearly, whatever the period they are held in) and the main
    // window's monthly gross box (a twelfth of it).  A box whose text may
    // hold a digit but is no amount is refused (income/amount_box.h): it
    // keeps its amount, and the result is false.
    bool AddIncomeVars();
    // The party's income bases and deductions from the deduction boxes and
    // choices (see tax/income_bases.h); rewrites the boxes and sets the
    // main window's "Business Income" box of the party.  False when a box
    // was refused, as AddIncomeVars refuses one.
    bool AssignDeductVars();
    // The entry periods: each converts the dialog's amounts from the
    // period they are held in, also when a box is refused on the way (it
    // shows its field's amount again, which converts with the rest), so
    // that the caller finds them in the period it asked for; false when
    // one was (its message shown).  The menu's items stop at a refusal
    // instead (AtRefusal::Stop).
    bool Yearly_Click();
    bool Monthly_Click();
    bool SemiWeekly_Click();
    bool Weekly_Click();
    bool Hourly_Click();
    // Enables the controls of the visible tab of `tabs`, disables those of
    // the other tabs and gives the focus to the first control of the
    // visible tab; controls inside frames are left alone.
    void ChangeTab(q::TabControl& tabs);

    // The amount an income item or a box the record takes reads as (its
    // BoxReading).
    std::optional<double> takenAmount(const q::TextBox& box) override;
    std::string amountName(const q::TextBox& box) override { return nameOf(box); }

    // The key release of the boxes that other windows write: stores the
    // box's value when its text is a number; with key code 0 nothing else
    // happens (no focus move, no totals).
    void Earned_KeyUp(int& keyCode, int& shift);
    void EarnedExempt_KeyUp(int& keyCode, int& shift);
    void Tips_KeyUp(int& keyCode, int& shift);
    void OT_KeyUp(int& keyCode, int& shift);
    void PriorMaintPaid_KeyUp(int& keyCode, int& shift);
    void PriorMaintPaid2_KeyUp(int& keyCode, int& shift);
    void PriorChildSupport_KeyUp(int& keyCode, int& shift);
    void NumAddChild_KeyUp(int& keyCode, int& shift);
    void NightsAddChild_KeyUp(int& keyCode, int& shift);

    // Handlers.
    void Tabs_Click();
    void Impute_Click();
    void ExitOut_Click();
    void BusinessButton_Click();
    void PensionButton_Click();
    void EICCheck_Click();
    void ItemizedDeduction_Click();
    void StandardDeduction_Click();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

    // The period items in the order of the menu.
    using Period = entry_period::Period;

protected:
    void design() override;

private:
    // The amounts converted to `to`, unless a box refused on the way stops
    // the conversion (entry_period::AtRefusal); false when one was.
    using AtRefusal = entry_period::AtRefusal;
    bool periodOperation(Period to, AtRefusal atRefusal = AtRefusal::Convert);
    // AddIncomeVars, then AssignDeductVars: what reads every box.  False
    // when a box was refused, which stops the caller.
    bool readBoxes();
    // Each refused box reported (amount_box::ReportNoAmount); true when
    // there was none.
    bool reportRefused(const std::vector<q::TextBox*>& refused);
    // The box's name in its messages.
    std::string nameOf(const q::TextBox& box);
    // The caption of the total of the income items, also its name.
    static constexpr const char* kTotalName = "Total Income From All Sources";
    void ConvertTimePeriod(double factor);
    // The period the dialog's amounts are held in: the one item ticked.
    Period heldPeriod();
    // How the income items and the other boxes the record takes (in the
    // order AssignPopUpVars stores them) read: a text the dialog showed
    // for its field as the amount it showed, any other for its own.
    std::array<income_bases::BoxReading, 14> itemReadings_;
    std::array<income_bases::BoxReading, 13> otherReadings_;
    income_bases::BoxReading& readingOf(const q::TextBox& box);
    // `text` shows `amount` in the box, and the box's reading takes note.
    void showAmount(ShownAmount<double>& text, q::TextBox& box, double amount, const char* pattern);
    // The texts last shown from the record: the income items, the total,
    // the support paid as a conversion shows it, the boxes of the deduction
    // step, and the main window's gross income box.
    std::array<ShownAmount<double>, 14> itemTexts_;
    ShownAmount<double> totalText_;
    std::array<ShownAmount<double>, 3> supportPaidTexts_;
    std::array<ShownAmount<double>, 12> deductionTexts_;
    ShownAmount<double> grossText_;
    q::MenuItem& periodItem(Period p);
    // The main window's "Itemizes" box of the party.
    q::CheckBox& itemizesCheck();

    // A box that stores as the user types: its field, where Enter leads and
    // whether Enter runs the totals first (the gross income boxes below
    // the employee's own earnings).
    struct AmountBox {
        q::TextBox* box;
        float PartyIncome::*field;
        q::TextBox* next;  // nullptr: Enter does nothing
        bool totalsFirst;
        const char* name;  // in the message of an amount too large
    };
    // The boxes the record takes only when the dialog's values are
    // assigned: while the user types, an amount too large is refused.
    struct AssignedBox {
        q::TextBox* box;
        float PartyIncome::*field;
        const char* name;
    };
    std::vector<AmountBox> amountBoxes();
    const AmountBox& amountBox(const q::TextBox& box);
    void amountKeyUp(const AmountBox& b, int keyCode);
    void wireBoxes();
    std::vector<AmountBox> amountBoxes_;
    std::vector<AssignedBox> assignedBoxes();
    // The box's amount, when its text is a number, into the record field;
    // an amount too large is refused (amount_box::TakeTyped).
    void storeBox(const AmountBox& b);
    void layOutGrossIncome();
    void layOutAdjustments();
    void layOutCredits();
    void layOutSupportDeductions();
    void setTabOrder();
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
    q::CheckBox& ClaimantNotFullTime = NotFullTime;
    q::CheckBox& ClaimRealSDCheck = RealSDCheck;

    // The key releases other windows call, under the box names.
    void ClaimEarned_KeyUp(int& keyCode, int& shift) { Earned_KeyUp(keyCode, shift); }
    void ClaimEarnedExempt_KeyUp(int& keyCode, int& shift) { EarnedExempt_KeyUp(keyCode, shift); }
    void ClaimTips_KeyUp(int& keyCode, int& shift) { Tips_KeyUp(keyCode, shift); }
    void ClaimOT_KeyUp(int& keyCode, int& shift) { OT_KeyUp(keyCode, shift); }
    void ClaimPriorMaintPaid_KeyUp(int& keyCode, int& shift) { PriorMaintPaid_KeyUp(keyCode, shift); }
    void ClaimPriorMaintPaid2_KeyUp(int& keyCode, int& shift) { PriorMaintPaid2_KeyUp(keyCode, shift); }
    void ClaimPriorChildSupport_KeyUp(int& keyCode, int& shift) { PriorChildSupport_KeyUp(keyCode, shift); }
    void ClaimNumAddChild_KeyUp(int& keyCode, int& shift) { NumAddChild_KeyUp(keyCode, shift); }
    void ClaimNightsAddChild_KeyUp(int& keyCode, int& shift) { NightsAddChild_KeyUp(keyCode, shift); }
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
    q::CheckBox& OtherNotFullTime = NotFullTime;
    q::CheckBox& PayerRealSDCheck = RealSDCheck;

    // The key releases other windows call, under the box names.
    void PayerEarned_KeyUp(int& keyCode, int& shift) { Earned_KeyUp(keyCode, shift); }
    void PayerEarnedExempt_KeyUp(int& keyCode, int& shift) { EarnedExempt_KeyUp(keyCode, shift); }
    void PayerTips_KeyUp(int& keyCode, int& shift) { Tips_KeyUp(keyCode, shift); }
    void PayerOT_KeyUp(int& keyCode, int& shift) { OT_KeyUp(keyCode, shift); }
    void PayerPriorMaintPaid_KeyUp(int& keyCode, int& shift) { PriorMaintPaid_KeyUp(keyCode, shift); }
    void PayerPriorMaintPaid2_KeyUp(int& keyCode, int& shift) { PriorMaintPaid2_KeyUp(keyCode, shift); }
    void PayerPriorChildSupport_KeyUp(int& keyCode, int& shift) { PriorChildSupport_KeyUp(keyCode, shift); }
    void PayerNumAddChild_KeyUp(int& keyCode, int& shift) { NumAddChild_KeyUp(keyCode, shift); }
    void PayerNightsAddChild_KeyUp(int& keyCode, int& shift) { NightsAddChild_KeyUp(keyCode, shift); }
};

// The program-wide dialogs, loaded.
ClaimIncomeDialog& claimIncomeDialog();
PayerIncomeDialog& payerIncomeDialog();

// A party's income dialog: ClaimIncomeDialog for the claimant, PayerIncomeDialog for the other party.
IncomeDialog& incomeDialogOf(Party party);
