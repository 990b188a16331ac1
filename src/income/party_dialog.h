#pragma once
// What the twin claimant and other-party dialogs of the income folder share:
// the party the dialog is bound to, its caption, and control names that
// carry the party's prefix.  The base is built before any control of the
// dialog, so control declarations may read the party:
//
//     class IncomeDialog : public PartyDialog {
//         q::TextBox Earned{q::onTab(Tabs, 0), named("Earned")};  // "ClaimEarned" or "PayerEarned"
//     };

#include <optional>
#include <string>

#include "platform/forms.h"
#include "state/party.h"

class PartyDialog : public q::Window {
public:
    Party party() const { return party_; }

    // The amount the program reads from `box`, a box of the dialog that
    // holds one of the party's amounts (as the commands and a case file's
    // rebuild read it, and a case file's save keeps it): the amount its
    // field holds, cents and beyond, for as long as the box shows the text
    // the dialog showed for it; the text's own amount for a text typed or
    // written by another window.  Nothing for a box of no such amount or a
    // text that is no amount.
    virtual std::optional<double> takenAmount(const q::TextBox&) { return std::nullopt; }
    // The name the dialog's messages give `box` ("Wages and Salaries"), its
    // control name for a box of no amount.
    virtual std::string amountName(const q::TextBox& box) { return box.Name(); }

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
