// What a practitioner waits for: the child support computation of a
// validated case (both parties' tax runs included), the whole "Child Support
// Calculator" command and one alimony recommendation, each on the scripted
// host with the settings in an INI file as the program keeps them.
//
//   scripts/bench                       all of them
//   scripts/bench --benchmark_filter=Computation
//
// The what-if calculators are measured the same way: one calculation as its
// button runs it, the case put back and computed again included.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_case.h"
#include "case_entry/support_run.h"
#include "engines/child_support.h"
#include "engines/support_environment.h"
#include "parenting/dependency_change_window.h"
#include "parenting/support_bonus_window.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/records.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using bench::Custody;
using bench::Program;

// The records one case's command leaves for the computation: the case,
// both parties' incomes and the parenting time.
struct CaseRecords {
    CaseData caseData;
    PartyIncome claim, payer;
    ParentingTime nights;

    static CaseRecords taken() {
        return {::caseData(), partyIncome(Party::Claim), partyIncome(Party::Payer), ::parentingTime()};
    }
    void putBack() const {
        ::caseData() = caseData;
        partyIncome(Party::Claim) = claim;
        partyIncome(Party::Payer) = payer;
        ::parentingTime() = nights;
    }
};

// The child support computation of the validated cases of the list, one
// per iteration, its window side given by `Windows`.  Each run is one user
// action, as within the command (the settings files are looked at once per
// action); the case's records are put in place first, as the command
// leaves them (a copy of a few hundred bytes).
// What an iteration times is a function of its own, kept out of line, so
// that an instruction count takes exactly that (callgrind with
// --collect-atstart=no --toggle-collect='*measured*').
[[gnu::noinline]] void measuredComputation(const CaseRecords& records, child_support::AppSupportEnvironment& env) {
    records.putBack();
    q::DispatchScope action;
    child_support::CalculateChildSupport(env);
}

[[gnu::noinline]] void measuredCommand(q::CommandButton& button, q::Window& result) {
    q::ui::click(button);
    result.Unload();
}

template <class Windows>
void computeEachAction(benchmark::State& state, Custody custody) {
    Program program(custody);
    std::vector<CaseRecords> records;
    for (int i = 0; i < bench::kCaseCount; ++i) {
        program.enter(i);
        program.w().ChildSupportButton_Click();
        if (!supportResultWindow().Visible) {
            state.SkipWithError("a case did not pass the checks");
            return;
        }
        records.push_back(CaseRecords::taken());
    }
    Windows windows;
    child_support::AppSupportEnvironment env(windows);
    std::size_t i = 0;
    for (auto _ : state) measuredComputation(records[i++ % records.size()], env);
}

// Both parties' tax runs, the schedule lookups, the custody method, the
// hand-over with the summary painted.
void Computation(benchmark::State& state, Custody custody) {
    computeEachAction<support_run::AppSupportWindows>(state, custody);
}

// The same computation with the on-screen summary left out: the tax runs,
// the schedule lookups and the custody method alone.
class EnginesOnly final : public child_support::SupportWindows {
public:
    bool dontExtrapolate() override { return app_.dontExtrapolate(); }
    child_support::MethodTicks methodTicks() override { return app_.methodTicks(); }
    child_support::ExtrapolationTicks extrapolationTicks() override { return app_.extrapolationTicks(); }
    void applyMarkers(child_support::MarkerChange change) override { app_.applyMarkers(change); }
    void showSummary() override {}
    void showMessage(const std::string& prompt, const std::string& title) override { app_.showMessage(prompt, title); }
    void setChildSupportText(const std::string& text) override { app_.setChildSupportText(text); }
    tax_run::TaxRunInputs taxRunInputs() override { return app_.taxRunInputs(); }

private:
    support_run::AppSupportWindows app_;
};

void ComputationWithoutSummary(benchmark::State& state, Custody custody) {
    computeEachAction<EnginesOnly>(state, custody);
}

// The whole "Child Support Calculator" command, clicked as a user clicks
// it on each case of the list in turn, then the return to the main window
// that unloads the result window.  The typing of the case is not timed.
void Command(benchmark::State& state, Custody custody) {
    Program program(custody);
    // One click first, untimed and uncounted: the windows the program loads
    // at start-up (the worksheet page, the parenting-time dialog) are loaded
    // by then.
    q::ui::click(program.w().ChildSupportButton);
    supportResultWindow().Unload();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.enter(i++);
        state.ResumeTiming();
        measuredCommand(program.w().ChildSupportButton, supportResultWindow());
    }
    // A click that did nothing would have measured nothing.
    q::ui::click(program.w().ChildSupportButton);
    if (!supportResultWindow().Visible) state.SkipWithError("the command showed no result");
}

