// The worksheet page's menus: the extrapolation choice kept in step on the
// three windows that carry it, the low-income amount, the reduced size, and
// the keys of its boxes.

#include <gtest/gtest.h>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "results/support_result_window.h"
#include "state/calc_options.h"
#include "state/display_state.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

class WorksheetOptions : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        mainWindow().NumChild.Text = "2";
        mainWindow().MinChild.Text = "2";
        mainWindow().CustodialOption.Value = true;
        worksheetPageWindow().Line1.Parent1[0].Text = "6000";
        worksheetDisplay() = {};
    }
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
};

TEST_F(WorksheetOptions, ExtrapolationTickedAlikeOnThreeWindows) {
    struct Row {
        void (WorksheetPageWindow::*handler)();
        bool dont, curve, linear;
        std::int16_t flag;
    };
    const Row rows[] = {{&WorksheetPageWindow::Curve_Click, false, true, false, 1},
                        {&WorksheetPageWindow::Curve_Click, false, true, false, 1},
                        {&WorksheetPageWindow::Linear_Click, false, false, true, 1},
                        {&WorksheetPageWindow::dont_Click, true, false, false, 0}};
    for (const Row& r : rows) {
        (P().*r.handler)();
        EXPECT_EQ(calcOptions().ExtrapolateFlag, r.flag);
        for (auto ticks : {std::tuple{P().dont.Checked(), P().Curve.Checked(), P().Linear.Checked()},
                           std::tuple{mainWindow().dont.Checked(), mainWindow().Curve.Checked(),
                                      mainWindow().Linear.Checked()},
                           std::tuple{supportResultWindow().dont.Checked(), supportResultWindow().Curve.Checked(),
                                      supportResultWindow().Linear.Checked()}})
            EXPECT_EQ(ticks, std::tuple(r.dont, r.curve, r.linear));
        // Each choice recomputes the worksheet.
        EXPECT_EQ(P().Line2.Parent1[0].Text(), "$ 6,000");
        P().Line2.Parent1[0].Text = "";
    }
}

TEST_F(WorksheetOptions, LowIncomeAmount) {
    int refusals = 0;
    host.onEveryModal("MessageDialog", [&](q::Window&) {
        ++refusals;
        q::ui::click(messageDialog().AcceptButton);
    });
    struct Row {
        const char* answer;
        float amount;  // what the amount is afterwards
        int refusals;
    };
    const Row rows[] = {{"$75", 75, 0},      {"20", 20, 0},    {"150", 150, 0}, {"19.99", 150, 1},
                        {"150.01", 150, 2}, {"abc", 150, 3},  {"", 150, 4}};
    for (const Row& r : rows) {
        host.answerInputBox(r.answer);
        P().LISA2_Click();
        EXPECT_EQ(calcOptions().LowIncomeAmount, r.amount) << r.answer;
        EXPECT_EQ(refusals, r.refusals) << r.answer;
    }
}

TEST_F(WorksheetOptions, ReductionFactorAndRestoring) {
    struct Row {
        double scaleX;
        float widthPx;
        double factor;
    };
    const Row rows[] = {{1.0, 800, 0.78},  {0.8, 800, 0.78},  {1.024, 1024, 0.78}, {1.28, 1024, 0.75},
                        {1.44, 1152, 0.75}, {1.1, 880, 0.75}, {1.0, 640, 0.86}};
    for (const Row& r : rows) {
        displayState().ScaleX = r.scaleX;
        displayState().ScreenWidthPx = r.widthPx;
        displayState().FontScale = 1;
        const double width = P().Line1.Parent1[0].Width;
        P().ZoomIn_Click();
        EXPECT_EQ(worksheetDisplay().WSSize, "Small");
        EXPECT_EQ(worksheetDisplay().WSZoomFactor, r.factor) << r.scaleX << " " << r.widthPx;
        EXPECT_NEAR(P().Line1.Parent1[0].Width, width * r.factor, 1e-6);
        // Reducing again changes nothing.
        P().ZoomIn_Click();
        EXPECT_NEAR(P().Line1.Parent1[0].Width, width * r.factor, 1e-6);
        // The three comment boxes end with one width.
        EXPECT_EQ(P().Comments[1].Width(), P().Comments[0].Width());
        EXPECT_EQ(P().Comments[2].Width(), P().Comments[0].Width());
        P().ZoomOut_Click();
        EXPECT_EQ(worksheetDisplay().WSSize, "Large");
        EXPECT_NEAR(P().Line1.Parent1[0].Width, width, 1e-6);
        P().ZoomOut_Click();
        EXPECT_NEAR(P().Line1.Parent1[0].Width, width, 1e-6);
    }
}

