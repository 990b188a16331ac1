#pragma once
// The two parties' business income dialogs, `ClaimBusinessDialog` (the claimant's,
// "Claimant's Business Income") and `PayerBusinessDialog` (the other party's, "Other
// Party's Business Income"), one class bound to its party.  Each has a
// column for the party (element 0 of its control arrays) and one for a new
// spouse (element 1), which the deductions do not read.
//
// Built so far: the four "Service Trade" check box arrays, whose item 0 the
// tips and business income deductions read each time they run (the state
// lives only in the boxes), and the split of the party's income for the tax
// engine.  The amount boxes, totals and entry periods come with the rest of
// the dialog.

#include "tax/business_deduction.h"
#include "platform/forms.h"
#include "state/party.h"

class BusinessDialog : public q::Window {
public:
    BusinessDialog(Party party, const char* name, const char* caption);

    Party party() const { return party_; }

    q::ControlArray<q::CheckBox> ATrade{this, "ATrade", 0, 1};
    q::ControlArray<q::CheckBox> BTrade{this, "BTrade", 0, 1};
    q::ControlArray<q::CheckBox> CTrade{this, "CTrade", 0, 1};
    q::ControlArray<q::CheckBox> DTrade{this, "DTrade", 0, 1};

    // Item 0 of the four boxes.
    business_deduction::ServiceTrades ServiceTrades() const;

    // Splits the party's income for the tax engine (column 0 of the party's
    // PartyBusiness): self-employment earnings := Self - (TotalPass +
    // SCorpWages); income without FICA := ST + TotalPass; FICA wages :=
    // Earned + SCorpWages, with the totals of the last recomputation.
    void AssignNewVars();

protected:
    void design() override;

private:
    Party party_;
    const char* caption_;
};

class ClaimBusinessDialog : public BusinessDialog {
public:
    ClaimBusinessDialog() : BusinessDialog(Party::Claim, "ClaimBusinessDialog", "Claimant's Business Income") {}
};

class PayerBusinessDialog : public BusinessDialog {
public:
    PayerBusinessDialog() : BusinessDialog(Party::Payer, "PayerBusinessDialog", "Other Party's Business Income") {}
};

// The program-wide dialogs, loaded.
ClaimBusinessDialog& claimBusinessDialog();
PayerBusinessDialog& payerBusinessDialog();

// A party's business dialog: ClaimBusinessDialog for the claimant, PayerBusinessDialog for the other party.
BusinessDialog& businessDialogOf(Party party);
