// The validation of the main window's inputs into CaseData, run by the two
// calculation commands before anything is computed.
//
// Each routine tests the boxes one by one in a fixed order and stops at the
// first problem: a hard error puts the focus on the box to correct, shows
// its message under "Entry Error" (or "Entry Warning" for a few child
// counts) and stops; a doubtful entry asks a Yes or No question under
// "Entry Warning", where Yes stops for re-entry and No goes on.  Values are
// stored into CaseData as their step passes, so a stop leaves the earlier
// fields updated and the later ones as they were.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "case_entry/main_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

constexpr const char* kEntryError = "Entry Error";
constexpr const char* kEntryWarning = "Entry Warning";
constexpr std::int16_t kOkButton = 0;
constexpr std::int16_t kYesNoButtons = 4;
constexpr std::int16_t kYes = 6;

enum class Beep { No, Yes };

// A hard error: the focus on the box (when one is named), a beep where
// asked, the message with the OK button.  Always answers false (not passed).
bool refuse(q::Control* box, const std::string& message, const char* title = kEntryError, Beep beep = Beep::No) {
    if (box) box->SetFocus();
    if (beep == Beep::Yes) q::host().beep();
    messages::ShowMessage(message, kOkButton, title);
    return false;
}

// A hard error with a beep in a box or list the user is to type over: its
// whole text selected, so that what is typed replaces it.
template <class Box>
bool refuseSelected(Box& box, const char* message) {
    box.SelStart = 0;
    box.SelLength = q::Len(box.Text());
    return refuse(&box, message, kEntryError, Beep::Yes);
}

// A doubtful entry: true when the user answers Yes, to enter it again.
bool wantsReEntry(const std::string& question) {
    return messages::ShowMessage(question, kYesNoButtons, kEntryWarning) == kYes;
}

// The number the box's text is with "," "$" "%" and blanks removed (read
// in place, without a cleaned copy).
std::optional<double> cleanedValue(const q::TextBox& box) { return q::AmountValue(box.Text()); }

// The value a text begins with; a number beyond what a single holds reads
// as 0, like a text that begins with none.
double valueOf(std::string_view text) {
    try {
        const double v = q::Val(text);
        return std::abs(v) > FLT_MAX ? 0 : v;
    } catch (const q::RuntimeError&) {
        return 0;
    }
}

// A count from a text that is a number from `least` to `most` whose count
// fits in 16 bits (a count beyond that range cannot be stored and is refused
// like any other wrong count).
std::optional<std::int16_t> countIn(std::string_view text, double least, double most = 1e300) {
    const std::optional<double> v = q::NumberValue(text);
    if (!v || *v < least || *v > most || !q::fitsCount(*v)) return std::nullopt;
    return q::toCount(*v);
}

// The largest amount, either sign, that an amount box of the main window
// takes into the case: a billion dollars, far above any real figure.  The
// computations hold money in single precision and divide by sums that may
// nearly cancel (the combined income with a current alimony, the parties'
// net incomes with an award), so such an amount can enter a product more
// than once: a monthly expense of 1E+13 already overflows the alimony
// command, and this bound keeps far below that.
constexpr double kLargestCaseAmount = 1e9;

// An amount: a number of at most kLargestCaseAmount, either sign; a larger
// one is refused with the box's message like any other wrong entry.
std::optional<float> floatIn(const q::TextBox& box) {
    const std::optional<double> v = cleanedValue(box);
    if (!v || std::abs(*v) > kLargestCaseAmount) return std::nullopt;
    return q::f32(*v);
}

