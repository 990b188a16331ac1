// A text that holds a digit but is no amount ("1500$ 60,000.50": digits
// typed before the "$" of the amount shown) in a box of the income,
// business or pension dialogs is refused however the box is left or read:
// one message names the box, the box shows the amount it held, selected,
// the totals stay, the dialog stays open on the box's tab, no dialog or
// note opens; the amount typed next is taken.
// Before, the box was emptied or showed "$", and the figures took 0.

#include "command_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "platform/text.h"
#include "state/exact_amounts.h"

namespace {

// One amount box of a dialog, with what a user leaves it for.
struct Box {
    std::string name;  // as its messages name it
    q::Window* dialog;
    q::TextBox* box;
    q::TextBox* elsewhere;  // another box of the same tab
    q::TabControl* tabs;    // the income dialog's, or none
    int tab;
    std::function<double()> field;  // the amount the record holds
    std::function<double()> total;  // what the box's amount goes into
    q::MenuItem* yearly;  // none on the tab of the yearly adjustments
    q::MenuItem* exit;
    q::Control* opens;  // a button or menu that opens another dialog or a note, if any
};

std::vector<Box> boxesOf(Party party) {
    IncomeDialog& income = incomeDialogOf(party);
    BusinessDialog& business = businessDialogOf(party);
    PensionDialog& pension = pensionDialogOf(party);
    using exact_amounts::Exact;
    // The party's income record's field.
    auto incomeField = [party](float PartyIncome::*field) {
        return [party, field] { return Exact(partyIncome(party).*field); };
    };
    const auto adjustments = [party] { return double(partyIncome(party).AGIAdjustments); };
    return {
        {"Wages and Salaries", &income, &income.Earned, &income.ST, &income.Tabs, 0, incomeField(&PartyIncome::Earned),
         incomeField(&PartyIncome::Total), &income.Yearly, &income.ExitOut, &income.PensionButton},
        {"Tips", &income, &income.Tips, &income.OT, &income.Tabs, 0, incomeField(&PartyIncome::Tips),
         incomeField(&PartyIncome::Total), &income.Yearly, &income.ExitOut, &income.Impute},
        // Enter in this one runs the totals before it moves on.
        {"Short Term Capital Gains, Annuities, Interest", &income, &income.ST, &income.PT, &income.Tabs, 0,
         incomeField(&PartyIncome::ST), incomeField(&PartyIncome::Total), &income.Yearly, &income.ExitOut,
         &income.BusinessButton},
        {"IRA Deduction", &income, &income.IRADeduct, &income.OtherDeduct, &income.Tabs, 1,
         incomeField(&PartyIncome::IRADeduct), adjustments, nullptr, &income.ExitOut, nullptr},
        {"Alimony Paid (Orders Before 2019)", &income, &income.PriorMaintPaid, &income.PriorChildSupport,
         &income.Tabs, 3, incomeField(&PartyIncome::PriorMaintPaid), adjustments, &income.Yearly, &income.ExitOut,
         nullptr},
        {"Business A Qualified Income", &business, &business.AWages[0], &business.BWages[0], nullptr, 0,
         [party] { return Exact(partyBusiness(party).AWages[0]); },
         [party] { return Exact(partyBusiness(party).TotalWages[0]); }, &business.Yearly, &business.ExitOut,
         &business.HelpBus},
        {"Railroad Retirement Income", &pension, &pension.RRPension, &pension.PrivatePension, nullptr, 0,
         [party] { return Exact(partyPension(party).RRPension); }, incomeField(&PartyIncome::TotalPension),
         &pension.Yearly, &pension.ExitOut, nullptr},
    };
}

// The ways a box is left or read.
enum class Way { Tab, Click, Enter, CloseBox, ExitMenu, PeriodMenu, OpenDialog, OtherTab };

class NoAmountRefusedTest : public CommandFixture {
protected:
    // Shows the box's dialog, with the box's tab chosen, runs `steps` in
    // it and closes it (again) unless the steps did.
    void inDialog(const Box& b, const std::function<void()>& steps) {
        host.onModal(b.dialog->Name(), [&](q::Window&) {
            if (b.tabs) q::ui::selectTab(*b.tabs, b.tab);
            steps();
            if (b.dialog->Visible) q::ui::closeBox(*b.dialog);
        });
        b.dialog->Show(q::vbModal);
    }

    // The amount typed in place of what the box held, and the dialog closed.
    void enter(const Box& b, const char* typed) {
        inDialog(b, [&] {
            q::ui::focus(*b.box);
            b.box->Text = "";
            q::ui::type(*b.box, typed);
        });
    }

