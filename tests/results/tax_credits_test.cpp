// The tax credits window: one party's breakdown line by line, the child tax
// credit within the tax and the non-refundable subtotal, the optional
// deduction lines, and one window however often it is asked for.

#include "common/support_from_windows.h"
#include "result_fixture.h"

#include "results/alimony_result_window.h"
#include "results/tax_credits_window.h"

namespace {

using Lines = std::vector<std::string>;

class TaxCreditsTest : public ResultFixture {};

// Federal tax, other entered credits, child care credit and child tax
// credit, with the child tax credit within the tax and the subtotal.
struct LimitRow {
    float fedTax, other, care, childTax;
    float within, subtotal;
};
const LimitRow kLimits[] = {
    {0, 500, 0, 2200, 0, 0},            // no tax: nothing fits
    {3000, 1500, 1000, 2200, 500, 3000},  // the child tax credit gets what is left
    {2000, 1500, 1000, 2200, 0, 2000},  // care and other credits exceed the tax
    {9000, 500, 300, 2200, 2200, 3000},  // everything fits
};

TEST_F(TaxCreditsTest, ChildTaxCreditWithinTheTax) {
    for (const LimitRow& r : kLimits) {
        EXPECT_FLOAT_EQ(tax_credits::ChildTaxCreditWithinTax(r.fedTax, r.other, r.care, r.childTax), r.within);
        EXPECT_FLOAT_EQ(tax_credits::NonRefundableSubtotal(r.fedTax, r.other, r.care, r.childTax), r.subtotal);
    }
}

// The claimant with business income, a loss carried over, a pension
// exclusion and the overtime and tips deductions; the other party with
// none of the business lines although its deduction is set.
TEST_F(TaxCreditsTest, BreakdownOfEachParty) {
    PartyTax& ct = partyTax(Party::Claim);
    ct.FedTax = 3000, ct.CareCredit = 1000, ct.ChildTaxCredit = 2200, ct.AddChildTaxCredit = 1700, ct.EIC = 412.5f;
    ct.FedCredits = 5112.5f, ct.BusinessDeduction = 1800, ct.BusinessLossCarryover = -2500;
    PartyIncome& ci = partyIncome(Party::Claim);
    ci.OtherCredits = 1500, ci.Self = -100, ci.PensionStateExclusion = 4000, ci.OvertimeDeduction = 900;
    ci.TipsDeduction = 0;
    PartyTax& pt = partyTax(Party::Payer);
    pt.FedTax = 12000, pt.ChildTaxCredit = 2200, pt.FedCredits = 2200, pt.BusinessDeduction = 700;
    PartyIncome& pi = partyIncome(Party::Payer);
    pi.PensionStateExclusion = 100, pi.TipsDeduction = 250;

    q::ui::click(mainWindow().OptionFather);
    alimonyResultWindow().Show();
    q::ui::click(alimonyResultWindow().ClaimCreditButton);
    TaxCreditsWindow& w = taxCreditsWindow();
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.CreditsBox.textLines(), (Lines{
        "Claimant - Parent 2's Tax Credits", "", " Tax Credits Not Refundable Beyond Fed Tax Owed:",
        " Child Care Credit  = $1,000", " Other Entered Credits = $1,500", " Child Tax Credit = $500", "",
        " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $3,000", "",
        " Tax Credits Refundable Beyond Fed Tax Owed:  ",
        " Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit",
        " Additional Child Tax Credit = $1,700", " Earned Income Tax Credit = $413", "",
        " Total - All Tax Credits = $5,113", "", " Claimant's Business Deduction = $1,800",
        " Claimant's Business Loss Carryover = -$2,500", "", " Claimant's State Pension Deduction = $4,000",
        " Claimant's OT Deduction = $900"}));

    q::ui::click(mainWindow().OptionMother);
    q::ui::click(alimonyResultWindow().OtherCreditButton);
    const Lines payer = w.CreditsBox.textLines();
    ASSERT_EQ(payer.size(), 18u);
    EXPECT_EQ(payer[0], "Other Parent - Parent 2's Tax Credits");
    EXPECT_EQ(payer[5], " Child Tax Credit = $2,200");
    EXPECT_EQ((Lines{payer[15], payer[16], payer[17]}),
              (Lines{"", " Other's State Pension Deduction = $100", " Other's Tips Deduction  = $250"}));
    int windows = 0;
    for (q::Window* loaded : q::forms().loaded()) windows += loaded->Name() == "TaxCreditsWindow";
    EXPECT_EQ(windows, 1);
}

// The breakdown is written once: a later computation leaves it.
TEST_F(TaxCreditsTest, WrittenOnceAtTheClick) {
    CaseSetup s;
    s.claim = {"36000", "Head", 2, 1};
    s.payer = {"60000", "Single", 1, 0};
    runChildSupport(s);
    q::ui::click(supportResultWindow().ClaimCreditButton);
    const Lines shown = taxCreditsWindow().CreditsBox.textLines();
    EXPECT_EQ(shown[5], " Child Tax Credit = $1,185");
    partyTax(Party::Claim).FedTax = 0;
    computeSupportFromWindows();
    EXPECT_EQ(taxCreditsWindow().CreditsBox.textLines(), shown);
}

}  // namespace
