#pragma once
// The tax run of the child support computation: FICA and self-employment
// tax, taxable Social Security, the tax treatment of current alimony, the
// business income deduction, federal income tax, the federal credits and
// the state and county tax of both parties, written into
// partyTax(Party::Claim) and partyTax(Party::Payer).
//
// It reads the records (CaseData, PartyIncome with its income bases,
// PartyBusiness with the business income split for the tax engine) and the
// live state of a few controls, which the caller reads from the windows
// into TaxRunInputs just before the run.  The run itself shows nothing and
// lets no event through, so the controls cannot change while it runs.

#include <cstdint>
#include <string>

#include "tax/business_deduction.h"
#include "state/party.h"

namespace tax_run {

// One party's controls.
struct PartyTaxControls {
    // Text of MainWindow.ClaimStateTaxCombo / MainWindow.PayerStateTaxCombo; exactly
    // "Maryland" runs the Maryland routine, any other text takes the yearly
    // tax entered for another state (CaseData StateTax).
    std::string StateTaxCombo = "Maryland";
    // Value of ClaimIncomeDialog.ClaimEICCheck / PayerIncomeDialog.PayerEICCheck: 1 when ticked.
    std::int16_t EICCheck = 0;
    // Item 0 of the "Service Trade" boxes of the party's business dialog
    // (ClaimBusinessDialog for the claimant, PayerBusinessDialog for the other party).
    business_deduction::ServiceTrades Trades;
};

struct TaxRunInputs {
    // MainWindow.OptionTaxedToPayee ("Alimony Taxable to Payee") and
    // MainWindow.OptionTaxedToPayer ("Alimony Taxable to Payer") selected.
    bool OptionTaxedToPayee = true;
    bool OptionTaxedToPayer = false;
    PartyTaxControls Claim;
    PartyTaxControls Payer;

    // Current alimony counts as income of the claimant and a deduction of
    // the other party only under the payee option; with neither option
    // selected it is treated as under the payer option.
    bool alimonyTaxedToPayee() const { return OptionTaxedToPayee; }
};

// Runs every step for both parties, the claimant first in each step except
// the state tax, where the other party comes first.
void RunTaxes(const TaxRunInputs& inputs);

// The yearly tax of a party taxed by another state: the entered tax scaled
// from the party's federal income figure without current alimony (`base`,
// before the guard against a zero divisor is added) to the figure with it
// (`fedAGI`), in whole dollars; the entered tax itself when the rate is not
// between 0 and 0.4, and unrounded under the payer treatment.
float OtherStateTax(float enteredTax, double base, float fedAGI, bool alimonyTaxedToPayee);

}  // namespace tax_run
