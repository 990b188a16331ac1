// "Clear All Data": every box of the main window and its dialogs back to a
// fresh start on Yes, nothing changed on No.

#include <map>

#include "case_entry/command_fixture.h"
#include "case_entry/main_window_fixture.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "state/case_data.h"
#include "state/party_business.h"
#include "state/party_tax.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

std::vector<q::Window*> caseWindows() {
    return {&mainWindow(),          &claimIncomeDialog(),  &payerIncomeDialog(),  &claimBusinessDialog(),
            &payerBusinessDialog(), &claimPensionDialog(), &payerPensionDialog(), &parentingTimeDialog()};
}

std::string keyOf(const q::Control& c, const char* what) {
    std::string k = c.window().Name() + "." + c.Name();
    if (c.Index() >= 0) k += "(" + std::to_string(c.Index()) + ")";
    return k + "." + what;
}

// What the user sees of the case: texts, choices and ticks, and which
// boxes are shown.
Snapshot snapshot() {
    Snapshot s;
    for (q::Window* w : caseWindows()) {
        for (q::Control* c : w->Controls()) {
            if (auto* t = dynamic_cast<q::TextBox*>(c)) {
                s[keyOf(*c, "Text")] = t->Text;
                s[keyOf(*c, "Visible")] = t->Visible ? "shown" : "hidden";
            } else if (auto* b = dynamic_cast<q::ComboBox*>(c)) {
                s[keyOf(*c, "Text")] = b->Text;
                s[keyOf(*c, "Visible")] = b->Visible ? "shown" : "hidden";
            } else if (auto* o = dynamic_cast<q::OptionButton*>(c)) {
                s[keyOf(*c, "Value")] = o->Value ? "on" : "off";
            } else if (auto* k = dynamic_cast<q::CheckBox*>(c)) {
                s[keyOf(*c, "Value")] = std::to_string(k->Value());
                s[keyOf(*c, "Visible")] = k->Visible ? "shown" : "hidden";
            } else if (auto* l = dynamic_cast<q::Label*>(c)) {
                s[keyOf(*c, "Visible")] = l->Visible ? "shown" : "hidden";
            }
        }
    }
    return s;
}

class ClearAllTest : public MainWindowFixture {
protected:
    // A split case with a bit of everything, both parties taxed in a county
    // of their own and the claimant with exempt earned income.
    void enterCase() {
        for (q::Window* win : caseWindows())
            for (q::Control* c : win->Controls())
                if (auto* t = dynamic_cast<q::TextBox*>(c); t && !t->Locked && !t->Name().ends_with("Caption"))
                    t->Text = "12";
        w().SplitOption.Value = true;
        w().ClaimChild[0].Value = true;
        w().OtherChild[1].Value = true;
        w().OptionFather.Value = true;
        w().SharedCaregiverOption.Value = true;
        w().ClaimHeadHouse.Value = true;
        w().PayerSingle.Value = true;
        for (q::CheckBox* k : {&w().ClaimItemizedCheck, &w().PayerSelfCheck}) {
            k->Visible = true;
            k->Value = 1;
        }
        w().OptionTaxedToPayee.Value = true;
        claimPensionDialog().PensionAge[0].Value = true;
        payerPensionDialog().PensionAge[1].Value = true;
        q::ui::pick(w().ClaimLocalTaxCombo, 3);
        q::ui::pick(w().PayerLocalTaxCombo, 5);
        q::ui::pick(w().PayerStateTaxCombo, 1);
        for (IncomeDialog* d : {static_cast<IncomeDialog*>(&claimIncomeDialog()), static_cast<IncomeDialog*>(&payerIncomeDialog())}) {
            d->ItemizedDeduction.Value = true;
            d->EICCheck.Value = 1;
            d->EICTwo.Value = true;
            d->Age65.Value = 1;
            d->NotFullTime.Value = 1;
        }
        claimBusinessDialog().BTrade[0].Value = 1;
        payerBusinessDialog().DTrade[1].Value = 1;
    }
};

