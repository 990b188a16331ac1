#include "tax/tax_run.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tax_case.h"
#include "tax/income_bases.h"
#include "engines/support_environment.h"
#include "platform/settings.h"
#include "state/records.h"

namespace {

using tax_case::ScriptedWindows;
using tax_case::wages;
using tax_run::TaxRunInputs;

class TaxRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRecords();
        for (Party p : kParties) partOf(caseData(), p).FilingStatus = "Single";
        caseData().CaseType = "Shared";
    }

    static void alimony(float monthly) { caseData().CurrentMaintTransfer = monthly; }
    void run() { tax_run::RunTaxes(inputs); }

    TaxRunInputs inputs;
    PartyTax& claim = partyTax(Party::Claim);
    PartyTax& payer = partyTax(Party::Payer);
};

// Which of the two alimony options is selected, and how the six incomes
// move with current alimony of 1,000 a month.
TEST_F(TaxRunTest, AlimonyTreatmentOfTheIncomes) {
    const struct {
        const char* name;
        bool payee, payer;
        float moved;
    } cases[] = {
        {"taxable to the payee", true, false, 12000},
        {"taxable to the payer", false, true, 0},
        {"neither option: as the payer treatment", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        wages(Party::Claim, 30000);
        wages(Party::Payer, 70000);
        alimony(1000);
        inputs.OptionTaxedToPayee = c.payee;
        inputs.OptionTaxedToPayer = c.payer;
        // What an earlier run left must not survive.
        for (PartyTax* t : {&claim, &payer}) t->FedAGI = t->StateAGI = t->StateCreditIncome = -1;
        run();
        EXPECT_FLOAT_EQ(claim.FedAGI, 30000 + c.moved);
        EXPECT_FLOAT_EQ(claim.StateAGI, 30000 + c.moved);
        EXPECT_FLOAT_EQ(claim.StateCreditIncome, 30000 + c.moved);
        EXPECT_FLOAT_EQ(payer.FedAGI, 70000 - c.moved);
        EXPECT_FLOAT_EQ(payer.StateAGI, 70000 - c.moved);
        EXPECT_FLOAT_EQ(payer.StateCreditIncome, 70000 - c.moved);
    }
}

// The state base already holds the out-of-state municipal interest: the
// credit income counts it once, and keeps the half of the SE tax that the
// state income loses.
TEST_F(TaxRunTest, StateCreditIncome) {
    PartyIncome& in = partyIncome(Party::Claim);
    in.OSMuni = 2000;
    in.Total = 62000;
    in.FedBase = 60000;   // without the municipal interest
    in.StateBase = 62000; // with it
    partyBusiness(Party::Claim).SEEarnings[0] = 20000;
    run();
    EXPECT_GT(claim.HalfSETax, 0);
    EXPECT_FLOAT_EQ(claim.StateCreditIncome, 62000);
    EXPECT_FLOAT_EQ(claim.StateAGI, 62000 - claim.HalfSETax);
    EXPECT_FLOAT_EQ(claim.FedAGI, 60000 - claim.HalfSETax);
}

// Other income of the Social Security rule is the total less the benefits:
// 15,000 + half of 20,000 reaches the 25,000 base amount exactly, so none of
// the benefits is taxed.
TEST_F(TaxRunTest, SocialSecurityOtherIncomeExcludesTheBenefits) {
    PartyIncome& in = partyIncome(Party::Claim);
    in.SS = 20000;
    in.ST = 15000;
    in.Total = 35000;
    in.FedBase = 35000;
    run();
    EXPECT_FLOAT_EQ(claim.FedAGI, 15000);
}

// A business deduction of 5,000 lowers only the figure the federal tax is
// computed on: 55,000 - 16,100 = 38,900 taxable gives 1,240 + 12% of 26,500.
TEST_F(TaxRunTest, BusinessDeductionOnlyAroundTheFederalTax) {
    wages(Party::Claim, 60000);
    partyBusiness(Party::Claim).AWages[0] = 25000;
    caseData().Claim.Depend17 = 1;
    run();
    EXPECT_FLOAT_EQ(claim.BusinessDeduction, 5000);
    EXPECT_FLOAT_EQ(claim.FedTax, 4420);
    EXPECT_FLOAT_EQ(claim.FedAGI, 60000);
    EXPECT_FLOAT_EQ(claim.ChildTaxCredit, 2200);
}

TEST_F(TaxRunTest, CareCreditByCustodyAndFilingStatus) {
    const struct {
        const char* caseType;
        const char* claimStatus;
        bool claimKeeps, payerKeeps;
    } cases[] = {
        {"Cust", "Single", true, false},
        {"NonCust", "Single", false, true},
        {"Shared", "Single", true, true},
        {"Split", "Single", true, true},
        {"NoMinors", "Single", true, true},
        {"Shared", "MarriedSep", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caseType) + " " + c.claimStatus);
        SetUp();
        caseData().CaseType = c.caseType;
        caseData().Claim.FilingStatus = c.claimStatus;
        for (Party p : kParties) {
            wages(p, 40000);
            partOf(caseData(), p).DayCare = 500;
            partOf(caseData(), p).NumCare = 1;
        }
        run();
        EXPECT_EQ(claim.CareCredit > 0, c.claimKeeps);
        EXPECT_EQ(payer.CareCredit > 0, c.payerKeeps);
    }
}

