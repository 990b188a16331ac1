#pragma once
// A value of any kind, as worksheet cells, case-file fields and properties
// set by name hold them.
//
// Empty (never assigned) converts to 0 or "".  Null (no value) formats to
// "" and compares false with anything; any other use of Null as a number or
// text is a TypeMismatch, and so is a text that is not a number used as one.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace q {

enum class VariantKind { Empty, Null, Bool, Int16, Int32, Single, Double, String };

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool v) : value_(v) {}
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}

    // Assigning a value stores it in place, of the same kind as the
    // constructor of its type makes it.
    Variant& operator=(bool v) { return set(v); }
    Variant& operator=(std::int16_t v) { return set(v); }
    Variant& operator=(std::int32_t v) { return set(v); }
    Variant& operator=(float v) { return set(v); }
    Variant& operator=(double v) { return set(v); }
    Variant& operator=(std::string v) { return set(std::move(v)); }
    Variant& operator=(const char* v) { return set(std::string(v)); }

    static Variant null();

    VariantKind kind() const { return static_cast<VariantKind>(value_.index()); }
    bool isEmpty() const { return kind() == VariantKind::Empty; }
    bool isNull() const { return kind() == VariantKind::Null; }
    // Bool, the integers, Single, Double, and a text that IsNumeric accepts.
    bool isNumeric() const;

    // True is -1, False 0; Empty 0; a text through CDbl.
    double toDouble() const;
    float toSingle() const;            // checked store in single precision
    std::int16_t toInt16() const;      // halves to even, Overflow outside 16 bits
    std::int32_t toInt32() const;      // halves to even, Overflow outside 32 bits
    bool toBool() const;               // a number is true when not 0; "True"/"False" any case
    // Empty ""; numbers in the general number form; Bool "True"/"False".
    std::string toString() const;

    // The same kind and value.
    bool operator==(const Variant& o) const { return value_ == o.value_; }

    // Arithmetic in double; Null (either side) throws TypeMismatch, a zero
    // divisor DivisionByZero, a result beyond double Overflow.  Found only
    // when one side is a Variant.
    friend double operator+(const Variant& a, const Variant& b) { return arithmetic('+', a, b); }
    friend double operator-(const Variant& a, const Variant& b) { return arithmetic('-', a, b); }
    friend double operator*(const Variant& a, const Variant& b) { return arithmetic('*', a, b); }
    friend double operator/(const Variant& a, const Variant& b) { return arithmetic('/', a, b); }

    // Numeric comparisons with a number: false whenever the Variant is Null
    // ("Null > 15000" is false).
    friend bool operator<(const Variant& a, double b) { return a.compare(b, -1, false); }
    friend bool operator>(const Variant& a, double b) { return a.compare(b, 1, false); }
    friend bool operator<=(const Variant& a, double b) { return a.compare(b, -1, true); }
    friend bool operator>=(const Variant& a, double b) { return a.compare(b, 1, true); }

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    struct EmptyTag {
        bool operator==(const EmptyTag&) const { return true; }
    };
    explicit Variant(NullTag n) : value_(n) {}
    template <typename T>
    Variant& set(T&& v) {
        value_.emplace<std::decay_t<T>>(std::forward<T>(v));
        return *this;
    }
    static double arithmetic(char op, const Variant& a, const Variant& b);
    // Null -> false; otherwise whether the value lies on side `sign` of b
    // (or equals it when orEqual).
    bool compare(double b, int sign, bool orEqual) const;

    std::variant<EmptyTag, NullTag, bool, std::int16_t, std::int32_t, float, double, std::string> value_;

    friend std::string Format(const Variant& v, std::string_view pattern);
};

// Null -> ""; Empty as 0; Single through the float rules, other numbers as
// double; a numeric text as its number, any other text unchanged.
std::string Format(const Variant& v, std::string_view pattern);

}  // namespace q
