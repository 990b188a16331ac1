#pragma once
// The two parties' pension dialogs, `ClaimPensionDialog` ("Claimant's
// Pensions") and `PayerPensionDialog` ("Other Party's Pensions"): one class
// bound to its party's PartyPension, PartyIncome and income dialog, modal
// over the income dialog, hidden rather than unloaded.
//
// The five kinds of pension are kept apart because Maryland exempts them
// differently (pension_exclusion.h); the age group, which only the
// exclusion reads, lives in the three PensionAge options.  While the
// dialog is open the amounts are in its entry period (activation picks
// monthly or yearly from the main window's "Enter Income As Monthly");
// closing makes them yearly, computes the exclusion and writes the yearly
// total into the income dialog's pensions box.

#include <optional>
#include <vector>

#include "income/amount_box.h"
#include "income/entry_period.h"
#include "income/party_dialog.h"
#include "income/pension_exclusion.h"
#include "platform/forms.h"
#include "state/party.h"
#include "state/party_pension.h"

class PensionDialog : public PartyDialog {
public:
    PensionDialog(Party party, const char* name, const char* caption);

    // Menu bar.  Exactly one period item is ticked: the period the amounts
    // are held in.
    q::MenuItem Time{this, "Time"};
    q::MenuItem Yearly{Time, "Yearly"};
    q::MenuItem Monthly{Time, "Monthly"};
    q::MenuItem SemiWeekly{Time, "SemiWeekly"};
    q::MenuItem Weekly{Time, "Weekly"};
    q::MenuItem ExitOut{this, "ExitOut"};

    q::Label RRPensionLabel{this, "RRPensionLabel"};
    q::TextBox RRPension{this, "RRPension"};
    q::Label MilitaryPensionLabel{this, "MilitaryPensionLabel"};
    q::TextBox MilitaryPension{this, "MilitaryPension"};
    q::Label SafetyPensionLabel{this, "SafetyPensionLabel"};
    q::TextBox SafetyPension{this, "SafetyPension"};
    q::Label RangerPensionLabel{this, "RangerPensionLabel"};
    q::TextBox RangerPension{this, "RangerPension"};
    q::Label PrivatePensionLabel{this, "PrivatePensionLabel"};
    q::TextBox PrivatePension{this, "PrivatePension"};
    q::Label TotalPensionLabel{this, "TotalPensionLabel"};
    q::TextBox TotalPension{this, "TotalPension"};

    // 0 "Age is 65 or Greater", 1 "Age is between 55 and 64 Inclusive",
    // 2 "Age is Less Than 55".
    q::Frame AgeFrame{this, "AgeFrame"};
    q::Label AgeLabel{AgeFrame, "AgeLabel"};
    q::ControlArray<q::OptionButton> PensionAge{AgeFrame, "PensionAge", 0, 2};
    q::Label PTimeLabel{this, "PTimeLabel"};

    // PartyIncome.PensionStateExclusion from the yearly pensions, the
    // party's yearly Social Security and the age group; makes this dialog
    // and the party's income dialog yearly first.
    void GetPensionDeduction();
    // The five boxes into the record: a number is stored, an empty box, "$"
    // or letters store 0, and a text that may hold a digit but is no amount
    // (amount_box.h) leaves its field as it is.
    void AssignPensionVars();
    // Multiplies the five amounts by the factor of a period operation,
    // totals them as AddPensionVars does and shows them all again.
    void PensionTimeAdjust(double factor);
    // The five boxes shown again from the record (an empty box, "$" or
    // letters are emptied and the amount cleared) and the total, the sum of
    // the five as their boxes show them.  A box whose text may hold a digit
    // but is no amount is refused (amount_box.h): it keeps its amount, and
    // the result is false.
    bool AddPensionVars();
    // The entry periods: each converts the amounts from the period they are
    // held in, also when a box is refused on the way (it shows its field's
    // amount again, which converts with the rest); false when one was.
    // The menu's items stop at a refusal instead, the amounts left in
    // their period.
    bool Yearly_Click();
    bool Monthly_Click();
    bool SemiWeekly_Click();
    bool Weekly_Click();

    std::optional<double> takenAmount(const q::TextBox& box) override;
    std::string amountName(const q::TextBox& box) override;

    void ExitOut_Click();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    // The selected age group (None when no option is selected).
    pension_exclusion::AgeGroup ageGroup() const;

    using Period = entry_period::Period;

protected:
    void design() override;

private:
    // The total of the five amounts into the income record and its box.
    void showTotal();
    // A box and the record field its amount goes to.
    struct Amount {
        q::TextBox* box;
        float PartyPension::*field;
        const char* name;  // in the message of an amount too large
    };
    enum class Kind { RR, Military, Safety, Ranger, Private };
    Amount amount(Kind kind);
    // The "Entry Time Period" menu and PTimeLabel.
    entry_period::PeriodMenu periodMenu();
    // The amounts converted to `to`, unless a box refused on the way stops
    // the conversion (entry_period::AtRefusal); false when one was.
    using AtRefusal = entry_period::AtRefusal;
    bool periodOperation(Period to, AtRefusal atRefusal = AtRefusal::Convert);
};

class ClaimPensionDialog : public PensionDialog {
public:
    ClaimPensionDialog();
};

class PayerPensionDialog : public PensionDialog {
public:
    PayerPensionDialog();
};

// The program-wide dialogs, loaded.
ClaimPensionDialog& claimPensionDialog();
PayerPensionDialog& payerPensionDialog();

// A party's pension dialog: ClaimPensionDialog for the claimant, PayerPensionDialog for the other party.
PensionDialog& pensionDialogOf(Party party);