// "Full Size" gives the page back its size, each box and caption its own
// place, and every one of them the worksheet font at its full size, as
// "Change Worksheet Font" gives it at full size: a font changed while
// reduced ends as if it had been changed at full size.
TEST_F(WorksheetOptions, FullSizeGivesEveryControlTheWorksheetFontsSize) {
    struct Look {
        double left, top, width, height, size;
        std::string face;
    };
    auto looks = [] {
        std::vector<std::pair<q::Control*, Look>> all;
        for (q::Control* c : P().Controls()) {
            auto* g = dynamic_cast<q::Geometry*>(c);
            auto* f = dynamic_cast<q::FontProps*>(c);
            if (g && f) all.push_back({c, Look{g->Left, g->Top, g->Width, g->Height, f->FontSize, f->FontName}});
        }
        return all;
    };
    auto changeFont = [this] {
        host.answerFontDialog(q::Font{"DejaVu Sans", 10});
        P().ChangeFont_Click();
    };
    struct Screen {
        double scaleX;
        float widthPx;
        double fontScale;
    };
    for (const Screen& screen : {Screen{1.0, 800, 1.0}, Screen{1.28, 1024, 1.28}}) {
        SCOPED_TRACE(screen.widthPx);
        displayState().ScaleX = screen.scaleX;
        displayState().ScreenWidthPx = screen.widthPx;
        displayState().FontScale = screen.fontScale;
        const auto before = looks();
        const double pageWidth = P().Width, pageHeight = P().Height, commentsWidth = P().Comments[0].Width;
        P().ZoomIn_Click();
        // Reduced, every box and caption has the reduced worksheet font.
        const double reduced = worksheetDisplay().WSZoomFactor * 9.75 * screen.fontScale;
        EXPECT_EQ(P().Family1Text[1].FontSize(), reduced);
        EXPECT_EQ(P().Line1.Parent1[0].FontSize(), reduced);
        changeFont();
        P().ZoomOut_Click();
        const auto full = looks();
        ASSERT_EQ(full.size(), before.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            const Look& was = before[i].second;
            const Look& is = full[i].second;
            const std::string name = full[i].first->Name() + std::to_string(full[i].first->Index());
            EXPECT_EQ(is.size, 9.75 * screen.fontScale) << name;
            EXPECT_EQ(is.face, "DejaVu Sans") << name;
            EXPECT_DOUBLE_EQ(is.left, was.left) << name;
            EXPECT_DOUBLE_EQ(is.top, was.top) << name;
            EXPECT_DOUBLE_EQ(is.width, was.width) << name;
            EXPECT_DOUBLE_EQ(is.height, was.height) << name;
        }
        EXPECT_DOUBLE_EQ(P().Width, pageWidth);
        EXPECT_DOUBLE_EQ(P().Height, pageHeight);
        EXPECT_NEAR(P().Comments[0].Width, commentsWidth, 0.01);
        // The font changed again at full size changes nothing.
        changeFont();
        const auto again = looks();
        for (std::size_t i = 0; i < full.size(); ++i)
            EXPECT_EQ(again[i].second.size, full[i].second.size)
                << full[i].first->Name() << full[i].first->Index();
    }
}

TEST_F(WorksheetOptions, KeysOfThePage) {
    P().Show();
    // A double quote becomes an apostrophe.
    q::ui::type(P().Comments[0], "He said \"no\"");
    EXPECT_EQ(P().Comments[0].Text(), "He said 'no'");
    // A key in one party name box checks all four, each by its own text: a
    // name that no longer fits its printed width locks its box; a
    // backspace in any of them unlocks all four.
    displayState().ScaleX = 1;
    P().CaseName[1].Text = std::string(200, 'W');
    q::ui::type(P().CaseName[0], "Jo");
    EXPECT_TRUE(P().CaseName[1].Locked);
    EXPECT_FALSE(P().CaseName[0].Locked);
    EXPECT_EQ(P().CaseName[0].Text(), "Jo");
    q::ui::type(P().CaseName[1], "W");
    EXPECT_EQ(P().CaseName[1].Text(), std::string(200, 'W'));  // refused
    q::ui::key(P().CaseName[0], 8);
    EXPECT_FALSE(P().CaseName[1].Locked);
}

}  // namespace
