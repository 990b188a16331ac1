// One case through the "Child Support Calculator" computation and through
// the worksheet: the same transfer.  The command rounds each parent's share
// of the basic obligation and of the expenses to whole dollars, the
// worksheet rounds nothing, so the two differ by less than a dollar; here
// $1,429 against $1,428.60 (1,881 x 60% = 1,128.60 and 500 x 60% = 300).

#include <gtest/gtest.h>

#include <cmath>

#include "results/result_fixture.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace {

class WorksheetAndCommand : public ResultFixture {};

TEST_F(WorksheetAndCommand, SameTransferWithinTheWorksheetsRounding) {
    CaseSetup s;
    s.children = 2;
    s.claim = {"48000", "Head", 2, 2, 500, 0};  // custodial, pays the child care
    s.payer = {"72000", "Single", 1, 0, 0, 0};
    runChildSupport(s);
    const float transfer = supportResult().SupportTransfer;
    EXPECT_FLOAT_EQ(transfer, 1429);

    MainWindow& m = mainWindow();
    m.NumChild.Text = "2";
    m.MinChild.Text = "2";
    m.OptionMother.Value = true;  // the claimant is Parent 1, custodial
    m.CustodialOption.Value = true;
    WorksheetPageWindow& p = worksheetPageWindow();
    p.Line1.Parent1[0].Text = "4000";
    p.Line1.Parent2[0].Text = "6000";
    p.Line4a.Parent1[0].Text = "500";
    for (bool cents : {false, true}) {
        if (cents) p.ShowCents_Click();
        else p.NoCents_Click();
        const double line9 = worksheetValues().A.A9.Parent2.toDouble();
        EXPECT_NEAR(line9, 1428.6, 1e-9);
        EXPECT_LT(std::abs(line9 - transfer), 1.0);
        EXPECT_EQ(p.Line9.Parent2[0].Text(), cents ? "$ 1,428.60" : "$ 1,429");
    }
}

}  // namespace
