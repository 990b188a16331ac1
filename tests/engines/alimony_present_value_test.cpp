/*
 * Checks the present value of the suggested award. Entries for duration, tax rate and discount
 * each carry a value and a flag. CheckPresentValueEntry tests them in that order and reports the
 * first failing field with its message. ComputePresentValue writes PVResult and the stored
 * duration, tax rate and monthly discount into the AlimonyResult, and PresentValueText formats the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engines/alimony_present_value.h"
#include "platform/errors.h"

namespace {

using alimony::NumberEntry;
using alimony::PresentValueEntries;
using alimony::PresentValueField;

// Every flag is set true; rows below set one false to make that field fail.
PresentValueEntries entries(double years, double tax, double discount) {
    return {{years, true}, {tax, true}, {discount, true}};
}

double presentValue(float award, double years, double tax, double discount) {
    AlimonyResult r;
    r.SuggestedAward = award;
    alimony::ComputePresentValue(entries(years, tax, discount), r);
    return r.PVResult;
}

TEST(PresentValue, WorkedExampleDiscountsMonthlyByOneLessTheRate) {
    AlimonyResult r;
    r.SuggestedAward = 24000;
    PresentValueEntries e = entries(1, 0.25, 0.06);
    ASSERT_EQ(alimony::CheckPresentValueEntry(e, r).Code(), 0);
    alimony::ComputePresentValue(e, r);
    double expected = 0;
    // 24000 a year less 25% tax is 1500 a month. The monthly rate 0.06 / 12 is computed in float
    // and then widened, and month k is discounted by (1 − 0.005)^k.
    for (int k = 0; k < 12; ++k) expected += 1500 * std::pow(1 - static_cast<double>(0.06f / 12), k);
    EXPECT_NEAR(r.PVResult, expected, 1e-6);
    EXPECT_EQ(alimony::PresentValueText(r.PVResult), "  $17,513");
    EXPECT_EQ(r.PVDuration, 1);
    EXPECT_EQ(r.PVTaxRate, 0.25f);
    EXPECT_EQ(r.PVDiscount, 0.005f);  // per month afterwards
}

TEST(PresentValue, MonthCountAndZeroCases) {
    // 0.05 years is 0.6 of a month, which gives no month. 2.55 years is 30.6 months, counted as 30
    // months of 1000 each with no tax or discount.
    EXPECT_EQ(presentValue(24000, 0.05, 0, 0.06), 0);           // 0.6 months: no term
    EXPECT_EQ(alimony::PresentValueText(0), "  $0");
    EXPECT_DOUBLE_EQ(presentValue(12000, 2.55, 0, 0), 30000);  // 30 months
    EXPECT_DOUBLE_EQ(presentValue(0, 10, 0.2, 0.05), 0);
    // 100 years is 1200 months of 1000.
    EXPECT_DOUBLE_EQ(presentValue(12000, 100, 0, 0), 1200000);  // the longest duration
}

TEST(PresentValue, EntriesAreCheckedInOrderWithTheirMessages) {
    struct Case {
        PresentValueEntries e;
        PresentValueField failed;
        const char* message;
    } cases[] = {
        {entries(0, 0.25, 0.06), PresentValueField::Duration,
         "Please ReEnter The Duration In Years For A Present Value Calculation"},
        {{{5, false}, {2, true}, {2, true}}, PresentValueField::Duration,
         "Please ReEnter The Duration In Years For A Present Value Calculation"},
        // A duration beyond a century is refused like any other bad duration.
        {entries(100.5, 0.25, 0.06), PresentValueField::Duration,
         "Please ReEnter The Duration In Years For A Present Value Calculation"},
        {entries(1e30, 0.25, 0.06), PresentValueField::Duration,
         "Please ReEnter The Duration In Years For A Present Value Calculation"},
        {entries(5, 1, 2), PresentValueField::TaxRate,
         "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)"},
        {entries(5, -0.1, 0.06), PresentValueField::TaxRate,
         "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)"},
        {entries(5, 0, 1), PresentValueField::Discount,
         "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)"},
        {{{5, true}, {0, true}, {0.06, false}}, PresentValueField::Discount,
         "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)"},
        {entries(100, 0, 0), PresentValueField::None, ""},
    };
    // A discount of 2 alongside a tax rate of 1 reports only the tax rate, which shows the order
    // of the checks. Code is 0 when nothing fails and 1 otherwise.
    for (const auto& c : cases) {
        AlimonyResult r;
        alimony::PresentValueCheck check = alimony::CheckPresentValueEntry(c.e, r);
        EXPECT_EQ(check.Failed, c.failed) << c.message;
        EXPECT_EQ(check.Message, c.message);
        EXPECT_EQ(check.Code(), c.failed == PresentValueField::None ? 0 : 1);
    }
    EXPECT_STREQ(alimony::kEntryErrorTitle, "Entry Error");
}

TEST(PresentValue, ComputeRefusesADurationBeyondACentury) {
    AlimonyResult r;
    r.SuggestedAward = 24000;
    // ComputePresentValue refuses the duration by itself, without CheckPresentValueEntry having
    // been called.
    EXPECT_THROW(alimony::ComputePresentValue(entries(1e9, 0.25, 0.06), r), q::RuntimeError);
}

}  // namespace