TEST_F(ClearAllTest, YesGivesTheBoxesOfAFreshStart) {
    const Snapshot fresh = snapshot();
    enterCase();
    ASSERT_FALSE(caseData().Claim.LocalTaxCode.empty());
    ASSERT_NE(snapshot(), fresh);
    messages.clear();

    answerYes();
    q::ui::click(w().ClearAll);

    ASSERT_EQ(messages, (std::vector<std::string>{
                            "Clear All Data?: Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All "
                            "Entries?"}));
    // Where a cleared case differs from the design: boxes the design fills
    // for show or as hidden defaults are emptied, the "Itemizes" and
    // "Business Income" marks are unticked (the design ticks them hidden),
    // and the alimony tax treatment stays as chosen.
    Snapshot expected = fresh;
    for (const char* box : {"MainWindow.ClaimStateTax.Text", "MainWindow.PayerStateTax.Text",
                            "MainWindow.ChildSupport.Text", "ClaimIncomeDialog.ClaimItemizedNoLimit.Text",
                            "PayerIncomeDialog.PayerItemizedNoLimit.Text", "ClaimIncomeDialog.ClaimNightsAddChild.Text",
                            "PayerIncomeDialog.PayerNightsAddChild.Text"})
        expected.at(box) = "";
    for (const char* mark : {"ClaimItemizedCheck", "PayerItemizedCheck", "ClaimSelfCheck", "PayerSelfCheck"})
        expected.at(std::string("MainWindow.") + mark + ".Value") = "0";
    // The standard deduction shows the claimant's "NA" box; the other
    // party's keeps the state the itemized choice left it in.
    expected.at("ClaimIncomeDialog.ClaimantNotFullTime.Visible") = "shown";
    expected.at("PayerIncomeDialog.OtherNotFullTime.Visible") = "shown";
    expected.at("MainWindow.OptionTaxedToPayee.Value") = "on";
    expected.at("MainWindow.OptionTaxedToPayer.Value") = "off";

    const Snapshot cleared = snapshot();
    for (const auto& [key, value] : expected) EXPECT_EQ(cleared.at(key), value) << key;

    // Nothing of the last case is taxed in the next one.
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "");
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "");
    EXPECT_EQ(claimIncomeDialog().ClaimEarnedExempt.Text(), "");
    EXPECT_EQ(payerIncomeDialog().PayerEarnedExempt.Text(), "");
}

TEST_F(ClearAllTest, NoChangesNothing) {
    enterCase();
    const std::string claimCode = caseData().Claim.LocalTaxCode;
    const Snapshot entered = snapshot();
    messages.clear();

    answerNo();
    q::ui::click(w().ClearAll);

    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(snapshot(), entered);
    EXPECT_EQ(caseData().Claim.LocalTaxCode, claimCode);
}

// The business split for the tax run is made when an income dialog
// closes; a case entered after Clear All without opening a party's dialog
// must not be taxed on the last case's income.
class ClearAllRunTest : public CommandFixture {};

TEST_F(ClearAllRunTest, NextCaseCarriesNoIncomeOfTheLastOne) {
    enterIncome(Party::Claim, {{&IncomeDialog::Earned, "30000"}});
    enterIncome(Party::Payer, {{&IncomeDialog::Earned, "78000"}});
    ASSERT_FLOAT_EQ(partyBusiness(Party::Payer).FicaWages[0], 78000);

    answerYes();
    q::ui::click(w().ClearAll);
    custodialFacts();
    zerosInEmptyBoxes();
    q::ui::click(w().ChildSupportButton);

    for (Party p : {Party::Claim, Party::Payer}) {
        EXPECT_EQ(partyBusiness(p).FicaWages[0], 0);
        EXPECT_EQ(partyTax(p).FicaTax, 0);
        EXPECT_EQ(partyTax(p).FedTax, 0);
    }
}

// Every row of the split-custody grid is cleared, each party's column in
// turn (the two marks of a row exclude each other): a sixth child's mark
// must not carry into the next case.
TEST_F(ClearAllTest, EmptiesEveryMarkOfTheSplitGrid) {
    for (auto column : {&MainWindow::ClaimChild, &MainWindow::OtherChild}) {
        for (int i = 0; i < 6; ++i) (w().*column)[i].Value = true;
        answerYes();
        q::ui::click(w().ClearAll);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(w().ClaimChild[i].Value) << "claimant's row " << i;
            EXPECT_FALSE(w().OtherChild[i].Value) << "other party's row " << i;
        }
    }
}

}  // namespace
