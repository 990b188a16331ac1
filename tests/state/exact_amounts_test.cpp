// The amounts held to the cent: what a field shows after each way it can
// be written, how long a held amount lasts, and which places can hold one.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/format.h"
#include "state/exact_amounts.h"
#include "state/records.h"

namespace {

// An amount as the income boxes show it.
std::string shown(const float& field) { return q::Format(exact_amounts::Exact(field), "$ ###,###.#0"); }

// Exact takes a field, never a temporary, which has no amount held for it.
template <class T>
concept ExactTakes = requires(T&& v) { exact_amounts::Exact(std::forward<T>(v)); };
static_assert(ExactTakes<float&> && ExactTakes<const float&>);
static_assert(!ExactTakes<float> && !ExactTakes<const float>);

class ExactAmountsTest : public ::testing::Test {
protected:
    void SetUp() override { resetRecords(); }
    void TearDown() override { resetRecords(); }
};

// Each way a field gets its value, and what the box then shows.  150,000.01
// is held in single precision as 150,000.015625, whose shortest decimal is
// 150,000.02; 1.005f is 1.00499999523 in binary.
TEST_F(ExactAmountsTest, AFieldShowsTheAmountTypedOrElseItsOwnValue) {
    float& earned = partyIncome(Party::Payer).Earned;
    auto typedResetWritten = [&earned](void (*reset)()) {
        exact_amounts::Hold(earned, 150000.01);
        reset();
        earned = 150000.015625f;
    };
    struct Row {
        const char* how;
        std::function<void()> write;
        const char* shows;
    };
    const Row rows[] = {
        {"typed", [&] { exact_amounts::Hold(earned, 150000.01); }, "$ 150,000.01"},
        // Never held: its shortest decimal, not its binary value.
        {"written directly", [&] { earned = 1.005f; }, "$ 1.01"},
        {"typed, then written directly", [&] { exact_amounts::Hold(earned, 150000.01); earned = 7; }, "$ 7.00"},
        // A cleared case forgets what was typed: the same float written
        // again later is the float's own amount, not the old typing.
        {"typed, the case cleared, the same float written", [&] { typedResetWritten(resetCaseRecords); },
         "$ 150,000.02"},
        {"typed, the records reset, the same float written", [&] { typedResetWritten(resetRecords); },
         "$ 150,000.02"},
        {"typed, converted to monthly and back",
         [&] {
             exact_amounts::Hold(earned, 150000.01);
             exact_amounts::Scale(earned, 1.0 / 12);
             exact_amounts::Scale(earned, 12);
         },
         "$ 150,000.01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        resetRecords();
        r.write();
        EXPECT_EQ(shown(earned), r.shows);
    }
}

// The business record's columns and the pension record are reset with the
// case as the income record is.
TEST_F(ExactAmountsTest, EveryRecordOfTheCaseForgetsItsTypingWhenCleared) {
    float& spouseWages = partyBusiness(Party::Claim).AWages[1];
    float& pension = partyPension(Party::Payer).MilitaryPension;
    for (float* field : {&spouseWages, &pension}) {
        exact_amounts::Hold(*field, 150000.01);
        EXPECT_EQ(shown(*field), "$ 150,000.01");
    }
    resetCaseRecords();
    for (float* field : {&spouseWages, &pension}) {
        *field = 150000.015625f;
        EXPECT_EQ(shown(*field), "$ 150,000.02");
    }
}

// Only the records' listed fields hold an amount: a place of a window, a
// local or any other object might be something else later.
TEST_F(ExactAmountsTest, OnlyAListedFieldOfTheRecordsHoldsAnAmount) {
    float local = 5;
    EXPECT_THROW(exact_amounts::Hold(local, 150000.01), std::logic_error);
    EXPECT_EQ(local, 5);
    float& derived = partyIncome(Party::Claim).FedBase;  // the engine's, never typed
    EXPECT_THROW(exact_amounts::Hold(derived, 1), std::logic_error);
    EXPECT_NO_THROW(exact_amounts::Hold(partyBusiness(Party::Payer).TotalPass[1], 1));
}

// Items that cancel to the cent add up to exactly nothing, not to the
// remainder of their binary sum (0.1 + 0.2 - 0.3 is 5.6e-17 in double),
// which a float would keep as an amount other than zero.
TEST_F(ExactAmountsTest, ItemsThatCancelAddUpToZero) {
    EXPECT_EQ(exact_amounts::ShownSum({0.10, 0.20, -0.30}), 0.0);
}

}  // namespace
