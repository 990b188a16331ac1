// The three financial calculators on screen, opened from the main window's
// Tools menu after the program's own start-up and scaling for an 800 by 600
// and a 1024 by 768 screen, each with a computed answer: every caption fits
// its control with the Tahoma that is really drawn, and every result
// printed in a picture box stays inside it.  With QUORELL_SHOT_DIR set,
// each calculator is saved as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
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

// By the keyboard: Tab from one box lands on the next box (on the pension
// calculator it once passed through the four result boxes, unseen, and
// the keys typed there vanished), with the text selected, and what is
// typed replaces it (typing once went in front of what the box held).
TEST_P(CalculatorsOnScreen, TabToAFilledBoxAndTypingReplacesIt) {
    struct Step {
        q::MenuItem MainWindow::*command;
        std::function<void(q::Window&)> prepare;
        std::function<q::TextBox&(q::Window&)> from, to;
        const char* shown;
        const char* selected;
        const char* typed;
        const char* result;
    };
    const Step steps[] = {
        {&MainWindow::DB, [](q::Window&) {},
         [](q::Window& w) -> q::TextBox& { return static_cast<PensionValueWindow&>(w).CurrentAgeYrs; },
         [](q::Window& w) -> q::TextBox& { return static_cast<PensionValueWindow&>(w).CurrentAgeMos; }, "3", "3", "6",
         "6"},
        {&MainWindow::IRA, [](q::Window&) {},
         [](q::Window& w) -> q::TextBox& { return static_cast<IraWithdrawalWindow&>(w).AgeEndYrs; },
         [](q::Window& w) -> q::TextBox& { return static_cast<IraWithdrawalWindow&>(w).IRAAmount; }, "$250,000",
         "250,000", "300000", "$300000"},
        {&MainWindow::FinCalc, [](q::Window& w) { q::ui::click(static_cast<TimeValueWindow&>(w).QuestionOption[1]); },
         [](q::Window& w) -> q::TextBox& { return static_cast<TimeValueWindow&>(w).EntryBox[1]; },
         [](q::Window& w) -> q::TextBox& { return static_cast<TimeValueWindow&>(w).EntryBox[2]; }, "360", "360", "180",
         "180"},
    };
    for (const Step& s : steps) {
        q::ui::menu(mainWindow().*s.command);
        auto* w = dynamic_cast<CalculatorWindow*>(q::forms().active());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(renderer.windowWidget(*w)));
        s.prepare(*w);
        s.to(*w).Text = s.shown;
        q::ui::focus(s.from(*w));
        QApplication::processEvents();
        QTest::keyClick(renderer.controlWidget(s.from(*w)), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(q::forms().focused(), &s.to(*w)) << w->Name();
        auto* edit = qobject_cast<QLineEdit*>(renderer.controlWidget(s.to(*w)));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->selectedText().toStdString(), s.selected) << w->Name();
        QTest::keyClicks(edit, s.typed);
        EXPECT_EQ(s.to(*w).Text(), s.result) << w->Name();
        q::ui::closeBox(*w);
    }
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CalculatorsOnScreen, ::testing::Values(800, 1024));

// The 72(t) projection of the longest span, 18 to 112, on screens of other
// shapes too: the scroll bar pulled to its end brings the last row (age
// 111) to the viewport's bottom, neither short of it (a range that stays
// at the design's size while the canvas grows with the screen) nor past it
// (a range that follows the canvas's height, leaving it blank below).
class ProjectionOnScreen : public ::testing::TestWithParam<std::pair<int, int>>, protected StartedProgram {
protected:
    void SetUp() override { start(GetParam().first); }
    void TearDown() override { stop(); }
};

TEST_P(ProjectionOnScreen, AtTheBarsEndTheLastRowMeetsTheViewportsBottom) {
    const auto [width, height] = GetParam();
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    host.metrics.heightPx = height;  // the calculator is scaled for the whole screen when it opens
    q::ui::menu(mainWindow().IRA);
    IraWithdrawalWindow& i = q::forms().instance<IraWithdrawalWindow>();
    for (auto [box, text] : std::vector<std::pair<q::TextBox*, const char*>>{
             {&i.CurrentAgeYrs, "18"}, {&i.AgeEndYrs, "112"}, {&i.IRAAmount, "100000"}, {&i.InterestRate, "5"},
             {&i.IraInterestRate, "6"}})
        q::ui::type(*box, text);
    q::ui::click(i.MethodMin);
    q::ui::click(i.Run72TReport);
    // Each line's texts stand apart: an age never runs into its balance.
    const q::SurfaceItem* last = nullptr;
    const q::SurfaceItem* left = nullptr;
    std::vector<const q::SurfaceItem*> headings;
    for (const q::SurfaceItem& item : i.ProjectionCanvas.surface()) {
        if (item.kind != q::SurfaceItem::Kind::Text) continue;
        if (left && left->y1 == item.y1)
            EXPECT_LT(left->x2, item.x1) << "\"" << left->text << "\" runs into \"" << item.text << "\"";
        else
            last = &item;  // the first text of a line is its age
        if (item.y1 == i.ProjectionCanvas.surface()[0].y1) headings.push_back(&item);
        left = &item;
    }
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->text, "111");

    // The headings stand where the designed canvas, 7,095 twips wide, has
    // them, in proportion to the canvas's width.
    const double designed[] = {100, 600, 1939, 3278, 4617};
    ASSERT_EQ(headings.size(), std::size(designed));
    for (std::size_t k = 0; k < headings.size(); ++k)
        EXPECT_NEAR(headings[k]->x1 / i.ProjectionCanvas.Width(), designed[k] / 7095, 1e-4) << headings[k]->text;

    // The bar's end, as the End key on it reaches it.
    auto* bar = qobject_cast<QScrollBar*>(renderer.controlWidget(i.ProjectionScroll));
    ASSERT_NE(bar, nullptr);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    EXPECT_EQ(i.ProjectionScroll.Value(), i.ProjectionScroll.Max());
    EXPECT_EQ(bar->maximum(), i.ProjectionScroll.Max());
    // The row lies on the canvas and, moved up with it, at the viewport's
    // bottom, within the twip the range is rounded to.
    EXPECT_LE(last->y2, i.ProjectionCanvas.Height());
    EXPECT_NEAR(i.ProjectionCanvas.Top() + last->y2, i.ProjectionViewport.Height(), 1);
    EXPECT_LE(i.ProjectionCanvas.Top() + last->y2, i.ProjectionViewport.Height());
    // On screen too, within a pixel.
    QWidget* canvas = renderer.controlWidget(i.ProjectionCanvas);
    QWidget* viewport = renderer.controlWidget(i.ProjectionViewport);
    EXPECT_NEAR(canvas->y() + last->y2 / host.metrics.twipsPerPixelY, viewport->height(), 1);
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
        renderer.windowWidget(i)->grab().save(dir + "/projection_end_" + QString::number(width) + "x" +
                                              QString::number(height) + ".png");
    q::ui::click(i.Return);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ProjectionOnScreen,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024},
                                           std::pair{1920, 1080}));

}  // namespace
