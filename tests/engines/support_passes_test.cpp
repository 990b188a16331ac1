// The passes over the number of children: custody methods, expenses,
// transfer and tiered amounts.

#include "support_fixture.h"

namespace support_test {
namespace {

TEST_F(SupportTest, SoleCustodyWithTheClaimantsChildCare) {
    struct Expected {
        const char* caseType;
        float transfer, tier1;
    };
    for (const Expected& e : {Expected{"Cust", 520, 400}, Expected{"NonCust", -480, -600}}) {
        SCOPED_TRACE(e.caseType);
        resetRecords();
        soleCase(e.caseType);
        run();
        // Shares are 0.6 and 0.4 of 1,000, and 300 of child care splits 180 and 120. The
        // claimant's total is 600 + 180 - 300 = 480 and the other party's is 400 + 120 = 520. The
        // case type only decides which total is the transfer and its sign.
        EXPECT_EQ(r.Claim.BasicShare, 600);
        EXPECT_EQ(r.Payer.BasicShare, 400);
        EXPECT_EQ(r.Claim.ExpenseOb, 180);
        EXPECT_EQ(r.Payer.ExpenseOb, 120);
        EXPECT_EQ(r.Claim.ExpensesPaid, 300);
        EXPECT_EQ(r.Payer.ExpensesPaid, 0);
        EXPECT_EQ(r.Claim.TotalSupport, 480);
        EXPECT_EQ(r.Payer.TotalSupport, 520);
        EXPECT_EQ(r.AddExpenses, 300);
        EXPECT_EQ(r.SupportTransfer, e.transfer);
        EXPECT_EQ(r.TierSupport1, e.tier1);
        EXPECT_EQ(r.TierNetExpenseOb, 120);
    }
}

TEST_F(SupportTest, SharedCustodyColoradoMethod) {
    sharedCase(5000, 5000, 100);
    run();
    // Shared custody raises the basic of 1,000 by 1.5, and each party's share is 750.
    EXPECT_EQ(r.BasicObligation, 1500);
    EXPECT_EQ(r.Claim.SharedFactor, 1.06f);
    EXPECT_EQ(r.Payer.SharedFactor, 1.0f);
    EXPECT_EQ(r.Claim.CurrentNights, 100);
    EXPECT_EQ(r.Payer.CurrentNights, 265);
    EXPECT_EQ(r.Claim.BasicShare, 750);
    EXPECT_EQ(r.Payer.BasicShare, 750);
    // The claimant, with 100 nights, takes factor 1.06: 750 × 1.06 is 795, held as 794.99994 in
    // float.
    EXPECT_EQ(r.Claim.TotalSupport, 794.99994f);
    EXPECT_EQ(r.Payer.TotalSupport, 750);
    // 795 × 265/365 - 750 × 100/365 ≈ 577.19 - 205.48 = 371.71.
    EXPECT_NEAR(r.SupportTransfer, -371.71, 0.005);  // not rounded: the claimant pays
}

TEST_F(SupportTest, ColoradoFactorsByOvernights) {
    // Pairs on either side of a band edge (94 and 94.5, 109 and 109.5) pin where each factor
    // starts.
    const std::pair<float, float> table[] = {{40, 1.1f},    {94, 1.1f},    {94.5f, 1.08f}, {98, 1.08f},
                                             {100, 1.06f},  {102, 1.06f},  {104, 1.04f},   {109, 1.02f},
                                             {109.5f, 1.0f}, {265, 1.0f}};
    for (const auto& [nights, factor] : table) EXPECT_EQ(child_support::ColoradoFactor(nights), factor) << nights;
}

TEST_F(SupportTest, SharedCustodyDayWeightedMethods) {
    struct Method {
        const char* name;
        child_support::MethodTicks ticks;
        double transfer;
    };
    // No 1.5 increase and no factors: each party's total is 500.
    const Method methods[] = {
        {"sum of days", {false, true, false, true}, (100 * 500.0 - 265 * 500.0) / 365},
        {"sum of days squared", {false, false, true, true}, (1e4 * 500 - 70225 * 500.0) / 80225},
        {"no method", {false, false, false, true}, 0},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(m.name);
        resetRecords();
        sharedCase(5000, 5000, 100);
        env.ticks = m.ticks;
        run();
        EXPECT_EQ(r.BasicObligation, 1000);
        EXPECT_EQ(r.Claim.TotalSupport, 500);
        EXPECT_EQ(r.Claim.SharedFactor, 0);
        EXPECT_NEAR(r.SupportTransfer, m.transfer, 0.001);
    }
}

// Split custody under the dual worksheet, combined income 10,000, shares
// 0.6 and 0.4, the July 2022 schedule.
class SplitTest : public SupportTest {
protected:
    // SetUp is also called inside loops to reset the records and restore the incomes, 6,000 and
    // 4,000, for a combined 10,000.
    void SetUp() override {
        SupportTest::SetUp();
        incomes(6000, 4000);
    }
    // Children youngest first: 'C' with the claimant, 'P' with the other party.
    static void children(const std::string& who) {
        custody("Split", std::int16_t(who.size()));
        float claim = 0, payer = 0;
        // Entry j holds each side's running count among the youngest j + 1 children. For "PPC" the
        // claimant's counts are 0, 0, 1 and the other party's are 1, 2, 2.
        for (std::size_t j = 0; j < who.size(); ++j) {
            (who[j] == 'C' ? claim : payer) += 1;
            caseData().Claim.SplitChildren[j] = claim;
            caseData().Payer.SplitChildren[j] = payer;
        }
    }
    static float basic(int children) { return child_support::BasicObligation2022(children, 0, 10000, 0, {}).result; }
    // Rounds to whole dollars: 1,345 × 0.6 = 807 and 1,345 × 0.4 = 538.
    static float share(float basic, float fraction) { return float(q::RoundWhole(basic * fraction)); }
};

TEST_F(SplitTest, OneChildWithEachParent) {
    children("CP");
    run();
    EXPECT_EQ(r.BasicObligation, 1345);
    EXPECT_EQ(r.BasicObligation2, 1345);
    EXPECT_EQ(r.Claim.BasicShare, 807);
    EXPECT_EQ(r.Payer.BasicShare, 538);
    EXPECT_EQ(r.ClaimBasicToFam2, 807);
    EXPECT_EQ(r.PayerBasicToFam1, 538);
    // Each family's basic is 1,345. The net is 538 owed to the claimant's family less 807 owed to
    // the other family, which is -269.
    EXPECT_EQ(r.SplitNet, -269);
    EXPECT_EQ(r.SupportTransfer, -269);
    EXPECT_EQ(r.TierSupport2, -269);
}

TEST_F(SplitTest, FirstPassGoesToTheFamilyOfTheYoungestChild) {
    for (const char* who : {"CP", "PC"}) {
        for (const char* formula : {"Proposed", "Prior"}) {
            SCOPED_TRACE(std::string(who) + " " + formula);
            // Only the records and the incomes are reset here; env persists, so formulaText is set
            // again on every pass.
            SetUp();
            children(who);
            env.formulaText = formula;
            run();
            const float oneChild = formula == std::string("Prior")
                                       ? child_support::BasicObligationPrior(1, 0, 10000, 0, {}, 20).result
                                       : basic(1);
            // Youngest with the claimant: the other party pays its share;
            // with the other party: the claimant pays.
            EXPECT_EQ(r.TierSupport1, who[0] == 'C' ? share(oneChild, 0.4f) : -share(oneChild, 0.6f));
        }
    }
}

TEST_F(SplitTest, FamilyWithNoneOfTheYoungestChildrenOwesNothing) {
    // Youngest two with the other party, the oldest with the claimant.
    children("PPC");
    run();
    // Pass 2: two children with the other party, none with the claimant.
    EXPECT_EQ(r.TierSupport2, -share(basic(2), 0.6f));
    // Pass 3 is the case: one child each side of two.
    EXPECT_EQ(r.BasicObligation, basic(1));
    EXPECT_EQ(r.BasicObligation2, basic(2));
    EXPECT_EQ(r.SupportTransfer, share(basic(1), 0.4f) - share(basic(2), 0.6f));
}

TEST_F(SplitTest, ExpensesAreHalvedAcrossTheTwoFamilies) {
    children("CP");
    caseData().Claim.DayCare = 200;
    caseData().Payer.HealthCare = 100;
    run();
    EXPECT_EQ(r.AddExpenses, 200);
    EXPECT_EQ(r.AddExpenses2, 100);
    // Both expenses, 300 in all, split 0.6 and 0.4. Each family takes half of each party's
    // obligation less what it paid: 548 - 797 = -249.
    EXPECT_EQ(r.Claim.ExpenseOb, 180);
    EXPECT_EQ(r.Payer.ExpenseOb, 120);
    EXPECT_EQ(r.Claim.TotalSupport, (180 - 200) / 2.0f + 807);
    EXPECT_EQ(r.Payer.TotalSupport, (120 - 100) / 2.0f + 538);
    EXPECT_EQ(r.SupportTransfer, 548 - 797);
}

TEST_F(SplitTest, WithoutTheDualWorksheetThereIsNoTransfer) {
    children("CP");
    run();
    ASSERT_EQ(r.SupportTransfer, -269);
    env.ticks.dualWS = false;
    // A second run on the same records must overwrite the split results of the first, not keep
    // them.
    run();
    EXPECT_EQ(r.SupportTransfer, 0);
    EXPECT_EQ(r.TierSupport2, 0);
    EXPECT_EQ(r.ClaimBasicToFam2, 0);
}

}  // namespace
}  // namespace support_test
