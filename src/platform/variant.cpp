#include "platform/variant.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace q {
namespace {

// Being [[noreturn]] lets the Null cases in the switches below end without a return.
[[noreturn]] void nullUsed() { throw RuntimeError(ErrorKind::TypeMismatch, "invalid use of Null"); }

// Turns an infinite or NaN result of + - * into Overflow; for example, 1e308 * 10 gives infinity
// and throws.
double finite(double x) {
    if (!std::isfinite(x)) throw RuntimeError(ErrorKind::Overflow, "result out of range");
    return x;
}

}  // namespace

Variant Variant::null() { return Variant(NullTag{}); }

bool Variant::isNumeric() const {
    switch (kind()) {
        case VariantKind::Empty:
        case VariantKind::Null: return false;
        case VariantKind::String: return IsNumeric(std::get<std::string>(value_));
        default: return true;
    }
}

double Variant::toDouble() const {
    switch (kind()) {
        case VariantKind::Empty: return 0;
        case VariantKind::Null: nullUsed();
        // A true Bool reads as -1, not 1.
        case VariantKind::Bool: return std::get<bool>(value_) ? -1 : 0;
        case VariantKind::Int16: return std::get<std::int16_t>(value_);
        case VariantKind::Int32: return std::get<std::int32_t>(value_);
        case VariantKind::Single: return std::get<float>(value_);
        case VariantKind::Double: return std::get<double>(value_);
        case VariantKind::String: return CDbl(std::get<std::string>(value_));
    }
    return 0;
}

float Variant::toSingle() const {
    if (kind() == VariantKind::Single) return std::get<float>(value_);
    return f32(toDouble());
}

std::int16_t Variant::toInt16() const { return toCount(toDouble()); }

std::int32_t Variant::toInt32() const {
    // nearbyint uses the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
    // 4. The negated range test also rejects NaN.
    double r = std::nearbyint(toDouble());
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError(ErrorKind::Overflow, "long out of range");
    return static_cast<std::int32_t>(r);
}

bool Variant::toBool() const {
    if (kind() == VariantKind::String) {
        const std::string& s = std::get<std::string>(value_);
        if (equalsNoCase(Trim(s), "True")) return true;
        if (equalsNoCase(Trim(s), "False")) return false;
    }
    return toDouble() != 0;
}

std::string Variant::toString() const {
    switch (kind()) {
        case VariantKind::Empty: return "";
        case VariantKind::Null: nullUsed();
        case VariantKind::Bool: return std::get<bool>(value_) ? "True" : "False";
        case VariantKind::Int16: return Str(static_cast<int>(std::get<std::int16_t>(value_)));
        case VariantKind::Int32: return Str(static_cast<int>(std::get<std::int32_t>(value_)));
        case VariantKind::Single: return Str(std::get<float>(value_));
        case VariantKind::Double: return Str(std::get<double>(value_));
        case VariantKind::String: return std::get<std::string>(value_);
    }
    return "";
}

std::string Format(const Variant& v, std::string_view pattern) {
    switch (v.kind()) {
        // Null formats as empty text instead of throwing.
        case VariantKind::Null: return "";
        case VariantKind::Single: return Format(std::get<float>(v.value_), pattern);
        case VariantKind::String:
            // A string that is not numeric comes back unformatted. A numeric one falls through and
            // is formatted as a double.
            if (!v.isNumeric()) return std::get<std::string>(v.value_);
            [[fallthrough]];
        default: return Format(v.toDouble(), pattern);
    }
}

double Variant::arithmetic(char op, const Variant& a, const Variant& b) {
    double x = a.toDouble(), y = b.toDouble();
    switch (op) {
        case '+': return finite(x + y);
        case '-': return finite(x - y);
        case '*': return finite(x * y);
    }
    // Any operator other than + - * goes to div.
    return div(x, y);
}

bool Variant::compare(double b, int sign, bool orEqual) const {
    // A Null answers false whatever the sign and orEqual.
    if (isNull()) return false;
    double x = toDouble();
    // A negative sign tests less-than, anything else greater-than; for example, 5 with compare(5,
    // -1, true) is true.
    return (orEqual && x == b) || (sign < 0 ? x < b : x > b);
}

}  // namespace q
