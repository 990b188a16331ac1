// Pages printed directly on the printer: the income report of the main
// window, the tax credits page and the parenting-time report, and the
// printer command they share (a quiet cancel, a failure that leaves no
// half-built job behind, the printer followed after the dialog).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "income/income_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "platform/settings.h"
#include "reports/printing.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "results/tax_credits_window.h"
#include "state/records.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PrintedPagesTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        resetRecords();
        for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck"}) q::SaveSetting("Quorell_Md", "UserPrefs", key, "No");
        q::printer().KillDoc();
        q::printer().FollowDefaultPrinter = false;
        mainWindow().ClaimantName.Text = "Smith v. Smith";
        mainWindow().Show();
    }
    // The one page printed: its lines, the texts of a line run together.
    std::string page() {
        EXPECT_EQ(host.printouts.size(), 1u);
        return host.printouts.size() == 1 && host.printouts[0].size() == 1 ? host.printouts[0][0] : "";
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::string text = page(), line;
        for (char c : text) {
            if (c != '\n') {
                line += c;
                continue;
            }
            out.push_back(line);
            line.clear();
        }
        if (!line.empty()) out.push_back(line);
        return out;
    }
};

TEST_F(PrintedPagesTest, IncomeReportListsBothPartiesItemsAndFramesThem) {
    partyIncome(Party::Claim).Earned = 52000;
    partyIncome(Party::Claim).Total = 52000;
    partyIncome(Party::Payer).Self = -2500;
    partyIncome(Party::Payer).NumAddChild = 2;
    claimIncomeDialog().ClaimItemizedDeduction.Value = true;
    partyIncome(Party::Claim).ItemizedAmount = 18000;
    host.answerPrinterDialog(true);
    q::ui::menu(mainWindow().PrintPopUp);
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_TRUE(q::printer().FollowDefaultPrinter);
    const std::string text = page();
    EXPECT_THAT(text, HasSubstr("Case Name:  Smith v. Smith\n"));
    EXPECT_THAT(text, HasSubstr("Earned Wages and Salaries (Subject to FICA and Fed/State Taxes)$52,000$0\n"));
    // A business loss keeps its sign before the dollar.
    EXPECT_THAT(text, HasSubstr("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)$0-$2,500\n"));
    EXPECT_THAT(text, HasSubstr("Type of DeductionItemizedStandard\n   Itemized$18,000\nEarned Income CreditNoNo\n"));
    EXPECT_THAT(text, HasSubstr("Additional Children With Legal Obligation to Support02\n"));
    EXPECT_THAT(text, HasSubstr("Note: Child Tax and Child Care Credits are Calculated in Program\n"));
}