// An amount that must be a number of 0 or more.
std::optional<float> amountIn(const q::TextBox& box) {
    const std::optional<float> v = floatIn(box);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

// One party's boxes and the messages of their checks.
struct PartyBoxes {
    Party party;
    q::TextBox& dependents;
    q::TextBox& depend17;
    q::TextBox& depend6;
    q::ComboBox& stateCombo;
    q::TextBox& stateTax;
    q::ComboBox& county;
    q::OptionButton& head;
    q::OptionButton& single;
    q::OptionButton& married;
    q::TextBox& dayCare;
    q::TextBox& numCare;
    const char* dependentsMessage;
    const char* depend17Message;
    const char* depend6Message;
    const char* stateTaxMessage;
    const char* countyMessage;
    const char* filingMessage;
    const char* dayCareMessage;
    const char* numCareMessage;
    const char* numCareOverMinorsMessage;
};

PartyBoxes claimBoxes(MainWindow& w) {
    return {Party::Claim, w.ClaimDependents, w.ClaimDepend17, w.ClaimDepend6, w.ClaimStateTaxCombo, w.ClaimStateTax,
            w.ClaimLocalTaxCombo, w.ClaimHeadHouse, w.ClaimSingle, w.ClaimMarried, w.ClaimDayCare, w.ClaimNumCare,
            "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
            "Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child Tax "
            "Credit), Or Enter 0 If None",
            "Please ReEnter The Number Of Children Under Age 6 Declared By The Claimant (For The MD State Child Tax "
            "Credit), Or Enter 0 If None",
            "Please ReEnter The Yearly State Income Tax For The Claimant", "Please ReSelect The County For The Claimant",
            "Please Enter Claimant's Tax Filing Status",
            "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            "Please Enter The Number Of Children Qualified For The Claimant's Day Care Tax Credit",
            "The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The Number of Minor Children in "
            "The Family "};
}

PartyBoxes payerBoxes(MainWindow& w) {
    return {Party::Payer, w.PayerDependents, w.PayerDepend17, w.PayerDepend6, w.PayerStateTaxCombo, w.PayerStateTax,
            w.PayerLocalTaxCombo, w.PayerHeadHouse, w.PayerSingle, w.PayerMarried, w.OtherDayCare, w.OtherNumCare,
            "Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)",
            "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
            "Credit), Or Enter 0 If None",
            "Please ReEnter The Number Of Children Under Age 6 Declared By The Other Party (For The MD State Child Tax "
            "Credit), Or Enter 0 If None",
            "Please ReEnter The Yearly State Income Tax For The Other Party",
            "Please ReSelect The County For The Other Party",
            "Please Enter Other Party's Tax Filing Status",
            "Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            "Please Enter The Number Of Children Qualified For The Other Party's Day Care Tax Credit",
            "The Number Of Children For Which Other Parent Pays Child Care Can Not Exceed The Number of Minor Children "
            "in The Family "};
}

// A child count of the exemption and credit step: a number of 0 or more.
bool takeCount(q::TextBox& box, std::int16_t& field, const char* message, const char* title) {
    const std::optional<std::int16_t> n = countIn(box.Text(), 0);
    if (!n) return refuse(&box, message, title);
    field = *n;
    return true;
}

// The filing status word of the selected option; false when none is.
bool takeFilingStatus(const PartyBoxes& b, std::string& field) {
    if (b.head.Value) field = "Head";
    else if (b.single.Value) field = "Single";
    else if (b.married.Value) field = "MarriedSep";
    else return refuse(nullptr, b.filingMessage);
    return true;
}

// The yearly tax of a party taxed by another state: any state text but
// "Maryland", as the tax run takes it, with the amount box on the screen.
bool takeOtherStateTax(const PartyBoxes& b, float& field) {
    if (b.stateCombo.Text() == "Maryland") return true;
    const std::optional<float> tax = amountIn(b.stateTax);
    if (!tax) return refuse(&b.stateTax, b.stateTaxMessage, kEntryError, Beep::Yes);
    field = *tax;
    return true;
}

struct CreditQuestion {
    bool asked;
    q::TextBox& focus;
    const char* question;
};

// The filing-status questions of one custody status, claimant first.
struct FilingQuestion {
    const char* caseType;
    Party party;
    const char* status;
    int share;  // +1: only while P > 0.5; -1: only while P < 0.5; 0: always
    const char* question;
};

constexpr FilingQuestion kFilingQuestions[] = {
    {"NoMinors", Party::Claim, "Head", 0,
     "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
    {"NoMinors", Party::Payer, "Head", 0,
     "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
    {"Cust", Party::Claim, "Single", 0,
     "Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, Do You Want To "
     "ReEnter This Value?"},
    {"Cust", Party::Payer, "Head", 0,
     "Other Party Is Not The Custodial Parent, So Other Party's Filing Status Is Probably Single, Do You Want To "
     "ReEnter This Value?"},
    {"NonCust", Party::Claim, "Head", 0,
     "Claimant Is Not The Custodial Parent, So Claimant's Filing Status Is Probably Single, Do You Want To ReEnter "
     "This Value?"},
    {"NonCust", Party::Payer, "Single", 0,
     "Other Party Is The Custodial Parent, So Other Party's Filing Status Is Probably Head Of Household, Do You Want "
     "To ReEnter This Value?"},
    {"Shared", Party::Claim, "Single", +1,
     "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
     "Household, Do You Want To ReEnter This Value?"},
    {"Shared", Party::Claim, "Head", -1,
     "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably Single, Do You "
     "Want To ReEnter This Value?"},
    {"Shared", Party::Payer, "Head", +1,
     "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably Single, "
     "Do You Want To ReEnter This Value?"},
    {"Shared", Party::Payer, "Single", -1,
     "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably Head Of "
     "Household, Do You Want To ReEnter This Value?"},
    {"Split", Party::Claim, "Single", 0,
     "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This Value?"},
    {"Split", Party::Payer, "Single", 0,
     "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
     "Value?"},
};

// The texts of the shared-custody care count message: the claimant's and the
// other party's wording of the four cases (see dayCareSharedMessage).
struct SharedCareTexts {
    const char* who;        // "The Claimant" / "The Other Party"
    const char* whoBare;    // "Claimant" / "Other Party"
    const char* whose;      // "The Claimant's" / "The Other Party's"
    const char* firstEnd;   // the first case's closing sentence
    const char* lastWith;   // the fourth case's "Reside(s) ... With ..." wording
};

constexpr SharedCareTexts kClaimCareTexts{"The Claimant", "Claimant", "The Claimant's", "Please Check Your Entries.",
                                          " Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time."};
constexpr SharedCareTexts kPayerCareTexts{"The Other Party", "Other Party", "The Other Party's", "Please ReEnter.",
                                          " Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time."};

std::string whole(double n) { return q::Format(n, "#0"); }

// The message for a party claiming more care children than live with it
// more than half the year: m children above half the nights, w at exactly
// half with the party's income greater, l at exactly half with the other's
// greater, q the count claimed.
std::string dayCareSharedMessage(const SharedCareTexts& t, double m, double w, double l, double claimed) {
    const std::string most = ". The Most That Enty Could Be Is " + whole(m + w);
    const std::string eligible = std::string(" Child(ren) Eligible For ") + t.whose + " Day Care Tax Credit";
    const std::string inconsistent = eligible + ", Which Is Inconsistent With The Data Entered" + most +
                                     ". Please Check Your Entries.";
    const std::string irs =
        " In An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify "
        "For The Care Tax Credit For That Child. You Show ";
    const std::string moreThanHalf = std::string(" Child(ren) Reside(s) With ") + t.who + " More Than 50% Of The Time";
    if (w == 0 && l == 0)
        return whole(m) + moreThanHalf + ", But You Show " + whole(claimed) + eligible + most +
               ". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The "
               "Time. " +
               t.firstEnd;
    if (l == 0)
        return whole(m) + moreThanHalf + ". " + whole(w) + " Child(ren) Reside(s) With " + t.whoBare +
               " Exactly 50 Percent Of The Time With " + t.who + " Having The Greater Income. You Show " + whole(claimed) +
               inconsistent;
    if (m > 0)
        return whole(m) + moreThanHalf + ". " + whole(l) + " Child(ren) Reside(s) With " + t.whoBare +
               " Exactly 50 Percent Of The Time." + irs + whole(claimed) + inconsistent;
    return whole(l) + t.lastWith + irs + whole(claimed) + inconsistent;
}

}  // namespace

bool MainWindow::ValidateTypedTaxResidence() {
    q::Control* const stop = TakeTypedTaxResidence();
    if (!stop) return true;
    const PartyBoxes b = stop == &ClaimStateTax || stop == &ClaimLocalTaxCombo ? claimBoxes(*this) : payerBoxes(*this);
    return stop == &b.county ? refuseSelected(b.county, b.countyMessage) : refuseSelected(b.stateTax, b.stateTaxMessage);
}

bool MainWindow::ValidateCase() {
    CaseData& c = caseData();

    // Children born and minor children.
    const std::optional<std::int16_t> born = countIn(NumChild.Text(), 0);
    if (!born) return refuse(&NumChild, "Please ReEnter Number Of Children Born During Marriage");
    c.NumChild = *born;
    const std::optional<std::int16_t> minors = countIn(c.NumChild == 0 ? std::string("0") : MinChild.Text(), 0, 6);
    if (!minors)
        return refuse(&MinChild,
                      "Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And 6)");
    c.MinChild = *minors;
    if (c.NumChild < c.MinChild) return refuse(&NumChild, "The Number Of Minor Children Exceeds Children Born In Marriage");

    // Custody status.
    if (NoMinorOption.Value) c.CaseType = "NoMinors";
    else if (CustodialOption.Value) c.CaseType = "Cust";
    else if (NonCustodialOption.Value) c.CaseType = "NonCust";
    else if (SharedOption.Value) c.CaseType = "Shared";
    else if (SplitOption.Value) c.CaseType = "Split";
    else return refuse(nullptr, "Please Enter The Family Custody Status");
    if (c.CaseType == "NoMinors" && c.MinChild > 0)
        return refuse(nullptr,
                      "Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case");

    if (SharedOption.Value) {
        if (PercentOfTimeValue.Text().empty())
            return refuse(&PercentOfTimeValue,
                          "Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)");
        const double nights = valueOf(ClaimDays.Text());
        const char* doubt =
            nights < 92 ? "If The Number Of Overnights That The Children Are In Claimant's Possession Is Less Than 92 "
                          "[25%], Then This Is Not A Shared Case And The Claimant Is Most Likely A NonCustodial "
                          "Parent. Do You Want To ReEnter This Value?"
            : nights > 273 ? "If The Number Of Overnights That The Children Are In Claimant's Possession Is Greater "
                             "Than 273 [75%], Then This Is Not A Shared Case And The Claimant Is Most Likely A "
                             "Custodial Parent. Do You Want To ReEnter This Value?"
                           : nullptr;
        if (doubt && wantsReEntry(doubt)) return false;
        c.PercentOfTimeValue = q::f32(valueOf(PercentOfTimeValue.Text()));
        c.Claim.Days = q::f32(nights);
        c.Payer.Days = q::f32(365.0 - c.Claim.Days);
    }

    if (SplitOption.Value) {
        const double claimKids = valueOf(ClaimantPossessionSplit.Text());
        const double payerKids = valueOf(OtherPossessionSplit.Text());
        if (claimKids == 0 || payerKids == 0 || !q::fitsCount(claimKids) || !q::fitsCount(payerKids))
            return refuse(&ClaimantPossessionSplit,
                          "Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each "
                          "Parent Will Have At Least One Minor Child");
        c.Claim.PossessionSplit = q::toCount(claimKids);
        c.Payer.PossessionSplit = q::toCount(payerKids);
    }

    // Gross incomes: only tested, the amounts come from the income dialogs.
    if (!cleanedValue(ClaimGrossInc)) return refuse(&ClaimGrossInc, "Please ReEnter Claimant's Gross Monthly Income");
    if (!cleanedValue(PayGrossInc)) return refuse(&PayGrossInc, "Please ReEnter Other Party's Gross Monthly Income");

    const PartyBoxes claim = claimBoxes(*this);
    const PartyBoxes payer = payerBoxes(*this);
    if (!takeCount(claim.dependents, c.Claim.Dependents, claim.dependentsMessage, kEntryError)) return false;
    if (!takeCount(payer.dependents, c.Payer.Dependents, payer.dependentsMessage, kEntryError)) return false;
    for (const PartyBoxes* b : {&claim, &payer}) {
        CaseParty& p = partOf(c, b->party);
        if (!takeCount(b->depend17, p.Depend17, b->depend17Message, kEntryWarning)) return false;
        if (!takeCount(b->depend6, p.Depend6, b->depend6Message, kEntryWarning)) return false;
    }

    // Child credit counts against the minors: a No goes on, and after any No
    // the question on the sum of both parties' counts is skipped.
    const CreditQuestion creditQuestions[] = {
        {c.Claim.Depend17 > c.MinChild, ClaimDepend17,
         "Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The Claimant Should Be Less Than Or "
         "Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With Calculation. Click "
         "Yes, To ReEnter."},
        {c.Claim.Depend6 > c.MinChild, ClaimDepend6,
         "Number Of Children Under Age 6 Declared (for The MD State Child Tax Credit) By The Claimant Should Be Less "
         "Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With Calculation. "
         "Click Yes, To ReEnter."},
        {c.Claim.Depend6 > c.Claim.Depend17, ClaimDepend6,
         "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Claimant Should Be Less "
         "Than Or Equal To the Number Of Children Under Age 17 Declared By the Claimant. Do You Want To ReEnter? Click "
         "No To Continue With Calculation. Click Yes, To ReEnter."},
        {c.Payer.Depend17 > c.MinChild, PayerDepend17,
         "Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) By The Other Party Should Be Less "
         "Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With Calculation. "
         "Click Yes, To ReEnter."},
        {c.Payer.Depend6 > c.MinChild, PayerDepend6,
         "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Other Party Should Be "
         "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
         "Calculation. Click Yes, To ReEnter."},
        {c.Payer.Depend6 > c.Payer.Depend17, PayerDepend6,
         "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Other Party Should Be "
         "Less Than Or Equal To the Number Of Children Under Age 17 Declared By The Other Party. Do You Want To "
         "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."},
    };
    bool answeredNo = false;
    for (const CreditQuestion& question : creditQuestions) {
        if (!question.asked) continue;
        question.focus.SetFocus();
        if (wantsReEntry(question.question)) return false;
        answeredNo = true;
    }
    if (!answeredNo && c.Claim.Depend17 + c.Payer.Depend17 > c.MinChild) {
        ClaimDepend17.SetFocus();
        if (wantsReEntry("The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax Credit) By Claimant And "
                         "Other Party Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                         "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."))
            return false;
    }

    if (!takeOtherStateTax(claim, c.Claim.StateTax)) return false;
    if (!takeOtherStateTax(payer, c.Payer.StateTax)) return false;
    if (!takeFilingStatus(claim, c.Claim.FilingStatus)) return false;
    if (!takeFilingStatus(payer, c.Payer.FilingStatus)) return false;

    // Doubtful filing statuses, only on a run from the data entry screen.
    if (calcOptions().WhatIfState == 0) {
        const float share = c.PercentOfTimeValue;
        for (const FilingQuestion& question : kFilingQuestions) {
            if (c.CaseType != question.caseType || partOf(c, question.party).FilingStatus != question.status) continue;
            if ((question.share > 0 && !(share > 0.5f)) || (question.share < 0 && !(share < 0.5f))) continue;
            if (wantsReEntry(question.question)) return false;
        }
    }

    return ValidateDayCare();
}

// Each party's monthly day care cost and the children qualifying the party
// for the dependent care credit: a child qualifies the parent it spends more
// than half the year's overnights with, and at exactly half the parent with
// the greater income.
bool MainWindow::ValidateDayCare() {
    CaseData& c = caseData();
    if (c.CaseType == "NoMinors") {
        c.Claim.DayCare = c.Payer.DayCare = 0;
        c.Claim.NumCare = c.Payer.NumCare = 0;
        return true;
    }
    const PartyBoxes claim = claimBoxes(*this);
    const PartyBoxes payer = payerBoxes(*this);
    for (const PartyBoxes* b : {&claim, &payer}) {
        const std::optional<float> cost = amountIn(b->dayCare);
        if (!cost) return refuse(&b->dayCare, b->dayCareMessage);
        partOf(c, b->party).DayCare = *cost;
    }
    for (const PartyBoxes* b : {&claim, &payer}) {
        const std::optional<double> n = cleanedValue(b->numCare);
        if (!n || *n < 0 || !q::fitsCount(*n)) return refuse(&b->numCare, b->numCareMessage);
        if (*n > c.MinChild) return refuse(&b->numCare, b->numCareOverMinorsMessage);
        partOf(c, b->party).NumCare = q::toCount(*n);
    }

    const float claimGross = partyIncome(Party::Claim).YearlyGross;
    const float payerGross = partyIncome(Party::Payer).YearlyGross;
    for (const PartyBoxes* b : {&claim, &payer}) {
        const CaseParty& p = partOf(c, b->party);
        const bool isClaim = b->party == Party::Claim;
        if (c.CaseType == "Shared") {
            const auto& nights = (isClaim ? parentingTime().Claim : parentingTime().Payer).ChildNights;
            const float own = isClaim ? claimGross : payerGross;
            const float other = isClaim ? payerGross : claimGross;
            double m = 0, w = 0, l = 0;
            for (int i = 0; i < std::min<int>(c.MinChild, 6); ++i) {
                const float n = nights[std::size_t(i)];
                if (n > 182.5f) ++m;
                else if (n == 182.5f && own > other) ++w;
                else if (n == 182.5f && other > own) ++l;
            }
            if (m + w < p.NumCare)
                return refuse(&b->numCare,
                              dayCareSharedMessage(isClaim ? kClaimCareTexts : kPayerCareTexts, m, w, l, p.NumCare),
                              kEntryError, Beep::Yes);
        }
        if (p.DayCare <= 0) continue;
        const std::int16_t possession = p.PossessionSplit;
        if (isClaim && c.CaseType == "NonCust" && p.NumCare > 0)
            return refuse(&b->numCare,
                          "Since Children Do Not Reside With Claimant, There Are No Children Qualified for Claimant's "
                          "Day Care Tax Credit. Please Enter 0 For Claimant's Qualified Children. The Care Tax Credit "
                          "Is Only Available For Children That Reside With A Party More Than 50% Of The Time.",
                          kEntryError, Beep::Yes);
        if (!isClaim && c.CaseType == "Cust" && p.NumCare >= 1)
            return refuse(&b->numCare,
                          "Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other "
                          "Party's Day Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children. The "
                          "Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of "
                          "The Time.",
                          kEntryError, Beep::Yes);
        if (c.CaseType == "Split" && p.NumCare >= 1 && p.NumCare > possession)
            return refuse(&b->numCare,
                          isClaim ? "The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax "
                                    "Credit Exceeds The Number Of Children Residing With Claimant. Please ReEnter The "
                                    "Claimant's Qualified Children. The Care Tax Credit Is Only Available For Children "
                                    "That Reside With A Party More Than 50% Of The Time."
                                  : "The Number Of Children That You Entered As Qualified For The Other Party's Day "
                                    "Care Tax Credit Exceeds The Number Of Children Residing With Other Party. Please "
                                    "ReEnter The Other Party's Qualified Children. The Care Tax Credit Is Only "
                                    "Available For Children That Reside With A Party More Than 50% Of The Time.",
                          kEntryError, Beep::Yes);
    }
    return true;
}

namespace {

// A monthly child expense box and the case field it goes to.
struct ExpenseBox {
    q::TextBox& box;
    float& field;
    const char* message;
};

bool takeExpenses(std::initializer_list<ExpenseBox> boxes) {
    for (const ExpenseBox& e : boxes) {
        const std::optional<float> amount = amountIn(e.box);
        if (!amount) return refuse(&e.box, e.message);
        e.field = *amount;
    }
    return true;
}

constexpr const char* kClaimSpecialMessage =
    "Please ReEnter Claimant's Monthly Visitation Transportation and Child Education Expenses, Or Enter A $0 If "
    "There Are No Payments";
constexpr const char* kPayerSpecialMessage =
    "Please ReEnter Other Parent's Monthly Visitation Transportation and Child Education Expenses, Or Enter A $0 If "
    "There Are No Payments";
constexpr const char* kClaimHealthMessage =
    "Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments";
constexpr const char* kPayerHealthMessage =
    "Please ReEnter Other Parent's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments";
constexpr const char* kClaimExtraordMessage =
    "Please ReEnter Claimant's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No Payments";
constexpr const char* kPayerExtraordMessage =
    "Please ReEnter Other Parent's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No Payments";
constexpr const char* kClaimMedMessage =
    "Please ReEnter Claimant's Monthly Cash Medical Support Payments (for case under Title IV of the SS Act), Or "
    "Enter A $0 If There Are No Payments";
constexpr const char* kPayerMedMessage =
    "Please ReEnter Other Parent's Monthly Cash Medical Support Payments (for case under Title IV of the SS Act), Or "
    "Enter A $0 If There Are No Payments";

}  // namespace

bool MainWindow::ValidateAlimonyInputs() {
    CaseData& c = caseData();
    if (c.CaseType == "NoMinors") {
        for (q::TextBox* box : {&ClaimDayCare, &OtherDayCare, &ClaimNumCare, &OtherNumCare, &ClaimSpecial,
                                &OtherSpecial, &ClaimExtraord, &OtherExtraord, &ClaimMed, &OtherMed})
            box->Text = "";
        for (CaseParty* p : {&c.Claim, &c.Payer}) {
            p->DayCare = p->Extraord = p->Special = p->Med = 0;
            p->NumCare = 0;
        }
    }

    const std::optional<double> age = q::NumberValue(ClaimAge.Text());
    if (!age || !(*age > 13 && *age < 100)) return refuse(&ClaimAge, "Please ReEnter Claimant's Age");
    c.ClaimAge = q::f32(*age);
    const std::optional<double> years = q::NumberValue(YrsMarriage.Text());
    if (!years || !(*years > 0 && *years < 100)) return refuse(&YrsMarriage, "Please ReEnter Years Of Marriage");
    c.YrsMarriage = q::f32(*years);
    if (q::f32(double(c.YrsMarriage) + 13) > c.ClaimAge)
        return refuse(&YrsMarriage, "Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter");

    if (CharacterizationFrame.Enabled) {
        if (ClaimCaregiverOption.Value) c.CharOption = 1;
        else if (SharedCaregiverOption.Value) c.CharOption = 2;
        else if (PayerCaregiverOption.Value) c.CharOption = 3;
        else return refuse(nullptr, "Please Enter The Primary Caregiver Characterization");
    }

    const std::optional<double> score = q::NumberValue(EdSkillScore.Text());
    if (!score || *score < 0 || *score > 15)
        return refuse(&EdSkillScore, "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15");
    c.EdSkillScore = q::f32(*score);

    if (!ChildSupport.Visible) return true;
    if (!takeExpenses({{ClaimSpecial, c.Claim.Special, kClaimSpecialMessage},
                       {OtherSpecial, c.Payer.Special, kPayerSpecialMessage},
                       {ClaimHealthCare, c.Claim.HealthCare, kClaimHealthMessage},
                       {OtherHealthCare, c.Payer.HealthCare, kPayerHealthMessage},
                       {ClaimExtraord, c.Claim.Extraord, kClaimExtraordMessage},
                       {OtherExtraord, c.Payer.Extraord, kPayerExtraordMessage},
                       {ClaimMed, c.Claim.Med, kClaimMedMessage},
                       {OtherMed, c.Payer.Med, kPayerMedMessage}}))
        return false;
    // A child support box without a number is blanked, not refused: the
    // alimony computation estimates the child support itself.
    if (!cleanedValue(ChildSupport)) ChildSupport.Text = " ";
    return true;
}

bool MainWindow::ValidateExpenses() {
    CaseData& c = caseData();
    if (ChildSupport.Visible) {
        if (!takeExpenses({{ClaimHealthCare, c.Claim.HealthCare, kClaimHealthMessage},
                           {ClaimSpecial, c.Claim.Special, kClaimSpecialMessage},
                           {OtherSpecial, c.Payer.Special, kPayerSpecialMessage},
                           {OtherHealthCare, c.Payer.HealthCare, kPayerHealthMessage},
                           {ClaimExtraord, c.Claim.Extraord, kClaimExtraordMessage},
                           {OtherExtraord, c.Payer.Extraord, kPayerExtraordMessage},
                           {ClaimMed, c.Claim.Med, kClaimMedMessage},
                           {OtherMed, c.Payer.Med, kPayerMedMessage}}))
            return false;
    } else {
        for (CaseParty* p : {&c.Claim, &c.Payer}) p->HealthCare = p->Special = p->Extraord = p->Med = 0;
    }

    // Current alimony: any number, negative ones included; empty is 0.
    if (const std::optional<float> v = floatIn(CurrentMaintTransfer)) {
        c.CurrentMaintTransfer = *v;
    } else if (CurrentMaintTransfer.Text().empty()) {
        c.CurrentMaintTransfer = 0;
    } else {
        return refuse(&CurrentMaintTransfer, "Please ReEnter The Current Alimony Transfer For This Case");
    }
    return true;
}
