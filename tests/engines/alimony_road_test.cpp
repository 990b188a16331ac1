#include "engines/alimony_road.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/tax_case.h"
#include "engines/alimony_award.h"
#include "engines/alimony_score.h"
#include "engines/support_environment.h"
#include "platform/settings.h"
#include "state/records.h"

namespace {

using alimony::AlimonyEntryError;
using alimony::AlimonyTaxInputs;
using alimony::AvailableIncomeResult;

using tax_case::wages;

// The windows of a child support run inside the alimony road, as values:
// the result never reaches the main window's box.
struct RoadWindows : tax_case::ScriptedWindows {
    void setChildSupportText(const std::string& text) override { ADD_FAILURE() << "hand-over to the box: " << text; }
};

class AlimonyRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRecords();
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        CaseData& c = caseData();
        c.CaseType = "Cust";
        c.NumChild = c.MinChild = 1;
        for (Party p : kParties) {
            partOf(c, p).FilingStatus = "Single";
            partOf(c, p).Dependents = 1;
        }
        calcOptions().AlimonyRun = 1;
    }

    // A party taxed by another state, with the yearly tax entered for it.
    void otherState(Party p, float wageAmount, float enteredTax) {
        wages(p, wageAmount);
        partOf(caseData(), p).StateTax = enteredTax;
        (p == Party::Claim ? inputs.Claim : inputs.Payer).StateTaxCombo = "Other";
    }
    AvailableIncomeResult available() { return alimony::ComputeAvailableIncomes(inputs); }
    void taxes(float award) { alimony::TaxesWithAward(inputs, award); }

    AlimonyTaxInputs inputs;
    PartyTax& claim = partyTax(Party::Claim);
    PartyTax& payer = partyTax(Party::Payer);
    AlimonyResult& result = alimonyResult();
};

// ---- Available incomes ---------------------------------------------------

// A party without income and without tax: f = s = 1, no gross-up, G = 1.2.
// The claimant earns 60,000 of which 10,000 is free of federal and state
// tax: the federal rate is that of the tax on the whole 60,000 (43,900
// taxable: 1,240 + 12% of 31,500 = 5,020), Maryland's likewise (60,000 -
// 3,350 - 3,200 = 53,450 taxable: 90 + 4.75% of 50,450 = 2,486).
TEST_F(AlimonyRoadTest, RatesOfTheWholeIncome) {
    PartyIncome& in = partyIncome(Party::Claim);
    wages(Party::Claim, 50000);
    in.Free = 10000;
    in.Total = in.YearlyGross = 60000;
    in.FedExcluded = in.StateExcluded = 10000;
    caseData().CaseType = "NoMinors";

    const AvailableIncomeResult r = available();
    EXPECT_FLOAT_EQ(claim.FedTax, 5020);
    EXPECT_FLOAT_EQ(claim.FedAGI, 50000);
    EXPECT_FLOAT_EQ(claim.StateLocalTax, 2486);
    const double f = 1 / (1 - 5020 / (60000 + 0.00001));
    const double s = 1 / (1 - 2486 / (60000 + 0.00001));
    EXPECT_NEAR(r.Claim.Exempt, 10000 * (f - 1) + 10000 * (s - 1), 1e-6);
    EXPECT_NEAR(r.Claim.Factor, 1.2 / (1 - (5020 + 2486) / 60000.0), 1e-6);
    EXPECT_NEAR(r.Incomes.Claim, 60000 + r.Claim.Exempt - claim.FicaTax, 1e-6);

    EXPECT_DOUBLE_EQ(r.Payer.FedFactor, 1);
    EXPECT_DOUBLE_EQ(r.Payer.StateFactor, 1);
    EXPECT_DOUBLE_EQ(r.Payer.Exempt, 0);
    EXPECT_DOUBLE_EQ(r.Payer.Factor, 1.2);
    EXPECT_DOUBLE_EQ(r.Incomes.Payer, 0);
    EXPECT_NEAR(r.Differential, -(60000 + r.Claim.Exempt - claim.FicaTax), 1e-6);
    EXPECT_DOUBLE_EQ(r.DiffFactor, 1);
}

