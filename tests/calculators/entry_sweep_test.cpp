// Every entry box of every calculator, given "abc", "1e39", "-5", a huge
// number and nothing while the other boxes hold a worked example: the run
// either shows an "Entry Error" message or results, and no box or result
// ever shows inf or NaN.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "calculators/calculator_fixture.h"

namespace {

// Fixture that puts each chosen entry box through a set of bad texts, one at a time, and then
// scans the whole window for figures that read as infinite or not a number.
class EntrySweep : public CalculatorFixture {
protected:
    // No text of the window reads as inf or NaN.
    static std::vector<std::string> nonFinite(q::Window& w) {
        std::vector<std::string> out;
        // The text is taken by value so it can be lowered in place, which makes the search
        // case-blind: "Inf", "INF", "NaN" and "nan" all count, anywhere inside the text.
        auto bad = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
        };
        for (q::Control* c : w.Controls()) {
            if (auto* t = dynamic_cast<q::TextBox*>(c); t && bad(t->Text)) out.push_back(t->Name() + ": " + t->Text());
            // Picture boxes carry drawn text instead of a Text property, so every item on their
            // surface is checked as well.
            if (auto* p = dynamic_cast<q::PictureBox*>(c))
                for (const q::SurfaceItem& item : p->surface())
                    if (bad(item.text)) out.push_back(p->Name() + ": " + item.text);
        }
        return out;
    }
    // For each box and each bad text: the worked example, the bad text in
    // the box, the run; a message or a result, never inf or NaN.
    void sweep(q::Window& w, const std::vector<q::TextBox*>& boxes, const std::function<void()>& fill,
               const std::function<void()>& run) {
        // A 401-digit number ("1" then 400 zeros), far past the largest double, so reading it
        // overflows whatever numeric type the box is parsed into.
        const std::string huge = "1" + std::string(400, '0');
        for (q::TextBox* box : boxes) {
            // Six texts in turn: letters, a value just past the float range, a negative, the
            // 401-digit number, a value near the double limit, and an empty box.
            for (const std::string& text : {std::string("abc"), std::string("1e39"), std::string("-5"), huge,
                                            std::string("1e306"), std::string()}) {
                // The worked example is written again before every text, so only one box is bad in
                // each run and the previous bad text never carries over.
                fill();
                setText(*box, text);
                run();
                // Only finiteness is asserted here; which of a message or results appears is left
                // to the calculators' own tests.
                EXPECT_EQ(nonFinite(w), std::vector<std::string>{}) << box->Name() << " = " << text;
            }
        }
    }
};

TEST_F(EntrySweep, TimeValue) {
    TimeValueWindow& t = openTimeValue();
    // Options 1, 2 and 3 each have their own figures; options 4 to 7 share the same four.
    for (int option = 1; option <= 7; ++option) {
        const std::vector<std::string> figures = option == 1   ? std::vector<std::string>{"100000", "360", "6"}
                                                 : option == 2 ? std::vector<std::string>{"100000", "360", "599.55"}
                                                 : option == 3 ? std::vector<std::string>{"100000", "360", "599.55", "12"}
                                                               : std::vector<std::string>{"100", "10", "12", "5"};
        std::vector<q::TextBox*> boxes;
        // EntryBox is indexed from 1, so box i takes figures[i - 1], and only the boxes the option
        // fills are swept; option 1 sweeps three boxes, option 3 sweeps four.
        for (int i = 1; i <= static_cast<int>(figures.size()); ++i) boxes.push_back(&t.EntryBox[i]);
        sweep(
            t, boxes,
            [&] {
                // The option is clicked again on every fill, before its figures are written.
                q::ui::click(t.QuestionOption[option]);
                for (int i = 1; i <= static_cast<int>(figures.size()); ++i) setText(t.EntryBox[i], figures[i - 1]);
            },
            [&] { q::ui::click(t.CmdAnswer); });
    }
}

TEST_F(EntrySweep, Pension) {
    PensionValueWindow& p = openPension();
    // Sex, race and the at-age choice are set once; the fill only restores text boxes, so these
    // stay chosen through the whole sweep.
    q::ui::click(p.SexMale);
    q::ui::click(p.RaceWhite);
    q::ui::click(p.AtAge);
    const std::vector<std::pair<q::TextBox*, const char*>> example{
        {&p.CurrentAgeYrs, "50"}, {&p.CurrentAgeMos, "3"},    {&p.AgePayableYrs, "65"}, {&p.AgePayableMos, "0"},
        {&p.AgeTerminateYrs, "90"}, {&p.AgeTerminateMos, "0"}, {&p.PensionAmount, "2500"}, {&p.DiscountRate, "0.05"},
        {&p.TaxRate, "0.2"}};
    std::vector<q::TextBox*> boxes;
    // The swept boxes are exactly the example's nine, in the example's order.
    for (const auto& [box, text] : example) boxes.push_back(box);
    sweep(
        p, boxes, [&] { for (const auto& [box, text] : example) setText(*box, text); },
        [&] { q::ui::click(p.RunDBReport); });
}

TEST_F(EntrySweep, Withdrawals) {
    IraWithdrawalWindow& i = openWithdrawals();
    const std::vector<std::pair<q::TextBox*, const char*>> example{
        {&i.CurrentAgeYrs, "50"}, {&i.AgeEndYrs, "60"}, {&i.IRAAmount, "250000"}, {&i.InterestRate, "5"},
        {&i.IraInterestRate, "6"}};
    std::vector<q::TextBox*> boxes;
    for (const auto& [box, text] : example) boxes.push_back(box);
    // Each method is swept in turn with the same five boxes; the fill sets only texts, so the
    // clicked method stays selected for its sweep.
    for (q::OptionButton* method : {&i.MethodMin, &i.MethodAmort, &i.MethodAnnuity}) {
        q::ui::click(*method);
        sweep(
            i, boxes, [&] { for (const auto& [box, text] : example) setText(*box, text); },
            [&] { q::ui::click(i.Run72TReport); });
    }
}

}  // namespace
