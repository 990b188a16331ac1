/*
 * Finds the claimant's target share R of the parties' combined available income and turns it into
 * a suggested yearly award. FromCase copies the custody facts from the case record, and
 * TargetShare sends them by case type to a table row, the split-custody steps or the
 * shared-custody formula. SuggestAward applies the guideline formula to the R in its AwardInput,
 * then applies the weak-case, minimum, high-earner and half-of-payer-gross limits in that order.
 * The remaining helpers round an award to whole months and work out the payer-treatment share and
 * award.
 */
#include "engines/alimony_award.h"

#include "platform/numeric.h"
#include "state/case_data.h"

namespace alimony {

TargetShareInput TargetShareInput::FromCase() {
    const CaseData& c = caseData();
    TargetShareInput in;
    in.CaseType = c.CaseType;
    in.MinChild = c.MinChild;
    in.ClaimPossessionSplit = c.Claim.PossessionSplit;
    in.PayerPossessionSplit = c.Payer.PossessionSplit;
    in.PercentOfTimeValue = c.PercentOfTimeValue;
    return in;
}

const char* const kUnlikelyCaseDescription =
    " This Is An Unlikely Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.";

namespace {

// Rows by number of minors 1..5 (5 or more).
double soleCustodyShare(const double (&row)[5], std::int16_t n) {
    // A count of 0 or below gives 0. A count of 3 reads row[2], and 5 or more, for example 6,
    // reads row[4].
    if (n <= 0) return 0;
    return row[n >= 5 ? 4 : n - 1];
}

double splitShare(std::int16_t claimKids, std::int16_t payerKids) {
    // r is the claimant's fraction of the children. Claim 1 and payer 2 give exactly 1.0/3, which
    // equals third and so returns 0.45.
    const double r = q::div(claimKids, static_cast<double>(claimKids) + payerKids);
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    // The exact equality tests give the boundary fractions their own values, and the strict tests
    // cover the ranges between them.
    if (r <= 0.2) return 0.36;
    if (r < 0.25) return 0.37;
    if (r == 0.25) return 0.38;
    if (r < third) return 0.40;
    if (r == third) return 0.45;
    if (r < 0.4) return 0.46;
    if (r == 0.4) return 0.47;
    if (r < 0.5) return 0.48;
    if (r == 0.5) return 0.50;
    if (r < 0.6) return 0.52;
    if (r == 0.6) return 0.53;
    if (r < twoThirds) return 0.54;
    if (r == twoThirds) return 0.55;
    if (r < 0.75) return 0.60;
    if (r == 0.75) return 0.62;
    if (r < 0.8) return 0.63;
    return 0.64;
}

double sharedShare(float p, std::int16_t n) {
    double r = 0;
    const double kids = n - 1.0;
    if (p > 0.65f) {
        if (n == 1) r = 0.55;
        else if (n == 2) r = 0.60;
        else if (n >= 3) r = 0.64;
    } else if (p > 0.55f) {
        // The share rises with the number of children and with overnights. For example, p 0.6 and
        // n 2 give 0.52 + 0.02 + 0.05/5 = 0.55.
        r = 0.52 + 0.02 * kids + (p - 0.55) / 5;
    } else if (p > 0.52f) {
        r = 0.52;
    } else if (p > 0.48f) {
        r = 0.50;
    } else if (p >= 0.45f) {
        r = 0.48;
    } else if (p >= 0.35f) {
        // For example, p 0.4 and n 1 give 0.48 - 0 - 0.05/5 = 0.47.
        r = 0.48 - 0.02 * kids - (0.45 - p) / 5;
    } else {
        if (n == 1) r = 0.45;
        else if (n == 2) r = 0.40;
        else if (n >= 3) r = 0.36;
    }
    // Clamps to 0.36..0.64. An n of 0 in the outer branches leaves r at 0, which is raised here to
    // 0.36.
    if (r < 0.36) r = 0.36;
    if (r > 0.64) r = 0.64;
    return r;
}

}  // namespace

double TargetShare(const TargetShareInput& in) {
    static const double cust[5] = {0.55, 0.60, 0.64, 0.65, 0.66};
    static const double nonCust[5] = {0.45, 0.40, 0.36, 0.35, 0.34};
    const std::string& t = in.CaseType;
    if (t == "NoMinors") return 0.5;
    if (t == "Cust") return soleCustodyShare(cust, in.MinChild);
    if (t == "NonCust") return soleCustodyShare(nonCust, in.MinChild);
    if (t == "Split") return splitShare(in.ClaimPossessionSplit, in.PayerPossessionSplit);
    if (t == "Shared") return sharedShare(in.PercentOfTimeValue, in.MinChild);
    // An unknown case type gives 0.
    return 0;
}

bool SuggestAward(const AwardInput& in, AlimonyResult& result) {
    const int n = in.MinChild;
    double s;
    if (in.CaseType == "NonCust") {
        // Each minor takes 3 points off the score: a score of 60 with 2 minors gives s = 0.54.
        s = (in.CaseScore - 3.0 * n) / 100;
    } else {
        s = in.CaseScore / 100.0;
        if (in.CaseType == "NoMinors") result.EstChildSupport = 0;
    }

    const double combined = in.ClaimAvailable + in.PayerAvailable;
    // For example, R 0.5, A_c 30000, A_p 90000, F 1 and s 0.6 give (60000 - 30000) * 0.6 = 18000.
    float award = q::f32((in.TargetShare * combined - in.ClaimAvailable) * in.DiffFactor * s);

    bool reprint = false;
    if (in.CaseScore < 42) {
        // Weak case with a small income differential.
        float d = q::f32(static_cast<double>(in.PayerYearlyGross) - in.ClaimYearlyGross);
        // A score of 25 sets t to 50000. With a gross differential of 40000, a case with minors
        // loses 10000 * 0.2 = 2000.
        float t = q::f32(q::div(1250000, in.CaseScore));
        if (t > d) {
            award = q::f32(award - (static_cast<double>(t) - d) * (n == 0 ? 0.35 : 0.2));
            if (award < 0) award = 0;
        }
        // The description is replaced only when the reduced award is under 250, but reprint is set
        // for every score below 42.
        if (award < 250) result.CaseDescription = kUnlikelyCaseDescription;
        reprint = true;
    }

    if (award < 250) award = 0;

    const double differential = static_cast<double>(in.PayerYearlyGross) - in.ClaimYearlyGross;
    // A score below 19 keeps an award only with a gross differential of at least 70000.
    if (in.CaseScore < 19 && differential < 70000) award = 0;

    if (award > 0 && in.ClaimYearlyGross > 80000) {
        // A claimant gross of 100000 gives k = 0.03, a 3% cut. k reaches its cap of 0.9 at a gross
        // of 970000.
        double k = (in.ClaimYearlyGross - 70000.0) * 0.02 / 20000;
        if (k > 0.9) k = 0.9;
        award = q::f32(award * (1 - k));
    }

    if (in.PayerYearlyGross / 2 < award) award = in.PayerYearlyGross / 2;

    result.SuggestedAward = award;
    return reprint;
}

// 10010 / 12 is about 834.17, which rounds to 834 and gives 10008.
float WholeMonthsAward(float award) { return q::f32(q::RoundWhole(award / 12.0) * 12); }

double NetIncomeShare(float claimNet, float payerNet) {
    // The tiny addend keeps the divisor above zero when both net incomes are 0, and the share is
    // then 0.
    return q::div(claimNet, static_cast<double>(claimNet) + payerNet + 0.0000001);
}

float PayerTreatmentAward(double share, float claimNetWithout, float payerNetWithout) {
    // When the claimant already has more than `share`, the result is negative and is floored at 0.
    float award = q::f32(share * (static_cast<double>(payerNetWithout) + claimNetWithout) - claimNetWithout);
    return award < 0 ? 0 : award;
}

}  // namespace alimony
