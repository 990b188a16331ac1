// The three financial calculators on screen, opened from the main window's
// Tools menu after the program's own start-up and scaling for an 800 by 600
// and a 1024 by 768 screen, each with a computed answer: every caption fits
// its control with the Tahoma that is really drawn, and every result
// printed in a picture box stays inside it.  With QUORELL_SHOT_DIR set,
// each calculator is saved as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"

namespace {

constexpr double kEdge = 90;

class CalculatorsOnScreen : public ProgramOnScreen {
protected:
    // The texts printed past the right or bottom edge of the window's
    // picture boxes, less 90 twips for a bordered box's edge and a little
    // room (the 72(t) projection scrolls, so only its width counts).
    static std::vector<std::string> printedOutside(q::Window& w) {
        std::vector<std::string> out;
        for (q::Control* c : w.Controls()) {
            auto* box = dynamic_cast<q::PictureBox*>(c);
            if (!box) continue;
            const bool scrolls = box->Name() == "ProjectionCanvas";
            for (const q::SurfaceItem& item : box->surface())
                if (item.kind == q::SurfaceItem::Kind::Text &&
                    (item.x2 > box->Width - kEdge || (!scrolls && item.y2 > box->Height)))
                    out.push_back(box->Name() + ": " + item.text);
        }
        return out;
    }
    void check(q::Window& w) {
        QApplication::processEvents();
        shot(w, w.Name());
        EXPECT_EQ(captionMisfits(renderer, w), std::vector<std::string>{}) << w.Name();
        EXPECT_EQ(printedOutside(w), std::vector<std::string>{}) << w.Name();
    }
    static void type(q::TextBox& box, const char* text) { q::ui::type(box, text); }
};

TEST_P(CalculatorsOnScreen, EachCalculatorShowsItsAnswerWhole) {
    MainWindow& main = mainWindow();

    q::ui::menu(main.FinCalc);
    TimeValueWindow& t = q::forms().instance<TimeValueWindow>();
    q::ui::click(t.QuestionOption[3]);
    for (auto [i, text] : std::vector<std::pair<int, const char*>>{{1, "100000"}, {2, "360"}, {3, "599.55"}, {4, "12"}})
        type(t.EntryBox[i], text);
    q::ui::click(t.CmdAnswer);
    ASSERT_EQ(t.TxtAnswer.Text(), "98,771.99");
    check(t);
    q::ui::click(t.cmdReturn);

    q::ui::menu(main.DB);
    PensionValueWindow& p = q::forms().instance<PensionValueWindow>();
    type(p.CurrentAgeYrs, "50");
    type(p.AgePayableYrs, "65");
    type(p.HolderName, "Jane Q. Holder");
    type(p.PensionAmount, "$1,000");
    type(p.DiscountRate, "0.06");
    type(p.TaxRate, "0.25");
    q::ui::click(p.SexFemale);
    q::ui::click(p.ModelTarnWisk);
    q::ui::click(p.RunDBReport);
    check(p);
    q::ui::click(p.Return);

    q::ui::menu(main.IRA);
    IraWithdrawalWindow& i = q::forms().instance<IraWithdrawalWindow>();
    type(i.CurrentAgeYrs, "50");
    type(i.AgeEndYrs, "70");
    type(i.IRAAmount, "$2,500,000");
    type(i.InterestRate, "5");
    type(i.IraInterestRate, "6");
    q::ui::click(i.MethodMin);
    q::ui::click(i.Run72TReport);
    ASSERT_EQ(i.LEYearly.Text(), "$73,099");
    check(i);
    q::ui::click(i.Return);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CalculatorsOnScreen, ::testing::Values(800, 1024));

}  // namespace