    static void leave(const Box& b, Way way) {
        switch (way) {
            case Way::Tab: q::ui::key(*b.box, q::vbKeyTab); break;
            case Way::Click: q::ui::click(*b.elsewhere); break;
            case Way::Enter: q::ui::key(*b.box, q::vbKeyReturn); break;
            case Way::CloseBox: q::ui::closeBox(*b.dialog); break;
            case Way::ExitMenu: q::ui::menu(*b.exit); break;
            case Way::PeriodMenu: q::ui::menu(*b.yearly); break;
            case Way::OpenDialog: q::ui::click(*b.opens); break;
            case Way::OtherTab: q::ui::selectTab(*b.tabs, (b.tab + 2) % 4); break;
        }
    }
};

TEST_F(NoAmountRefusedTest, ADigitTypedBeforeTheDollarIsRefusedHoweverTheBoxIsLeft) {
    const Way ways[] = {Way::Tab,      Way::Click,      Way::Enter,      Way::CloseBox,
                        Way::ExitMenu, Way::PeriodMenu, Way::OpenDialog, Way::OtherTab};
    for (Party party : {Party::Claim, Party::Payer}) {
        for (const Box& b : boxesOf(party)) {
            for (Way way : ways) {
                if ((way == Way::PeriodMenu && !b.yearly) || (way == Way::OpenDialog && !b.opens) ||
                    (way == Way::OtherTab && !b.tabs))
                    continue;
                SCOPED_TRACE(b.dialog->Name() + "." + b.box->Name() + ", way " + std::to_string(int(way)));
                enter(b, "1234.56");
                inDialog(b, [&] {
                    q::ui::focus(*b.box);
                    const std::string shown = b.box->Text();
                    const double held = b.field(), total = b.total();
                    ASSERT_TRUE(shown.starts_with("$ 1,23")) << shown;
                    q::ui::key(*b.box, q::vbKeyHome);
                    q::ui::type(*b.box, "1500");
                    ASSERT_EQ(b.box->Text(), "1500" + shown);
                    messages.clear();
                    leave(b, way);
                    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: " + b.name + " is not a number"});
                    EXPECT_TRUE(b.dialog->Visible);
                    if (b.tabs) {
                        EXPECT_EQ(b.tabs->Tab, b.tab);
                    }
                    EXPECT_EQ(q::forms().focused(), b.box);
                    EXPECT_EQ(b.box->Text(), shown);
                    EXPECT_EQ(b.box->SelStart(), 1);
                    EXPECT_EQ(b.box->SelLength(), q::Len(shown) - 1);
                    EXPECT_EQ(b.field(), held);
                    EXPECT_EQ(b.total(), total);

                    // What is typed next replaces the amount and is taken.
                    messages.clear();
                    q::ui::type(*b.box, "2000");
                    EXPECT_EQ(b.field(), 2000);
                    q::ui::closeBox(*b.dialog);
                    EXPECT_FALSE(b.dialog->Visible);
                    EXPECT_TRUE(messages.empty()) << messages.front();
                });
            }
        }
    }
}

// The period menu stops at a refusal: Yearly chosen in a dialog held
// monthly leaves the amounts, the tick and the label monthly, for the box
// to be mended in the period it was typed in.
TEST_F(NoAmountRefusedTest, ThePeriodMenuStopsAtARefusal) {
    ASSERT_TRUE(q::ui::menu(w().MonthlyData));
    for (Party party : {Party::Claim, Party::Payer}) {
        for (const Box& b : boxesOf(party)) {
            if (!b.yearly) continue;
            SCOPED_TRACE(b.dialog->Name() + "." + b.box->Name());
            q::Label* label = nullptr;
            if (auto* d = dynamic_cast<IncomeDialog*>(b.dialog)) label = &d->TimeLabel;
            if (auto* d = dynamic_cast<BusinessDialog*>(b.dialog)) label = &d->PTimeLabel;
            if (auto* d = dynamic_cast<PensionDialog*>(b.dialog)) label = &d->PTimeLabel;
            ASSERT_TRUE(label);
            enter(b, "1234.56");
            inDialog(b, [&] {
                q::ui::focus(*b.box);
                ASSERT_EQ(label->Caption(), "MONTHLY");
                const double held = b.field();
                q::ui::key(*b.box, q::vbKeyHome);
                q::ui::type(*b.box, "1500");
                messages.clear();
                q::ui::menu(*b.yearly);
                EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: " + b.name + " is not a number"});
                EXPECT_FALSE(b.yearly->Checked);
                EXPECT_EQ(label->Caption(), "MONTHLY");
                EXPECT_EQ(b.field(), held);
            });
        }
    }
}

// The business and pension dialogs' period operations called by code (the
// closes of the dialogs above them, the pension exclusion) convert also
// past a refused box: a dialog held monthly with a text that is no amount
// in one box comes back yearly, its other amounts with it, and says false.
// The menu's items stop at the refusal instead (above).
TEST_F(NoAmountRefusedTest, ThePeriodOperationsCalledByCodeConvertPastARefusedBox) {
    for (Party party : {Party::Claim, Party::Payer}) {
        BusinessDialog& business = businessDialogOf(party);
        PensionDialog& pension = pensionDialogOf(party);
        const struct {
            std::string name;  // of the refused box
            q::TextBox* refused;
            q::TextBox* amount;
            float* field;  // the other amount's
            std::function<bool()> yearly, monthly;
            q::MenuItem* yearlyItem;
            q::Label* label;
        } dialogs[] = {
            {"Business A Qualified Income", &business.AWages[0], &business.BWages[0],
             &partyBusiness(party).BWages[0], [&] { return business.Yearly_Click(); },
             [&] { return business.Monthly_Click(); }, &business.Yearly, &business.PTimeLabel},
            {"Railroad Retirement Income", &pension.RRPension, &pension.MilitaryPension,
             &partyPension(party).MilitaryPension, [&] { return pension.Yearly_Click(); },
             [&] { return pension.Monthly_Click(); }, &pension.Yearly, &pension.PTimeLabel},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name + (party == Party::Claim ? " of the claimant" : " of the other party"));
            ASSERT_TRUE(d.yearly());
            *d.field = 12000;
            d.amount->Text = "$ 12,000.00";
            ASSERT_TRUE(d.monthly());
            ASSERT_FLOAT_EQ(*d.field, 1000);
            d.refused->Text = "1500$0";
            messages.clear();

            EXPECT_FALSE(d.yearly());

            EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: " + d.name + " is not a number"});
            EXPECT_FLOAT_EQ(*d.field, 12000);
            EXPECT_EQ(d.amount->Text(), "$ 12,000.00");
            EXPECT_TRUE(d.yearlyItem->Checked);
            EXPECT_EQ(d.label->Caption(), "YEARLY");
        }
    }
}

