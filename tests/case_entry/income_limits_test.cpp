// Both calculation commands on the largest amounts the case entry takes:
// every amount box of both parties' income, business and pension dialogs
// at the dialogs' typing limit in the longest entry period, the child
// expenses at theirs, with signs that make the parties' incomes cancel.

#include "command_fixture.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "casefile/case_file_table.h"
#include "income/amount_box.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/support_result.h"

namespace {

// The amount typed into the box numbered `box` of a party's dialogs.
using AmountOf = std::function<std::string(int box)>;

class IncomeLimitsTest : public CommandFixture {
protected:
    // The boxes of `dialog` the user types amounts into (the case file's
    // amount boxes, without the counts of additional children).
    static std::vector<q::TextBox*> amountBoxes(q::Window& dialog) {
        std::vector<q::TextBox*> boxes;
        for (const case_file::FieldDescriptor& d : case_file::kFields) {
            if (d.use != case_file::FieldUse::Both || d.property != case_file::FieldProperty::Text ||
                dialog.Name() != d.window)
                continue;
            const std::string_view control = d.control;
            auto* box = dynamic_cast<q::TextBox*>(dialog.findControl(d.control, d.index));
            if (!box || box->Locked || !box->Visible || control.ends_with("AddChild")) continue;
            if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
        }
        return boxes;
    }

    // The dialog in its longest entry period (hourly, weekly where there is
    // no hourly), each amount typed over what its box held; a box the case
    // keeps closed to typing is passed over.
    static void fill(q::Window& dialog, const AmountOf& amount, int& box) {
        auto* income = dynamic_cast<IncomeDialog*>(&dialog);
        const char* period = income ? "Hourly" : "Weekly";
        for (q::Control* c : dialog.Controls())
            if (auto* item = dynamic_cast<q::MenuItem*>(c); item && item->Name() == period) q::ui::menu(*item);
        for (q::TextBox* b : amountBoxes(dialog)) {
            q::Control* onTab = b;
            while (onTab->tabNumber() < 0 && onTab->Container()) onTab = onTab->Container();
            if (income && onTab->tabNumber() >= 0) q::ui::selectTab(income->Tabs, onTab->tabNumber());
            if (!q::ui::focus(*b)) continue;  // not open to typing in this case
            b->SelStart = 0;
            b->SelLength = q::Len(b->Text());
            ASSERT_TRUE(q::ui::type(*b, amount(box++))) << b->Name();
        }
    }

    // The party's income dialog with its business and pension dialogs, as
    // the user opens them from the main window.
    void enterAll(Party party, const AmountOf& amount) {
        IncomeDialog& income = incomeDialogOf(party);
        const bool claim = party == Party::Claim;
        q::Window& business = claim ? static_cast<q::Window&>(claimBusinessDialog()) : payerBusinessDialog();
        q::Window& pension = claim ? static_cast<q::Window&>(claimPensionDialog()) : payerPensionDialog();
        int box = 0;
        for (q::Window* dialog : {&business, &pension})
            host.onModal(dialog->Name(), [&](q::Window& d) {
                fill(d, amount, box);
                q::ui::closeBox(d);
            });
        host.onModal(income.Name(), [&](q::Window& d) {
            q::ui::click(income.BusinessButton);
            q::ui::click(income.PensionButton);
            fill(d, amount, box);
            q::ui::closeBox(d);
        });
        q::ui::click(claim ? w().EnterClaimIncome : w().EnterPayerIncome);
    }

    // Every child expense box of both parties at `amount`.
    void expenses(const char* amount) {
        MainWindow& f = w();
        for (q::TextBox* b : {&f.ClaimDayCare, &f.OtherDayCare, &f.ClaimHealthCare, &f.OtherHealthCare,
                              &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial,
                              &f.OtherSpecial})
            b->Text = amount;
    }

    // Runs the command: it must compute, without a message, and show its
    // result window; then back to the case.
    void computes(q::CommandButton& command, q::Window& result, q::CommandButton& back) {
        messages.clear();
        EXPECT_NO_THROW(q::ui::click(command)) << command.Name();
        EXPECT_THAT(messages, ::testing::IsEmpty()) << command.Name();
        EXPECT_TRUE(result.Visible) << command.Name();
        if (result.Visible) q::ui::click(back);
    }

