// The business and pension dialogs and the business help note on screen,
// opened as a user opens them from the claimant's income dialog after the
// program's own start-up and scaling: every caption shown fits (the labels'
// dot leaders are meant to be cut at their boxes; the new spouse's column
// is hidden).  With QUORELL_SHOT_DIR set,
// each window is saved as a picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "income/business_dialog.h"
#include "income/business_note_window.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"

namespace {

class BusinessPensionOnScreen : public ProgramOnScreen {
protected:
    std::vector<std::string> misfits(q::Window& w) {
        std::vector<std::string> out;
        for (const std::string& m : captionMisfits(renderer, w)) {
            const size_t end = m.find_first_of("(:");
            const int index = m[end] == '(' ? std::stoi(m.substr(end + 1)) : -1;
            q::Control* c = w.findControl(m.substr(0, end), index);
            if (c && !c->isShown()) continue;
            auto* label = dynamic_cast<q::Label*>(c);
            if (label && label->Caption().ends_with("....")) continue;
            out.push_back(m);
        }
        return out;
    }
};

TEST_P(BusinessPensionOnScreen, BothPartiesDialogsAndTheNoteFitTheirCaptions) {
    MainWindow& main = q::forms().instance<MainWindow>();
    for (Party party : {Party::Claim, Party::Payer}) {
        const bool claim = party == Party::Claim;
        const std::string who = claim ? "claim" : "payer";
        IncomeDialog& income = incomeDialogOf(party);
        BusinessDialog& business = businessDialogOf(party);
        PensionDialog& pension = pensionDialogOf(party);
        int seen = 0;
        whenShown([&] {
            whenShown([&] {
                ++seen;
                // Entered first, so that the amount shown is selected and
                // replaced.
                q::ui::focus(business.AWages[0]);
                q::ui::type(business.AWages[0], "125000");
                q::ui::focus(business.ANot[0]);
                EXPECT_EQ(misfits(business), std::vector<std::string>{}) << who;
                shot(business, who + "_business");
                whenShown([&] {
                    ++seen;
                    BusinessNoteWindow& note = q::forms().instance<BusinessNoteWindow>();
                    EXPECT_EQ(misfits(note), std::vector<std::string>{});
                    shot(note, "business_note");
                    q::ui::closeBox(note);
                });
                q::ui::menu(business.HelpBus);
                q::ui::closeBox(business);
            });
            q::ui::click(income.BusinessButton);
            whenShown([&] {
                ++seen;
                q::ui::focus(pension.MilitaryPension);
                q::ui::type(pension.MilitaryPension, "1000");
                q::ui::click(pension.PensionAge[1]);
                EXPECT_EQ(misfits(pension), std::vector<std::string>{}) << who;
                shot(pension, who + "_pension");
                q::ui::closeBox(pension);
            });
            q::ui::click(income.PensionButton);
            q::ui::closeBox(income);
        });
        q::ui::click(claim ? main.EnterClaimIncome : main.EnterPayerIncome);
        EXPECT_EQ(seen, 3) << who;
    }
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, BusinessPensionOnScreen, ::testing::Values(800, 1024));

}  // namespace
