// What a practitioner waits for: the child support computation of a
// validated case (both parties' tax runs included), the whole "Child Support
// Calculator" command and one alimony recommendation, each on the scripted
// host with the settings in an INI file as the program keeps them.
//
//   scripts/bench                       all of them
//   scripts/bench --benchmark_filter=Computation

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "engines/child_support.h"
#include "engines/support_environment.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

enum class Custody { Custodial, Shared, Split };

// A fresh program with the settings in a temporary folder, the main window
// shown and one case typed as a user types it.
class Program {
public:
    explicit Program(Custody custody) : root_(makeRoot()), settings_(root_) {
        q::setSettings(&settings_);
        // What start-up leaves in the store.
        for (const auto& [app, key, value] :
             {std::tuple{"Brovendale2026", "ThemeColor", "8421504"}, {"Brovendale2026", "BackColor", "12632319"},
              {"Brovendale2026", "ForeColor", "0"}, {"Brovendale2026", "VisualStyle", "False"},
              {"Brovendale2026", "BorderStyle", "5"}, {"Brovendale2026", "ScreenDefault", "MS"},
              {"Quorell_Md", "MonAdj", "1"}, {"Quorell_2026_Md", "Formula", "Proposed"}})
            q::SaveSetting(app, "UserPrefs", key, value);
        q::forms().discardAll();
        resetRecords();
        host_.onEveryModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().DeclineButton); });
        mainWindow().Show();
        typeCase(custody);
    }
    ~Program() {
        q::forms().discardAll();
        q::setSettings(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    MainWindow& w() { return mainWindow(); }

private:
    static std::filesystem::path makeRoot() {
        std::string dir = (std::filesystem::temp_directory_path() / "quorell-bench-XXXXXX").string();
        if (!::mkdtemp(dir.data())) std::abort();
        return dir;
    }

    void income(Party party, const char* earned) {
        host_.onModal(party == Party::Claim ? "ClaimIncomeDialog" : "PayerIncomeDialog", [party, earned](q::Window&) {
            IncomeDialog& d = incomeDialogOf(party);
            q::ui::type(d.Earned, earned);
            q::ui::closeBox(d);
        });
        q::ui::click(party == Party::Claim ? w().EnterClaimIncome : w().EnterPayerIncome);
    }

    void typeCase(Custody custody) {
        MainWindow& f = w();
        income(Party::Claim, "42000");
        income(Party::Payer, "78000");
        q::ui::type(f.NumChild, "2");
        q::ui::type(f.MinChild, "2");
        q::ui::click(f.CustodialOption);
        q::ui::click(f.ClaimHeadHouse);
        q::ui::click(f.PayerSingle);
        q::ui::type(f.ClaimAge, "41");
        q::ui::type(f.YrsMarriage, "14");
        q::ui::type(f.EdSkillScore, "6");
        q::ui::click(f.ClaimCaregiverOption);
        q::ui::pick(f.ClaimLocalTaxCombo, 3);
        q::ui::pick(f.PayerLocalTaxCombo, 5);
        if (custody == Custody::Shared) {
            q::ui::click(f.SharedOption);
            f.ClaimDays.Text = "200.0";
            f.PercentOfTimeValue.Text = ".548";
            parentingTime().Claim.ChildNights[0] = 200;
            parentingTime().Claim.ChildNights[1] = 200;
        } else if (custody == Custody::Split) {
            q::ui::click(f.SplitOption);
            q::ui::click(f.ClaimChild[0]);
            q::ui::click(f.OtherChild[1]);
            q::ui::click(f.PayerHeadHouse);
        }
        for (q::TextBox* b : {&f.ClaimDependents, &f.PayerDependents, &f.ClaimDepend17, &f.ClaimDepend6,
                              &f.PayerDepend17, &f.PayerDepend6, &f.ClaimDayCare, &f.OtherDayCare, &f.ClaimNumCare,
                              &f.OtherNumCare, &f.ClaimHealthCare, &f.OtherHealthCare, &f.ClaimExtraord,
                              &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial, &f.OtherSpecial})
            q::ui::type(*b, b == &f.ClaimDependents ? "3" : b == &f.ClaimDepend17 ? "2" : "0");
    }

    std::filesystem::path root_;
    q::IniSettings settings_;
    q::ScriptedHost host_;
};

// The child support computation of the validated case: both parties' tax
// runs, the schedule lookups, the custody method, the hand-over.
void Computation(benchmark::State& state, Custody custody) {
    Program program(custody);
    program.w().ChildSupportButton_Click();
    if (!supportResultWindow().Visible) state.SkipWithError("the case did not pass the checks");
    support_run::AppSupportWindows windows;
    child_support::AppSupportEnvironment env(windows);
    for (auto _ : state) child_support::CalculateChildSupport(env);
}

// The whole "Child Support Calculator" command, then the return to the
// main window that unloads the result window.
void Command(benchmark::State& state, Custody custody) {
    Program program(custody);
    for (auto _ : state) {
        program.w().ChildSupportButton_Click();
        supportResultWindow().Unload();
    }
}

// One "Alimony Recommendation" and the return to the main window.
void Alimony(benchmark::State& state, Custody custody) {
    Program program(custody);
    for (auto _ : state) {
        program.w().AlimonyButton_Click();
        alimonyResultWindow().Unload();
    }
}

BENCHMARK_CAPTURE(Computation, Custodial, Custody::Custodial);
BENCHMARK_CAPTURE(Computation, Shared, Custody::Shared);
BENCHMARK_CAPTURE(Computation, Split, Custody::Split);
BENCHMARK_CAPTURE(Command, Custodial, Custody::Custodial);
BENCHMARK_CAPTURE(Command, Shared, Custody::Shared);
BENCHMARK_CAPTURE(Alimony, Custodial, Custody::Custodial);

}  // namespace

namespace {
void FormatAmount(benchmark::State& state) {
    float v = 12345.67f;
    for (auto _ : state) benchmark::DoNotOptimize(q::Format(v, "$ ###,###.#0"));
}
BENCHMARK(FormatAmount);
}  // namespace
