// The income dialogs and the imputation dialog on screen, opened as a user
// opens them after the program's own start-up and scaling: every caption
// fits on each tab (the labels' runs of periods are meant to be cut at
// their boxes).  With QUORELL_SHOT_DIR set, each tab is saved as a picture.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <functional>
#include <string>
#include <vector>

#include "desktop/program_on_screen.h"
#include "case_entry/main_window.h"
#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "income/impute_income_dialog.h"
#include "income/income_dialog.h"
#include "platform/settings.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"

namespace {

class IncomeDialogsOnScreen : public ProgramOnScreen {
protected:
    // Captions cut where they should not be.
    std::vector<std::string> misfits(q::Window& w) {
        std::vector<std::string> out;
        for (const std::string& m : captionMisfits(renderer, w)) {
            q::Control* c = w.findControl(m.substr(0, m.find_first_of("(:")));
            auto* label = dynamic_cast<q::Label*>(c);
            if (!label && m.rfind("IncomeItemLabel", 0) == 0) continue;  // a leader label of the array
            if (label && label->Caption().ends_with("....")) continue;
            out.push_back(m);
        }
        return out;
    }
};

TEST_P(IncomeDialogsOnScreen, EveryTabOfBothDialogsFitsItsCaptions) {
    MainWindow& main = q::forms().instance<MainWindow>();
    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& d = q::forms().instance<ClaimIncomeDialog>();
        IncomeDialog& dialog = party == Party::Claim ? d : q::forms().instance<PayerIncomeDialog>();
        const std::string name = party == Party::Claim ? "claim_income" : "payer_income";
        bool seen = false;
        whenShown([&] {
            seen = true;
            QWidget* top = renderer.windowWidget(dialog);
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(top->isVisible());
            dialog.EICCheck.Value = 1;  // the credit options shown too
            dialog.ItemizedDeduction.Value = true;
            for (int tab = 0; tab < 4; ++tab) {
                q::ui::selectTab(dialog.Tabs, tab);
                EXPECT_EQ(misfits(dialog), std::vector<std::string>{}) << name << " tab " << tab;
                shot(dialog, name + "_tab" + std::to_string(tab));
            }
            q::ui::selectTab(dialog.Tabs, 0);
            q::ui::closeBox(dialog);
        });
        q::ui::click(party == Party::Claim ? main.EnterClaimIncome : main.EnterPayerIncome);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(dialog.Visible);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_P(IncomeDialogsOnScreen, TheImputationDialogFitsItsCaptions) {
    MainWindow& main = q::forms().instance<MainWindow>();
    IncomeDialog& dialog = q::forms().instance<ClaimIncomeDialog>();
    bool seen = false;
    whenShown([&] {
        whenShown([&] {
            ImputeIncomeDialog& impute = q::forms().instance<ImputeIncomeDialog>();
            seen = renderer.windowWidget(impute) != nullptr;
            // The longest state in the closed list and in the dropped one.
            q::ui::click(impute.WageImpute);
            int longest = 0;
            for (int i = 0; i < impute.WageCombo.ListCount(); ++i)
                if (impute.WageCombo.List(i).size() > impute.WageCombo.List(longest).size()) longest = i;
            q::ui::pick(impute.WageCombo, longest);
            auto* list = qobject_cast<QComboBox*>(renderer.controlWidget(impute.WageCombo));
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->currentText()), field.width())
                << "the state list cuts its text";
            list->showPopup();
            QAbstractItemView* view = list->view();
            EXPECT_LE(view->sizeHintForColumn(0), view->viewport()->width()) << "the dropped list cuts its items";
            list->hidePopup();
            shot(impute, "impute_income_states");

            // The options stay clear of their frames' edges, which they
            // would otherwise paint over.
            for (q::Control* option : {static_cast<q::Control*>(&impute.MaleOption), static_cast<q::Control*>(&impute.FemaleOption),
                                       static_cast<q::Control*>(&impute.CPSAll), static_cast<q::Control*>(&impute.CPSFull)}) {
                QWidget* w = renderer.controlWidget(*option);
                EXPECT_LT(w->geometry().right(), w->parentWidget()->width() - 2) << option->Name();
            }

            q::ui::click(impute.MedianImpute);
            EXPECT_EQ(misfits(impute), std::vector<std::string>{});
            shot(impute, "impute_income");
            q::ui::closeBox(impute);
        });
        q::ui::menu(dialog.Impute);
        q::ui::closeBox(dialog);
    });
    q::ui::click(main.EnterClaimIncome);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, IncomeDialogsOnScreen, ::testing::Values(800, 1024));

}  // namespace
