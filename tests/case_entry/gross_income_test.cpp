// A party's gross income typed to the cent shows as one figure wherever the
// program shows it: the income dialog, the main window, both result
// windows, both reports, the income report and, after a bonus calculation,
// the child support window again; the bonus page prints the bonus as typed.
// The amounts are those a float does not keep to the dollar when shown
// whole (262,144.49 is held as 262,144.5, 123,456,789.05 as 123,456,792).

#include "command_fixture.h"

#include <sstream>

#include <gmock/gmock.h>

#include "parenting/support_bonus_window.h"
#include "platform/settings.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"

namespace {

class GrossIncomeTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck"})
            q::SaveSetting("Quorell_Md", "UserPrefs", key, "No");
    }

    // The amounts on the lines of `text` that begin with `label`, in order:
    // the rest of each line, where it is an amount.
    static std::vector<std::string> amountsAfter(const std::string& text, const std::string& label) {
        std::vector<std::string> amounts;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(label) && line.substr(label.size()).starts_with("$"))
                amounts.push_back(line.substr(label.size()));
        return amounts;
    }

    // A picture box's lines, "label\tamount" each, one text.
    static std::string boxText(const q::PictureBox& box) {
        std::string text;
        for (const std::string& line : box.textLines()) text += line + "\n";
        return text;
    }

    // The page of the report the result window previews; the preview is
    // left again.
    static std::string reportOf(ResultWindow& result) {
        q::ui::menu(result.PreviewReport);
        const std::string page = printPreviewWindow().Document.pageText(1);
        q::ui::menu(printPreviewWindow().Exit);
        return page;
    }

    // The amounts after `label` in the result window's two columns and in
    // its report: the claimant's, then the other party's.
    template <class Window>
    static void expectRows(Window& result, const std::string& label, const char* claim, const char* payer) {
        EXPECT_EQ(amountsAfter(boxText(result.ClaimColumn), label + "\t"), std::vector<std::string>{claim}) << label;
        EXPECT_EQ(amountsAfter(boxText(result.PayerColumn), label + "\t"), std::vector<std::string>{payer}) << label;
        EXPECT_EQ(amountsAfter(reportOf(result), label), (std::vector<std::string>{claim, payer})) << label;
    }

    // The one page the command prints.
    std::string printedBy(q::MenuItem& command) {
        host.printouts.clear();
        host.answerPrinterDialog(true);
        q::ui::menu(command);
        return host.printouts.size() == 1 && host.printouts[0].size() == 1 ? host.printouts[0][0] : "(no page)";
    }

    // The other party's bonus calculated in the child support window and
    // its page printed.
    std::string bonusPage(const char* bonus) {
        std::string page;
        host.onModal("SupportBonusWindow", [&](q::Window&) {
            SupportBonusWindow& b = supportBonusWindow();
            q::ui::focus(b.BonusBox);
            q::ui::type(b.BonusBox, bonus);
            q::ui::click(b.CalculateButton);
            page = printedBy(b.PrintCalculation);
            q::ui::closeBox(b);
        });
        q::ui::menu(supportResultWindow().RunCSBonus);
        return page;
    }
};

