#pragma once
// A scripted environment and a fixture for the child support computation:
// the windows, the settings store and the tax run stand in as plain values
// and counters.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engines/child_support.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace support_test {

struct ScriptedEnvironment : child_support::SupportEnvironment {
    std::string formulaText = "Proposed";
    bool dont = true;
    child_support::MethodTicks ticks{true, false, false, true};  // as at start-up
    std::optional<float> fixedBasic;  // every lookup of 1 to 6 children gives it
    std::function<void(int run)> taxes;

    int taxRuns = 0;
    int summaries = 0;
    std::vector<std::string> events;  // "summary", "notice", "handover"
    std::vector<std::string> prompts;
    std::vector<std::string> titles;
    std::string childSupportText = "unchanged";
    float est = 0;
    std::vector<bool> lookupsPrior;
    std::vector<double> lookupChildren;

    std::string formula() override { return formulaText; }
    bool dontExtrapolate() override { return dont; }
    child_support::MethodTicks methodTicks() override { return ticks; }
    child_support::ExtrapolationTicks extrapolationTicks() override { return {}; }
    void applyMarkers(child_support::MarkerChange) override {}
    void runTaxes() override {
        ++taxRuns;
        if (taxes) taxes(taxRuns);
    }
    void showSummary() override {
        ++summaries;
        events.push_back("summary");
    }
    void showMessage(const std::string& prompt, const std::string& title) override {
        prompts.push_back(prompt);
        titles.push_back(title);
        events.push_back("notice");
    }
    std::string format(float value, std::string_view pattern) override { return q::Format(value, pattern); }
    void setChildSupportText(const std::string& text) override {
        childSupportText = text;
        events.push_back("handover");
    }
    float& estChildSupport() override { return est; }
    float basicObligation(bool prior, double children, float current, double combined,
                          short extrapolate) override {
        lookupsPrior.push_back(prior);
        lookupChildren.push_back(children);
        if (!fixedBasic)
            return child_support::SupportEnvironment::basicObligation(prior, children, current, combined, extrapolate);
        return children >= 1 && children == std::floor(children) ? *fixedBasic : current;
    }
};

class SupportTest : public ::testing::Test {
protected:
    void SetUp() override { resetRecords(); }

    // Monthly gross incomes, with no taxes unless the environment sets some.
    static void incomes(float claimMonthly, float payerMonthly) {
        partyIncome(Party::Claim).YearlyGross = claimMonthly * 12;
        partyIncome(Party::Payer).YearlyGross = payerMonthly * 12;
    }
    static void custody(const char* caseType, std::int16_t minors) {
        caseData().CaseType = caseType;
        caseData().MinChild = minors;
    }
    // The claimant's average overnights over k children, for every k.
    static void claimNights(float nights) {
        for (int k = 1; k <= 6; ++k) {
            parentingTime().Claim.TierNights[k] = nights;
            parentingTime().Payer.TierNights[k] = 365 - nights;
        }
    }
    // Sole custody of one child: incomes of 6,000 and 4,000 a month, the
    // claimant pays 300 of child care, a basic obligation of 1,000.
    void soleCase(const char* caseType) {
        incomes(6000, 4000);
        custody(caseType, 1);
        caseData().Claim.DayCare = 300;
        env.fixedBasic = 1000;
    }
    // Shared custody of one child with a basic obligation of 1,000.
    void sharedCase(float claimMonthly, float payerMonthly, float claimantNights) {
        incomes(claimMonthly, payerMonthly);
        custody("Shared", 1);
        claimNights(claimantNights);
        env.fixedBasic = 1000;
    }
    void run() { child_support::CalculateChildSupport(env); }

    ScriptedEnvironment env;
    SupportResult& r = supportResult();
};

}  // namespace support_test
