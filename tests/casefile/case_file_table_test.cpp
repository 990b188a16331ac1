// The shape of the case file's field table: the kinds the writer gives the
// fields, the places never filled, the fields saved but never applied, the
// controls set twice, and every row naming a control that exists and holds
// a value of the row's kind.

#include <gtest/gtest.h>

#include <cfloat>
#include <map>
#include <set>
#include <string>

#include "case_entry/main_window_fixture.h"
#include "casefile/case_file_table.h"
#include "platform/case_record.h"
#include "casefile/case_file.h"
#include "income/amount_box.h"
#include "income/entry_period.h"

namespace {

using case_file::FieldKind;
using case_file::kFields;

std::set<int> fieldsWhere(auto pred) {
    std::set<int> s;
    for (const auto& d : kFields)
        if (pred(d)) s.insert(d.field);
    return s;
}

std::set<int> ranges(std::initializer_list<std::pair<int, int>> rs) {
    std::set<int> s;
    for (auto [a, b] : rs)
        for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}

TEST(CaseFileTableTest, KindsOfTheFields) {
    for (int i = 0; i < case_file::kFieldCount; ++i) EXPECT_EQ(kFields[i].field, i + 1);
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.kind == FieldKind::Boolean; }),
              ranges({{7, 14}, {18, 19}, {21, 23}, {25, 25}, {33, 33}, {42, 42}, {93, 94}, {125, 126}, {129, 136},
                      {184, 185}, {338, 339}, {383, 394}, {531, 536}}));
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.kind == FieldKind::Integer; }),
              ranges({{20, 20}, {24, 24}, {29, 29}, {39, 39}, {121, 122}, {204, 204}, {328, 329}, {427, 442},
                      {487, 488}, {495, 496}}));
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.kind == FieldKind::Number; }), ranges({{92, 92}}));
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.kind == FieldKind::Empty; }), ranges({{81, 90}, {142, 142}, {200, 201}}));
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.kind == FieldKind::Text; }).size(), 443u);
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.use == case_file::FieldUse::Saved; }), ranges({{328, 329}}));
    EXPECT_EQ(fieldsWhere([](auto& d) { return d.use == case_file::FieldUse::None; }),
              fieldsWhere([](auto& d) { return d.kind == FieldKind::Empty; }));
}

TEST(CaseFileTableTest, ApplyOrderCoversEveryAppliedFieldOnce) {
    std::multiset<int> applied;
    for (auto list : {std::span<const case_file::FieldRange>(case_file::kFontFields),
                      std::span<const case_file::FieldRange>(case_file::kApplyBeforeOlderRows),
                      std::span<const case_file::FieldRange>(case_file::kApplyAfterOlderRows)})
        for (auto r : list)
            for (int i = r.first; i <= r.last; ++i) applied.insert(i);
    EXPECT_EQ(std::set<int>(applied.begin(), applied.end()),
              fieldsWhere([](auto& d) { return d.use == case_file::FieldUse::Both; }));
    EXPECT_EQ(applied.size(), 536u - 15u);
}

// Five controls are written twice, and no other.
TEST(CaseFileTableTest, ControlsSetByTwoFields) {
    std::map<std::string, std::vector<int>> byTarget;
    for (const auto& d : kFields)
        if (d.use == case_file::FieldUse::Both)
            byTarget[std::string(d.window) + "." + d.control + "(" + std::to_string(d.index) + ")." +
                     std::to_string(int(d.property))]
                .push_back(d.field);
    std::set<std::vector<int>> twice;
    for (auto& [target, fields] : byTarget)
        if (fields.size() > 1) twice.insert(fields);
    EXPECT_EQ(twice, (std::set<std::vector<int>>{{40, 207}, {41, 209}, {80, 306}, {141, 315}, {186, 258}}));
}

// The largest number each box takes from a file is the most its entry can
// bring there: an amount a dialog's box takes at the key, in the entry
// period it converts from (income items and support paid hourly, business
// and pension amounts weekly; deductions, credits and counts are yearly),
// saved yearly.  A little above it, so that the amount saved in single
// precision opens again; never below it.
TEST(CaseFileTableTest, AmountLimitsAreTheLargestEntryInAnyPeriod) {
    using entry_period::FactorOf;
    using entry_period::Period;
    const double typed = amount_box::kLargestAmount;
    const std::map<std::string, double> byWindow = {
        {"ClaimIncomeDialog", typed * FactorOf(Period::Yearly, Period::Hourly)},
        {"PayerIncomeDialog", typed * FactorOf(Period::Yearly, Period::Hourly)},
        {"ClaimBusinessDialog", typed * FactorOf(Period::Yearly, Period::Weekly)},
        {"PayerBusinessDialog", typed * FactorOf(Period::Yearly, Period::Weekly)},
        {"ClaimPensionDialog", typed * FactorOf(Period::Yearly, Period::Weekly)},
        {"PayerPensionDialog", typed * FactorOf(Period::Yearly, Period::Weekly)}};
    std::map<std::string, int> inPeriod, yearly;
    for (const auto& d : kFields) {
        if (d.largest == 0 || d.largest == FLT_MAX) continue;
        if (d.largest == 99) {
            EXPECT_STREQ(d.window, "MainWindow") << "field " << d.field;
            continue;
        }
        ASSERT_TRUE(byWindow.count(d.window)) << "field " << d.field;
        const double most = byWindow.at(d.window);
        EXPECT_EQ(std::stod(d.largestText), d.largest) << "field " << d.field;
        if (d.largest == typed) {
            ++yearly[d.window];
        } else {
            EXPECT_GE(d.largest, most * (1 + 1e-6)) << "field " << d.field;
            EXPECT_LE(d.largest, most * 1.02) << "field " << d.field;
            ++inPeriod[d.window];
        }
    }
    // The fourteen income items but the business total and the pensions
    // total, and the three amounts of support paid; every business and
    // pension amount.
    EXPECT_EQ(inPeriod, (std::map<std::string, int>{{"ClaimIncomeDialog", 15},
                                                    {"PayerIncomeDialog", 15},
                                                    {"ClaimBusinessDialog", 37},
                                                    {"PayerBusinessDialog", 37},
                                                    {"ClaimPensionDialog", 5},
                                                    {"PayerPensionDialog", 5}}));
    EXPECT_EQ(yearly, (std::map<std::string, int>{{"ClaimIncomeDialog", 10}, {"PayerIncomeDialog", 10}}));
}

class CaseFileTableWindowsTest : public MainWindowFixture {};

// Saving walks every row: each names a control of its window, and the
// value written has the row's kind.
TEST_F(CaseFileTableWindowsTest, EveryRowNamesAControlOfItsKind) {
    const q::ParsedRecord r = q::ParseRecord(case_file::RenderCase(), 600);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.fields.size(), 536u);
    for (const auto& d : kFields) {
        const q::FieldForm expected = d.kind == FieldKind::Text      ? q::FieldForm::Text
                                      : d.kind == FieldKind::Boolean ? q::FieldForm::Boolean
                                      : d.kind == FieldKind::Integer ? q::FieldForm::Integer
                                      : d.kind == FieldKind::Number  ? q::FieldForm::Number
                                                                     : q::FieldForm::Empty;
        // A whole font size reads back as a whole number.
        if (d.field == 92 && r.fields[91].form == q::FieldForm::Integer) continue;
        EXPECT_EQ(r.fields[std::size_t(d.field - 1)].form, expected) << "field " << d.field;
    }
}

}  // namespace
