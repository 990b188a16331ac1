#include "tax/income_bases.h"

#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "state/records.h"

namespace income_bases {
namespace {

constexpr const char* kAmountPattern = "$ ###,##0";
constexpr const char* kSupportPattern = "$ ###,###.#0";

const std::string& dollarAlone() {
    static const std::string text = "$";
    return text;
}
const std::string& noText() {
    static const std::string text;
    return text;
}

std::optional<double> amountOf(const TypedText& box, const float& field) {
    return box.reading ? box.reading->of(box.text, field) : BoxAmount(box.text);
}

// A text that may hold a digit but is no amount ("1500$ 1,235", "12x"):
// the field keeps what it holds and the box shows that again, refused.
ShownText refused(const float& field, const char* pattern) {
    return {nullptr, exact_amounts::Exact(field), pattern, true};
}

// A box whose amount the record takes: the record gets the amount (0 for an
// empty text, "$" or letters) and the box shows it in the amount pattern,
// or "$" alone.
ShownText takeAmount(const TypedText& box, float& field) {
    const std::optional<double> amount = amountOf(box, field);
    if (!amount && q::MayHoldDigit(box.text)) return refused(field, kAmountPattern);
    exact_amounts::Hold(field, amount.value_or(0.0));
    if (!amount) return {&dollarAlone()};
    return {nullptr, *amount, kAmountPattern};
}

// A box whose field the dialog already stores: a number is shown again from
// the field; an empty text, "$" or letters are replaced by `empty` and the
// field cleared.
ShownText redisplay(const TypedText& box, float& field, const char* pattern, const std::string& empty) {
    if (amountOf(box, field)) return {nullptr, exact_amounts::Exact(field), pattern};
    if (q::MayHoldDigit(box.text)) return refused(field, pattern);
    field = 0;
    return {&empty};
}

}  // namespace

std::optional<double> BoxReading::of(std::string_view text, const float& field) {
    if (shownAmount_ && q::SameText(text, shownText_) && exact_amounts::Exact(field) == *shownAmount_)
        return shownAmount_;
    return typed_.of(text);
}

void BoxReading::shown(std::string_view text, double amount) {
    shownText_.assign(text);
    shownAmount_ = amount;
}

bool AssignDeductVars(Party party, const DeductionTexts& typed, const DeductionChoices& choices,
                      DeductionShown& shown) {
    PartyIncome& in = partyIncome(party);
    shown[0] = takeAmount(typed[0], in.ItemizedAmount);
    shown[1] = takeAmount(typed[1], in.StateItemizedAmount);

    shown[2] = redisplay(typed[2], in.PriorMaintPaid, kAmountPattern, dollarAlone());
    shown[3] = redisplay(typed[3], in.PriorMaintPaid2, kAmountPattern, dollarAlone());
    // The other party's dialog empties a prior support box it cannot read.
    shown[4] = redisplay(typed[4], in.PriorChildSupport, kSupportPattern,
                         party == Party::Claim ? dollarAlone() : noText());
    shown[5] = redisplay(typed[5], in.NumAddChild, "###", noText());
    shown[6] = redisplay(typed[6], in.NightsAddChild, "###.0", noText());

    shown[7] = takeAmount(typed[7], in.IRADeduct);
    shown[8] = takeAmount(typed[8], in.OtherDeduct);
    shown[9] = takeAmount(typed[9], in.SelfRetirementDeduct);
    shown[10] = takeAmount(typed[10], in.SelfHealthDeduct);
    shown[11] = takeAmount(typed[11], in.OtherCredits);

    DeriveIncomeBases(party, choices);
    return in.Self != 0;
}

bool AssignDeductVars(Party party, DeductionBoxes& boxes, const DeductionChoices& choices) {
    std::string* const texts[kDeductionBoxCount] = {
        &boxes.ItemizedAmount, &boxes.StateItemizedAmount, &boxes.PriorMaintPaid,      &boxes.PriorMaintPaid2,
        &boxes.PriorChildSupport, &boxes.NumAddChild,     &boxes.NightsAddChild,      &boxes.IRADeduct,
        &boxes.OtherDeduct,    &boxes.SelfRetirementDeduct, &boxes.SelfHealthDeduct, &boxes.OtherCredits};
    DeductionTexts typed;
    for (std::size_t k = 0; k < kDeductionBoxCount; ++k) typed[k].text = *texts[k];
    DeductionShown shown;
    const bool business = AssignDeductVars(party, typed, choices, shown);
    for (std::size_t k = 0; k < kDeductionBoxCount; ++k)
        *texts[k] = shown[k].fixed ? *shown[k].fixed : q::Format(shown[k].value, shown[k].pattern);
    return business;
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