TEST_F(PrintedPagesTest, PrinterCommandEndsQuietlyOnCancelAndOnFailureLeavesNoJobBehind) {
    q::CommonDialog& dialog = mainWindow().SystemDialog;
    host.answerPrinterDialog(false);
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] { FAIL() << "printed after Cancel"; }));
    EXPECT_FALSE(dialog.CancelError);

    // A page that fails half-way: its drawing is dropped, not sent with
    // the next page.
    host.answerPrinterDialog(true);
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] {
        q::printer().Print("half a page");
        throw q::RuntimeError(q::ErrorKind::PrinterError, "out of paper");
    }));
    host.answerPrinterDialog(true);
    EXPECT_TRUE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] {
        q::printer().Print("the next page");
        q::printer().EndDoc();
    }));
    // The printer refusing a job at its end: quiet too.
    host.answerPrinterDialog(true);
    host.failNextPrint("jammed");
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] {
        q::printer().Print("a jammed page");
        q::printer().EndDoc();
    }));
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_THAT(host.printouts[0], ElementsAre("the next page"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(dialog.CancelError);
}

TEST_F(PrintedPagesTest, LineWidthFollowsTheResolutionWithAFloor) {
    struct Case {
        int dpi;
        std::int32_t width;
    } cases[] = {{0, 3}, {150, 3}, {180, 3}, {300, 5}, {450, 8}, {600, 10}, {1200, 20}};
    for (const Case& c : cases) EXPECT_EQ(printing::LineWidth(c.dpi), c.width) << c.dpi;
}

TEST_F(PrintedPagesTest, TaxCreditsPagePrintsBothPartiesInThePrintedWording) {
    PartyTax& claim = partyTax(Party::Claim);
    claim.FedTax = 3000;
    claim.CareCredit = 600;
    claim.ChildTaxCredit = 4400;
    claim.AddChildTaxCredit = 1700;
    claim.FedCredits = 4700;
    partyIncome(Party::Claim).OtherCredits = 200;
    partyIncome(Party::Payer).Self = 9000;  // no business line on the page
    mainWindow().OptionMother.Value = false;
    TaxCreditsWindow& w = taxCreditsWindow();
    w.Show();
    host.answerPrinterDialog(true);
    q::ui::menu(w.PrintCredits);
    const std::vector<std::string> printed = lines();
    // 3,000 - (200 + 600) = 2,200 of the child tax credit fits; the
    // non-refundable credits 4,400 + 600 + 200 are limited to 3,000.
    EXPECT_THAT(printed, ElementsAre("Case Name:  Smith v. Smith", "Federal Tax Credits",
                                   "Claimant - Parent 2's Tax Credits", " Tax Credits Not Refundable Beyond Fed Tax Owed: ",
                                   " Child Care Credit = $600", " Other Entered Credits = $200", " Child Tax Credit = $2,200",
                                   " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $3,000",
                                   " Tax Credits Refundable Beyond Fed Tax Owed: ",
                                   " Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit ",
                                   " Additional Child Tax Credit = $1,700", " Earned Income Tax Credit = $0",
                                   " Total - All Tax Credits = $4,700", "Other Parent - Parent 1's Tax Credits",
                                   " Tax Credits Not Refundable Beyond Fed Tax Owed: ", " Child Care Credit  = $0",
                                   " Other Entered Credits = $0", " Child Tax Credit = $0",
                                   " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $0",
                                   " Tax Credits Refundable Beyond Fed Tax Owed: ",
                                   " Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit ",
                                   " Additional Child Tax Credit = $0", " Earned Income Tax Credit = $0",
                                   " Total - All Tax Credits = $0"));
}

TEST_F(PrintedPagesTest, ParentingTimeReportListsNightsAveragesAndFactors) {
    caseData().MinChild = 1;
    mainWindow().OptionMother.Value = true;
    ParentingTimeDialog& d = parentingTimeDialog();
    d.Show();
    d.ClaimDays[0].Text = "200";
    d.PayerDays[0].Text = "165";
    host.answerPrinterDialog(true);
    q::ui::menu(d.PrintParentingTime);
    const std::string text = page();
    EXPECT_THAT(text, HasSubstr("Parenting TimeClaimant's NightsOther Party's Nights\n(By Child)(Parent 1)(Parent 2)\n"
                                "Only Child200.0165.0\n"));
    EXPECT_THAT(text, HasSubstr("(By Family Size)(Parent 1)(Parent 2)\n1 Child200.0165.0\n"));
    // 200 / 365 and 165 / 365.
    EXPECT_THAT(text, HasSubstr("1 Child.548.452\n"));
    EXPECT_THAT(text, HasSubstr("Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)"));
}

TEST_F(PrintedPagesTest, ResultWindowsPrinterSetupFollowsThePrinterChosen) {
    for (ResultWindow* w : std::initializer_list<ResultWindow*>{&alimonyResultWindow(), &supportResultWindow()}) {
        q::printer().FollowDefaultPrinter = false;
        w->Show();
        host.answerPrintSetup(true);
        q::ui::menu(w->PrinterSetup);
        EXPECT_TRUE(q::printer().FollowDefaultPrinter) << w->Name();
    }
}

}  // namespace
