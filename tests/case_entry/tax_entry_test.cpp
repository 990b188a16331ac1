// Tax residence, the income buttons, the alimony tax note, the quote filter
// and quitting from the main window.

#include <string>

#include "case_entry/main_window_fixture.h"
#include "income/income_dialog.h"
#include "platform/errors.h"
#include "state/app_state.h"
#include "state/case_data.h"

namespace {

using TaxEntryTest = MainWindowFixture;

int itemIndex(const q::ComboBox& c, const std::string& item) {
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == item) return i;
    return -1;
}

void pickItem(q::ComboBox& c, const std::string& item) { ASSERT_TRUE(q::ui::pick(c, itemIndex(c, item))); }

TEST_F(TaxEntryTest, CountyPickSetsThatPartysCode) {
    MainWindow& f = w();
    struct Case {
        const char* county;
        const char* code;
    } cases[] = {{"Prince George's County", "19R"}, {"Caroline County", "1R"}, {"Howard County", "1R"},
                 {"NonResident", "20R"},            {"Cecil County", "21R"},   {"Washington County", "2R"}};
    caseData().Payer.LocalTaxCode = "5R";
    for (const Case& c : cases) {
        pickItem(f.ClaimLocalTaxCombo, c.county);
        EXPECT_EQ(caseData().Claim.LocalTaxCode, c.code) << c.county;
    }
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "5R");
    pickItem(f.PayerLocalTaxCombo, "Kent County");
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "4R");

    // Every item of the list has its code.
    for (int i = 0; i < f.ClaimLocalTaxCombo.ListCount(); ++i)
        EXPECT_FALSE(MainWindow::CountyCode(f.ClaimLocalTaxCombo.List(i)).empty());
}

// A county chosen for one case is never taxed in the next: "Select County",
// set by clearing the case or by a case file without a county, leaves no
// code, whether or not the handler is called afterwards.
TEST_F(TaxEntryTest, CountyTextThatIsNoItemLeavesNoCode) {
    MainWindow& f = w();
    pickItem(f.ClaimLocalTaxCombo, "Montgomery County");
    pickItem(f.PayerLocalTaxCombo, "Talbot County");
    f.ClaimLocalTaxCombo.Text = "Select County";
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "");
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "16R");
    f.PayerLocalTaxCombo.Text = "Select County";
    f.PayerLocalTaxCombo_Click();
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "");

    // A case file that names a county sets its code through the handler.
    f.ClaimLocalTaxCombo.Text = "Garrett County";
    f.ClaimLocalTaxCombo_Click();
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "13R");
}

