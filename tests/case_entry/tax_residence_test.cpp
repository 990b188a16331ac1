// The state and county lists show what the tax uses: text typed into them
// is taken as a pick would take it when the user leaves the list, or by
// the command clicked while the list still has the focus; a cleared case
// and a case file opened leave them as they show them.

#include "command_fixture.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "common/temp_folder.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/case_data.h"

namespace {

class TaxResidenceTest : public CommandFixture {
protected:
    // A custodial case of two children; the claimant earns 60,000 and
    // lives in Anne Arundel County, the other party earns 40,000.
    void SetUp() override {
        CommandFixture::SetUp();
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "60000"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "40000"}});
        custodialFacts();
        zerosInEmptyBoxes();
        pickCounty("Anne Arundel County");
    }

    void pickCounty(const std::string& county) {
        q::ComboBox& list = w().ClaimLocalTaxCombo;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == county) {
                ASSERT_TRUE(q::ui::pick(list, i));
            }
        ASSERT_EQ(list.Text(), county);
    }

    // "Child Support Calculator" clicked, and back to the main window: the
    // claimant's state and local tax it used.
    float claimStateTax() {
        messages.clear();
        q::ui::click(w().ChildSupportButton);
        EXPECT_THAT(messages, ::testing::IsEmpty());
        EXPECT_TRUE(supportResultWindow().Visible);
        q::ui::click(supportResultWindow().ReturnToDataCommand);
        return partyTax(Party::Claim).StateLocalTax;
    }

    // `text` typed over what `box` holds, as the user selects it and types.
    template <class Box>
    static void typeOver(Box& box, const std::string& text) {
        ASSERT_TRUE(q::ui::focus(box));
        box.SelStart = 0;
        box.SelLength = q::Len(box.Text());
        ASSERT_TRUE(q::ui::type(box, text));
    }

    // Leaves the list with Tab; the focus lands on a control on the screen.
    static void tabOutOf(q::ComboBox& list) {
        ASSERT_TRUE(q::ui::key(list, q::vbKeyTab));
        ASSERT_NE(q::forms().focused(), &list);
        EXPECT_TRUE(q::forms().focused()->isShown()) << q::forms().focused()->Name();
    }
};

// Another state with $1,200 computed, then a text typed over the state
// list, while it reads "Other" with the amount still in the box or after
// "Maryland" was picked again, which empties and hides the box.  Left with
// Tab or not left before the command: "Maryland" in any case and with
// blanks around it shows the county row and is taxed as Maryland; any
// other text shows the amount box and is taxed the amount it shows.
TEST_F(TaxResidenceTest, TypedStateTextIsTaxedAsTheScreenShowsIt) {
    MainWindow& f = w();
    const float maryland = claimStateTax();
    ASSERT_GT(maryland, 1200);
    const struct {
        const char* typed;
        bool maryland;
    } rows[] = {{"Maryland", true}, {"maryland", true}, {" Maryland ", true},     {"MD", false},
                {"Other", false},   {"Virginia", false}, {"MarylandOther", false}};
    for (bool stillOther : {true, false})
        for (bool tabOut : {true, false})
            for (const auto& row : rows) {
                SCOPED_TRACE(std::string("\"") + row.typed + "\"" + (stillOther ? " over Other" : " over Maryland") +
                             (tabOut ? ", left by Tab" : ", command clicked"));
                ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 1));
                typeOver(f.ClaimStateTax, "1200");
                ASSERT_EQ(claimStateTax(), 1200);
                if (!stillOther) {
                    ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 0));
                }

                typeOver(f.ClaimStateTaxCombo, row.typed);
                auto screenShowsRow = [&] {
                    EXPECT_EQ(f.ClaimStateTaxCombo.Text(), row.maryland ? "Maryland" : row.typed);
                    EXPECT_EQ(f.ClaimLocalTaxCombo.Visible, row.maryland);
                    EXPECT_EQ(f.ClaimLocalTaxLabel.Visible, row.maryland);
                    EXPECT_EQ(f.ClaimStateTax.Visible, !row.maryland);
                    if (row.maryland) {
                        EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Anne Arundel County");
                    } else {
                        EXPECT_EQ(f.ClaimStateTax.Text(), stillOther ? "1200" : "$0");
                    }
                };
                if (tabOut) {
                    tabOutOf(f.ClaimStateTaxCombo);
                    screenShowsRow();
                }
                const float tax = claimStateTax();
                screenShowsRow();
                EXPECT_EQ(tax, row.maryland ? maryland : stillOther ? 1200 : 0);
            }
}

