#pragma once
// What the twin claimant and other-party dialogs of the income folder share:
// the party the dialog is bound to, its caption, and control names that
// carry the party's prefix.  The base is built before any control of the
// dialog, so control declarations may read the party:
//
//     class IncomeDialog : public PartyDialog {
//         q::TextBox Earned{q::onTab(Tabs, 0), named("Earned")};  // "ClaimEarned" or "PayerEarned"
//     };

#include <string>

#include "platform/forms.h"
#include "state/party.h"

class PartyDialog : public q::Window {
public:
    Party party() const { return party_; }

protected:
    PartyDialog(Party party, const char* name, const char* caption)
        : q::Window(name), party_(party), caption_(caption), prefix_(party == Party::Claim ? "Claim" : "Payer") {}

    // `base` with the party's prefix: "ClaimATips", "PayerATips".
    std::string named(const char* base) const { return prefix_ + base; }

    const Party party_;
    const char* const caption_;

private:
    const std::string prefix_;
};
