// The result windows on screen, drawn with the Tahoma that is really drawn
// at 800 by 600 and 1024 by 768: every line printed into a picture box
// stays inside the box, in a custodial and a shared case, and the tax
// credits window holds its longest line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <string>
#include <vector>

#include "common/support_from_windows.h"
#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "desktop/program_on_screen.h"
#include "engines/alimony_score.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "results/alimony_result_window.h"
#include "results/alimony_summary.h"
#include "results/support_result_window.h"
#include "results/tax_credits_window.h"
#include "shell/display_scaling.h"
#include "state/records.h"

namespace {

// One screen setting the suite runs under: width goes to start(), and shared picks the shared case
// in enterCase.
struct Screen {
    int width;
    bool shared;
};

// Each test gets a program started at the parameter's width with the case already entered;
// TearDown stops it whether the test passed or not.
class ResultWindowsOnScreen : public ::testing::TestWithParam<Screen>, protected StartedProgram {
protected:
    void SetUp() override {
        start(GetParam().width);
        // enterCase writes into the started program's records, dialogs and main window, so it
        // comes after start.
        enterCase();
    }
    void TearDown() override { stop(); }

    // A case with a child, or three shared 220 / 145 nights, both parties
    // with wages; the incomes entered and the dialogs closed.
    void enterCase() {
        // Shared gives case type "Shared" with three children; otherwise "Cust" with one child,
        // MinChild always equal to NumChild.
        const bool shared = GetParam().shared;
        CaseData& c = caseData();
        c.CaseType = shared ? "Shared" : "Cust";
        c.NumChild = c.MinChild = shared ? 3 : 1;
        c.YrsMarriage = 17, c.ClaimAge = 47, c.EdSkillScore = 6, c.CharOption = 1;
        c.CurrentMaintTransfer = -850;
        c.Claim = {};
        c.Claim.FilingStatus = "Head", c.Claim.Dependents = 3, c.Claim.Depend17 = 2, c.Claim.DayCare = 1250;
        c.Payer.FilingStatus = "MarriedSep", c.Payer.Dependents = 1, c.Payer.HealthCare = 375;
        // wages[0], 48500, goes to the claimant; every other party in kParties gets wages[1],
        // 1385000.
        const char* wages[] = {"48500", "1385000"};
        for (Party p : kParties) {
            IncomeDialog& d = incomeDialogOf(p);
            d.Yearly_Click();
            d.Earned.Text = wages[p == Party::Claim ? 0 : 1];
            d.PriorChildSupport.Text = "2400";
            d.AssignPopUpVars();
            int cancel = 0;
            d.Form_Unload(cancel);
        }
        // All three children's nights are set even in the one-child custodial case; ClaimDays and
        // PayerDays below give 220 and 145.
        for (int child = 0; child < 3; ++child) parentingTime().Claim.ChildNights[std::size_t(child)] = 220;
        mainWindow().ClaimDays.Text = "220";
        mainWindow().PayerDays.Text = "145";
    }

    void recommendAlimony() {
        AlimonyResult& r = alimonyResult();
        // The support transfer is read as it stands at this call, so the score and EstChildSupport
        // follow whatever support was last computed.
        alimony::ComputeCaseScore({17, 47, 3, 1, 6, 48500, 1385000, supportResult().SupportTransfer}, r);
        // Award, term lines and net incomes are fixed so that each run prints the same long lines
        // into the window.
        r.DisplayedAward = r.SuggestedAward = 246000;
        r.EstChildSupport = supportResult().SupportTransfer;
        r.TermLine1 = " Alimony For 8.5 Years Or Until The Claimant's Remarriage Or Death";
        r.TermLine2 = " Indefinite Alimony May Be Appropriate Given The Disparity In Incomes";
        r.ClaimNetIncome = 251234;
        r.PayerNetIncome = 698765;
        r.ClaimPriorAlimMonthly = 200;
        AlimonyResultWindow& w = q::forms().instance<AlimonyResultWindow>();
        // The window is scaled and its score and description printed before Show, then the summary
        // is shown on top of it.
        display::ScaleForm(w);
        w.CaseScore.Text = q::Format(r.CaseScore, "##0.00");
        w.DescriptionBox.Print(" " + r.CaseDescription);
        w.Show();
        alimony::ShowAlimonySummary();
    }

    // Picture boxes with a line that leaves the box.
    static std::vector<std::string> overflowing(q::Window& w) {
        // Only shown picture boxes and only their text items are checked, and only against the
        // right and bottom edges: a text ending at x2 3100 in a box 3000 wide is reported as
        // "Name: text", so a failing comparison names the box and line.
        std::vector<std::string> out;
        for (q::Control* c : w.Controls()) {
            auto* box = dynamic_cast<q::PictureBox*>(c);
            if (!box || !box->isShown()) continue;
            for (const q::SurfaceItem& item : box->surface())
                if (item.kind == q::SurfaceItem::Kind::Text && (item.x2 > box->Width || item.y2 > box->Height))
                    out.push_back(box->Name() + ": " + item.text);
        }
        return out;
    }