// One "Alimony Recommendation" on each case of the list in turn, clicked,
// and the return to the main window.
void Alimony(benchmark::State& state, Custody custody) {
    Program program(custody);
    q::ui::click(program.w().AlimonyButton);  // untimed, as in Command
    alimonyResultWindow().Unload();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.enter(i++);
        state.ResumeTiming();
        measuredCommand(program.w().AlimonyButton, alimonyResultWindow());
    }
    q::ui::click(program.w().AlimonyButton);
    if (!alimonyResultWindow().Visible) state.SkipWithError("the command showed no result");
}

enum class Calculator { SupportBonus, DependencyChange };

// One what-if over the child support of the case, with a bonus or revised
// overnights that change from run to run as typing does.
void WhatIf(benchmark::State& state, Calculator calculator) {
    const bool bonus = calculator == Calculator::SupportBonus;
    Program program(bonus ? Custody::Custodial : Custody::Shared);
    program.w().ChildSupportButton_Click();
    if (!supportResultWindow().Visible) state.SkipWithError("the case did not pass the checks");
    SupportBonusWindow& bonusWindow = supportBonusWindow();
    if (bonus) bonusWindow.Show();
    else OpenDependencyChangeWindow();
    DependencyChangeWindow& change = dependencyChangeWindow();
    unsigned i = 0;
    for (auto _ : state) {
        q::DispatchScope action;
        const unsigned step = i++ % 400;
        if (bonus) {
            bonusWindow.BonusBox.Text = q::Str(float(2500 + 25 * step));
            bonusWindow.CalculateButton_Click();
        } else {
            const float nights = 120.5f + float(step % 120);
            change.ClaimNights.Text = q::Str(nights);
            change.PayerNights.Text = q::Str(365 - nights);
            change.Calculate_Click();
        }
    }
    const bool calculated = bonus ? bonusWindow.BonusAmount > 0 : !change.SupportLinesBox.textLines().empty();
    if (!calculated) state.SkipWithError("the calculator computed nothing");
}

BENCHMARK_CAPTURE(WhatIf, SupportBonus, Calculator::SupportBonus);
BENCHMARK_CAPTURE(WhatIf, DependencyChange, Calculator::DependencyChange);

// One "Calculate WorkSheet" on a filled page: the entered boxes read, every
// line computed and written.  The first parent's income changes from run to
// run, as from case to case.
void Worksheet(benchmark::State& state, Custody custody) {
    Program program(custody);
    WorksheetPageWindow& page = worksheetPageWindow();
    WorksheetFrameWindow& frame = worksheetFrameWindow();
    const int sheet = custody == Custody::Shared ? 2 : 0;
    page.Line1.Parent2[sheet].Text = "4000";
    page.Line1a.Parent2[sheet].Text = "250";
    if (custody == Custody::Shared) {
        page.BLine6.Parent1.Text = "200";
        page.BLine6.Parent2.Text = "165";
        page.BLine13a.Parent1.Text = "500";
        page.BLine13b.Parent2.Text = "120";
    } else {
        page.Line4a.Parent1[0].Text = "500";
        page.Line4b.Parent2[0].Text = "120";
    }
    if (custody == Custody::Split) {
        page.Line1.Parent1[1].Text = "5000";
        page.Line1.Parent2[1].Text = "3000";
        page.Line4a.Parent2[1].Text = "300";
    }
    const char* incomes[] = {"6000", "6125.50", "7310", "5890"};
    int run = 0;
    for (auto _ : state) {
        page.Line1.Parent1[sheet].Text = incomes[run++ % 4];
        q::DispatchScope action;
        frame.CalculateWSCommand_Click();
    }
    if (frame.CalcFlag != 0) state.SkipWithError("the worksheet stopped at an entry check");
}

BENCHMARK_CAPTURE(Worksheet, A, Custody::Custodial);
BENCHMARK_CAPTURE(Worksheet, Split, Custody::Split);
BENCHMARK_CAPTURE(Worksheet, B, Custody::Shared);
BENCHMARK_CAPTURE(Computation, Custodial, Custody::Custodial);
BENCHMARK_CAPTURE(Computation, Shared, Custody::Shared);
BENCHMARK_CAPTURE(Computation, Split, Custody::Split);
BENCHMARK_CAPTURE(ComputationWithoutSummary, Custodial, Custody::Custodial);
BENCHMARK_CAPTURE(ComputationWithoutSummary, Shared, Custody::Shared);
BENCHMARK_CAPTURE(ComputationWithoutSummary, Split, Custody::Split);
BENCHMARK_CAPTURE(Command, Custodial, Custody::Custodial);
BENCHMARK_CAPTURE(Command, Shared, Custody::Shared);
BENCHMARK_CAPTURE(Alimony, Custodial, Custody::Custodial);

}  // namespace

namespace {
// One amount through a display pattern; the amounts change from call to
// call, more of them than Format remembers.
void FormatAmount(benchmark::State& state) {
    unsigned i = 0;
    for (auto _ : state) {
        const float v = 12345.67f + static_cast<float>(i++ % 4096);
        benchmark::DoNotOptimize(q::Format(v, "$ ###,###.#0"));
    }
}
BENCHMARK(FormatAmount);
}  // namespace
