// The "Child Support Calculator" command with every window drawn by the Qt
// front end (offscreen), the repaint of what it shows included: the case's
// windows pushed into widgets (the hidden income dialogs among them) and the
// result window painted.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <functional>
#include <string>

#include "bench_case.h"
#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_printing.h"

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

// Runs `open` (a command that fills the preview) once per iteration, saves
// the preview's document as a PDF file with the front end and leaves the
// preview, its widgets deleted; the file is removed at the end.
void pdfRuns(benchmark::State& state, q::desktop::Renderer& renderer, const char* name,
             const std::function<void()>& open) {
    q::desktop::DesktopHost host(renderer);
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("quorell-bench-" + std::string(name) + "-" + std::to_string(::getpid()) + ".pdf"))
                                 .string();
    for (auto _ : state) {
        open();
        const std::string failure = host.savePdf(printPreviewWindow().Document, file);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        printPreviewWindow().Exit_Click();
        // The preview's widgets go, as the event loop would take them
        // after the click: deferred deletions are not run outside a loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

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
    pdfRuns(state, renderer, "report", [&w] {
        {
            q::DispatchScope click;
            w.PreviewReport_Click();
        }
        QApplication::processEvents();  // the preview painted
    });
}

// The worksheet's print command to the PDF file written by the front end,
// the preview's window not painted: the worksheet computed, the court forms
// drawn (Worksheet A of one family, or Worksheets B and C), the file saved
// and the preview left.  Worksheet B carries a comment of two pages.
void WorksheetPdf(benchmark::State& state, bench::Custody custody) {
    application();
    q::desktop::Renderer renderer;
    bench::Program program(custody);
    WorksheetPageWindow& page = worksheetPageWindow();
    const int sheet = custody == bench::Custody::Shared ? 2 : 0;
    page.Line1.Parent1[sheet].Text = "6000";
    page.Line1.Parent2[sheet].Text = "4000";
    if (custody == bench::Custody::Shared) {
        page.BLine6.Parent1.Text = "200";
        page.BLine6.Parent2.Text = "165";
        page.BLine13a.Parent1.Text = "500";
        std::string comment;
        for (int k = 1; k <= 60; ++k) comment += "Comment line " + std::to_string(k) + "\r\n";
        page.Comments[2].Text = comment;
    } else {
        page.Line4a.Parent1[0].Text = "500";
        page.Comments[0].Text = "The parties agree on the child care.";
    }
    pdfRuns(state, renderer, "worksheet", [] {
        q::DispatchScope click;
        worksheet_printing::PrintPreviewCommand();
    });
}

BENCHMARK_CAPTURE(CommandOnWidgetsSameCaseAgain, Custodial, bench::Custody::Custodial);
BENCHMARK_CAPTURE(CommandOnWidgetsNewFigures, Custodial, bench::Custody::Custodial);
BENCHMARK_CAPTURE(ReportPdf, Support, Report::Support)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportPdf, Alimony, Report::Alimony)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorksheetPdf, A, bench::Custody::Custodial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorksheetPdf, B, bench::Custody::Shared)->Unit(benchmark::kMillisecond);

}  // namespace
