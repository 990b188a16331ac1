#include "income/business_dialog.h"

#include "platform/numeric.h"
#include "state/party_business.h"
#include "state/party_income.h"

BusinessDialog::BusinessDialog(Party party, const char* name, const char* caption)
    : q::Window(name), party_(party), caption_(caption) {}

void BusinessDialog::design() {
    Caption = caption_;
    FontName = "Tahoma";
    BorderStyle = q::bsFixedDialog;
    MinButton = false;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    setClientSize(11880, 8310);
    // One box per business row, column 0 and the new spouse's column 1.
    int row = 0;
    for (auto* trades : {&ATrade, &BTrade, &CTrade, &DTrade}) {
        for (q::CheckBox& box : *trades) {
            box.place(box.Index() == 0 ? 5400 : 10200, 1500 + row * 1200, 1455, 255);
            box.Caption = "Service Trade";
            box.setFont("Tahoma", 8.25);
        }
        ++row;
    }
}

business_deduction::ServiceTrades BusinessDialog::ServiceTrades() const {
    auto item0 = [](const q::ControlArray<q::CheckBox>& boxes) {
        return static_cast<std::int16_t>(boxes[0].Value());
    };
    return {item0(ATrade), item0(BTrade), item0(CTrade), item0(DTrade)};
}

void BusinessDialog::AssignNewVars() {
    PartyBusiness& b = partyBusiness(party_);
    const PartyIncome& in = partyIncome(party_);
    b.SEEarnings[0] = q::f32(double(in.Self) - (double(b.TotalPass[0]) + b.SCorpWages));
    b.NonFicaIncome[0] = q::f32(double(in.ST) + b.TotalPass[0]);
    b.FicaWages[0] = q::f32(double(in.Earned) + b.SCorpWages);
}

ClaimBusinessDialog& claimBusinessDialog() { return q::forms().open<ClaimBusinessDialog>(); }
PayerBusinessDialog& payerBusinessDialog() { return q::forms().open<PayerBusinessDialog>(); }

BusinessDialog& businessDialogOf(Party party) {
    if (party == Party::Claim) return claimBusinessDialog();
    return payerBusinessDialog();
}
