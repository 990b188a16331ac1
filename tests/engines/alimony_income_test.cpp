/*
 * Checks the income side of the alimony engine. GrossUpFactors turns a party's gross and taxes
 * into federal, state and combined factors plus an exempt amount. It throws AlimonyEntryError
 * naming the party when the taxes reach the gross. DifferentialFactor maps an income difference to
 * a factor by bands. AvailableIncomesFor and DifferentialAfterFica work from AvailableParty values
 * that carry a factor. ComputeNetIncomes fills the net incomes and prior-alimony fields of an
 * AlimonyResult and returns monthly prior child support.
 */
#include <gtest/gtest.h>

#include "engines/alimony_income.h"

namespace {

using alimony::AlimonyEntryError;
using alimony::AvailableParty;
using alimony::NetIncomeParty;

TEST(GrossUp, PartyWithoutIncomeAndWithExemptIncome) {
    // A party with nothing entered gets unit federal and state factors, no exempt amount and a
    // combined factor of 1.2.
    alimony::GrossUp none = alimony::GrossUpFactors(Party::Payer, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(none.FedFactor, 1);
    EXPECT_DOUBLE_EQ(none.StateFactor, 1);
    EXPECT_DOUBLE_EQ(none.Exempt, 0);
    EXPECT_DOUBLE_EQ(none.Factor, 1.2);

    // 20 per cent federal, 5 per cent state: f = 1.25, s = 1/0.95, G = 1.2 / 0.75.
    alimony::GrossUp g = alimony::GrossUpFactors(Party::Claim, 100000, 20000, 5000, 4000, 1000);
    EXPECT_NEAR(g.FedFactor, 1.25, 1e-9);
    EXPECT_NEAR(g.StateFactor, 1 / 0.95, 1e-9);
    // Each exempt amount is raised by its factor less one: 4000 × 0.25 plus 1000 × (1 / 0.95 − 1).
    EXPECT_NEAR(g.Exempt, 4000 * 0.25 + 1000 * (1 / 0.95 - 1), 1e-6);
    EXPECT_NEAR(g.Factor, 1.6, 1e-9);
}

TEST(GrossUp, TaxesReachingTheGrossIncomeAreAnEntryError) {
    struct { Party party; float gross, fed, state; const char* who; } cases[] = {
        {Party::Payer, 30000, 0, 30000, "Other Party's"},          // state tax equal to the gross
        {Party::Payer, 30000, 0, 45000, "Other Party's"},          // above it: factor negative
        {Party::Claim, 0, 0, 3000, "Claimant's"},                   // no income, a typed state tax
        {Party::Claim, 50000, 20000, 30000, "Claimant's"},          // rates adding up to 1
    };
    // ADD_FAILURE is reached only when no exception comes; the catch checks that the message names
    // the party whose entry failed.
    for (const auto& c : cases) {
        try {
            alimony::GrossUpFactors(c.party, c.gross, c.fed, c.state, 0, 0);
            ADD_FAILURE() << "no error for " << c.gross << " " << c.state;
        } catch (const AlimonyEntryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.who), std::string::npos) << e.what();
        }
    }
    EXPECT_STREQ(AlimonyEntryError::Title(), "Entry Error");
}

TEST(DifferentialFactor, Bands) {
    struct { double dn, f; } cases[] = {
        {-5000, 1}, {20000, 1}, {20001, 0.98}, {25000, 0.98}, {30000, 0.96}, {35000, 0.94},
        {40000, 0.92}, {90000, 0.91}, {190000, 0.804}, {290000, 0.698}, {315000, 0.688}, {1000000, 0.48},
    };
    // The rows sit on the band edges: 20000 still gives 1, and 20001 already gives 0.98.
    for (auto c : cases) EXPECT_NEAR(alimony::DifferentialFactor(c.dn), c.f, 1e-12) << c.dn;
}

// Only gross, FICA and the combined factor are set; the other fields keep their defaults.
AvailableParty party(float gross, float fica, double g) {
    AvailableParty p;
    p.YearlyGross = gross;
    p.FicaTax = fica;
    p.Factors.Factor = g;
    return p;
}

