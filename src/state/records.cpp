/*
 * Keeps the program-wide records in one static Records built on first use, and hands each out by
 * accessor; party records sit in two-element arrays, the claimant at 0. Both resets also drop the
 * doubles held for the typed amounts.
 */
#include "state/records.h"

#include "state/exact_amounts.h"

namespace {

struct Records {
    CaseData caseData;
    PartyIncome income[2];
    PartyTax tax[2];
    PartyBusiness business[2];
    PartyPension pension[2];
    AlimonyResult alimony;
    SupportResult support;
    ParentingTime nights;
    CalcOptions options;
    AppState app;
};

Records& records() {
    static Records r;
    return r;
}

int index(Party p) { return p == Party::Claim ? 0 : 1; }

// The amounts typed into the parties' income, business and pension
// records dropped, for records put back to their start.
void forgetTypedAmounts(const Records& r) {
    for (int i = 0; i < 2; ++i) {
        exact_amounts::Forget(r.income[i]);
        exact_amounts::Forget(r.business[i]);
        exact_amounts::Forget(r.pension[i]);
    }
}

}  // namespace

CaseData& caseData() { return records().caseData; }
PartyIncome& partyIncome(Party p) { return records().income[index(p)]; }
PartyTax& partyTax(Party p) { return records().tax[index(p)]; }
PartyBusiness& partyBusiness(Party p) { return records().business[index(p)]; }
PartyPension& partyPension(Party p) { return records().pension[index(p)]; }
AlimonyResult& alimonyResult() { return records().alimony; }
SupportResult& supportResult() { return records().support; }
ParentingTime& parentingTime() { return records().nights; }
CalcOptions& calcOptions() { return records().options; }
AppState& appState() { return records().app; }

void resetRecords() {
    records() = Records{};
    // The fields keep their places after the reassignment, so the doubles held for them are
    // dropped by address.
    forgetTypedAmounts(records());
}

// Clears only the case inputs and parenting-time nights; tax figures, results, options and
// application state stay as they were.
void resetCaseRecords() {
    Records& r = records();
    r.caseData = {};
    for (int i = 0; i < 2; ++i) {
        r.income[i] = {};
        r.business[i] = {};
        r.pension[i] = {};
    }
    forgetTypedAmounts(r);
    r.nights = {};
}
