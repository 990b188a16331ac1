/*
 * Checks the term recommendation. TermRecommendation turns a case score, the years of marriage and
 * the award into two lines of text, the second often empty. SetTermLines writes those lines into
 * an AlimonyResult using that result's own CaseScore and SuggestedAward.
 */
#include <gtest/gtest.h>

#include "engines/alimony_term.h"

namespace {

// Rows run from the highest score down. Within a score the years choose the text and its computed
// term, and an award of 0 switches to the no-award texts. Strings are compared whole, so spacing
// and capitals must match exactly as written.
TEST(TermRecommendation, OneCasePerRow) {
    struct Case {
        float award, score, years;
        std::string line1, line2;
    } cases[] = {
        {1, 85, 10, " Alimony Should Not Be Limited By Any Term Of Years.", ""},
        {1, 80, 25, " Permanent Alimony Is Advised.", " A Term, If Chosen, Should Run For 12.5 Years."},
        {1, 80, 15, " Permanent Alimony Should Be Considered.", " Long Term Alimony Should Run For 7.2 Years"},
        {1, 75, 20, " Permanent Alimony Could Be Considered.", " Alimony Should Continue For 9.2 Years."},
        {1, 75, 15, " Alimony Should Continue For 6.8 Years.", ""},
        {1, 75, 10, " Alimony Should Continue For 6 Years.", ""},
        {1, 70, 20, " Alimony Should Run For A Period Of 7.9 Years.", ""},
        {1, 62, 17.8f, " Alimony Should Run For A period Between 6 And 6.2 Years.", ""},
        {1, 62, 17.7f, " Alimony Should Run For A Period Between 5.8 And 5 Years.", ""},
        {1, 55, 10, " Alimony Should Run For 3.0 To 5 Years.", ""},
        {1, 55, 20, " Alimony Should Run For 5 To 6.4 Years.", ""},
        {1, 30, 5, " Alimony Should Run For 1.5 Years.", " Assuming An Award, The Maximum Duration Is 3 Years."},
        {1, 30, 10, " Three Years Of Alimony Should Be Awarded.", ""},
        {1, 30, 12, " Three Years Of Alimony Should Be Awarded.", ""},
        {1, 30, 15, " Alimony Should Run From 3 To 5 Years.", ""},
        // 1.5 x 3 / 10 in single is 0.45f, written "0.45" and rounded up.
        {1, 20, 1.5f, " If Alimony Is Awarded, Alimony Should Run For 0.5 Years.",
         " Assuming An Award, A Period No Longer Than 3 Years is Suggested."},
        {1, 20, 14, " If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.", ""},
        {1, 20, 20, " If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.", ""},
        {1, 10, 8, " No Alimony Is Recommended.", " But If Awarded, Alimony Should Run For 2.4 Years."},
        {1, 10, 11, " No Alimony Is Recommended.", " But If Awarded, A Maximum Duration Of 3 Years Is Suggested."},
        {1, 18.99f, 30, " No Alimony Is Recommended.",
         " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested."},
        {0, 49.99f, 25, " Barring Unusual Circumstances, This Case Does Not Justify An Award", ""},
        {0, 65, 25, " While This Case Has Alimony Aspects, No Award Is Suggested.",
         " A Greater Income Differential Would Justify An Award."},
        // A capped award of a few dollars still counts as an award.
        {0.5f, 83, 5, " Alimony Should Not Be Limited By Any Term Of Years.", ""},
    };
    for (const auto& c : cases) {
        // The argument order is score, years, award, which differs from the order of the Case
        // fields.
        alimony::TermLines t = alimony::TermRecommendation(c.score, c.years, c.award);
        EXPECT_EQ(t.TermLine1, c.line1) << c.score << " / " << c.years;
        EXPECT_EQ(t.TermLine2, c.line2) << c.score << " / " << c.years;
    }
}

// Score 75 with 10 years gives a one-line case, so the stale TermLine2 must come back empty. Years
// is passed in, while score and award are read from the result.
TEST(TermRecommendation, SetTermLinesReplacesBothLines) {
    AlimonyResult r;
    r.CaseScore = 75;
    r.SuggestedAward = 12000;
    r.TermLine2 = "old";
    alimony::SetTermLines(10, r);
    EXPECT_EQ(r.TermLine1, " Alimony Should Continue For 6 Years.");
    EXPECT_EQ(r.TermLine2, "");
}

}  // namespace