// Every form the boxes took before reads as before, with no message: an
// amount with or without its "$" and separators, and, as 0, an empty box,
// "$" alone or letters alone.
TEST_F(NoAmountRefusedTest, TheFormsTakenBeforeReadAsBefore) {
    const struct {
        const char* typed;
        double amount;
    } forms[] = {{"$ 60,000.50", 60000.5}, {"60000", 60000}, {"-$1,500", -1500}, {"$", 0}, {"", 0}, {"none", 0}};
    for (Party party : {Party::Claim, Party::Payer}) {
        for (const Box& b : boxesOf(party)) {
            for (const auto& f : forms) {
                SCOPED_TRACE(b.dialog->Name() + "." + b.box->Name() + " given \"" + f.typed + "\"");
                enter(b, "1234.56");
                messages.clear();
                inDialog(b, [&] {
                    q::ui::focus(*b.box);
                    b.box->Text = "";
                    q::ui::type(*b.box, f.typed);
                    q::ui::key(*b.box, q::vbKeyTab);
                    // An amount is taken as typed; the others once read.
                    if (f.amount != 0) {
                        EXPECT_EQ(b.field(), f.amount);
                    }
                    q::ui::closeBox(*b.dialog);
                    EXPECT_FALSE(b.dialog->Visible);
                });
                EXPECT_TRUE(messages.empty()) << messages.front();
                if (f.amount == 0) {
                    EXPECT_EQ(b.field(), 0);
                }
            }
        }
    }
}

// After the message, the amount typed in the box is the one both commands
// compute with: the claimant's wages of 36,000 as head of household are
// taxed 10% of 36,000 - 24,150 = 1,185; the other party's IRA deduction
// is its adjustment.
TEST_F(NoAmountRefusedTest, TheAmountTypedAfterTheMessageIsTheOneComputed) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "30000"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "60000"}, {&IncomeDialog::IRADeduct, "1000"}});
    custodialFacts();
    alimonyFacts();
    for (Party party : {Party::Claim, Party::Payer}) {
        const std::string name = party == Party::Claim ? "Wages and Salaries" : "IRA Deduction";
        const std::vector<Box> boxes = boxesOf(party);
        const Box& b = *std::find_if(boxes.begin(), boxes.end(), [&](const Box& x) { return x.name == name; });
        messages.clear();
        inDialog(b, [&] {
            q::ui::focus(*b.box);
            q::ui::key(*b.box, q::vbKeyHome);
            q::ui::type(*b.box, "1500");
            q::ui::click(*b.elsewhere);
            ASSERT_EQ(messages.size(), 1u);
            q::ui::type(*b.box, party == Party::Claim ? "36000" : "2000");
        });
    }
    messages.clear();
    for (q::CommandButton* command : {&w().ChildSupportButton, &w().AlimonyButton}) {
        SCOPED_TRACE(command->Name());
        q::ui::click(*command);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(partyIncome(Party::Claim).Earned, 36000);
        EXPECT_EQ(partyTax(Party::Claim).FedTax, 1185);
        EXPECT_EQ(partyIncome(Party::Payer).IRADeduct, 2000);
        EXPECT_EQ(partyIncome(Party::Payer).AGIAdjustments, 2000);
        w().Show();
    }
}

}  // namespace
