/*
 * Chooses the two term lines from the case score, the years of marriage and whether any award is
 * suggested. TermRecommendation goes through the score bands from the top down and takes the first
 * band the score reaches; within that band the years choose the wording. SetTermLines reads
 * CaseScore and SuggestedAward from AlimonyResult, so both must be stored before it is called.
 */
#include "engines/alimony_term.h"

#include "platform/format.h"

namespace alimony {

namespace {

// A number in a term line: at least one digit before the point, one after.
// The float and double overloads keep the precision the product was formed in.
template <typename T>
std::string OneDecimal(T v) {
    return q::Format(v, "#0.0");
}

// Y x 3 / 10 formed in single precision.
std::string threeTenths(float y) { return OneDecimal(y * 3.0f / 10.0f); }

// The three rows of a weak case, chosen by x = Y x 0.3 (double).
TermLines weakTerm(double x, TermLines shortest, TermLines threeYears, TermLines upToFive) {
    // x is 0.3 times the years, so under 10 years give the shortest row, up to 14 years the
    // three-year row, and longer marriages three to five years.
    if (x < 3) return shortest;
    if (x <= 4.2) return threeYears;
    return upToFive;
}

}  // namespace

TermLines TermRecommendation(float caseScore, float yrsMarriage, float suggestedAward) {
    const float s = caseScore;
    const float yf = yrsMarriage;
    const double y = yrsMarriage;
    const double x = y * 0.3;

    // The test is a negated comparison, so a zero, negative or NaN award all take the no-award
    // lines.
    if (!(suggestedAward > 0)) {
        if (s < 50) return {" Barring Unusual Circumstances, This Case Does Not Justify An Award", ""};
        return {" While This Case Has Alimony Aspects, No Award Is Suggested.",
                " A Greater Income Differential Would Justify An Award."};
    }

    if (s >= 83) return {" Alimony Should Not Be Limited By Any Term Of Years.", ""};
    if (s >= 78) {
        if (y >= 22)
            return {" Permanent Alimony Is Advised.",
                    " A Term, If Chosen, Should Run For " + OneDecimal(y * 0.5) + " Years."};
        return {" Permanent Alimony Should Be Considered.",
                " Long Term Alimony Should Run For " + OneDecimal(y * 0.48) + " Years"};
    }
    if (s >= 73) {
        if (y >= 20) {
            std::string second = y * 0.46 > 6
                                     ? " Alimony Should Continue For " + OneDecimal(y * 0.46) + " Years."
                                     : std::string(" Alimony Should Continue For 6 Years.");
            return {" Permanent Alimony Could Be Considered.", second};
        }
        // Six years is the floor here: 10 years give 4.5, which is below 6, so the line reads 6
        // years, while 15 years give 6.75.
        if (y * 0.45 > 6) return {" Alimony Should Continue For " + OneDecimal(y * 0.45) + " Years.", ""};
        return {" Alimony Should Continue For 6 Years.", ""};
    }
    if (s >= 66) return {" Alimony Should Run For A Period Of " + OneDecimal(y * 0.395) + " Years.", ""};
    if (s >= 60) {
        // The comparison is made in single precision. At 17.8 years the upper end is 17.8 x 0.35 =
        // 6.23, just above the fixed 6.
        if (yf >= 17.8f)
            return {" Alimony Should Run For A period Between 6 And " + OneDecimal(y * 3.5 / 10) + " Years.", ""};
        return {" Alimony Should Run For A Period Between " + OneDecimal(y * 3.3 / 10) + " And 5 Years.", ""};
    }
    if (s >= 50) {
        // x of at most 5 means at most about 16.7 years. For example, 20 years give x = 6 and the
        // line "5 To 6.4 Years".
        if (x <= 5) return {" Alimony Should Run For " + threeTenths(yf) + " To 5 Years.", ""};
        return {" Alimony Should Run For 5 To " + OneDecimal(yf * 32.0f / 100.0f) + " Years.", ""};
    }
    // The three bands below 50 differ only in wording, and each picks its row through weakTerm.
    // For example, 8 years give x = 2.4, so the shortest row is used and it names 2.4 years.
    if (s >= 25)
        return weakTerm(x,
                        {" Alimony Should Run For " + threeTenths(yf) + " Years.",
                         " Assuming An Award, The Maximum Duration Is 3 Years."},
                        {" Three Years Of Alimony Should Be Awarded.", ""},
                        {" Alimony Should Run From 3 To 5 Years.", ""});
    if (s >= 19)
        return weakTerm(x,
                        {" If Alimony Is Awarded, Alimony Should Run For " + threeTenths(yf) + " Years.",
                         " Assuming An Award, A Period No Longer Than 3 Years is Suggested."},
                        {" If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.", ""},
                        {" If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.", ""});
    return weakTerm(x,
                    {" No Alimony Is Recommended.",
                     " But If Awarded, Alimony Should Run For " + threeTenths(yf) + " Years."},
                    {" No Alimony Is Recommended.", " But If Awarded, A Maximum Duration Of 3 Years Is Suggested."},
                    {" No Alimony Is Recommended.",
                     " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested."});
}

void SetTermLines(float yrsMarriage, AlimonyResult& result) {
    // Every band sets TermLine2, using an empty string where it has a single line, so nothing from
    // an earlier pass remains.
    result.TermLine2 = "";
    TermLines lines = TermRecommendation(result.CaseScore, yrsMarriage, result.SuggestedAward);
    result.TermLine1 = std::move(lines.TermLine1);
    result.TermLine2 = std::move(lines.TermLine2);
}

}  // namespace alimony
