// Pages printed directly on the printer: the income report of the main
// window, the tax credits page, the parenting-time report and the bonus
// calculators' pages, and the
// printer command they share (a quiet cancel, a failure that leaves no
// half-built job behind, the printer followed after the dialog).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "income/income_dialog.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/parenting_time_dialog.h"
#include "parenting/support_bonus_window.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "platform/settings.h"
#include "reports/printing.h"
#include "reports/screen_image_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "results/tax_credits_window.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PrintedPagesTest : public ScriptedFixture<> {
protected:
    // Each test starts from fresh records with the name, office and date preferences off, so no
    // preparer, office or date line appears on a page unless a test turns one on, as the alimony
    // bonus test does with NameCheck.
    void SetUp() override {
        ScriptedFixture::SetUp();
        resetRecords();
        for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck"}) q::SaveSetting("Quorell_Md", "UserPrefs", key, "No");
        // The printer object starts each test the same way: KillDoc is called, and
        // FollowDefaultPrinter is cleared so a later EXPECT_TRUE on it shows that the print
        // command itself turned it on.
        q::printer().KillDoc();
        q::printer().FollowDefaultPrinter = false;
        // Every page's expected "Case Name:  Smith v. Smith" line comes from this text; the
        // alimony bonus test later blanks it to see the line drop out.
        mainWindow().ClaimantName.Text = "Smith v. Smith";
        mainWindow().Show();
    }
    // The one page printed: its lines, the texts of a line run together.
    std::string page() {
        // EXPECT_EQ records a failure but carries on; the helper then returns "" unless there is
        // exactly one printout holding exactly one page, so a test with no printout or several
        // fails on its text checks instead of indexing past the end.
        EXPECT_EQ(host.printouts.size(), 1u);
        return host.printouts.size() == 1 && host.printouts[0].size() == 1 ? host.printouts[0][0] : "";
    }
    // Splits the page on '\n' and keeps the empty piece between two newlines, so "a\n\nb\n" gives
    // {"a", "", "b"}; only the empty piece after a final newline is dropped.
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
        // Text after the last newline is still a line, so "a\nb" gives {"a", "b"}.
        if (!line.empty()) out.push_back(line);
        return out;
    }
};

