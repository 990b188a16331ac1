// The Tab key on the what-if calculators stops only where keys go
// somewhere: never at a box that only shows a result (the initial values,
// the differences and notes, the bonus share and amounts, the total
// overnights), where the focus was unseen and typed keys vanished.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/tab_stops.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/support_bonus_window.h"
#include "results/result_fixture.h"
#include "shell/display_scaling.h"

namespace {

using WhatIfKeys = ResultFixture;

TEST_F(WhatIfKeys, NoBoxThatOnlyShowsAResultIsATabStop) {
    CaseSetup s;
    s.type = "Cust";
    s.children = 2;
    s.claim = {"30000", "Head", 3, 2};
    s.payer = {"80000", "Single", 1, 0};
    runChildSupport(s);
    auto shown = [](q::Window& w) -> q::Window& {
        display::ScaleForm(w);
        w.Show();
        return w;
    };
    const std::function<q::Window&()> openers[] = {
        [] () -> q::Window& {
            q::ui::menu(supportResultWindow().FlipCalc);
            return dependencyChangeWindow();
        },
        [] () -> q::Window& {
            OpenOvernightEstimator();
            return overnightEstimatorWindow();
        },
        [&] () -> q::Window& { return shown(q::forms().instance<SupportBonusWindow>()); },
        [&] () -> q::Window& { return shown(q::forms().instance<AlimonyBonusWindow>()); },
    };
    for (const auto& open : openers) {
        q::Window& w = open();
        ASSERT_TRUE(w.Visible) << w.Name();
        EXPECT_EQ(stopsWithoutKeys(w), std::vector<std::string>{});
        EXPECT_FALSE(q::tabStops(w).empty()) << w.Name();
        q::Unload(w);
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
