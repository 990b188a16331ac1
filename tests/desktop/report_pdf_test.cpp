// The printed reports through the real front end: the child support report
// of a custodial, a shared and a split case and the alimony report with and
// without a present value, saved as PDF from the preview, and the pages
// printed directly (income, tax credits, parenting time) on Qt's PDF
// printer; each is one Letter page whose text the poppler tools read back.
// With QUORELL_SHOT_DIR set, the files are kept there to be looked at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <optional>

#include "desktop/desktop_host.h"
#include "common/temp_folder.h"
#include "desktop/pdf_host.h"
#include "desktop/modal_watchdog.h"
#include "desktop/renderer.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/printer_object.h"
#include "reports/print_preview_window.h"
#include "engines/alimony_present_value.h"
#include "reports/printing.h"
#include "results/alimony_fixture.h"
#include "results/tax_credits_window.h"

namespace fs = std::filesystem;

namespace {

using pdf_test::PdfHost;

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Builds on AlimonyFixture: each test enters its case first, and the PDF-printing host is only
// created when the first report is saved or printed. Member order matters because members are
// built in declaration order. The renderer comes before the watchdog and the host that take it, so
// it exists before them and is destroyed after them.
class ReportPdfTest : public AlimonyFixture {
protected:
    void SetUp() override {
        AlimonyFixture::SetUp();
        // This check comes after the base SetUp, so a skipped test still reaches TearDown with
        // `desktop` and `tmp` in a defined state.
        if (!pdf_test::popplerInstalled()) GTEST_SKIP() << "the poppler tools are not installed";
        folder = tmp.emplace("quorell-reports").path();
        // These settings are stored before any report is drawn. The preparer name comes back in
        // the "Prepared By: A. Lawyer" check.
        q::SaveSetting("Quorell_Md", "UserPrefs", "FileSaveDefault", "WindowsDefault");
        q::SaveSetting("Quorell_Md", "UserPrefs", "PreparerName", "A. Lawyer");
        q::SaveSetting("Quorell_Md", "UserPrefs", "PreparerOffice", "Family Law Office");
        q::SaveSetting("Quorell_Md", "UserPrefs", "DateCheck", "No");
        // The main window's case name is what the directly printed income page shows as "Case
        // Name: Smith v. Smith".
        mainWindow().ClaimantName.Text = "Smith v. Smith";
    }
    void TearDown() override {
        // Teardown runs in reverse order of creation: the host goes first, then the working folder
        // with its PDFs, then the base fixture.
        desktop.reset();
        tmp.reset();
        AlimonyFixture::TearDown();
    }

    // From here on the real front end draws and prints.
    PdfHost& realHost() {
        // The host is created on first use and reused by every later save or print in the same
        // test.
        if (!desktop) desktop.emplace(renderer);
        return *desktop;
    }

    // The result window's report saved as PDF from the preview.
    std::string savedReport(ResultWindow& w, const std::string& name) {
        PdfHost& h = realHost();
        const fs::path file = folder / (name + ".pdf");
        // The target file is set on the host before the menu commands run. The text is then read
        // back from that same path.
        h.answer = file.string();
        q::ui::menu(w.PreviewReport);
        q::ui::menu(printPreviewWindow().SaveAsPDF);
        // Closing the preview after saving means the next saved report opens a fresh preview.
        q::ui::menu(printPreviewWindow().Exit);
        // The second argument requires exactly one Letter page.
        return pdf_test::letterPagesText(file, 1);
    }

    // A page printed directly by a menu command.
    std::string printedPage(q::MenuItem& command, const std::string& name) {
        PdfHost& h = realHost();
        const fs::path file = folder / (name + ".pdf");
        h.printed = file.string();
        // The menu command itself must report success, on top of the page text checks.
        EXPECT_TRUE(q::ui::menu(command));
        return pdf_test::letterPagesText(file, 1);
    }

