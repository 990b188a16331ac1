// What a practitioner waits for: the child support computation of a
// validated case (both parties' tax runs included), the whole "Child Support
// Calculator" command and one alimony recommendation, each on the scripted
// host with the settings in an INI file as the program keeps them.
//
//   scripts/bench                       all of them
//   scripts/bench --benchmark_filter=Computation

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_case.h"
#include "case_entry/support_run.h"
#include "engines/child_support.h"
#include "engines/support_environment.h"
#include "platform/format.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/records.h"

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
