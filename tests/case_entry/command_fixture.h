#pragma once
// The main window on a scripted host with a settings store of its own, and
// what a user does to enter a case: incomes typed into the income dialogs,
// the boxes a case needs.

#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"

#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "results/alimony_summary.h"
#include "results/support_summary.h"

class CommandFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        q::setSettings(&store);
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        MainWindowFixture::SetUp();
        child_support::ResetSupportSummaryRequests();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        q::setSettings(nullptr);
    }

    using Amounts = std::vector<std::pair<q::TextBox IncomeDialog::*, const char*>>;

    // Opens the party's income dialog from the main window, types each
    // amount into its box (in place of what it held) and closes the dialog, as the user does.
    void enterIncome(Party party, const Amounts& amounts) {
        host.onModal(party == Party::Claim ? "ClaimIncomeDialog" : "PayerIncomeDialog", [party, amounts](q::Window&) {
            IncomeDialog& d = incomeDialogOf(party);
            for (const auto& [box, text] : amounts) {
                q::TextBox& b = d.*box;
                q::ui::selectTab(d.Tabs, b.tabNumber() < 0 ? 0 : b.tabNumber());
                b.Text = "";
                ASSERT_TRUE(q::ui::type(b, text)) << b.Name();
            }
            q::ui::closeBox(d);
        });
        q::ui::click(party == Party::Claim ? w().EnterClaimIncome : w().EnterPayerIncome);
    }

    // Two minors born of the marriage, the claimant custodial and filing as
    // head of household, the other party single.
    void custodialFacts() {
        MainWindow& f = w();
        q::ui::type(f.NumChild, "2");
        q::ui::type(f.MinChild, "2");
        q::ui::click(f.CustodialOption);
        q::ui::click(f.ClaimHeadHouse);
        q::ui::click(f.PayerSingle);
    }

    // "0" typed into every count and child expense box still empty, as a
    // user with nothing to enter there does.
    void zerosInEmptyBoxes() {
        MainWindow& f = w();
        for (q::TextBox* b : {&f.ClaimDependents, &f.PayerDependents, &f.ClaimDepend17, &f.ClaimDepend6,
                              &f.PayerDepend17, &f.PayerDepend6, &f.ClaimDayCare, &f.OtherDayCare, &f.ClaimNumCare,
                              &f.OtherNumCare, &f.ClaimHealthCare, &f.OtherHealthCare, &f.ClaimExtraord,
                              &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial, &f.OtherSpecial})
            if (b->Text().empty() && b->isShown()) q::ui::type(*b, "0");
    }

    // The facts only the alimony recommendation reads, then zeros in the
    // empty boxes.
    void alimonyFacts() {
        MainWindow& f = w();
        q::ui::type(f.ClaimAge, "45");
        q::ui::type(f.YrsMarriage, "20");
        q::ui::type(f.EdSkillScore, "5");
        if (f.CharacterizationFrame.Enabled) q::ui::click(f.ClaimCaregiverOption);
        zerosInEmptyBoxes();
        messages.clear();
    }

    // Both income dialogs hold their amounts yearly, ticked and labelled
    // so, with these wages.
    static void expectDialogsYearly(double claimWages, double payerWages) {
        for (Party p : {Party::Claim, Party::Payer}) {
            SCOPED_TRACE(p == Party::Claim ? "claimant's dialog" : "other party's dialog");
            IncomeDialog& d = incomeDialogOf(p);
            EXPECT_TRUE(d.Yearly.Checked);
            EXPECT_FALSE(d.Monthly.Checked);
            EXPECT_EQ(d.TimeLabel.Caption(), "YEARLY");
            EXPECT_EQ(d.TimeLabel2.Caption(), "YEARLY");
            const double wages = p == Party::Claim ? claimWages : payerWages;
            EXPECT_FLOAT_EQ(partyIncome(p).Earned, float(wages));
            EXPECT_EQ(d.Earned.Text(), q::Format(wages, "$ ###,###.#0"));
        }
    }

    q::MemorySettings store;
};
