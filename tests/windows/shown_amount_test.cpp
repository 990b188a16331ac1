// The remembered text of an amount box: always the text Format makes of
// the value and pattern of this call, whatever was shown before.

#include "windows/shown_amount.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCents = "$ ###,###.#0";
constexpr const char* kWhole = "$ ###,##0";

TEST(ShownAmount, FollowsEveryChangeOfValueOrPattern) {
    const struct {
        float value;
        const char* pattern;
    } calls[] = {
        {42000, kCents}, {42000, kCents},  // the same again
        {42000, kWhole},                   // another pattern
        {42000.5f, kWhole}, {42000.5f, kCents}, {0, kCents}, {-0.0f, kCents}, {0, kCents},
        {-250, kWhole},     {1e-3f, kCents},    {1e-3f, "###.0"},
    };
    ShownAmount<float> shown;
    for (const auto& c : calls) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + c.pattern);
        EXPECT_EQ(shown.text(c.value, c.pattern), q::Format(c.value, c.pattern));
    }
}

TEST(ShownAmount, DoublesAreToldApartByAllTheirDigits) {
    ShownAmount<double> shown;
    for (double v : {3500.0, 3500.0, 3500.4999999, 3500.5, 3500.0, -3500.0})
        EXPECT_EQ(shown.text(v, kWhole), q::Format(v, kWhole)) << v;
}

}  // namespace
