// The "Child Support Calculator" command with every window drawn by the Qt
// front end (offscreen), the repaint of what it shows included: the case's
// windows pushed into widgets (the hidden income dialogs among them) and the
// result window painted.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

#include "bench_case.h"
#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"

namespace {

// One application for the whole run, left to the end of the process (Qt's
// own clean-up at exit would outlive the windows of the benchmark).
void application() {
    static int argc = 1;
    static char name[] = "quorell_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// With `newFigures`, each click computes the expenses of the next case of
// the list, so that the summary's figures change and its boxes are painted
// anew (the typing is not timed; the wages stay, as a dialog opened over
// the result window would have the whole window painted again, which is
// not the command's); without, the same case is clicked again unchanged,
// which repaints nothing.
// One click and the repaint, out of line for an instruction count (see
// calculation_bench.cpp).
[[gnu::noinline]] void measuredClickOnWidgets(MainWindow& w) {
    {
        // One user action, as a click through the widgets is (the main
        // window is hidden by now, so the handler is called).
        q::DispatchScope click;
        w.ChildSupportButton_Click();
    }
    QApplication::processEvents();  // the result window painted
}

void run(benchmark::State& state, bench::Custody custody, bool newFigures) {
    application();
    q::desktop::Renderer renderer;
    bench::Program program(custody);
    QApplication::processEvents();
    program.w().ChildSupportButton_Click();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        if (newFigures) {
            state.PauseTiming();
            program.enterExpenses(i++);
            QApplication::processEvents();  // the typed boxes drawn
            state.ResumeTiming();
        }
        measuredClickOnWidgets(program.w());
    }
}

void CommandOnWidgetsSameCaseAgain(benchmark::State& state, bench::Custody custody) { run(state, custody, false); }
void CommandOnWidgetsNewFigures(benchmark::State& state, bench::Custody custody) { run(state, custody, true); }

enum class Report { Support, Alimony };

// A result window's report, from its menu command through the preview
// drawn on screen to the PDF file written by the front end (the notice's
// pause of "Save As PDF" left out), then the preview left.
void ReportPdf(benchmark::State& state, Report report) {
    application();
    q::desktop::Renderer renderer;
    bench::Program program(bench::Custody::Custodial);
    if (report == Report::Alimony) program.w().AlimonyButton_Click();
    else program.w().ChildSupportButton_Click();
    ResultWindow& w = report == Report::Alimony ? static_cast<ResultWindow&>(alimonyResultWindow())
                                                 : static_cast<ResultWindow&>(supportResultWindow());
    q::desktop::DesktopHost host(renderer);
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("quorell-bench-report-" + std::to_string(::getpid()) + ".pdf"))
                                 .string();
    for (auto _ : state) {
        {
            q::DispatchScope click;
            w.PreviewReport_Click();
        }
        QApplication::processEvents();  // the preview painted
        const std::string failure = host.savePdf(printPreviewWindow().Document, file);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        printPreviewWindow().Exit_Click();
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

BENCHMARK_CAPTURE(CommandOnWidgetsSameCaseAgain, Custodial, bench::Custody::Custodial);
BENCHMARK_CAPTURE(CommandOnWidgetsNewFigures, Custodial, bench::Custody::Custodial);
BENCHMARK_CAPTURE(ReportPdf, Support, Report::Support)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportPdf, Alimony, Report::Alimony)->Unit(benchmark::kMillisecond);

}  // namespace