    // With QUORELL_SHOT_DIR set, the window as drawn, to look at.
    void shoot(q::Window& w, const std::string& name) {
        const QByteArray dir = qgetenv("QUORELL_SHOT_DIR");
        // Unset or empty, nothing is saved; otherwise the file is named like
        // "support-800-custodial.png".
        if (dir.isEmpty()) return;
        const Screen& s = GetParam();
        const std::string file = dir.toStdString() + "/" + name + "-" + std::to_string(s.width) +
                                 (s.shared ? "-shared" : "-custodial") + ".png";
        renderer.windowWidget(w)->grab().save(QString::fromStdString(file));
    }
};

TEST_P(ResultWindowsOnScreen, EveryLineInsideItsBox) {
    SupportResultWindow& support = q::forms().instance<SupportResultWindow>();
    display::ScaleForm(support);
    support.Show();
    // The support window is shown before the computation prints into it, so its boxes already have
    // their scaled sizes.
    computeSupportFromWindows();
    EXPECT_EQ(overflowing(support), std::vector<std::string>{});
    shoot(support, "support");
    // The tier view prints different lines into the same window, so it is checked again.
    q::ui::click(support.TierButton);
    EXPECT_EQ(overflowing(support), std::vector<std::string>{});
    shoot(support, "support-tiers");

    q::ui::click(support.OtherCreditButton);
    EXPECT_EQ(overflowing(taxCreditsWindow()), std::vector<std::string>{});
    shoot(taxCreditsWindow(), "credits");

    // AlimonyRun is set before recommendAlimony, as in FocusIsMarked.
    calcOptions().AlimonyRun = 1;
    recommendAlimony();
    EXPECT_EQ(overflowing(alimonyResultWindow()), std::vector<std::string>{});
    shoot(alimonyResultWindow(), "alimony");
    // gtest streams the message only when the check fails, so front() is read only when failures
    // holds an entry.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// The controls that take the focus show where it is: each looks different
// with the focus than without.
TEST_P(ResultWindowsOnScreen, FocusIsMarked) {
    calcOptions().AlimonyRun = 1;
    recommendAlimony();
    AlimonyResultWindow& alimony = alimonyResultWindow();
    SupportResultWindow& support = q::forms().instance<SupportResultWindow>();
    display::ScaleForm(support);
    support.Show();
    computeSupportFromWindows();
    // Each control, and one of its window that takes the focus from it.
    struct Marked {
        // Window shown before the control's widget is looked up.
        q::Window* window;
        q::Control* control;
        // A control of the same window that takes the focus away, giving the picture without the
        // mark.
        q::Control* elsewhere;
    };
    const Marked controls[] = {
        {&alimony, &alimony.ClaimCreditButton, &alimony.OtherCreditButton},
        {&alimony, &alimony.OtherCreditButton, &alimony.ClaimCreditButton},
        {&alimony, &alimony.ClaimantName, &alimony.ClaimCreditButton},
        {&support, &support.ClaimCreditButton, &support.OtherCreditButton},
        {&support, &support.OtherCreditButton, &support.ClaimCreditButton},
        {&support, &support.ClaimantName, &support.ClaimCreditButton},
    };
    // Focus goes elsewhere first, then to the control; processEvents after each move lets the
    // widget repaint before grab, so the two images differ only by the focus.
    for (const Marked& m : controls) {
        const std::string name = m.window->Name() + "." + m.control->Name();
        m.window->Show();
        QWidget* widget = renderer.controlWidget(*m.control);
        ASSERT_NE(widget, nullptr) << name;
        q::ui::focus(*m.elsewhere);
        QApplication::processEvents();
        const QImage without = widget->grab().toImage();
        q::ui::focus(*m.control);
        QApplication::processEvents();
        EXPECT_TRUE(widget->hasFocus()) << name;
        // Equal images mean the focus changed but nothing on screen shows it.
        EXPECT_NE(widget->grab().toImage(), without) << name << " shows no focus mark";
        shoot(*m.window, m.window->Name() + "-" + m.control->Name());
    }
    EXPECT_TRUE(failures.empty());
}

// Four runs, each width with and without shared custody, named like "800Custodial" or
// "1024Shared".
INSTANTIATE_TEST_SUITE_P(Screens, ResultWindowsOnScreen,
                         ::testing::Values(Screen{800, false}, Screen{800, true}, Screen{1024, false},
                                           Screen{1024, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + (info.param.shared ? "Shared" : "Custodial");
                         });

}  // namespace
