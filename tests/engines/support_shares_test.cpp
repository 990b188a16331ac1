// Adjusted incomes, net incomes, shares, the schedule choice and the
// extrapolation switch of the child support computation.

#include "support_fixture.h"

namespace support_test {
namespace {

struct IncomeCase {
    const char* what;
    float claimYearly, payerYearly;
    float currentAlimony;
    float payerPriorMaint, payerPriorMaint2, payerPriorChildSupport;
    float claimMultifamily;
    float claimAdjusted, payerAdjusted, combined, claimShare, payerShare;
};

TEST_F(SupportTest, AdjustedIncomesAndShares) {
    const IncomeCase cases[] = {
        {"no adjustments", 60000, 36000, 0, 0, 0, 0, 0, 5000, 3000, 8000, 0.625f, 0.375f},
        {"current alimony", 60000, 60000, 1000, 0, 0, 0, 0, 6000, 4000, 10000, 0.6f, 0.4f},
        {"prior alimony and support", 60000, 60000, 0, 6000, 12000, 6000, 0, 5000, 3000, 8000, 0.625f, 0.375f},
        {"multifamily", 60000, 60000, 0, 0, 0, 0, 1000, 4000, 5000, 9000, 4000 / 9000.0f, 5000 / 9000.0f},
        {"both zero", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-12f, 0, 0},
        {"negative income", 36000, 0, 0, 0, 0, 12000, 0, 3000, -1000, 2000, 1.5f, -0.5f},
        {"combined income below 0", 12000, 0, 0, 0, 0, 36000, 0, 1000, -3000, -2000, -0.5f, 1.5f},
        // Incomes that cancel exactly share nothing, as two incomes of 0 do:
        // divided by the combined income's stand-in, each share would be
        // the income a million million times over.
        {"incomes that cancel", 120000, -120000, 0, 0, 0, 0, 0, 10000, -10000, 1e-12f, 0, 0},
        {"cancelled by support paid", 36000, 0, 0, 0, 0, 36000, 0, 3000, -3000, 1e-12f, 0, 0},
        {"cancelled by the multifamily adjustment", 0, 12000, 0, 0, 0, 0, 1000, -1000, 1000, 1e-12f, 0, 0},
        // 10,000.10 + 2,001.10 against a loss of 12,001.20: the totals are
        // the nearest single-precision numbers, and the monthly incomes
        // leave a combined income of less than a cent, which is none.
        {"incomes that cancel to the cent", 12001.19921875f, -12001.2f, 0, 0, 0, 0, 0,
         float(12001.19921875 / 12), float(double(-12001.2f) / 12), 1e-12f, 0, 0},
        // Less than a cent that rounds to one is a cent: shared.
        {"a combined income of 0.006", 0.072f, 0, 0, 0, 0, 0, 0, float(double(0.072f) / 12), 0,
         float(double(0.072f) / 12), 1, 0},
    };
    for (const IncomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetRecords();
        custody("NoMinors", 0);
        partyIncome(Party::Claim).YearlyGross = c.claimYearly;
        partyIncome(Party::Payer).YearlyGross = c.payerYearly;
        caseData().CurrentMaintTransfer = c.currentAlimony;
        partyIncome(Party::Payer).PriorMaintPaid = c.payerPriorMaint;
        partyIncome(Party::Payer).PriorMaintPaid2 = c.payerPriorMaint2;
        partyIncome(Party::Payer).PriorChildSupport = c.payerPriorChildSupport;
        caseData().Claim.Multifamily = c.claimMultifamily;
        run();
        EXPECT_EQ(r.Claim.AdjustedIncome, c.claimAdjusted);
        EXPECT_EQ(r.Payer.AdjustedIncome, c.payerAdjusted);
        EXPECT_EQ(r.Claim.AdjGross, 12 * c.claimAdjusted);
        EXPECT_EQ(r.CombinedIncome, c.combined);
        EXPECT_EQ(r.Claim.IncomeShare, c.claimShare);
        EXPECT_EQ(r.Payer.IncomeShare, c.payerShare);
    }
}

// A combined income of a cent is an income to share: the shares follow
// the incomes, however far beyond 0 to 100%.
TEST_F(SupportTest, ACentOfCombinedIncomeKeepsTheShares) {
    custody("NoMinors", 0);
    partyIncome(Party::Claim).YearlyGross = 12000.12f;
    partyIncome(Party::Payer).YearlyGross = -12000;
    run();
    EXPECT_NEAR(r.CombinedIncome, 0.01, 0.0001);
    EXPECT_GT(r.Claim.IncomeShare, 99000);
    EXPECT_LT(r.Payer.IncomeShare, -99000);
}

TEST_F(SupportTest, NetIncomesTakeTheTaxRunAfterItsReset) {
    incomes(6000, 5000);
    caseData().CurrentMaintTransfer = 500;
    partyIncome(Party::Payer).PriorChildSupport = 1200;
    caseData().Payer.Multifamily = 100;
    partyTax(Party::Claim).HalfSETax = 77;
    env.taxes = [](int) {
        EXPECT_EQ(partyTax(Party::Claim).HalfSETax, 0);
        PartyTax& payer = partyTax(Party::Payer);
        payer.FicaTax = 4590;
        payer.FedTax = 5000;
        payer.FedCredits = 1000;
        payer.StateLocalTax = 2610;
        partyTax(Party::Claim).FedTax = 1200;
    };
    run();
    // Other party: 60000 - 12 x 500 - 1200 - 12 x 100 - 11200, a month.
    EXPECT_EQ(r.Payer.NetMonthly, 3366.6667f);
    EXPECT_EQ(r.Payer.NetMonthlyVar, r.Payer.NetMonthly);
    EXPECT_EQ(r.Payer.PriorCSMonthly, 100);
    // Claimant: 72000 + 12 x 500 - 1200.
    EXPECT_EQ(r.Claim.NetMonthly, 6400);
    EXPECT_EQ(env.taxRuns, 1);
}

TEST_F(SupportTest, ScheduleChoiceIsReadAtEveryRun) {
    incomes(5000, 5000);
    custody("Cust", 1);
    const std::pair<const char*, bool> choices[] = {
        {"Prior", true}, {"prior", false}, {"PRIOR", false}, {"", false}, {"Proposed", false}};
    for (const auto& [text, prior] : choices) {
        env.formulaText = text;
        env.lookupsPrior.clear();
        run();
        ASSERT_EQ(env.lookupsPrior.size(), 1u) << text;
        EXPECT_EQ(env.lookupsPrior[0], prior) << text;
    }
}

TEST_F(SupportTest, ExtrapolationSwitchFollowsTheMainWindow) {
    incomes(20000, 20000);
    custody("Cust", 2);
    calcOptions().ExtrapolateFlag = 1;
    run();
    EXPECT_EQ(calcOptions().ExtrapolateFlag, 0);
    // Above $30,000 a month every pass takes the schedule's last row.
    EXPECT_EQ(r.BasicObligation, child_support::BasicObligation2022(2, 0, 30000, 0, {}).result);
    env.dont = false;
    run();
    EXPECT_EQ(calcOptions().ExtrapolateFlag, 1);
}

TEST_F(SupportTest, EightMinorChildrenMakeSixPasses) {
    incomes(6000, 4000);
    custody("Cust", 8);
    env.fixedBasic = 1000;
    run();
    EXPECT_EQ(env.lookupChildren, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(caseData().MinChild, 6);
    EXPECT_EQ(r.TierSupport6, 400);
}

TEST_F(SupportTest, CaseWithoutMinorsClearsTheEarlierCasesResults) {
    incomes(6000, 4000);
    custody("Shared", 2);
    claimNights(100);
    caseData().Claim.DayCare = 300;
    env.fixedBasic = 1000;
    run();
    ASSERT_NE(r.Claim.SharedFactor, 0);

    custody("NoMinors", 0);
    caseData().Claim.DayCare = 0;
    run();
    for (Party p : kParties) {
        const PartySupport& s = partOf(r, p);
        EXPECT_EQ(s.BasicShare, 0);
        EXPECT_EQ(s.ExpenseOb, 0);
        EXPECT_EQ(s.ExpensesPaid, 0);
        EXPECT_EQ(s.TotalSupport, 0);
        EXPECT_EQ(s.SharedFactor, 0);
        EXPECT_EQ(s.CurrentNights, 0);
    }
    for (float v : {r.BasicObligation, r.BasicObligation2, r.AdjustedBasic, r.AddExpenses, r.SupportTransfer,
                    r.TierSupport1, r.TierSupport2, r.TierNetExpenseOb})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.Claim.IncomeShare, 0.6f);
    EXPECT_EQ(r.Claim.NetMonthly, 6000);
    EXPECT_EQ(env.childSupportText, "$0");
}

}  // namespace
}  // namespace support_test
