#include "tax/income_bases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/errors.h"
#include "state/exact_amounts.h"
#include "state/records.h"

namespace {

using income_bases::AssignDeductVars;
using income_bases::DeductionBoxes;
using income_bases::DeductionChoices;

class IncomeBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRecords();
        for (Party p : kParties) partOf(caseData(), p).FilingStatus = "Single";
        choices.Filing.Single = true;
    }
    bool assign(Party p = Party::Claim) { return AssignDeductVars(p, boxes, choices); }

    DeductionBoxes boxes;
    DeductionChoices choices;
    PartyIncome& claim = partyIncome(Party::Claim);
};

// Boxes whose amount the record takes.
TEST_F(IncomeBasesTest, AmountBoxesAreReadAndShownInTheirPattern) {
    const struct {
        const char* typed;
        float value;
        const char* shown;
    } cases[] = {
        {"", 0, "$"},
        {"$1,234.56", 1234.56f, "$ 1,235"},
        {"abc", 0, "$"},
        {"$ ,", 0, "$"},
        {" 500 ", 500, "$ 500"},
        {"-250", -250, "-$ 250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.IRADeduct = boxes.OtherCredits = boxes.SelfHealthDeduct = c.typed;
        claim.Self = 1;
        assign();
        EXPECT_FLOAT_EQ(claim.IRADeduct, c.value);
        EXPECT_FLOAT_EQ(claim.OtherCredits, c.value);
        EXPECT_FLOAT_EQ(claim.SelfHealthDeduct, c.value);
        EXPECT_EQ(boxes.IRADeduct, c.shown);
        EXPECT_EQ(boxes.OtherCredits, c.shown);
    }
}

// Boxes the dialog stores itself: a number is shown again from the record,
// anything else is replaced and the field cleared.
TEST_F(IncomeBasesTest, StoredBoxesAreRedisplayedFromTheRecord) {
    for (Party p : kParties) {
        SCOPED_TRACE(p == Party::Claim ? "claimant" : "other party");
        PartyIncome& in = partyIncome(p);
        in.PriorMaintPaid = 2400;  // typed 9,999 was never stored
        in.PriorMaintPaid2 = 1200;
        in.PriorChildSupport = 6;
        in.NumAddChild = 2;
        in.NightsAddChild = 0.5f;
        boxes = {};
        boxes.PriorMaintPaid = "9,999";
        boxes.PriorMaintPaid2 = "0";
        boxes.PriorChildSupport = "6";
        boxes.NumAddChild = "2";
        boxes.NightsAddChild = ".5";
        assign(p);
        EXPECT_EQ(boxes.PriorMaintPaid, "$ 2,400");
        EXPECT_FLOAT_EQ(in.PriorMaintPaid, 2400);
        EXPECT_EQ(boxes.PriorMaintPaid2, "$ 1,200");
        EXPECT_EQ(boxes.PriorChildSupport, "$ 6.00");
        EXPECT_EQ(boxes.NumAddChild, "2");
        EXPECT_EQ(boxes.NightsAddChild, ".5");

        boxes.PriorMaintPaid = boxes.PriorMaintPaid2 = boxes.PriorChildSupport = "";
        boxes.NumAddChild = boxes.NightsAddChild = "x";
        assign(p);
        EXPECT_EQ(boxes.PriorMaintPaid, "$");
        EXPECT_EQ(boxes.PriorMaintPaid2, "$");
        EXPECT_EQ(boxes.PriorChildSupport, p == Party::Claim ? "$" : "");
        EXPECT_EQ(boxes.NumAddChild, "");
        EXPECT_EQ(boxes.NightsAddChild, "");
        for (float f : {in.PriorMaintPaid, in.PriorMaintPaid2, in.PriorChildSupport, in.NumAddChild,
                        in.NightsAddChild})
            EXPECT_EQ(f, 0);
    }
}

// A text that may hold a digit but is no amount (digits typed before the
// "$" of "$ 1,235", a sign inside, a hexadecimal form, a full-width
// digit) is refused: every box's field keeps its amount, shown again in
// the box's pattern, where it used to become 0 and "$" (or empty).  An
// empty box, "$" and letters alone still count as 0.
TEST_F(IncomeBasesTest, ATextWithADigitThatIsNoAmountKeepsTheField) {
    PartyIncome& in = partyIncome(Party::Payer);
    float* const fields[] = {&in.ItemizedAmount, &in.StateItemizedAmount, &in.PriorMaintPaid, &in.PriorMaintPaid2,
                             &in.PriorChildSupport, &in.NumAddChild,       &in.NightsAddChild, &in.IRADeduct,
                             &in.OtherDeduct,    &in.SelfRetirementDeduct, &in.SelfHealthDeduct, &in.OtherCredits};
    choices.StandardDeduction = false;
    in.Self = 1;  // the self-employed deductions kept
    const struct {
        const char* typed;
        bool refused;
    } rows[] = {{"500$ 1,235", true}, {"12%5", true}, {"0x10", true}, {"12x", true}, {"\uFF11\uFF12", true},
                {"1.2.3", true},      {"", false},    {"$", false},   {"none", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        for (float* f : fields) exact_amounts::Hold(*f, 1234.56);
        income_bases::DeductionTexts texts;
        for (income_bases::TypedText& t : texts) t.text = r.typed;
        income_bases::DeductionShown shown;
        income_bases::AssignDeductVars(Party::Payer, texts, choices, shown);
        for (std::size_t k = 0; k < income_bases::kDeductionBoxCount; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shown[k].refused, r.refused);
            EXPECT_EQ(shown[k].fixed == nullptr, r.refused);  // "$" or empty otherwise
            if (r.refused) {
                EXPECT_EQ(shown[k].value, 1234.56);
            }
            EXPECT_EQ(exact_amounts::Exact(*fields[k]), r.refused ? 1234.56 : 0);
        }
    }
}

TEST_F(IncomeBasesTest, StandardDeductionZeroesTheItemizedAmounts) {
    boxes.ItemizedAmount = "$30,000";
    boxes.StateItemizedAmount = "25000";
    choices.StandardDeduction = false;
    assign();
    EXPECT_FLOAT_EQ(claim.ItemizedAmount, 30000);
    EXPECT_FLOAT_EQ(claim.StateItemizedAmount, 25000);

    choices.StandardDeduction = true;
    claim.ItemizedNoLimit = 7;
    claim.RealSD = 1;
    assign();
    EXPECT_EQ(claim.ItemizedAmount, 0);
    EXPECT_EQ(claim.StateItemizedAmount, 0);
    EXPECT_EQ(claim.ItemizedNoLimit, 0);
    EXPECT_EQ(claim.RealSD, 0);
    EXPECT_EQ(boxes.ItemizedAmount, "$ 30,000");
    EXPECT_EQ(boxes.StateItemizedAmount, "$ 25,000");
}

TEST_F(IncomeBasesTest, SelfEmployedDeductionsNeedBusinessIncome) {
    const struct {
        float self;
        bool business;
        float adjustments;
    } cases[] = {{0, false, 0}, {-500, true, 3000}, {40000, true, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.self);
        claim.Self = c.self;
        boxes.SelfRetirementDeduct = "$2,000";
        boxes.SelfHealthDeduct = "$1,000";
        EXPECT_EQ(assign(), c.business);
        EXPECT_FLOAT_EQ(claim.AGIAdjustments, c.adjustments);
        EXPECT_EQ(boxes.SelfRetirementDeduct, "$ 2,000");  // the box keeps its amount
    }
}

TEST_F(IncomeBasesTest, EarnedIncomeCreditChildren) {
    const struct {
        const char* name;
        std::int16_t check;
        std::array<bool, 4> options;
        std::int16_t expected;
    } cases[] = {
        {"ticked, none selected", 1, {false, false, false, false}, 0},
        {"ticked, two", 1, {false, false, true, false}, 2},
        {"ticked, three or more", 1, {false, false, false, true}, 3},
        {"ticked, the first selected wins", 1, {false, true, false, true}, 1},
        {"not ticked keeps the count", 0, {false, false, false, true}, 9},
    };
    for (const auto& c : cases) {
        claim.EICChildren = 9;
        choices.EICCheck = c.check;
        choices.EICOptions = c.options;
        assign();
        EXPECT_EQ(claim.EICChildren, c.expected) << c.name;
    }
}

// The example income of both parties gives the same figures.
TEST_F(IncomeBasesTest, FederalAndStateBases) {
    for (Party p : kParties) {
        SCOPED_TRACE(p == Party::Claim ? "claimant" : "other party");
        PartyIncome& in = partyIncome(p);
        in.Total = 100000;
        in.EarnedExempt = 5000;
        in.Free = 1000;
        in.OSMuni = 2000;
        in.SS = 3000;
        in.Gov = 4000;
        in.PriorMaintPaid2 = 9000;  // no adjustment
        boxes = {};
        boxes.IRADeduct = "6000";
        boxes.PriorMaintPaid2 = "9000";
        choices.Age65Check = 1;
        assign(p);
        EXPECT_FLOAT_EQ(in.AGIAdjustments, 6000);
        EXPECT_FLOAT_EQ(in.FedBase, 86000);
        EXPECT_FLOAT_EQ(in.StateBase, 81000);
        EXPECT_FLOAT_EQ(in.StateExcluded, 19000);
        EXPECT_FLOAT_EQ(in.FedExcluded, 14000);
        EXPECT_EQ(in.Age65, -1);
    }
}

// Overtime and tips come off the federal base only; the state taxes them.
TEST_F(IncomeBasesTest, OvertimeAndTipsDeductions) {
    const struct {
        const char* name;
        bool married;
        float fedBase;
    } cases[] = {{"single", false, 52000}, {"married filing separately", true, 60000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choices.Filing = {!c.married, false, c.married};
        claim.Total = 60000;
        claim.OT = 5000;
        claim.Tips = 3000;
        assign();
        EXPECT_FLOAT_EQ(claim.FedBase, c.fedBase);
        EXPECT_FLOAT_EQ(claim.StateBase, 60000);
        EXPECT_FLOAT_EQ(claim.FedExcluded, 60000 - c.fedBase);
    }
}

// The business deduction joins the excluded income of its own party only.
TEST_F(IncomeBasesTest, BusinessDeductionOfOneParty) {
    claim.Total = claim.Self = 60000;
    partyBusiness(Party::Claim).AWages[0] = 60000;
    assign(Party::Claim);
    const float claimDeduction = partyTax(Party::Claim).BusinessDeduction;
    // 20% of the estimated taxable income 60,000 - 15,000 (the deduction's
    // own estimate of the standard deduction).
    EXPECT_FLOAT_EQ(claimDeduction, 9000);
    EXPECT_FLOAT_EQ(claim.FedExcluded, 9000);
    EXPECT_FLOAT_EQ(claim.FedBase, 60000);

    PartyIncome& payer = partyIncome(Party::Payer);
    payer.Total = payer.Self = 30000;
    partyBusiness(Party::Payer).AWages[0] = 30000;
    boxes = {};
    assign(Party::Payer);
    EXPECT_FLOAT_EQ(partyTax(Party::Payer).BusinessDeduction, 3000);
    EXPECT_FLOAT_EQ(partyTax(Party::Claim).BusinessDeduction, claimDeduction);
}

// A remembered reading answers as BoxAmount of the text of each call,
// whatever was read before (two texts in turn, a third one, one of the
// two again); a text beyond the single range throws each time.
TEST(RememberedAmount, ReadsEachNewText) {
    income_bases::RememberedAmount reading;
    for (const char* text : {"$ 42,000.00", "$ 42,000.00", "$ 42,000.01", "", "$", "12 %", "12 %", "abc", "0", "-0",
                             "$ 1,200", "$ 1,200", "$ 0", "$ .00", "$ 0", "$ .00", "$ 7", "$ 0", "$ 8", "$ 7",
                             "$ .00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reading.of(text), income_bases::BoxAmount(text));
    }
    for (int i = 0; i < 2; ++i) {
        try {
            reading.of("1e39");
            ADD_FAILURE() << "no overflow";
        } catch (const q::RuntimeError& e) {
            EXPECT_EQ(e.kind(), q::ErrorKind::Overflow);
        }
    }
    EXPECT_EQ(reading.of("$ 1,200"), 1200.0f);
}

// The text the dialog showed for an amount reads as that amount, to the
// cent, only while the box holds that text and the field that amount: once
// the field holds another amount (a period change, another window's
// write), the same text reads for its own whole dollars.
TEST(BoxReading, TheTextShownReadsAsItsAmountOnlyWhileTheFieldHoldsIt) {
    resetRecords();
    float& field = partyIncome(Party::Claim).IRADeduct;
    income_bases::BoxReading reading;
    exact_amounts::Hold(field, 1234.56);
    reading.shown("$ 1,235", 1234.56);
    const struct {
        const char* step;
        double held;  // what the field holds
        const char* text;
        std::optional<double> read;
    } rows[] = {
        {"the text shown, the field as shown", 1234.56, "$ 1,235", 1234.56},
        {"another text", 1234.56, "$ 1,236", 1236},
        {"the text shown, the field changed", 2000, "$ 1,235", 1235},
        {"the field back at the amount shown", 1234.56, "$ 1,235", 1234.56},
        {"no amount", 1234.56, "500$ 1,235", std::nullopt},
    };
    for (const auto& r : rows) {
        exact_amounts::Hold(field, r.held);
        EXPECT_EQ(reading.of(r.text, field), r.read) << r.step;
    }
}

}  // namespace
