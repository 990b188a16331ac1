// The overnight estimator, the two bonus calculators with their note and
// the dependency change calculator on screen, after the program's own
// start-up and scaling for an 800 by 600 and a 1024 by 768 screen: every
// caption fits its control with the Tahoma that is really drawn, and every
// text and picture box inside a frame lies within the frame's border.  With
// QUORELL_SHOT_DIR set, each window is saved as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <string>
#include <vector>

#include "desktop/program_on_screen.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/bonus_note_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/support_bonus_window.h"
#include "shell/display_scaling.h"
#include "state/records.h"

namespace {

// The text and picture boxes of `w` inside a frame that reach into or past
// the frame's border: the two pixel lines the frame draws around its inside,
// below the middle of its caption.
std::vector<std::string> boxesOverFrames(q::desktop::Renderer& renderer, q::Window& w) {
    std::vector<std::string> out;
    for (q::Control* c : w.Controls()) {
        if (c->type() != q::ControlType::TextBox && c->type() != q::ControlType::PictureBox) continue;
        QWidget* widget = renderer.controlWidget(*c);
        auto* frame = widget ? qobject_cast<QGroupBox*>(widget->parentWidget()) : nullptr;
        if (!frame || !widget->isVisible()) continue;
        constexpr int kBorder = 2;
        const int lineTop = frame->title().isEmpty() ? 0 : QFontMetrics(frame->font()).height() / 2;
        const QRect inside = frame->rect().adjusted(kBorder, lineTop + kBorder, -kBorder, -kBorder);
        if (!inside.contains(widget->geometry()))
            out.push_back(c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " over " +
                          frame->title().toStdString());
    }
    return out;
}

class WhatIfWindowsOnScreen : public ProgramOnScreen {
protected:
    void look(q::Window& w) {
        QApplication::processEvents();
        ASSERT_NE(renderer.windowWidget(w), nullptr) << w.Name();
        shot(w, w.Name());
        EXPECT_EQ(captionMisfits(renderer, w), std::vector<std::string>{}) << w.Name();
        EXPECT_EQ(boxesOverFrames(renderer, w), std::vector<std::string>{}) << w.Name();
    }
};

TEST_P(WhatIfWindowsOnScreen, EveryCaptionWhole) {
    OpenOvernightEstimator();
    OvernightEstimatorWindow& estimator = overnightEstimatorWindow();
    q::ui::type(estimator.SchoolNights, "6");
    for (q::OptionButton* o : {&estimator.XMassHalf, &estimator.BreakCon, &estimator.SummerConPlus})
        q::ui::click(*o);
    q::ui::type(estimator.SummerConWeeks, "2");
    q::ui::click(estimator.OvernightCalc);
    EXPECT_EQ(estimator.TotalNights.Text(), "159.0");
    look(estimator);

    for (BonusCalculatorWindow* w : std::vector<BonusCalculatorWindow*>{
             &q::forms().instance<SupportBonusWindow>(), &q::forms().instance<AlimonyBonusWindow>()}) {
        display::ScaleForm(*w);
        w->Show();
        q::ui::type(w->BonusBox, "10000");
        look(*w);
        w->Unload();
    }

    BonusNoteWindow& note = q::forms().instance<BonusNoteWindow>();
    display::ScaleForm(note);
    note.Show();
    look(note);

    CaseData& c = caseData();
    c.CaseType = "Shared";
    c.MinChild = 2;
    c.Claim = {};
    c.Claim.Days = 200;
    c.Claim.Dependents = 3;
    c.Claim.Depend17 = 2;
    c.Payer = {};
    c.Payer.Days = 165;
    c.Payer.Dependents = 1;
    OpenDependencyChangeWindow();
    look(dependencyChangeWindow());
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WhatIfWindowsOnScreen, ::testing::Values(800, 1024));

}  // namespace