TEST(AvailableIncomes, ChildSupportDirectionAndExpenses) {
    AvailableParty claim = party(40000, 3000, 1.5);
    AvailableParty payer = party(100000, 7000, 2);
    claim.DayCare = 100;  // 1200 a year less a 200 credit
    claim.CareCredit = 200;
    claim.HealthCare = 50;
    payer.Med = 10;
    payer.PriorMaintPaid = 6000;
    payer.PriorChildSupport = 1000;

    // Child expenses are made annual and multiplied by the party's factor. Day care of 100 × 12,
    // less the 200 credit, gives 1.5 × 1000; health care of 50 × 12 gives 1.5 × 600; the payer's
    // 10 × 12 gives 2 × 120. Child support of 500 a month enters as 6000 times the factor. In Cust
    // it is added for the claimant and taken from the payer, and in NonCust the other way round.
    alimony::AvailableIncomes cust = alimony::AvailableIncomesFor("Cust", 500, claim, payer);
    EXPECT_NEAR(cust.Claim, 40000 - 3000 - 1.5 * 1000 + 1.5 * 6000 - 1.5 * 600, 1e-6);
    EXPECT_NEAR(cust.Payer, 100000 - 7000 - 6000 - 2 * 1000 - 2 * 6000 - 2 * 120, 1e-6);

    alimony::AvailableIncomes nonCust = alimony::AvailableIncomesFor("NonCust", 500, claim, payer);
    EXPECT_NEAR(nonCust.Claim, 40000 - 3000 - 1.5 * 1000 - 1.5 * 6000 - 1.5 * 600, 1e-6);
    EXPECT_NEAR(nonCust.Payer, 100000 - 7000 - 6000 - 2 * 1000 + 2 * 6000 - 2 * 120, 1e-6);

    // Without minors neither child support nor child expenses count.
    alimony::AvailableIncomes none = alimony::AvailableIncomesFor("NoMinors", 500, claim, payer);
    EXPECT_NEAR(none.Claim, 37000, 1e-6);
    EXPECT_NEAR(none.Payer, 100000 - 7000 - 6000 - 2 * 1000, 1e-6);

    claim.Factors.Exempt = 500;
    // The exempt 500 is added to the claimant only: 40000 − 3000 + 500 = 37500, against the
    // payer's 100000 − 7000 = 93000.
    EXPECT_NEAR(alimony::DifferentialAfterFica(claim, payer), 93000 - 37500, 1e-6);
}

TEST(OtherStateTax, ScaledToTheIncomeWithTheAward) {
    // With the award, the income goes from 100000 to 80000, so the tax scales to 3000 × 0.8 =
    // 2400.
    EXPECT_EQ(alimony::OtherStateTaxWithAward(3000, 80000, 100000), 2400);     // other party pays 20000
    EXPECT_EQ(alimony::OtherStateTaxWithAward(3000, 120000, 100000), 3600);    // claimant receives it
    EXPECT_EQ(alimony::OtherStateTaxWithAward(45000, 80000, 100000), 45000);   // rate 0.45: unchanged
    EXPECT_EQ(alimony::OtherStateTaxWithAward(-500, 80000, 100000), -500);     // a refund: unchanged
    EXPECT_EQ(alimony::OtherStateTaxWithAward(3000, -20000, 0), 3000);         // no income before the award
    // 1000 × 33333 / 100000 is 333.33, kept as whole dollars.
    EXPECT_EQ(alimony::OtherStateTaxWithAward(1000, 33333, 100000), 333);      // whole dollars
    // 111,040 x 1,055 / 135,040 is 867.49999999936: stored as the amount
    // 867.5 first, it rounds to 868.
    EXPECT_EQ(alimony::OtherStateTaxWithAward(1055, 111040, 135040), 868);
}

TEST(NetIncomes, WithTheAwardAndChildSupport) {
    // The fields are positional. Across the rows the 24000 award is added for the claimant and
    // taken from the payer, and the 500 monthly child support enters as 6000 with its sign set by
    // the case type.
    NetIncomeParty claim{0, 0, 0, 0, 2295, 1500, 2000, 1000};
    NetIncomeParty payer{6000, 1200, 2400, 100, 9180, 7000, 15000, 0};
    struct { const char* type; double claimNet, payerNet; } cases[] = {
        {"Cust", 30000 + 24000 - 2295 - 1500 - 2000 + 1000 + 6000,
         120000 - 7200 - 2400 - 1200 - 24000 - 9180 - 7000 - 15000 - 6000},
        {"NonCust", 30000 + 24000 - 2295 - 1500 - 2000 + 1000 - 6000,
         120000 - 7200 - 2400 - 1200 - 24000 - 9180 - 7000 - 15000 + 6000},
        {"NoMinors", 30000 + 24000 - 2295 - 1500 - 2000 + 1000,
         120000 - 7200 - 2400 - 1200 - 24000 - 9180 - 7000 - 15000},
    };
    for (const auto& c : cases) {
        AlimonyResult r;
        r.AlimClaimGross = 30000;
        r.AlimPayerGross = 120000;
        r.SuggestedAward = 24000;
        r.EstChildSupport = 500;
        alimony::PriorChildSupportMonthly cs = alimony::ComputeNetIncomes(c.type, claim, payer, r);
        EXPECT_FLOAT_EQ(r.ClaimNetIncome, c.claimNet) << c.type;
        EXPECT_FLOAT_EQ(r.PayerNetIncome, c.payerNet) << c.type;
        EXPECT_EQ(r.PayerPriorAlimMonthly, 600);
        EXPECT_EQ(r.ClaimPriorAlimMonthly, 0);
        EXPECT_EQ(cs.Payer, 200);
        EXPECT_EQ(cs.Claim, 0);
    }
}

}  // namespace
