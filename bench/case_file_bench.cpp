// Saving and opening a full case: a split case typed as a user types it,
// both parties with a business and a pension, the nights of each child, and
// every worksheet cell the file holds filled.  The save runs without its
// dialog, from the windows to the bytes on disk; the open from the bytes to
// every window filled and the case rebuilt.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_case.h"
#include "casefile/case_file.h"
#include "casefile/case_file_table.h"
#include "worksheets/worksheet_page_window.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"

namespace {

void fillCase() {
    for (Party p : {Party::Claim, Party::Payer}) {
        BusinessDialog& b = businessDialogOf(p);
        b.AWages[0].Text = "$ 12,000.00";
        b.BCap[0].Text = "$ 1,500.00";
        b.ATrade[0].Value = 1;
        PensionDialog& pension = pensionDialogOf(p);
        pension.MilitaryPension.Text = "$ 9,600.00";
        pension.PensionAge[1].Value = true;
    }
    parentingTimeDialog().ClaimDays[0].Text = "200";
    parentingTimeDialog().ClaimDays[1].Text = "120";
    for (const auto& d : case_file::kFields)
        if (std::string_view(d.window) == "WorksheetPageWindow")
            if (auto* box = dynamic_cast<q::TextBox*>(worksheetPageWindow().findControl(d.control, d.index)))
                box->Text = "$ " + std::to_string(d.field * 37) + ".00";
}

// The case file, in the program's own temporary folder.
std::string casePath(const bench::Program& program) { return (program.folder() / "case.ALM").string(); }

void CaseFileSave(benchmark::State& state) {
    bench::Program program(bench::Custody::Split);
    fillCase();
    const std::string path = casePath(program);
    for (auto _ : state)
        if (!case_file::SaveCase(path).empty()) state.SkipWithError("the save failed");
}

void CaseFileOpen(benchmark::State& state) {
    bench::Program program(bench::Custody::Split);
    fillCase();
    const std::string path = casePath(program);
    if (!case_file::SaveCase(path).empty()) state.SkipWithError("the save failed");
    for (auto _ : state)
        if (!case_file::OpenCase(path).empty()) state.SkipWithError("the open failed");
}

// The record alone, rendered in memory: the save without the disk.
void CaseFileRender(benchmark::State& state) {
    bench::Program program(bench::Custody::Split);
    fillCase();
    for (auto _ : state) benchmark::DoNotOptimize(case_file::RenderCase());
}

}  // namespace

BENCHMARK(CaseFileSave)->Name("CaseFile/Save")->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseFileOpen)->Name("CaseFile/Open")->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseFileRender)->Name("CaseFile/Render")->Unit(benchmark::kMicrosecond);