    void bothCommandsCompute() {
        computes(w().ChildSupportButton, supportResultWindow(), supportResultWindow().ReturnToDataCommand);
        computes(w().AlimonyButton, alimonyResultWindow(), alimonyResultWindow().ReturnToDataCommand);
    }
};

const std::string kLimit = "1E+30";
static_assert(amount_box::kLargestAmount == 1e30);

struct Signs {
    const char* what;
    AmountOf claim, payer;
};

// Incomes that cancel exactly have no shares to divide, so no product of
// the computation takes an income many times over; the largest amounts
// otherwise stay within what the figures hold, whatever their signs.
TEST_F(IncomeLimitsTest, EveryAmountTheDialogsTakeComputes) {
    auto plus = [](int) { return kLimit; };
    auto minus = [](int) { return "-" + kLimit; };
    const Signs table[] = {
        {"the claimant's amounts all positive, the other party's negative", plus, minus},
        {"signs alternating box by box, opposite between the parties",
         [](int box) { return box % 2 ? "-" + kLimit : kLimit; },
         [](int box) { return box % 2 ? kLimit : "-" + kLimit; }},
        {"signs in no order", [](int box) { return (box * 7919 % 5) < 2 ? "-" + kLimit : kLimit; },
         [](int box) { return (box * 104729 % 7) < 3 ? "-" + kLimit : kLimit; }},
        {"the first box of each party only, so that the incomes cancel exactly",
         [](int box) { return box == 0 ? kLimit : std::string("0"); },
         [](int box) { return box == 0 ? "-" + kLimit : std::string("0"); }},
    };
    for (const Signs& signs : table) {
        // No expense, or every child expense and the current alimony at the
        // largest the main window takes.
        for (const char* expense : {"0", "1E+9", "-1E+9"}) {
            SCOPED_TRACE(std::string(signs.what) + ", child expenses and current alimony " + expense);
            q::forms().discardAll();
            resetRecords();
            w().Show();
            enterAll(Party::Claim, signs.claim);
            enterAll(Party::Payer, signs.payer);
            custodialFacts();
            alimonyFacts();
            expenses(expense[0] == '-' ? expense + 1 : expense);
            w().CurrentMaintTransfer.Text = expense;
            bothCommandsCompute();
        }
    }
}

// A case whose incomes cancel: the claimant earns 10,000,000 a year and
// the other party declares a short-term loss of as much.  There is no
// income to share, as with two incomes of 0: no party owes a share of the
// basic obligation or of the expenses, and the transfer gives back the
// other party's own five expenses of 1,000 a month.  Shares taken of a
// stand-in for the combined income would be each income a million million
// times over, and the alimony command would overflow.
TEST_F(IncomeLimitsTest, IncomesThatCancelShareNothing) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "10000000"}});
    enterIncome(Party::Payer, {{&IncomeDialog::ST, "-10000000"}});
    custodialFacts();
    alimonyFacts();
    expenses("1000");

    bothCommandsCompute();

    const SupportResult& r = supportResult();
    EXPECT_EQ(r.Claim.IncomeShare, 0);
    EXPECT_EQ(r.Payer.IncomeShare, 0);
    EXPECT_EQ(r.Payer.BasicShare, 0);
    EXPECT_EQ(r.Payer.ExpenseOb, 0);
    EXPECT_EQ(r.SupportTransfer, -5000);
}

// Incomes that cancel to the cent but not in single precision: the
// earner's wages less the prior child support the earner pays, against
// the other party's loss of as much.  Each monthly share of the yearly
// figures is the nearest single-precision number to it, so the adjusted
// monthly incomes leave the combined income a fraction of a cent, which is
// no income to share either.  Several sizes, each party earning in turn.
TEST_F(IncomeLimitsTest, IncomesThatCancelToTheCentShareNothing) {
    struct Row {
        const char* what;
        Amounts earner, loser;
        double largest;  // the largest yearly amount entered
    };
    const Row rows[] = {
        {"a thousand", {{&IncomeDialog::Earned, "1200.58"}, {&IncomeDialog::PriorChildSupport, "200.57"}},
         {{&IncomeDialog::ST, "-1000.01"}}, 1200.58},
        {"twelve thousand", {{&IncomeDialog::Earned, "12001.20"}, {&IncomeDialog::PriorChildSupport, "2001.10"}},
         {{&IncomeDialog::ST, "-10000.10"}}, 12001.20},
        {"a hundred thousand",
         {{&IncomeDialog::Earned, "120000.90"}, {&IncomeDialog::PriorChildSupport, "20000.10"}},
         {{&IncomeDialog::ST, "-100000.80"}}, 120000.90},
        {"six hundred thousand",
         {{&IncomeDialog::Earned, "600000.03"}, {&IncomeDialog::PriorChildSupport, "100000.01"}},
         {{&IncomeDialog::ST, "-500000.02"}}, 600000.03},
    };
    for (const Row& row : rows) {
        for (Party earner : {Party::Claim, Party::Payer}) {
            SCOPED_TRACE(std::string(row.what) + (earner == Party::Claim ? ", the claimant earns" : ", the other party earns"));
            q::forms().discardAll();
            resetRecords();
            w().Show();
            enterIncome(earner, row.earner);
            enterIncome(earner == Party::Claim ? Party::Payer : Party::Claim, row.loser);
            custodialFacts();
            alimonyFacts();

            computes(w().ChildSupportButton, supportResultWindow(), supportResultWindow().ReturnToDataCommand);
            const SupportResult& r = supportResult();
            // The case is one whose adjusted incomes do not cancel exactly.
            EXPECT_NE(double(r.Claim.AdjustedIncome) + r.Payer.AdjustedIncome, 0);
            EXPECT_TRUE(q::RoundsToNoCents(double(r.Claim.AdjustedIncome) + r.Payer.AdjustedIncome));
            EXPECT_EQ(r.Claim.IncomeShare, 0);
            EXPECT_EQ(r.Payer.IncomeShare, 0);
            for (float figure : {r.SupportTransfer, r.Claim.BasicShare, r.Payer.BasicShare, r.Claim.TotalSupport,
                                 r.Payer.TotalSupport, r.TierSupport1, r.TierSupport2})
                EXPECT_LE(std::abs(figure), row.largest);

            computes(w().AlimonyButton, alimonyResultWindow(), alimonyResultWindow().ReturnToDataCommand);
            EXPECT_LE(std::abs(alimonyResult().EstChildSupport), row.largest);
            EXPECT_LE(std::abs(alimonyResult().DisplayedAward), row.largest);
        }
    }
}

}  // namespace
