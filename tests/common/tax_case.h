#pragma once
// Test helpers shared by the tax run and the alimony road tests: a party's
// W-2 wages as the income dialogs leave them, and the windows of a child
// support run as plain values.

#include <gtest/gtest.h>

#include <string>

#include "tax/tax_run.h"
#include "engines/support_environment.h"
#include "state/records.h"

namespace tax_case {

// W-2 wages as the income dialog and its bases leave them, yearly.
inline void wages(Party p, float amount) {
    PartyIncome& in = partyIncome(p);
    partyBusiness(p).FicaWages[0] = amount;
    in.Total = in.YearlyGross = in.FedBase = in.StateBase = amount;
}

// The windows of a child support run: the controls the tax run reads are
// `controls`; no notice is expected.
struct ScriptedWindows : child_support::SupportWindows {
    tax_run::TaxRunInputs controls;
    int summaries = 0;
    std::string childSupportText;

    bool dontExtrapolate() override { return true; }
    child_support::MethodTicks methodTicks() override { return {true, false, false, true}; }
    child_support::ExtrapolationTicks extrapolationTicks() override { return {}; }
    void applyMarkers(child_support::MarkerChange) override {}
    void showSummary() override { ++summaries; }
    void showMessage(const std::string& prompt, const std::string&) override {
        ADD_FAILURE() << "no notice expected: " << prompt;
    }
    void setChildSupportText(const std::string& text) override { childSupportText = text; }
    tax_run::TaxRunInputs taxRunInputs() override { return controls; }
};

}  // namespace tax_case