TEST_F(TaxRunTest, EarnedIncomeCreditOnlyWithTheBoxTicked) {
    for (Party p : kParties) {
        wages(p, 20000);
        partyIncome(p).EICChildren = 1;
    }
    inputs.Claim.EICCheck = 1;
    inputs.Payer.EICCheck = 0;
    payer.EIC = 123;
    run();
    EXPECT_GT(claim.EIC, 0);
    EXPECT_EQ(payer.EIC, 0);
    EXPECT_FLOAT_EQ(claim.FedCredits - payer.FedCredits, claim.EIC);
}

TEST(OtherStateTax, ScaledToTheIncomeWithAlimony) {
    const struct {
        const char* name;
        float entered;
        double base;
        float fedAGI;
        bool payee;
        float expected;
    } cases[] = {
        {"other party, payee", 3000, 60000, 48000, true, 2400},
        {"other party, payer", 3000, 60000, 48000, false, 3000},
        {"claimant, payee", 1000, 30000, 42000, true, 1400},
        {"rate 0.5 falls back", 5000, 10000, 10000, true, 5000},
        {"nothing entered", 0, 10000, 10000, true, 0},
        {"base 0", 1000, 0, 0, true, 1000},
        {"payer treatment keeps cents", 1234.5f, 50000, 50000, false, 1234.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(tax_run::OtherStateTax(c.entered, c.base, c.fedAGI, c.payee), c.expected) << c.name;
}

// Both parties taxed by another state: the base of each is its income
// without current alimony.
TEST_F(TaxRunTest, OtherStateTaxFromTheRun) {
    wages(Party::Claim, 30000);
    wages(Party::Payer, 60000);
    alimony(1000);
    caseData().Claim.StateTax = 1000;
    caseData().Payer.StateTax = 3000;
    inputs.Claim.StateTaxCombo = "Other";
    inputs.Payer.StateTaxCombo = "maryland";  // only the exact word is Maryland
    run();
    EXPECT_FLOAT_EQ(claim.StateLocalTax, 1400);
    EXPECT_FLOAT_EQ(payer.StateLocalTax, 2400);

    inputs.OptionTaxedToPayee = false;
    run();
    EXPECT_FLOAT_EQ(claim.StateLocalTax, 1000);
    EXPECT_FLOAT_EQ(payer.StateLocalTax, 3000);
}

TEST_F(TaxRunTest, MarylandTaxWithoutCounty) {
    // 36,000 - 3,350 standard - 2 x 3,200 exemptions = 26,250 taxable:
    // 90 + 4.75% of 23,250 = 1,194.375.
    wages(Party::Claim, 36000);
    caseData().Claim.Dependents = 2;
    inputs.Payer.StateTaxCombo = "Other";
    caseData().Payer.StateTax = 777;
    run();
    EXPECT_FLOAT_EQ(claim.StateLocalTax, 1194);
    EXPECT_FLOAT_EQ(payer.StateLocalTax, 777);
}

TEST(AppSupportEnvironment, ReadsTheScheduleChoiceAtEveryCall) {
    ScriptedWindows windows;
    child_support::AppSupportEnvironment env(windows);
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Prior");
    EXPECT_EQ(env.formula(), "Prior");
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
    EXPECT_EQ(env.formula(), "Proposed");
    EXPECT_EQ(env.format(-480, "$###,##0"), "-$480");
    EXPECT_EQ(env.format(0, "$###,###"), "$");
}

// One whole case: the claimant has the child, earns 36,000 in Maryland
// without county tax; the other party earns 60,000, is taxed by another
// state (3,000 entered) and pays alimony of 500 a month, taxable to the
// payee.
//
// Claimant: FICA 2,754; federal AGI 42,000, tax 1,240 + 12% of 13,500 =
// 2,860 less the child tax credit 2,200; Maryland 42,000 - 3,350 - 2 x 3,200
// = 32,250 taxable, 90 + 4.75% of 29,250 = 1,479.  Net (36,000 + 6,000 -
// 4,893) / 12 = 3,092.25.
// Other party: FICA 4,590; federal AGI 54,000, tax 1,240 + 12% of 25,500 =
// 4,300; other state 3,000 x 54,000 / 60,000 = 2,700.  Net (60,000 - 6,000
// - 11,590) / 12.
// Adjusted incomes 3,500 and 4,500: the other party's 56.25% of the basic
// obligation 1,221 for one child at 8,000 is 687.
TEST(WholeCase, ChildSupportWithTheTaxRun) {
    resetRecords();
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
    CaseData& c = caseData();
    c.CaseType = "Cust";
    c.NumChild = c.MinChild = 1;
    c.CurrentMaintTransfer = 500;
    c.Claim.FilingStatus = c.Payer.FilingStatus = "Single";
    c.Claim.Dependents = 2;
    c.Claim.Depend17 = 1;
    c.Payer.Dependents = 1;
    c.Payer.StateTax = 3000;

    const float earnings[] = {36000, 60000};
    for (Party p : kParties) {
        PartyIncome& in = partyIncome(p);
        in.Total = in.YearlyGross = earnings[p == Party::Claim ? 0 : 1];
        partyBusiness(p).FicaWages[0] = in.Total;
        income_bases::DeductionBoxes boxes;  // every box left empty
        income_bases::DeductionChoices choices;
        choices.Filing.Single = true;
        EXPECT_FALSE(income_bases::AssignDeductVars(p, boxes, choices));
        EXPECT_EQ(boxes.IRADeduct, "$");
    }

    ScriptedWindows windows;
    windows.controls.Payer.StateTaxCombo = "Other";
    child_support::AppSupportEnvironment env(windows);
    child_support::CalculateChildSupport(env);

    EXPECT_FLOAT_EQ(partyTax(Party::Claim).StateLocalTax, 1479);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).StateLocalTax, 2700);
    const SupportResult& r = supportResult();
    EXPECT_FLOAT_EQ(r.Claim.NetMonthly, 3092.25f);
    EXPECT_FLOAT_EQ(r.Payer.NetMonthly, 42410.0f / 12);
    EXPECT_FLOAT_EQ(r.SupportTransfer, 687);
    EXPECT_EQ(windows.childSupportText, "$687");
    EXPECT_EQ(windows.summaries, 1);
}

}  // namespace