// Typed over the list's text, a county is taken when the user leaves the
// list: until then the county picked before stays taxed; then a county's
// name in any case is that county, anything short of one gives way to the
// county picked before.
TEST_F(TaxEntryTest, TypedCountyIsTakenOnLeavingTheList) {
    MainWindow& f = w();
    struct Case {
        const char* typed;
        const char* shown;
        const char* code;
    } cases[] = {{"Howard County", "Howard County", "1R"},
                 {"talbot county", "Talbot County", "16R"},
                 {"Howard", "Washington County", "2R"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        pickItem(f.PayerLocalTaxCombo, "Washington County");
        f.PayerLocalTaxCombo.SelStart = 0;
        f.PayerLocalTaxCombo.SelLength = static_cast<std::int32_t>(f.PayerLocalTaxCombo.Text().size());
        q::ui::type(f.PayerLocalTaxCombo, c.typed);
        EXPECT_EQ(f.PayerLocalTaxCombo.Text(), c.typed);
        EXPECT_EQ(caseData().Payer.LocalTaxCode, "2R");
        q::ui::focus(f.ClaimantName);
        EXPECT_EQ(f.PayerLocalTaxCombo.Text(), c.shown);
        EXPECT_EQ(caseData().Payer.LocalTaxCode, c.code);
    }
}

TEST_F(TaxEntryTest, OtherStateShowsTheAmountBoxInPlaceOfTheCounty) {
    MainWindow& f = w();
    pickItem(f.PayerLocalTaxCombo, "Frederick County");
    pickItem(f.PayerStateTaxCombo, "Other");
    EXPECT_TRUE(f.PayerStateTax.Visible);
    EXPECT_EQ(f.PayerStateTax.Text(), "$0");
    EXPECT_FALSE(f.PayerLocalTaxLabel.Visible);
    EXPECT_FALSE(f.PayerLocalTaxRule.Visible);
    EXPECT_FALSE(f.PayerLocalTaxCombo.Visible);
    EXPECT_TRUE(f.ClaimLocalTaxCombo.Visible);
    f.PayerStateTax.Text = "$2,400";

    pickItem(f.PayerStateTaxCombo, "Maryland");
    EXPECT_FALSE(f.PayerStateTax.Visible);
    EXPECT_EQ(f.PayerStateTax.Text(), "");
    EXPECT_TRUE(f.PayerLocalTaxCombo.Visible);
    EXPECT_TRUE(f.PayerLocalTaxLabel.Visible);
    EXPECT_EQ(f.PayerLocalTaxCombo.Text(), "Frederick County");
    EXPECT_EQ(caseData().Payer.LocalTaxCode, "9R");
}

TEST_F(TaxEntryTest, IncomeButtonsOpenTheDialogsOnTheirFirstTab) {
    MainWindow& f = w();
    claimIncomeDialog().Tabs.Tab = 2;
    payerIncomeDialog().Tabs.Tab = 3;
    int shownOnTab = -1;
    host.onModal("ClaimIncomeDialog", [&](q::Window& dialog) {
        shownOnTab = claimIncomeDialog().Tabs.Tab;
        dialog.Hide();
    });
    q::ui::click(f.EnterClaimIncome);
    EXPECT_EQ(shownOnTab, 0);
    EXPECT_EQ(claimIncomeDialog().Caption(), "Claimant's Income");
    host.onModal("PayerIncomeDialog", [&](q::Window& dialog) {
        shownOnTab = payerIncomeDialog().Tabs.Tab;
        dialog.Hide();
    });
    q::ui::click(f.EnterPayerIncome);
    EXPECT_EQ(shownOnTab, 0);
    EXPECT_EQ(payerIncomeDialog().Caption(), "Other Party's Income");
    EXPECT_TRUE(host.leftovers().empty());
}

TEST_F(TaxEntryTest, AlimonyTaxableToPayeeExplainsItself) {
    MainWindow& f = w();
    q::ui::click(f.OptionTaxedToPayee);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Entry Information: NOTE: For separation agreements executed after December 31, "
                                "2018,",
                                0),
              0u);
    EXPECT_TRUE(f.OptionTaxedToPayee.Value);
    q::ui::click(f.OptionTaxedToPayer);
    EXPECT_EQ(messages.size(), 1u);
    q::ui::click(f.OptionTaxedToPayee);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TaxEntryTest, DoubleQuotesBecomeApostrophes) {
    MainWindow& f = w();
    q::ui::type(f.ClaimantName, "Smith \"Jr\" v. O'Hara");
    EXPECT_EQ(f.ClaimantName.Text(), "Smith 'Jr' v. O'Hara");
    f.ClaimantName.Text = "";
    // Pasted text cannot bring one in either, and the box's own handling
    // sees only the mended text.
    q::ui::paste(f.ClaimantName, "\"Doe\"");
    EXPECT_EQ(f.ClaimantName.Text(), "'Doe'");
    q::ui::paste(f.NumChild, "0\"");
    EXPECT_EQ(f.NumChild.Text(), "0'");
    EXPECT_TRUE(f.NoMinorOption.Value);
}

TEST_F(TaxEntryTest, RemoveCurrencyCharsIsTheWindowsOperation) {
    std::string text = "$1,234 %";
    w().RemoveCurrencyChars(text);
    EXPECT_EQ(text, std::string("1234\0\0\0\0", 8));
}

TEST_F(TaxEntryTest, ClosingTheWindowAsksToQuit) {
    MainWindow& f = w();
    host.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().DeclineButton); });  // No
    q::ui::closeBox(f);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(appState().QuitFlag, 0);

    host.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });  // Yes
    EXPECT_THROW(q::ui::menu(f.Quit), q::EndProgram);
    EXPECT_EQ(appState().QuitFlag, 1);
    EXPECT_EQ(host.endedWith, 0);
}

}  // namespace