TEST_F(GrossIncomeTest, EveryPlaceShowsTheGrossIncomeAsTyped) {
    struct Typed {
        const char* wages;
        const char* yearly;   // whole dollars, as the result windows and reports show it
        const char* monthly;  // the main window's twelfth
        const char* bonus;    // the bonus page's yearly bonus
    };
    const Typed amounts[] = {
        {"262144.49", "$262,144", "$ 21,845", "$262144"},
        {"300005.49", "$300,005", "$ 25,000", "$300005"},
        {"524288.47", "$524,288", "$ 43,691", "$524288"},
        {"1048576.44", "$1,048,576", "$ 87,381", "$1048576"},
        {"123456789.05", "$123,456,789", "$ 10,288,066", "$123456789"},
    };
    constexpr std::size_t n = std::size(amounts);
    custodialFacts();
    alimonyFacts();
    for (std::size_t k = 0; k < n; ++k) {
        const Typed& claim = amounts[k];
        const Typed& payer = amounts[(k + 1) % n];
        SCOPED_TRACE(std::string(claim.wages) + " and " + payer.wages);
        const std::vector<std::string> both{claim.yearly, payer.yearly};
        // The alimony command leaves its award as the current alimony.
        w().CurrentMaintTransfer.Text = "";
        q::ui::type(w().CurrentMaintTransfer, "0");
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, claim.wages}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, payer.wages}});
        // The dialog closed holds its amounts yearly.
        EXPECT_EQ(claimIncomeDialog().Total.Text(), q::Format(std::stod(claim.wages), "$ ###,###.#0"));
        EXPECT_EQ(w().ClaimGrossInc.Text(), claim.monthly);
        EXPECT_EQ(w().PayGrossInc.Text(), payer.monthly);

        q::ui::click(w().ChildSupportButton);
        SupportResultWindow& support = supportResultWindow();
        ASSERT_TRUE(support.Visible());
        // No alimony, prior support or multifamily adjustment: the adjusted
        // gross is the gross itself.
        for (const char* label : {" Gross Income\t", " Adj. Gross/Yr\t"}) {
            EXPECT_EQ(amountsAfter(boxText(support.ClaimColumn), label), std::vector{both[0]}) << label;
            EXPECT_EQ(amountsAfter(boxText(support.PayerColumn), label), std::vector{both[1]}) << label;
        }
        const std::string supportReport = reportOf(support);
        EXPECT_EQ(amountsAfter(supportReport, " Gross Income"), both);
        EXPECT_EQ(amountsAfter(supportReport, " Adj. Gross/Yr"), both);

        // The bonus on top of the other party's wages, then the case back.
        EXPECT_THAT(bonusPage(claim.wages),
                    ::testing::HasSubstr(std::string("Other Party's Average Yearly Bonus = ") + claim.bonus + "/Yr\n"));
        EXPECT_EQ(amountsAfter(boxText(support.PayerColumn), " Gross Income\t"), std::vector{both[1]});
        q::ui::click(support.ReturnToDataCommand);

        q::ui::click(w().AlimonyButton);
        AlimonyResultWindow& alimony = alimonyResultWindow();
        ASSERT_TRUE(alimony.Visible());
        EXPECT_EQ(amountsAfter(boxText(alimony.ClaimColumn), " Gross Income\t"), std::vector{both[0]});
        EXPECT_EQ(amountsAfter(boxText(alimony.PayerColumn), " Gross Income\t"), std::vector{both[1]});
        EXPECT_EQ(amountsAfter(reportOf(alimony), " Gross Income"), both);
        q::ui::click(alimony.ReturnToDataCommand);

        EXPECT_THAT(printedBy(w().PrintPopUp),
                    ::testing::HasSubstr(std::string("Total Income From All Sources") + claim.yearly + payer.yearly + "\n"));
    }
}

// Where something is subtracted from a party's gross, the row shows the
// computation's figure, the other party's rows stay as typed: prior-born
// support lowers that party's "Adj. Gross/Yr" and alimony "Gross Income",
// a multifamily adjustment only the "Adj. Gross/Yr".  The figures are the
// computation's own: 262,144.49 is held as 262,144.50, less 1,200 gives
// 260,944.50, shown as $260,945 beside the typed $262,144 less $1,200.
TEST_F(GrossIncomeTest, SubtractedAmountsShowInTheirPartysRowsOnly) {
    struct Row {
        const char* what;
        Party party;  // the party who pays prior-born support or has more children
        Amounts subtracted;
        const char* adjusted[2];  // "Adj. Gross/Yr": claimant, other party
        const char* alimony[2];   // the alimony window's "Gross Income"
    };
    const Row rows[] = {
        {"the claimant's prior-born support", Party::Claim, {{&IncomeDialog::PriorChildSupport, "1200"}},
         {"$260,945", "$300,005"}, {"$260,945", "$300,005"}},
        {"the other party's prior-born support", Party::Payer, {{&IncomeDialog::PriorChildSupport, "1200"}},
         {"$262,144", "$298,806"}, {"$262,144", "$298,806"}},
        {"the other party's additional children", Party::Payer, {{&IncomeDialog::NumAddChild, "2"}},
         {"$262,144", "$263,340"}, {"$262,144", "$300,005"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        q::forms().discardAll();
        resetRecords();
        w().Show();
        custodialFacts();
        alimonyFacts();
        q::ui::type(w().CurrentMaintTransfer, "0");
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "262144.49"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "300005.49"}});
        enterIncome(row.party, row.subtracted);

        q::ui::click(w().ChildSupportButton);
        ASSERT_TRUE(supportResultWindow().Visible());
        expectRows(supportResultWindow(), " Adj. Gross/Yr", row.adjusted[0], row.adjusted[1]);
        q::ui::click(supportResultWindow().ReturnToDataCommand);

        q::ui::click(w().AlimonyButton);
        ASSERT_TRUE(alimonyResultWindow().Visible());
        expectRows(alimonyResultWindow(), " Gross Income", row.alimony[0], row.alimony[1]);
        q::ui::click(alimonyResultWindow().ReturnToDataCommand);
    }
}

}  // namespace