// A county typed over the list, left with Tab or not left before the
// command: a county's name in any case and with blanks around it is that
// county, as picked; any other text gives way to the county picked before.
// The county shown is the county taxed.
TEST_F(TaxResidenceTest, TypedCountyIsTheCountyShownAndTaxed) {
    MainWindow& f = w();
    std::map<std::string, float> taxOf;
    for (const char* county : {"Howard County", "Talbot County", "Anne Arundel County"}) {
        pickCounty(county);
        taxOf[county] = claimStateTax();
    }
    ASSERT_NE(taxOf["Howard County"], taxOf["Talbot County"]);
    ASSERT_NE(taxOf["Howard County"], taxOf["Anne Arundel County"]);
    ASSERT_NE(taxOf["Talbot County"], taxOf["Anne Arundel County"]);
    const struct {
        const char* typed;
        const char* shown;
    } rows[] = {{"Howard County", "Howard County"},   {"howard county", "Howard County"},
                {" TALBOT COUNTY ", "Talbot County"}, {"Howard Cnty", "Anne Arundel County"},
                {"Howard", "Anne Arundel County"},    {"", "Anne Arundel County"}};
    for (bool tabOut : {true, false})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string("\"") + row.typed + "\"" + (tabOut ? ", left by Tab" : ", command clicked"));
            pickCounty("Anne Arundel County");
            typeOver(f.ClaimLocalTaxCombo, row.typed);
            auto screenShowsRow = [&] {
                EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), row.shown);
                EXPECT_EQ(caseData().Claim.LocalTaxCode, MainWindow::CountyCode(row.shown));
            };
            if (tabOut) {
                tabOutOf(f.ClaimLocalTaxCombo);
                screenShowsRow();
            }
            const float tax = claimStateTax();
            screenShowsRow();
            EXPECT_EQ(tax, taxOf[row.shown]);
        }
}

// "Alimony Recommendation" clicked while typed text is still in the lists
// takes it first, as the child support command does: the other party typed
// into Maryland over another state with $1,200.
TEST_F(TaxResidenceTest, AlimonyCommandTakesTypedTextFirst) {
    MainWindow& f = w();
    alimonyFacts();
    ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 1));
    typeOver(f.PayerStateTax, "1200");
    typeOver(f.PayerStateTaxCombo, "maryland ");
    q::ui::click(f.AlimonyButton);
    EXPECT_TRUE(alimonyResultWindow().Visible);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(f.PayerStateTaxCombo.Text(), "Maryland");
    EXPECT_FALSE(f.PayerStateTax.Visible);
    EXPECT_TRUE(f.PayerLocalTaxCombo.Visible);
    EXPECT_NE(partyTax(Party::Payer).StateLocalTax, 1200);
}

// After "Clear All Data" both parties are in Maryland with no county: a
// misspelt county then gives way to "Select County", and no county of
// the case before is taxed.
TEST_F(TaxResidenceTest, ClearedCaseHasNoCountyToGoBackTo) {
    MainWindow& f = w();
    q::ui::pick(f.ClaimStateTaxCombo, 1);
    answerYes();
    q::ui::click(f.ClearAll);
    EXPECT_EQ(f.ClaimStateTaxCombo.Text(), "Maryland");
    EXPECT_FALSE(f.ClaimStateTax.Visible);
    EXPECT_TRUE(f.ClaimLocalTaxCombo.Visible);
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Select County");

    typeOver(f.ClaimLocalTaxCombo, "Anne Arundl County");
    tabOutOf(f.ClaimLocalTaxCombo);
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Select County");
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "");
}

// A case saved while typed text was still in the lists (the menu leaves
// the focus where it is) takes the typed text first, as a command does,
// and opens as the screen then showed it: a state text that is neither
// item is another state, with its saved amount on the screen and taxed;
// the county typed in other case is that county.
TEST_F(TaxResidenceTest, CaseFileWithTypedTextsOpensAsAnotherStateWithItsAmount) {
    MainWindow& f = w();
    test_support::TempFolder folder("quorell-residence");
    const std::string path = folder.file("typed.ALM");
    ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 1));
    typeOver(f.PayerStateTax, "$1,500");
    typeOver(f.PayerStateTaxCombo, "Virginia");
    typeOver(f.ClaimLocalTaxCombo, "howard county");
    host.answerFileDialog(path);
    q::ui::menu(f.Save);
    ASSERT_EQ(q::forms().focused(), &f.ClaimLocalTaxCombo);

    pickCounty("Talbot County");
    ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 0));
    host.answerFileDialog(path);
    q::ui::menu(f.Open);
    EXPECT_EQ(f.PayerStateTaxCombo.Text(), "Virginia");
    EXPECT_TRUE(f.PayerStateTax.Visible);
    EXPECT_EQ(f.PayerStateTax.Text(), "$1,500");
    EXPECT_FALSE(f.PayerLocalTaxCombo.Visible);
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Howard County");
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "1R");

    claimStateTax();
    EXPECT_EQ(partyTax(Party::Payer).StateLocalTax, 1500);
    EXPECT_EQ(f.PayerStateTaxCombo.Text(), "Virginia");
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Howard County");
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "1R");
}

}  // namespace
