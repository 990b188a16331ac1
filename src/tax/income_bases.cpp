#include "tax/income_bases.h"

#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/records.h"

namespace income_bases {
namespace {

constexpr const char* kAmountPattern = "$ ###,##0";

// A box whose amount the record takes: the record gets the amount (0 for a
// text that is not a number) and the box shows it in the amount pattern,
// or "$" alone.
void takeAmount(std::string& box, float& field) {
    const std::optional<float> amount = BoxAmount(box);
    field = amount.value_or(0.0f);
    box = amount ? q::Format(*amount, kAmountPattern) : "$";
}

// A box whose field the dialog already stores: a number is shown again from
// the field; any other text is replaced by `empty` and the field cleared.
void redisplay(std::string& box, float& field, const char* pattern, const char* empty) {
    if (BoxAmount(box)) {
        box = q::Format(field, pattern);
    } else {
        box = empty;
        field = 0;
    }
}

}  // namespace

bool AssignDeductVars(Party party, DeductionBoxes& boxes, const DeductionChoices& choices) {
    PartyIncome& in = partyIncome(party);
    takeAmount(boxes.ItemizedAmount, in.ItemizedAmount);
    takeAmount(boxes.StateItemizedAmount, in.StateItemizedAmount);

    redisplay(boxes.PriorMaintPaid, in.PriorMaintPaid, kAmountPattern, "$");
    redisplay(boxes.PriorMaintPaid2, in.PriorMaintPaid2, kAmountPattern, "$");
    // The other party's dialog empties a prior support box it cannot read.
    redisplay(boxes.PriorChildSupport, in.PriorChildSupport, "$ ###,###.#0", party == Party::Claim ? "$" : "");
    redisplay(boxes.NumAddChild, in.NumAddChild, "###", "");
    redisplay(boxes.NightsAddChild, in.NightsAddChild, "###.0", "");

    takeAmount(boxes.IRADeduct, in.IRADeduct);
    takeAmount(boxes.OtherDeduct, in.OtherDeduct);
    takeAmount(boxes.SelfRetirementDeduct, in.SelfRetirementDeduct);
    takeAmount(boxes.SelfHealthDeduct, in.SelfHealthDeduct);
    takeAmount(boxes.OtherCredits, in.OtherCredits);

    DeriveIncomeBases(party, choices);
    return in.Self != 0;
}

void DeriveIncomeBases(Party party, const DeductionChoices& choices) {
    PartyIncome& in = partyIncome(party);
    const PartyBusiness& business = partyBusiness(party);

    // The federal routine compares the itemized amount with the standard
    // deduction; the standard option leaves nothing to compare.
    in.ItemizedNoLimit = 0;
    if (choices.StandardDeduction) {
        in.ItemizedAmount = 0;
        in.StateItemizedAmount = 0;
    }
    in.RealSD = 0;

    if (in.Self == 0) {
        in.SelfRetirementDeduct = 0;
        in.SelfHealthDeduct = 0;
    }

    // Earned income credit children: the first selected option; kept as it
    // was while the credit is not wanted.
    if (choices.EICCheck == 1) {
        in.EICChildren = 0;
        for (std::int16_t k = 0; k < 4; ++k) {
            if (choices.EICOptions[std::size_t(k)]) {
                in.EICChildren = k;
                break;
            }
        }
    }

    // Alimony under orders after 2018 is not an adjustment (IRC § 215 as
    // amended by the Tax Cuts and Jobs Act).
    in.AGIAdjustments = q::f32(double(in.OtherDeduct) + in.IRADeduct + in.SelfRetirementDeduct +
                               in.SelfHealthDeduct + in.PriorMaintPaid);
    in.FedBase = q::f32(double(in.Total) - in.EarnedExempt - in.Free - in.OSMuni - in.AGIAdjustments);

    // The overtime and tips deductions phase out on the base before them.
    const float baseBeforeDeductions = in.FedBase;
    tips_overtime::DeductOvertimeAndTips(baseBeforeDeductions, choices.Filing, business, choices.Trades, in);
    in.FedBase = q::f32(double(in.FedBase) - in.OvertimeDeduction - in.TipsDeduction);

    in.NIIBase = q::f32(double(in.ST) + in.LT);
    // Maryland taxes the out-of-state municipal interest, the overtime and
    // the tips, and takes no business income deduction.
    in.StateBase = q::f32(double(in.Total) - in.EarnedExempt - in.Free - in.SS - in.Gov -
                          in.PensionStateExclusion - in.AGIAdjustments);

    in.Age65 = choices.Age65Check == 1 ? -1 : 0;
    in.FedExcluded = q::f32(double(in.Total) - in.FedBase);
    in.StateExcluded = q::f32(double(in.Total) - in.StateBase);

    PartyTax& tax = partyTax(party);
    const float figure = in.FedBase;
    business_deduction::GetBusinessDeduction(figure, partOf(caseData(), party).FilingStatus, in, business,
                                            choices.Trades, tax);
    in.FedExcluded = q::f32(double(tax.BusinessDeduction) + in.FedExcluded);
}

}  // namespace income_bases
