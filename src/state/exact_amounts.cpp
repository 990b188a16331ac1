#include "state/exact_amounts.h"

#include <charconv>
#include <unordered_map>

#include "platform/format.h"
#include "platform/numeric.h"

namespace exact_amounts {
namespace {

// The double held for each field, by the field's place.  The fields are
// those of the program-wide records, so the table stays as small as they.
std::unordered_map<const float*, double>& held() {
    static std::unordered_map<const float*, double> table;
    return table;
}

// The float as its shortest decimal text reads, in double: the amount the
// user sees for it (1.005f, 1.00499999523 in binary, is 1.005).
double shortestDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

}  // namespace

double Exact(const float& field) {
    const auto it = held().find(&field);
    if (it != held().end() && static_cast<float>(it->second) == field) return it->second;
    return shortestDecimal(field);
}

void Hold(float& field, double amount) {
    field = q::f32(amount);
    held()[&field] = amount;
}

void Scale(float& field, double factor) { Hold(field, Exact(field) * factor); }

double ToCent(double amount) { return q::RoundShown(amount, 2); }

double ShownSum(std::span<const double> amounts) {
    double sum = 0;
    for (double a : amounts) sum += ToCent(a);
    return ToCent(sum);
}

double ShownSum(std::initializer_list<double> amounts) { return ShownSum(std::span(amounts.begin(), amounts.size())); }

}  // namespace exact_amounts
