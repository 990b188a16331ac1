#pragma once
// A party's income bases and deductions (AssignDeductVars of the income
// dialogs "Claimant's Income" and "Other Party's Income"): the adjustments
// to gross income, the federal base after the overtime and tips deductions,
// the base of the net investment income tax, the state base, the age-65
// flag, the earned income credit children, the itemized amounts, the income
// outside the federal and state bases, and the business income deduction.
//
// Written once for both parties.  The computation works on the party's
// records (partyIncome, partyBusiness, partyTax, the filing status word of
// caseData) and on the texts and choices of the dialog's controls, which
// the window step copies in and out:
//
//   before: DeductionBoxes <- the Text of the twelve boxes below
//           (Claim... in ClaimIncomeDialog, Payer... in PayerIncomeDialog), as typed;
//           DeductionChoices <- the options and check boxes listed there;
//   call:   bool business = income_bases::AssignDeductVars(party, boxes, choices);
//   after:  the Text of each of the twelve boxes <- boxes' member;
//           MainWindow.ClaimSelfCheck / MainWindow.PayerSelfCheck: Visible and
//           Value (1 or 0) <- business.
//
// The redisplayed texts of the five boxes PriorMaintPaid to NightsAddChild
// come from the record (the boxes' key handlers store those fields), never
// from what the box holds.
//
// The dialogs themselves pass the boxes' texts in place (DeductionTexts,
// each with the box's remembered reading) and get back what each box is to
// show (DeductionShown: a value in a pattern, or a fixed text), which they
// show from their own remembered texts; the steps and their order are the
// same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "platform/numeric.h"
#include "tax/business_deduction.h"
#include "tax/tips_overtime.h"
#include "state/party.h"
#include "state/party_income.h"

namespace income_bases {

// The texts of the boxes read and rewritten (Claim<Name> in the claimant's
// dialog, Payer<Name> in the other party's).
struct DeductionBoxes {
    std::string ItemizedAmount;        // "Fed Itemized Amount"
    std::string StateItemizedAmount;   // "State Itemized Amount"
    std::string PriorMaintPaid;
    std::string PriorMaintPaid2;
    std::string PriorChildSupport;
    std::string NumAddChild;           // "Number of Additional Children"
    std::string NightsAddChild;        // "Overnights with the Additional Children"
    std::string IRADeduct;
    std::string OtherDeduct;
    std::string SelfRetirementDeduct;
    std::string SelfHealthDeduct;
    std::string OtherCredits;          // "Other Federal Tax Credits Taken on Form 1040"
};

// The options and check boxes read.
struct DeductionChoices {
    // ClaimStandardDeduction / PayerStandardDeduction selected.
    bool StandardDeduction = true;
    // Value of ClaimEICCheck / PayerEICCheck: 1 when ticked.
    std::int16_t EICCheck = 0;
    // ClaimEICNone, ClaimEICOne, ClaimEICTwo, ClaimEICThree (Payer... in the
    // other party's dialog) selected.
    std::array<bool, 4> EICOptions{};
    // Value of ClaimantAge65 / OtherAge65: 1 when ticked.
    std::int16_t Age65Check = 0;
    // MainWindow.ClaimSingle, ClaimHeadHouse, ClaimMarried (Payer... for the other
    // party) selected.
    tips_overtime::FilingOptions Filing;
    // Item 0 of the "Service Trade" boxes of ClaimBusinessDialog (claimant) or PayerBusinessDialog.
    business_deduction::ServiceTrades Trades;
};

// A box's amount: its text without the currency characters, when that is a
// number (nothing for an empty or other text), exactly as typed; the record
// holds it with exact_amounts::Hold.  Beyond the single-precision range it
// throws Overflow.
inline std::optional<double> BoxAmount(std::string_view text) {
    double v = 0;
    if (!q::ReadAmount(text, v)) return std::nullopt;
    q::f32(v);  // only to refuse an amount beyond the single range
    return v;
}

// BoxAmount of a box's text, remembered with the text.
using RememberedAmount = q::RememberedReading<std::optional<double>, BoxAmount>;

// What a box of the income dialogs reads as.  The text the program last
// showed in the box stands for the amount it showed, for as long as the box
// holds that text and its field that amount: a box that shows whole
// dollars shows 1,234.56 as "$ 1,235", and read back it stays 1,234.56.
// Any other text, typed, pasted or written by another window, is read for
// its own amount (BoxAmount).
//
//     reading.shown(IRADeduct.Text(), 1234.56);      // "$ 1,235"
//     reading.of(IRADeduct.Text(), in.IRADeduct);     // 1234.56
//     reading.of("$ 1,235", in.IRADeduct);            // 1235 once the field holds another amount
class BoxReading {
public:
    std::optional<double> of(std::string_view text, const float& field);
    // The program has shown `text` in the box for `amount`.
    void shown(std::string_view text, double amount);

private:
    RememberedAmount typed_;
    std::string shownText_;
    std::optional<double> shownAmount_;
};

// The whole operation for one party: reads the boxes into the record,
// rewrites their texts in their display patterns, derives the bases and the
// business deduction.  Returns true when the party has business income (a
// loss counts): the main window's "Business Income" box is then shown and
// ticked, else hidden and cleared.
bool AssignDeductVars(Party party, DeductionBoxes& boxes, const DeductionChoices& choices);

// What a box shows after the operation: `value` in `pattern`, or the text
// `fixed` ("$" or "") when that is set.  A box whose text may hold a digit
// but is no amount (q::MayHoldDigit: "1500$ 1,235", "12x") is `refused`:
// its field keeps what it held, and the box shows that again for the
// caller to say so.
struct ShownText {
    const std::string* fixed = nullptr;
    double value = 0;
    const char* pattern = nullptr;
    bool refused = false;
};

// The same operation for a caller that keeps the texts itself (the dialog
// in its boxes): the texts as they stand, in the order of DeductionBoxes'
// members, each with the box's reading when it keeps one, and what each is
// to show afterwards, in the same order.
struct TypedText {
    std::string_view text;
    BoxReading* reading = nullptr;
};
constexpr std::size_t kDeductionBoxCount = 12;
using DeductionTexts = std::array<TypedText, kDeductionBoxCount>;
using DeductionShown = std::array<ShownText, kDeductionBoxCount>;
bool AssignDeductVars(Party party, const DeductionTexts& typed, const DeductionChoices& choices,
                      DeductionShown& shown);

// The step that works on the record alone, once the deduction amounts of the
// boxes are in it: the standard deduction choice, the self-employed
// deductions without business income, the earned income credit children,
// the adjustments, the federal base with the overtime and tips deductions,
// the investment and state bases, the age-65 flag, the excluded incomes and
// the business deduction (into partyTax(party)).
void DeriveIncomeBases(Party party, const DeductionChoices& choices);

}  // namespace income_bases