// The business deduction (2,000 here) lowers only the tax the care credit
// is capped at: 25,000 - 2,000 - 16,100 gives 690, while FedAGI keeps the
// 25,000 and the tax kept for the gross-up is the one on the whole income
// (8,900 taxable: 890).
TEST_F(AlimonyRoadTest, BusinessDeductionAroundTheFederalTaxAndTheCareCreditCap) {
    wages(Party::Claim, 25000);
    partyBusiness(Party::Claim).AWages[0] = 10000;
    caseData().Claim.DayCare = 500;
    caseData().Claim.NumCare = 1;
    available();
    EXPECT_FLOAT_EQ(claim.BusinessDeduction, 2000);
    EXPECT_FLOAT_EQ(claim.FedAGI, 25000);
    EXPECT_FLOAT_EQ(claim.CareCredit, 690);
    EXPECT_FLOAT_EQ(claim.FedTax, 890);
}

TEST_F(AlimonyRoadTest, CareCreditByCustodyAndFilingStatus) {
    const struct {
        const char* caseType;
        const char* claimStatus;
        const char* payerStatus;
        bool claimKeeps, payerKeeps;
    } cases[] = {
        {"Cust", "Single", "Single", true, false},
        {"NonCust", "Single", "Single", false, true},
        {"Shared", "Single", "Single", true, true},
        {"Split", "MarriedSep", "Single", false, true},
        {"Shared", "Head", "MarriedSep", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caseType) + " " + c.claimStatus + " " + c.payerStatus);
        SetUp();
        caseData().CaseType = c.caseType;
        caseData().Claim.FilingStatus = c.claimStatus;
        caseData().Payer.FilingStatus = c.payerStatus;
        for (Party p : kParties) {
            wages(p, 60000);
            partOf(caseData(), p).DayCare = 500;
            partOf(caseData(), p).NumCare = 1;
        }
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0) available(); else taxes(12000);
            EXPECT_EQ(claim.CareCredit > 0, c.claimKeeps) << "pass " << pass;
            EXPECT_EQ(payer.CareCredit > 0, c.payerKeeps) << "pass " << pass;
        }
    }
}

// The same case with the claimant custodial and non-custodial: 12 x 500 of
// child support moves each party's available income by its own G, one way
// or the other.
TEST_F(AlimonyRoadTest, ChildSupportDirectionByCustody) {
    wages(Party::Claim, 30000);
    wages(Party::Payer, 90000);
    result.EstChildSupport = 500;
    const AvailableIncomeResult cust = available();
    caseData().CaseType = "NonCust";
    const AvailableIncomeResult nonCust = available();
    EXPECT_NEAR(cust.Incomes.Claim - nonCust.Incomes.Claim, 2 * cust.Claim.Factor * 6000, 1e-6);
    EXPECT_NEAR(nonCust.Incomes.Payer - cust.Incomes.Payer, 2 * cust.Payer.Factor * 6000, 1e-6);
    EXPECT_GT(cust.Claim.Factor, 1.2);
    EXPECT_GT(cust.Payer.Factor, cust.Claim.Factor);
    EXPECT_FLOAT_EQ(result.EstChildSupport, 500);
}