TEST_F(PrintedPagesTest, IncomeReportListsBothPartiesItemsAndFramesThem) {
    // Amounts are written straight into the income records without opening a dialog; on the
    // printed line the claimant's column comes first and the other party's second, so $52,000 is
    // followed by $0.
    partyIncome(Party::Claim).Earned = 52000;
    partyIncome(Party::Claim).Total = 52000;
    partyIncome(Party::Payer).Self = -2500;
    // Two additional children for the other party only print as "02": 0 in the claimant's column
    // run together with 2 in the other party's.
    partyIncome(Party::Payer).NumAddChild = 2;
    // The itemized box on the claimant's dialog makes the claimant's column read Itemized while
    // the other party's stays Standard, and it adds the "   Itemized$18,000" line under the
    // deduction type.
    claimIncomeDialog().ClaimItemizedDeduction.Value = true;
    partyIncome(Party::Claim).ItemizedAmount = 18000;
    // The printer dialog's answer is set before the menu command runs; after printing, the report
    // is expected to have turned FollowDefaultPrinter on.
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

// Typed wages print as typed, to the dollar: 262,144.49 held in single
// precision is 262,144.5 and printed as $262,145.
TEST_F(PrintedPagesTest, IncomeReportPrintsTheTypedAmounts) {
    // The handler is registered before the click that opens the dialog; the amount is typed into
    // the control rather than set on the record, so it passes through the dialog's own handling of
    // typed text.
    host.onModal("ClaimIncomeDialog", [](q::Window&) {
        ClaimIncomeDialog& d = claimIncomeDialog();
        q::ui::focus(d.ClaimEarned);
        ASSERT_TRUE(q::ui::type(d.ClaimEarned, "262144.49"));
        q::ui::closeBox(d);
    });
    q::ui::click(mainWindow().EnterClaimIncome);
    host.answerPrinterDialog(true);
    q::ui::menu(mainWindow().PrintPopUp);
    const std::string text = page();
    EXPECT_THAT(text, HasSubstr("Earned Wages and Salaries (Subject to FICA and Fed/State Taxes)$262,144$0\n"));
    EXPECT_THAT(text, HasSubstr("Total Income From All Sources$262,144$0\n"));
}

// Four printer commands run on one dialog: a cancel, a page that throws half-way, a good page, and
// a page the host rejects; at the end only the good page has reached the host.
TEST_F(PrintedPagesTest, PrinterCommandEndsQuietlyOnCancelAndOnFailureLeavesNoJobBehind) {
    q::CommonDialog& dialog = mainWindow().SystemDialog;
    host.answerPrinterDialog(false);
    // FAIL inside the drawing callback makes the test fail if PrinterCommand draws after Cancel;
    // the command must also return false.
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] { FAIL() << "printed after Cancel"; }));
    EXPECT_FALSE(dialog.CancelError);

    // A page that fails half-way: its drawing is dropped, not sent with
    // the next page.
    host.answerPrinterDialog(true);
    // A q::RuntimeError of kind PrinterError thrown from the drawing makes PrinterCommand return
    // false without showing a message, as the empty host.messages below confirms.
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
    // failNextPrint makes the host fail the next print it is given, so this page is drawn and
    // EndDoc is reached, yet PrinterCommand must still return false and show nothing.
    host.failNextPrint("jammed");
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [] {
        q::printer().Print("a jammed page");
        q::printer().EndDoc();
    }));
    // Exactly one printout holding only "the next page": "half a page" was not carried into the
    // next job, and the jammed page left no printout.
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_THAT(host.printouts[0], ElementsAre("the next page"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(dialog.CancelError);
}

// Without a printer on the system the dialog, which prints to no file for
// these pages, would offer nothing to print on: each command printing a
// page directly says so, shows no dialog and prints nothing, and the
// command answers that nothing went to the printer; the screen image is
// left as after a cancel, its window given back.
TEST_F(PrintedPagesTest, DirectPrintCommandsWithoutAPrinterSaySoAndPrintNothing) {
    // With no printer installed, each command below must show the no-printer message instead of
    // the printer dialog.
    host.printerInstalled = false;
    std::vector<std::string> shown;
    // Records each message box as "Caption: prompt" and accepts it; it is registered again before
    // each command, so every command has a handler for its box.
    auto answerTheMessage = [&] {
        host.onModal("MessageDialog", [&](q::Window& box) {
            shown.push_back(box.Caption() + ": " + messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
    };
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    // The window shown, its print command chosen, the window hidden again.
    auto printFrom = [](q::Window& w, q::MenuItem& print) {
        w.Show();
        q::ui::menu(print);
        w.Hide();
    };
    const std::vector<Command> commands{
        {"Print Income PopUp", [] { q::ui::menu(mainWindow().PrintPopUp); }},
        {"Print Tax Credits", [&] { printFrom(taxCreditsWindow(), taxCreditsWindow().PrintCredits); }},
        {"Print Parenting Time", [&] { printFrom(parentingTimeDialog(), parentingTimeDialog().PrintParentingTime); }},
        {"child support bonus", [&] { printFrom(supportBonusWindow(), supportBonusWindow().PrintCalculation); }},
        {"alimony bonus", [&] { printFrom(alimonyBonusWindow(), alimonyBonusWindow().PrintCalculation); }},
        {"screen image, landscape",
         [] {
             q::ui::menu(mainWindow().PrintScreenImage);
             // The screen image's landscape button is the point that tries to print; afterwards
             // the screen image window is expected to be unloaded and the main window visible
             // again, as after a cancel.
             q::ui::click(q::forms().instance<ScreenImageWindow>().LandscapeButton);
             EXPECT_FALSE(q::forms().instance<ScreenImageWindow>().isLoaded());
             EXPECT_TRUE(mainWindow().Visible);
         }},
    };
    // shown is cleared before each command, so ElementsAre demands exactly one no-printer message
    // per command, with SCOPED_TRACE naming the command that failed.
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        shown.clear();
        answerTheMessage();
        c.run();
        EXPECT_THAT(shown, ElementsAre("Print: No printer is available, so this page cannot be printed."));
        EXPECT_TRUE(host.leftovers().empty());  // no printer dialog was shown
        EXPECT_TRUE(host.printouts.empty());
    }

    q::CommonDialog& dialog = mainWindow().SystemDialog;
    shown.clear();
    answerTheMessage();
    bool drawn = false;
    // PrinterCommand called directly with no printer returns false without running the drawing
    // callback, shows one message and leaves CancelError off.
    EXPECT_FALSE(printing::PrinterCommand(dialog, printing::kPageDialogFlags, [&] { drawn = true; }));
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_EQ(shown.size(), 1u);
}

// The expected widths fit dpi / 60 rounded to the nearest whole number with a floor of 3: 600 / 60
// = 10, 450 / 60 = 7.5 gives 8, while 180 / 60 = 3 and 150 and 0 both sit on the floor of 3.
TEST_F(PrintedPagesTest, LineWidthFollowsTheResolutionWithAFloor) {
    struct Case {
        int dpi;
        std::int32_t width;
    } cases[] = {{0, 3}, {150, 3}, {180, 3}, {300, 5}, {450, 8}, {600, 10}, {1200, 20}};
    // Streaming c.dpi labels each failing case with its resolution.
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
    // The other party's business income is set to show that this page has no business line at all,
    // while the income report does.
    partyIncome(Party::Payer).Self = 9000;  // no business line on the page
    // With OptionMother false the claimant is headed as Parent 2 and the other parent as Parent 1;
    // the parenting-time test sets it true and gets the reverse.
    mainWindow().OptionMother.Value = false;
    TaxCreditsWindow& w = taxCreditsWindow();
    w.Show();
    host.answerPrinterDialog(true);
    q::ui::menu(w.PrintCredits);
    // The whole list of lines is compared, so the order of both parties' blocks, their exact
    // spacing and every label are checked, not only the figures.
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
    // One minor child makes the by-child table show a single "Only Child" row and the
    // by-family-size table a single "1 Child" row.
    caseData().MinChild = 1;
    mainWindow().OptionMother.Value = true;
    ParentingTimeDialog& d = parentingTimeDialog();
    d.Show();
    // Nights are typed into the first row's text boxes, not stored on the records, so the report
    // reads them from the dialog.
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

// Both result windows go through the same loop; FollowDefaultPrinter is cleared before each, so
// each window's Printer Setup must turn it on by itself.
TEST_F(PrintedPagesTest, ResultWindowsPrinterSetupFollowsThePrinterChosen) {
    for (ResultWindow* w : std::initializer_list<ResultWindow*>{&alimonyResultWindow(), &supportResultWindow()}) {
        q::printer().FollowDefaultPrinter = false;
        w->Show();
        host.answerPrintSetup(true);
        q::ui::menu(w->PrinterSetup);
        // Naming the window shows which of the two failed.
        EXPECT_TRUE(q::printer().FollowDefaultPrinter) << w->Name();
    }
}

// The bonus calculators' page: the last calculation's figures, worked by
// hand (a bonus of $10,000 that moves the monthly child support from $1,000
// to $1,050 passes 6 % of itself; one that moves the yearly alimony from
// $24,000 to $25,200 passes 12 %), zeros before any calculation, and a
// cancelled dialog that prints nothing and says nothing.
const char* const kBonusNote[] = {
    "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a percentage "
    "to be applied against",
    "the gross bonus for either (or both) transfers. This avoids costly and alienating look backs and the need for "
    "expert help. The problem",
    "with this methodology is that the percentages slide a bit with the level of the bonus. However, this sliding "
    "(a) tends to be nominal",
    "unless the range of the bonus is extremely large and (b) in most cases the cost in the error is well outweighed "
    "by the cost of the alternative",
    "solutions. In order to evaluate the range of error (slide), it is advised that the user make the calculation "
    "using a low and high estimate for",
    "the hypothetical bonus based upon bonus history and best available evidence. These poles will show the range of "
    "error (usually less than",
    "one half of one percent). The relevant percentages can be homogenized to limit the range and make the impact "
    "side-neutral, that is, not",
};

// The page's text lines (empty lines leave no text) with the note after.
std::vector<std::string> withNote(std::vector<std::string> lines, bool leadingBlank) {
    // Every "" is removed from the expected lines because the printed page gives no text for an
    // empty line; the empties stay in the literals so the expected lists show where the gaps fall.
    std::erase(lines, "");
    lines.insert(lines.end(), std::begin(kBonusNote), std::end(kBonusNote));
    // Only the alimony page, called with leadingBlank true, starts the last note line with a
    // space; the child support page does not.
    lines.push_back(std::string(leadingBlank ? " " : "") +
                    "impacting one party (a priori) more than the other. See the program documentation for additional "
                    "information about bonus calculations.");
    return lines;
}

TEST_F(PrintedPagesTest, SupportBonusPagePrintsTheLastCalculation) {
    SupportBonusWindow& w = supportBonusWindow();
    w.Show();
    struct Row {
        float before, after, bonus;
        std::vector<std::string> figures;
    };
    // Each row gives the support before and after the bonus and the bonus itself, with the figures
    // printed from them; the share is worked out in the loop below.
    const Row rows[] = {
        {1000, 1050, 10000,
         {"Other Party's Average Yearly Bonus = $10000/Yr", "",
          "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = 6.00%", "",
          "Child Support/Mo Without Bonus = $1000 ($12000/Yr)",
          "Child Support/Mo With Estimated Bonus = $1050 ($12600/Yr)", "",
          "Difference In Support Amounts/Mo = $50 ($600/Yr)"}},
        // The claimant pays: minus signs, and a positive share.
        {-500, -450, 5000,
         {"Other Party's Average Yearly Bonus = $5000/Yr", "",
          "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = 12.00%", "",
          "Child Support/Mo Without Bonus = -$500 (-$6000/Yr)",
          "Child Support/Mo With Estimated Bonus = -$450 (-$5400/Yr)", "",
          "Difference In Support Amounts/Mo = $50 ($600/Yr)"}},
        // Nothing calculated yet.
        {0, 0, 0,
         {"Other Party's Average Yearly Bonus = $0/Yr", "",
          "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = .00%", "",
          "Child Support/Mo Without Bonus = $0 ($0/Yr)", "Child Support/Mo With Estimated Bonus = $0 ($0/Yr)", "",
          "Difference In Support Amounts/Mo = $0 ($0/Yr)"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.figures[0]);
        // The printouts are cleared so that page() sees only this row's single printout.
        host.printouts.clear();
        w.ChildSupportBefore = r.before;
        w.ChildSupportAfter = r.after;
        w.ChildSupportChange = r.after - r.before;
        w.TypedBonus = w.BonusAmount = r.bonus;
        // Row one gives (1,050 - 1,000) x 12 / 10,000 = .06, printed "6.00%"; row two gives (-450
        // + 500) x 12 / 5,000 = .12, printed "12.00%"; a zero bonus skips the division, and the
        // resulting 0 prints as ".00%" with no leading zero.
        w.TransferPercent = r.bonus > 0 ? (r.after - r.before) * 12 / r.bonus : 0;
        host.answerPrinterDialog(true);
        q::ui::menu(w.PrintCalculation);
        // The title, the case name and the empty lines around them come before each row's figures,
        // and three empty lines follow the figures before the note.
        std::vector<std::string> expected{"CHILD SUPPORT BONUS CALCULATOR", "", "", "Case Name:  Smith v. Smith", "",
                                          "", ""};
        expected.insert(expected.end(), r.figures.begin(), r.figures.end());
        expected.insert(expected.end(), {"", "", ""});
        EXPECT_EQ(lines(), withNote(expected, false));
        EXPECT_EQ(q::printer().Orientation(), 1);
        EXPECT_TRUE(q::printer().FollowDefaultPrinter);
    }

    // Cancelled: nothing printed, no message, the dialog's cancel error off.
    host.printouts.clear();
    // A cancelled dialog is expected to print nothing, show no message, leave the window's
    // PrinterDialog.CancelError off and leave no scripted answer unused.
    host.answerPrinterDialog(false);
    q::ui::menu(w.PrintCalculation);
    EXPECT_TRUE(host.printouts.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(w.PrinterDialog.CancelError);
    EXPECT_TRUE(host.leftovers().empty());
}

TEST_F(PrintedPagesTest, AlimonyBonusPagePrintsTheLastCalculationWithThePreparer) {
    // NameCheck set to Yes together with a preparer name adds the "    Prepared By:  A. Lawyer"
    // line under the case name.
    q::SaveSetting("Quorell_Md", "UserPrefs", "NameCheck", "Yes");
    q::SaveSetting("Quorell_Md", "UserPrefs", "PreparerName", "A. Lawyer");
    AlimonyBonusWindow& w = alimonyBonusWindow();
    w.Show();
    w.TypedBonus = w.BonusAmount = 10000;
    // The monthly figures printed are the yearly ones divided by 12: 24,000 gives $2000, 25,200
    // gives $2100 and the 1,200 change gives $100; the child support with the bonus, 980 a month,
    // prints as $11760 a year.
    w.AlimonyBefore = 24000;
    w.AlimonyAfter = 25200;
    w.AlimonyChange = 1200;
    w.TransferPercent = 0.12f;
    w.ChildSupportBefore = 1000;
    w.ChildSupportAfter = 980;
    host.answerPrinterDialog(true);
    q::ui::menu(w.PrintCalculation);
    EXPECT_EQ(lines(), withNote({"ALIMONY BONUS CALCULATOR",
                                 "",
                                 "",
                                 "Case Name:  Smith v. Smith",
                                 "    Prepared By:  A. Lawyer",
                                 "",
                                 "",
                                 "Other Party's Average Yearly Bonus = $10000/Yr",
                                 "",
                                 "PerCent Of Yearly Bonus To Transfer As Alimony To Claimant = 12.00%",
                                 "",
                                 "Alimony Per Mo. Without Bonus = $2000 ($24000/Yr)",
                                 "Alimony Per Mo. With Estimated Bonus = $2100 ($25200/Yr)",
                                 "",
                                 "Difference In Alimony Amounts Per Mo. = $100 ($1200/Yr)",
                                 "",
                                 "",
                                 "Child Support Amounts Used In The Alimony/Maintenance Calculations ",
                                 "Child Support/Mo Without Bonus = $1000 ($12000/Yr)",
                                 "Child Support/Mo With Bonus = $980 ($11760/Yr)",
                                 "",
                                 "",
                                 ""},
                                true));

    // Without a case name, an empty line stands in its place.
    host.printouts.clear();
    // A name of a single space counts as no name: the title is followed directly by the preparer
    // line, since the empty line left in its place carries no text.
    mainWindow().ClaimantName.Text = " ";
    host.answerPrinterDialog(true);
    q::ui::menu(w.PrintCalculation);
    const std::vector<std::string> printed = lines();
    // At least five lines must exist before the first two are compared, so the check never reads
    // past the end of printed.
    ASSERT_GE(printed.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 2),
              (std::vector<std::string>{"ALIMONY BONUS CALCULATOR", "    Prepared By:  A. Lawyer"}));
}

// Keeps the text items of the last page printed.
struct PageItemsHost : q::ScriptedHost {
    // Before handing the document to ScriptedHost, items is cleared and refilled with the text
    // items of page 1, so it always holds the last document printed through this host.
    std::string printDocument(const q::PrintDocument& document, int fromPage, int toPage) override {
        items.clear();
        for (const q::PageItem& item : document.page(1).body)
            if (item.kind == q::PageItem::Kind::Text) items.push_back(item);
        return ScriptedHost::printDocument(document, fromPage, toPage);
    }
    // rfind(start, 0) == 0 is a prefix test, so "Note: " matches the first note line; a missing
    // text throws with the text in the message, and the reference returned points into items and
    // is valid only until the next print.
    const q::PageItem& find(const std::string& start) const {
        for (const q::PageItem& item : items)
            if (item.text.rfind(start, 0) == 0) return item;
        throw std::runtime_error("not on the page: " + start);
    }
    std::vector<q::PageItem> items;
};

// The layout of the page: the title in 14-point type right of the case
// name, the empty lines between the blocks, the figures and the note in 10
// and 8-point type at one left edge, right of the case name's.
TEST_F(PrintedPagesTest, BonusPageLaysItsBlocksOutWithTheirEmptyLines) {
    PageItemsHost page;
    SupportBonusWindow& w = supportBonusWindow();
    w.Show();
    page.answerPrinterDialog(true);
    q::ui::menu(w.PrintCalculation);
    ASSERT_FALSE(page.items.empty());
    const q::PageItem& title = page.find("CHILD SUPPORT BONUS");
    const q::PageItem& name = page.find("Case Name:");
    const q::PageItem& bonus = page.find("Other Party's Average Yearly Bonus");
    const q::PageItem& share = page.find("PerCent Of");
    const q::PageItem& without = page.find("Child Support/Mo Without");
    const q::PageItem& with = page.find("Child Support/Mo With Estimated");
    const q::PageItem& difference = page.find("Difference In Support");
    const q::PageItem& note = page.find("Note: ");
    // The sizes in points: 14 for the title, 12 for the case name, 10 for the figures and 8 for
    // the note.
    EXPECT_EQ(title.font.size, 14);
    EXPECT_EQ(name.font.size, 12);
    EXPECT_EQ(bonus.font.size, 10);
    EXPECT_EQ(note.font.size, 8);
    EXPECT_GT(title.x1, name.x1);
    EXPECT_GT(bonus.x1, name.x1);
    // EXPECT_DOUBLE_EQ requires the very same left edge for every figure line and the note, not
    // only a nearby one.
    for (const q::PageItem* item : {&share, &without, &with, &difference, &note}) EXPECT_DOUBLE_EQ(item->x1, bonus.x1);
    // Lines of one size follow at one step; an empty line doubles it.
    const double step = with.y1 - without.y1;
    ASSERT_GT(step, 0);
    // One empty line stands between the bonus line and the share line, and between the share line
    // and the line without the bonus, so each gap is two steps, within one unit.
    EXPECT_NEAR(share.y1 - bonus.y1, 2 * step, 1);
    EXPECT_NEAR(without.y1 - share.y1, 2 * step, 1);
    EXPECT_NEAR(difference.y1 - with.y1, 2 * step, 1);
    // Three empty lines stand between the difference line and the note, hence four steps.
    EXPECT_NEAR(note.y1 - difference.y1, 4 * step, 1);
    // The title and two empty lines in its size above the case name.
    EXPECT_NEAR(name.y1 - title.y1, 3 * (title.y2 - title.y1), 1);
}

}  // namespace
