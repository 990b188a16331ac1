// The Tab key through each calculator: every stop is a box to type into, an
// option, a button or the scroll bar, never a result the user cannot see
// the focus on; and a box entered by Tab has its text selected, so that
// what the user types replaces it.
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"
#include "common/tab_stops.h"

namespace {

// The controls the Tab key visits from `first` round to it again, each
// text box filled with "12" before the walk.
std::vector<q::Control*> tabWalk(q::Window& w, q::TextBox& first) {
    for (q::Control* c : w.Controls())
        if (auto* box = dynamic_cast<q::TextBox*>(c); box && !box->Locked) box->Text = "12";
    q::ui::focus(first);
    std::vector<q::Control*> visited{&first};
    for (int step = 0; step < 100; ++step) {
        q::ui::key(*q::forms().focused(), q::vbKeyTab);
        if (q::forms().focused() == &first) break;
        visited.push_back(q::forms().focused());
    }
    return visited;
}

class CalculatorKeys : public CalculatorFixture {
protected:
    // Walks the calculator by Tab from `first`: every stop takes keys, and
    // each box reached has its text selected and takes "7" in its place;
    // the boxes reached after `first` are `boxes`.  Shift+Tab back into
    // `first` selects it too.  Then the calculator is left.
    void walk(CalculatorWindow& w, q::TextBox& first, const std::vector<std::string>& boxes) {
        std::vector<std::string> typedInto;
        for (q::Control* stop : tabWalk(w, first)) {
            EXPECT_TRUE(takesKeys(*stop)) << w.Name() << ": " << stop->Name();
            if (stop->type() != q::ControlType::TextBox || stop == &first) continue;
            auto& box = static_cast<q::TextBox&>(*stop);
            EXPECT_EQ(box.SelStart(), 0) << box.Name();
            EXPECT_EQ(box.SelLength(), 2) << box.Name();
            q::ui::type(box, "7");
            EXPECT_EQ(box.Text(), "7") << box.Name();
            typedInto.push_back(box.Name());
        }
        EXPECT_EQ(typedInto, boxes) << w.Name();
        q::ui::key(first, q::vbKeyTab);
        q::ui::key(*q::forms().focused(), q::vbKeyTab, 1);
        EXPECT_EQ(q::forms().focused(), &first) << w.Name();
        EXPECT_EQ(first.SelLength(), 2) << w.Name();
        w.Return_Click();
    }
};

// On the pension calculator "Months" comes right after "Yrs": the four
// result boxes took the Tab key in between, unseen, and swallowed what was
// typed.
TEST_F(CalculatorKeys, EveryTabStopTakesKeysAndTypingReplacesTheBoxText) {
    PensionValueWindow& p = openPension();
    q::ui::click(p.AtAge);
    walk(p, p.CurrentAgeYrs,
         {"CurrentAgeMos", "AgePayableYrs", "AgePayableMos", "AgeTerminateYrs", "AgeTerminateMos", "HolderName",
          "PensionAmount", "DiscountRate", "TaxRate"});
    IraWithdrawalWindow& i = openWithdrawals();
    walk(i, i.HolderName, {"CurrentAgeYrs", "AgeEndYrs", "IRAAmount", "InterestRate", "IraInterestRate"});
    TimeValueWindow& t = openTimeValue();
    q::ui::click(t.QuestionOption[3]);  // all four boxes; the answer box is hidden until an answer
    walk(t, t.EntryBox[1], {"EntryBox", "EntryBox", "EntryBox"});
    EXPECT_TRUE(messages.empty());
}

// A "$" before the balance stays when a new amount is typed over it, as in
// the income dialogs' amount boxes.
TEST_F(CalculatorKeys, TheBalanceIsSelectedAfterItsDollarSign) {
    IraWithdrawalWindow& i = openWithdrawals();
    i.IRAAmount.Text = "$250,000";
    q::ui::key(i.AgeEndYrs, q::vbKeyTab);
    ASSERT_EQ(q::forms().focused(), &i.IRAAmount);
    q::ui::type(i.IRAAmount, "300000");
    EXPECT_EQ(i.IRAAmount.Text(), "$300000");
}

}  // namespace