// Without minors the child support and every child expense but the child
// care cost are cleared in the case itself, and the care cost no longer
// lowers the available income.
TEST_F(AlimonyRoadTest, NoMinorsClearsTheCaseExpenses) {
    wages(Party::Claim, 30000);
    wages(Party::Payer, 90000);
    caseData().CaseType = "NoMinors";
    result.EstChildSupport = 500;
    for (Party p : kParties) {
        CaseParty& e = partOf(caseData(), p);
        e.DayCare = 400;
        e.HealthCare = e.Extraord = e.Special = e.Med = 100;
    }
    const AvailableIncomeResult r = available();
    EXPECT_EQ(result.EstChildSupport, 0);
    for (Party p : kParties) {
        const CaseParty& e = partOf(caseData(), p);
        EXPECT_EQ(e.DayCare, 400);
        EXPECT_EQ(e.HealthCare + e.Extraord + e.Special + e.Med, 0);
    }
    EXPECT_NEAR(r.Incomes.Claim, 30000 - claim.FicaTax, 1e-6);
    EXPECT_NEAR(r.Incomes.Payer, 90000 - payer.FicaTax, 1e-6);
}

// The Maryland tax on the whole income reads the credit income and the
// earned income credit the last tax run left (kept as designed).
TEST_F(AlimonyRoadTest, MarylandTaxReadsWhatTheLastRunLeft) {
    wages(Party::Claim, 20000);
    claim.StateCreditIncome = 20000;
    available();
    const float withoutCredit = claim.StateLocalTax;
    claim.EIC = 2000;
    available();
    EXPECT_LT(claim.StateLocalTax, withoutCredit);
}

TEST_F(AlimonyRoadTest, TaxesReachingTheGrossIncomeEndTheCommand) {
    const struct {
        const char* name;
        Party party;
        float gross, entered;
        const char* who;
    } cases[] = {
        {"other party's entered tax equals the gross", Party::Payer, 40000, 40000, "Other Party's"},
        {"claimant without income, tax entered", Party::Claim, 0, 1500, "Claimant's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        otherState(c.party, c.gross, c.entered);
        try {
            available();
            ADD_FAILURE() << "no entry error";
        } catch (const AlimonyEntryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.who), std::string::npos) << e.what();
        }
        EXPECT_FLOAT_EQ(partyTax(c.party).StateLocalTax, c.entered);
    }
}

// ---- Tax pass with the award ---------------------------------------------

// The award of 20,000 is income of the claimant and a deduction of the
// other party; the claimant's state income also loses the health care the
// claimant pays for the children, and the credit income counts the
// out-of-state municipal interest (in the state base) once.
TEST_F(AlimonyRoadTest, IncomesWithTheAward) {
    wages(Party::Claim, 30000);
    wages(Party::Payer, 100000);
    partyIncome(Party::Claim).OSMuni = 2000;
    partyIncome(Party::Claim).StateBase = 32000;
    caseData().Claim.HealthCare = 100;
    taxes(20000);
    EXPECT_FLOAT_EQ(claim.FedAGI, 50000);
    EXPECT_FLOAT_EQ(claim.StateAGI, 50800);
    EXPECT_FLOAT_EQ(claim.StateCreditIncome, 52000);
    EXPECT_FLOAT_EQ(payer.FedAGI, 80000);
    EXPECT_FLOAT_EQ(payer.StateAGI, 80000);
    EXPECT_FLOAT_EQ(payer.StateCreditIncome, 80000);
}