    // The folder is held in an optional so TearDown can remove it before the base fixture tears
    // down.
    std::optional<test_support::WorkingFolder> tmp;
    fs::path folder;
    q::desktop::Renderer renderer;
    ModalWatchdog watchdog{renderer};
    std::optional<PdfHost> desktop;
};

// A custodial case with one child. The regex requires both gross incomes, $45,000 and $90,000, on
// one line in party order.
TEST_F(ReportPdfTest, CustodialSupportReport) {
    CaseSetup s;
    s.children = 1;
    s.claim = {.earned = "45000", .filing = "Head", .dependents = 2, .depend17 = 1, .healthCare = 120};
    s.payer = {.earned = "90000"};
    runChildSupport(s);
    supportResultWindow().ClaimantName.Text = "Smith v. Smith";
    const std::string text = savedReport(supportResultWindow(), "support-custodial");
    EXPECT_THAT(text, HasSubstr("Child Support Report For: Smith v. Smith"));
    EXPECT_THAT(text, HasSubstr("Prepared By: A. Lawyer"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*Gross Income +\\$45,000 +Gross Income +\\$90,000(.|\n)*"));
    // The expected line is built from the computed transfer with the report's own pattern, so it
    // holds for any amount.
    EXPECT_THAT(text, HasSubstr(q::Format(supportResult().SupportTransfer, "Child Support Is $###,##0 Per Month.")));
    EXPECT_THAT(text, HasSubstr("Payable By Other Parent."));
}

TEST_F(ReportPdfTest, SharedSupportReportWithTiers) {
    CaseSetup s;
    s.type = "Shared";
    s.children = 3;
    s.claim = {.earned = "60000", .filing = "Head", .dependents = 2, .depend17 = 2, .days = 146};
    s.payer = {.earned = "80000", .dependents = 2, .depend17 = 1, .days = 219};
    runChildSupport(s);
    supportResultWindow().ClaimantName.Text = "Smith v. Smith";
    const std::string text = savedReport(supportResultWindow(), "support-shared");
    EXPECT_THAT(text, HasSubstr("Tiered Child Support"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*3 Children: +Basic Support/Mo Is -?\\$[0-9,]+ +146.0 +219.0(.|\n)*"));
    EXPECT_THAT(text, HasSubstr("Shared Custody"));
}

// A split case where each party's possession is 2. The rows checked are "4 Children … 2 2" and "1
// Child … 1 0", each ending the line.
TEST_F(ReportPdfTest, SplitSupportReportWithFourMinors) {
    CaseSetup s;
    s.type = "Split";
    s.children = 4;
    s.claim = {.earned = "55000", .filing = "Head", .dependents = 3, .depend17 = 2, .possession = 2};
    s.payer = {.earned = "75000", .filing = "Head", .dependents = 3, .depend17 = 2, .possession = 2};
    s.claimSplit = {1, 1, 2, 2, 0, 0, 0};
    s.payerSplit = {0, 1, 1, 2, 0, 0, 0};
    runChildSupport(s);
    const std::string text = savedReport(supportResultWindow(), "support-split");
    EXPECT_THAT(text, HasSubstr("- Split Custody -"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*4 Children: +Basic Support/Mo Is \\$[0-9,]+ +2 +2\n(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*1 Child: +Basic Support/Mo Is \\$[0-9,]+ +1 +0\n(.|\n)*"));
}

TEST_F(ReportPdfTest, AlimonyReportWithAndWithoutPresentValue) {
    CaseSetup s;
    s.children = 1;
    s.claim = {.earned = "30000", .filing = "Head", .dependents = 2, .depend17 = 1};
    s.payer = {.earned = "120000"};
    // The recommended 18,000 per year divides by 12 to the $1,500 per month checked below.
    recommend(s, 18000);
    w().ClaimantName.Text = "Smith v. Smith";
    // The score as the alimony command shows it in the window.
    w().CaseScore.Text = q::Format(alimonyResult().CaseScore, "##0.00");
    std::string text = savedReport(w(), "alimony-no-pv");
    EXPECT_THAT(text, HasSubstr("Alimony Report For: Smith v. Smith"));
    EXPECT_THAT(text, HasSubstr("The Case Score on a Scale of 0 to 100 is: " + w().CaseScore.Text()));
    EXPECT_THAT(text, HasSubstr("$18,000 Per Year Or $1,500 Per Month"));
    EXPECT_THAT(text, HasSubstr("No Present Value Calculation"));

    // The present value inputs are typed and the button is clicked before the second save, so that
    // report holds the calculation.
    q::ui::type(w().PresentValueDuration, "5");
    q::ui::type(w().PresentValueTax, "0.2");
    q::ui::type(w().PresentValueDiscount, "0.04");
    q::ui::click(w().PresentValueButton);
    text = savedReport(w(), "alimony-pv");
    // The report must contain the result's present value text minus its first two characters.
    EXPECT_THAT(text, HasSubstr(alimony::PresentValueText(alimonyResult().PVResult).substr(2)));
    EXPECT_THAT(text, HasSubstr("Discount Rate = 0.04"));
}

// A shared case with 200 + 165 = 365 days. 200/365 ≈ .548 and 165/365 ≈ .452 are the shares the
// parenting time page must show.
TEST_F(ReportPdfTest, PagesPrintedDirectly) {
    CaseSetup s;
    s.type = "Shared";
    s.children = 2;
    s.claim = {.earned = "48000", .filing = "Head", .dependents = 2, .depend17 = 2, .days = 200};
    s.payer = {.earned = "70000", .days = 165};
    runChildSupport(s);

    std::string text = printedPage(mainWindow().PrintPopUp, "income");
    EXPECT_THAT(text, HasSubstr("Case Name: Smith v. Smith"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*Total Income From All Sources +\\$48,000 +\\$70,000(.|\n)*"));

    // The claimant's tax credits window is opened first so its print command can run.
    tax_credits::ShowTaxCredits(Party::Claim);
    text = printedPage(taxCreditsWindow().PrintCredits, "tax-credits");
    EXPECT_THAT(text, HasSubstr("Federal Tax Credits"));
    EXPECT_THAT(text, HasSubstr("Other Parent - Parent"));

    // The parenting time dialog is shown before its print command is used.
    parentingTimeDialog().Show();
    text = printedPage(parentingTimeDialog().PrintParentingTime, "parenting-time");
    EXPECT_THAT(text, MatchesRegex("(.|\n)*2 Children +200.0 +165.0(.|\n)*"));
    EXPECT_THAT(text, MatchesRegex("(.|\n)*2 Children +.548 +.452(.|\n)*"));
}

}  // namespace
