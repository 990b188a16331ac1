#pragma once
// The result windows on a scripted host with the main window loaded, the
// schedule effective July 2022 chosen, an 800 by 600 screen (display
// factors 1), and every message box answered with its first button and
// recorded as "title: prompt".  A case is put into the records as the main
// window's validation leaves it, the incomes into the income dialogs, and
// the child support computation is run through the program's windows.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/support_from_windows.h"
#include "case_entry/main_window.h"
#include "parenting/parenting_time_dialog.h"
#include "case_entry/support_run.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "state/records.h"
#include "windows/message_box.h"

// One party's part of a case.
struct PartyCase {
    const char* earned = "0";  // yearly wages as typed
    const char* filing = "Single";
    std::int16_t dependents = 1;
    std::int16_t depend17 = 0;
    float dayCare = 0;       // monthly expenses paid
    float healthCare = 0;
    std::int16_t possession = 0;  // split custody
    float days = 0;               // shared custody: overnights a year
};

struct CaseSetup {
    const char* type = "Cust";
    std::int16_t children = 1;  // born of the marriage, all minors
    PartyCase claim;
    PartyCase payer;
    float currentAlimony = 0;  // monthly, other party to claimant
    // Split custody: children 0..j with each party, youngest first.
    std::array<float, 7> claimSplit{};
    std::array<float, 7> payerSplit{};
};

class ResultFixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        resetRecords();
        displayState() = {};
        q::setSettings(&store);
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
        mainWindow().Show();
    }
    void TearDown() override {
        q::forms().discardAll();
        q::setSettings(nullptr);
    }

    // The case as the validation stores it, the wages in the dialogs.
    void enterCase(const CaseSetup& s) {
        CaseData& c = caseData();
        c.CaseType = s.type;
        c.NumChild = s.children;
        c.MinChild = std::string(s.type) == "NoMinors" ? 0 : s.children;
        c.CurrentMaintTransfer = s.currentAlimony;
        c.YrsMarriage = 12;
        c.ClaimAge = 44;
        c.EdSkillScore = 6;
        c.CharOption = 1;
        c.Claim.SplitChildren = s.claimSplit;
        c.Payer.SplitChildren = s.payerSplit;
        for (Party p : kParties) {
            const PartyCase& in = p == Party::Claim ? s.claim : s.payer;
            CaseParty& cp = partOf(c, p);
            cp.FilingStatus = in.filing;
            cp.Dependents = in.dependents;
            cp.Depend17 = in.depend17;
            cp.DayCare = in.dayCare;
            cp.HealthCare = in.healthCare;
            cp.PossessionSplit = in.possession;
            cp.Days = in.days;
            enterWages(p, in.earned);
        }
        mainWindow().ClaimDays.Text = q::Format(s.claim.days, "##0");
        mainWindow().PayerDays.Text = q::Format(s.payer.days, "##0");
        for (int child = 0; child < s.children; ++child) {
            parentingTimeDialog().ClaimDays[child].Text = q::Format(s.claim.days, "##0");
            parentingTimeDialog().PayerDays[child].Text = q::Format(s.payer.days, "##0");
        }
    }

    // Opens the party's income dialog from the main window, types the
    // yearly wages and closes the dialog, as the user does.
    void enterWages(Party party, const char* wages) {
        host.onModal(party == Party::Claim ? "ClaimIncomeDialog" : "PayerIncomeDialog", [party, wages](q::Window&) {
            IncomeDialog& d = incomeDialogOf(party);
            q::ui::selectTab(d.Tabs, 0);
            q::ui::menu(d.Yearly);
            q::ui::focus(d.Earned);  // selects the amount, which the typing replaces
            ASSERT_TRUE(q::ui::type(d.Earned, wages));
            q::ui::closeBox(d);
        });
        q::ui::click(party == Party::Claim ? mainWindow().EnterClaimIncome : mainWindow().EnterPayerIncome);
    }

    // The child support window opened and scaled as the command does, then
    // the computation.
    void runChildSupport(const CaseSetup& s) {
        enterCase(s);
        display::ScaleForm(supportResultWindow());
        supportResultWindow().Show();
        computeSupportFromWindows();
    }

    q::MemorySettings store;
    q::ScriptedHost host;
    std::vector<std::string> messages;
};