TEST_F(AlimonyRoadTest, OtherStateTaxWithTheAward) {
    const struct {
        const char* name;
        Party party;
        float income, entered, award, expected;
    } cases[] = {
        {"other party: 3,000 on 100,000, award 20,000", Party::Payer, 100000, 3000, 20000, 2400},
        {"claimant: 1,000 on 30,000, award 20,000", Party::Claim, 30000, 1000, 20000, 1667},
        {"rate 0.45: as entered", Party::Payer, 100000, 45000, 20000, 45000},
        {"a refund entered counts as 0", Party::Payer, 100000, -500, 20000, 0},
        {"no income before the award", Party::Claim, 0, 800, 12000, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        otherState(c.party, c.income, c.entered);
        taxes(c.award);
        EXPECT_FLOAT_EQ(partyTax(c.party).StateLocalTax, c.expected);
    }
}

TEST_F(AlimonyRoadTest, EarnedIncomeCreditOnlyWithTheBoxTicked) {
    for (Party p : kParties) {
        wages(p, 18000);
        partyIncome(p).EICChildren = 1;
    }
    payer.EIC = 123;
    inputs.Claim.EICCheck = 1;
    taxes(0);
    EXPECT_GT(claim.EIC, 0);
    EXPECT_EQ(payer.EIC, 0);
    EXPECT_FLOAT_EQ(claim.FedCredits - payer.FedCredits, claim.EIC);
}

// The award is fed back into child support only under the payee treatment
// inside an alimony run: current alimony per month in whole dollars, the
// child support computation's taxes and transfer, in whole dollars.
TEST_F(AlimonyRoadTest, AwardFedBackIntoChildSupport) {
    const struct {
        const char* name;
        std::int16_t mode, run;
        bool fedBack;
    } cases[] = {
        {"payee treatment, alimony run", kAlimonyTaxedToPayee, 1, true},
        {"payer treatment", kAlimonyTaxedToPayer, 1, false},
        {"payer conversion", kAlimonyPayerConversion, 1, false},
        {"not an alimony run", kAlimonyTaxedToPayee, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        wages(Party::Claim, 30000);
        wages(Party::Payer, 120000);
        calcOptions().AlimonyTaxMode = c.mode;
        calcOptions().AlimonyRun = c.run;
        result.SuggestedAward = 10003;  // an own award, not whole months
        result.AlimClaimGross = 30000;
        result.AlimPayerGross = 120000;
        result.EstChildSupport = 0.25f;
        RoadWindows windows;
        child_support::AppSupportEnvironment env(windows);
        alimony::TaxPassWithAward(inputs, env);
        EXPECT_EQ(windows.summaries, c.fedBack ? 1 : 0);
        if (!c.fedBack) {
            EXPECT_EQ(caseData().CurrentMaintTransfer, 0);
            EXPECT_FLOAT_EQ(result.EstChildSupport, 0.25f);
            EXPECT_FLOAT_EQ(claim.FedAGI, 30000 + 10003);
            continue;
        }
        EXPECT_EQ(caseData().CurrentMaintTransfer, 834);
        EXPECT_GT(result.EstChildSupport, 0);
        EXPECT_EQ(result.EstChildSupport, std::floor(result.EstChildSupport));
        EXPECT_FLOAT_EQ(result.EstChildSupport, supportResult().SupportTransfer);
        EXPECT_FLOAT_EQ(claim.FedAGI, 30000 + 12 * 834);  // the child support run's taxes
        const double cs = 12.0 * result.EstChildSupport;
        EXPECT_FLOAT_EQ(result.ClaimNetIncome,
                        30000 + 10003 - claim.FicaTax - claim.StateLocalTax - claim.FedTax + claim.FedCredits + cs);
    }
}

// Shared custody leaves a transfer with cents; the estimate fed back is
// that transfer rounded half up to whole dollars (293.60 -> 294).
TEST_F(AlimonyRoadTest, FedBackSharedSupportIsRoundedToWholeDollars) {
    caseData().CaseType = "Shared";
    for (int k = 1; k <= 6; ++k) {
        parentingTime().Claim.TierNights[k] = 143;
        parentingTime().Payer.TierNights[k] = 222;
    }
    wages(Party::Claim, 30000);
    wages(Party::Payer, 120000);
    calcOptions().AlimonyTaxMode = kAlimonyTaxedToPayee;
    result.SuggestedAward = 12000;
    result.AlimClaimGross = 30000;
    result.AlimPayerGross = 120000;
    RoadWindows windows;
    child_support::AppSupportEnvironment env(windows);
    alimony::TaxPassWithAward(inputs, env);
    const float transfer = supportResult().SupportTransfer;
    ASSERT_NE(transfer, std::floor(transfer)) << "the case must leave cents";
    EXPECT_EQ(result.EstChildSupport, std::floor(transfer + 0.5f)) << transfer;
}

// ---- The alimony road, twice ---------------------------------------------

// One case through the road as the "Alimony Recommendation" command takes
// it: child support with the real tax run and no current alimony, the case
// score's base child support, then a pass: available incomes, the award,
// the tax pass with the award fed back, the net incomes.  Run twice, under
// both tax treatments, it gives the same net incomes.
class AlimonyRoadTwice : public AlimonyRoadTest {
protected:
    void SetUp() override {
        AlimonyRoadTest::SetUp();
        CaseData& c = caseData();
        c.YrsMarriage = 15;
        c.ClaimAge = 45;
        c.CharOption = 1;
        c.EdSkillScore = 5;
        c.Claim.Dependents = 2;
        c.Claim.Depend17 = 1;
        c.Claim.NumCare = 1;
        c.Claim.DayCare = 600;
        c.Claim.HealthCare = 150;
        c.Claim.LocalTaxCode = "3R";
        c.Payer.StateTax = 4000;
        wages(Party::Claim, 36000);
        wages(Party::Payer, 110000);
        partyIncome(Party::Claim).EICChildren = 1;
        windows.controls.Payer.StateTaxCombo = "Other";
        windows.controls.Claim.EICCheck = 1;
        inputs = AlimonyTaxInputs::From(windows.controls);
    }

    struct NetIncomes {
        float claim, payer, award, childSupport;
    };

    NetIncomes road(std::int16_t mode) {
        CalcOptions& options = calcOptions();
        options.AlimonyTaxMode = mode;
        options.AlimonyRun = 1;
        windows.controls.OptionTaxedToPayee = mode == kAlimonyTaxedToPayee;
        windows.controls.OptionTaxedToPayer = !windows.controls.OptionTaxedToPayee;
        caseData().CurrentMaintTransfer = 0;
        child_support::CalculateChildSupport(env);

        const CaseData& c = caseData();
        const alimony::CaseScoreInput score = alimony::CaseScoreInput::FromRecords();
        alimony::ComputeCaseScore(score, result);

        result.EstChildSupport = result.BaseChildSupport;
        const alimony::TargetShareInput share = alimony::TargetShareInput::FromCase();
        const AvailableIncomeResult a = alimony::ComputeAvailableIncomes(inputs);
        alimony::AwardInput award;
        award.CaseType = c.CaseType;
        award.MinChild = c.MinChild;
        award.CaseScore = result.CaseScore;
        award.ClaimYearlyGross = score.ClaimYearlyGross;
        award.PayerYearlyGross = score.PayerYearlyGross;
        award.TargetShare = alimony::TargetShare(share);
        award.ClaimAvailable = a.Incomes.Claim;
        award.PayerAvailable = a.Incomes.Payer;
        award.DiffFactor = a.DiffFactor;
        alimony::SuggestAward(award, result);
        result.SuggestedAward = result.DisplayedAward = alimony::WholeMonthsAward(result.SuggestedAward);
        alimony::TaxPassWithAward(inputs, env);
        return {result.ClaimNetIncome, result.PayerNetIncome, result.SuggestedAward, result.EstChildSupport};
    }

    RoadWindows windows;
    child_support::AppSupportEnvironment env{windows};
};

TEST_F(AlimonyRoadTwice, SameNetIncomesEachTime) {
    for (std::int16_t mode : {kAlimonyTaxedToPayee, kAlimonyTaxedToPayer}) {
        SCOPED_TRACE(mode);
        const NetIncomes first = road(mode);
        const NetIncomes second = road(mode);
        EXPECT_GT(first.award, 0);
        EXPECT_GT(first.childSupport, 0);
        EXPECT_EQ(second.award, first.award);
        EXPECT_EQ(second.childSupport, first.childSupport);
        EXPECT_EQ(second.claim, first.claim);
        EXPECT_EQ(second.payer, first.payer);
        EXPECT_GT(first.claim, 36000);
        EXPECT_LT(first.payer, 110000);
    }
}

}  // namespace
