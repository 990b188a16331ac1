/*
 * Checks the tagged value type: which kind each constructor and assignment makes, how kinds
 * convert to one another, and which conversions throw with which error kind. It also covers Format
 * of null, empty and non-numeric values, the arithmetic and comparison rules for null and empty,
 * and equality that needs both the kind and the value to match.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/errors.h"
#include "platform/variant.h"

namespace {

// Runs fn and returns the kind of the RuntimeError it throws. If nothing is thrown, it records a
// failure and returns InvalidValue so that the caller still has something to compare.
q::ErrorKind kindOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const q::RuntimeError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    return q::ErrorKind::InvalidValue;
}

TEST(Variant, KindsAndConversions) {
    EXPECT_EQ(q::Variant().kind(), q::VariantKind::Empty);
    EXPECT_EQ(q::Variant::null().kind(), q::VariantKind::Null);
    EXPECT_EQ(q::Variant(true).kind(), q::VariantKind::Bool);
    EXPECT_EQ(q::Variant(std::int16_t{3}).kind(), q::VariantKind::Int16);
    // A plain int literal makes an Int32; an Int16 needs an explicit std::int16_t.
    EXPECT_EQ(q::Variant(3).kind(), q::VariantKind::Int32);
    EXPECT_EQ(q::Variant(1.5f).kind(), q::VariantKind::Single);
    EXPECT_EQ(q::Variant(1.5).kind(), q::VariantKind::Double);
    EXPECT_EQ(q::Variant("x").kind(), q::VariantKind::String);

    EXPECT_EQ(q::Variant().toDouble(), 0);
    EXPECT_EQ(q::Variant().toString(), "");
    // True converts to -1 as a number and to "True" as text.
    EXPECT_EQ(q::Variant(true).toDouble(), -1);
    EXPECT_EQ(q::Variant(true).toString(), "True");
    EXPECT_EQ(q::Variant(1.08f).toString(), "1.08");
    EXPECT_EQ(q::Variant(0.25).toString(), "0.25");
    EXPECT_EQ(q::Variant(std::int16_t{-7}).toString(), "-7");
    EXPECT_EQ(q::Variant(" 12.5 ").toDouble(), 12.5);
    // Halves round to the even neighbour: 2.5 gives 2 and "3.5" gives 4.
    EXPECT_EQ(q::Variant(2.5).toInt16(), 2);
    EXPECT_EQ(q::Variant("3.5").toInt32(), 4);
    EXPECT_TRUE(q::Variant("true").toBool());
    EXPECT_FALSE(q::Variant(0.0).toBool());
    EXPECT_EQ(q::Variant(1.08f).toSingle(), 1.08f);
    EXPECT_TRUE(q::Variant("1e3").isNumeric());
    EXPECT_FALSE(q::Variant("abc").isNumeric());
    EXPECT_FALSE(q::Variant().isNumeric());

    EXPECT_EQ(kindOf([] { q::Variant("abc").toDouble(); }), q::ErrorKind::TypeMismatch);
    // 40000 is above the Int16 maximum of 32767, and 1e300 is above the largest float.
    EXPECT_EQ(kindOf([] { q::Variant(40000.0).toInt16(); }), q::ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { q::Variant(1e300).toSingle(); }), q::ErrorKind::Overflow);
    // Null refuses conversion to text, while Format below turns null into an empty string.
    EXPECT_EQ(kindOf([] { q::Variant::null().toString(); }), q::ErrorKind::TypeMismatch);
}

// A value assigned is held as the constructor of its type holds it: a
// float stays single precision and reads as typed.
TEST(Variant, AssignmentHoldsTheKindTheConstructorMakes) {
    q::Variant v = "earlier";
    v = 1.08f;
    EXPECT_EQ(v.kind(), q::VariantKind::Single);
    EXPECT_EQ(v.toString(), "1.08");
    v = true;
    EXPECT_EQ(v, q::Variant(true));
    v = std::int16_t{-7};
    EXPECT_EQ(v, q::Variant(std::int16_t{-7}));
    // 40000 does not fit an Int16, but the int literal makes an Int32 anyway.
    v = 40000;
    EXPECT_EQ(v, q::Variant(40000));
    v = 0.25;
    EXPECT_EQ(v, q::Variant(0.25));
    v = std::string("x");
    EXPECT_EQ(v, q::Variant("x"));
    v = "y";
    EXPECT_EQ(v.kind(), q::VariantKind::String);
    EXPECT_EQ(v.toString(), "y");
}

TEST(Variant, NullFormatsEmptyAndRefusesArithmetic) {
    const q::Variant null = q::Variant::null();
    // Empty formats as zero, giving "$0". Null gives nothing, and 7494.375 rounds up to
    // "7,494.38".
    EXPECT_EQ(q::Format(null, "$###,##0"), "");
    EXPECT_EQ(q::Format(q::Variant(), "$###,##0"), "$0");
    EXPECT_EQ(q::Format(q::Variant(7494.375), "##,##0.#0"), "7,494.38");
    EXPECT_EQ(q::Format(q::Variant(273.75f), "##0.0"), "273.8");
    EXPECT_EQ(q::Format(q::Variant(std::int16_t{12}), "##0"), "12");
    EXPECT_EQ(q::Format(q::Variant("1500"), "$###,##0"), "$1,500");
    // A string that is not numeric is returned unchanged rather than formatted.
    EXPECT_EQ(q::Format(q::Variant("n/a"), "$###,##0"), "n/a");

    // Every comparison with null is false, so both > and <= fail, while empty compares as 0.
    EXPECT_FALSE(null > 15000);
    EXPECT_FALSE(null <= 15000);
    EXPECT_TRUE(q::Variant(20000.0) > 15000);
    EXPECT_TRUE(q::Variant() < 1);
    EXPECT_EQ(kindOf([&] { (void)(null + q::Variant(1.0)); }), q::ErrorKind::TypeMismatch);
    EXPECT_EQ(kindOf([&] { (void)(q::Variant(2.0) * null); }), q::ErrorKind::TypeMismatch);
    // An empty divisor counts as zero, so this is a division by zero rather than a type mismatch.
    EXPECT_EQ(kindOf([] { (void)(q::Variant(1.0) / q::Variant()); }), q::ErrorKind::DivisionByZero);
    EXPECT_EQ(q::Variant(std::int16_t{2}) + q::Variant(0.5), 2.5);
    EXPECT_EQ(q::Variant() - q::Variant(3), -3);
}

TEST(Variant, EqualityIsKindAndValue) {
    EXPECT_EQ(q::Variant::null(), q::Variant::null());
    EXPECT_EQ(q::Variant(), q::Variant());
    EXPECT_NE(q::Variant(), q::Variant::null());
    // Equal numbers of different kinds, Int16 and Int32, are not equal.
    EXPECT_NE(q::Variant(std::int16_t{1}), q::Variant(1));
    EXPECT_EQ(q::Variant("a"), q::Variant(std::string("a")));
}

}  // namespace
