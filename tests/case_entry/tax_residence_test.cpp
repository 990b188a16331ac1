// The state and county lists show what the tax uses: text typed into them
// is taken as a pick would take it when the user leaves the list, or by
// the command clicked while the list still has the focus; a cleared case
// and a case file opened leave them as they show them.

#include "command_fixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "casefile/case_file.h"
#include "casefile/case_file_table.h"
#include "common/temp_folder.h"
#include "platform/case_record.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/case_data.h"

namespace {

constexpr const char* kClaimTaxMessage = "Entry Error: Please ReEnter The Yearly State Income Tax For The Claimant";
constexpr const char* kPayerTaxMessage = "Entry Error: Please ReEnter The Yearly State Income Tax For The Other Party";
constexpr const char* kClaimCountyMessage = "Entry Error: Please ReSelect The County For The Claimant";
constexpr const char* kPayerCountyMessage = "Entry Error: Please ReSelect The County For The Other Party";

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

    void pickCounty(const std::string& county) { pickCounty(w().ClaimLocalTaxCombo, county); }
    static void pickCounty(q::ComboBox& list, const std::string& county) {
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
        // Nothing typed over the whole text deletes it.
        if (text.empty()) ASSERT_TRUE(q::ui::key(box, q::vbKeyDelete));
        else ASSERT_TRUE(q::ui::type(box, text));
        ASSERT_EQ(box.Text(), text);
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
// other text shows the amount box and is taxed the amount it shows, once
// the command that first showed it has asked for it.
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
                } else if (!stillOther && !row.maryland) {
                    // The amount box the command shows is asked for before
                    // anything is computed; the next click computes with it.
                    messages.clear();
                    q::ui::click(f.ChildSupportButton);
                    EXPECT_THAT(messages, ::testing::ElementsAre(kClaimTaxMessage));
                    EXPECT_FALSE(supportResultWindow().Visible);
                    screenShowsRow();
                }
                const float tax = claimStateTax();
                screenShowsRow();
                EXPECT_EQ(tax, row.maryland ? maryland : stillOther ? 1200 : 0);
            }
}

// A county typed over the list, left with Tab or not left before the
// command: a county's name in any case and with blanks around it is that
// county, as picked; any other text gives way to the county picked before,
// and the command clicked at once stops first for the county.  The county
// shown is the county taxed.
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
        bool namesNone;
    } rows[] = {{"Howard County", "Howard County", false},     {"howard county", "Howard County", false},
                {" TALBOT COUNTY ", "Talbot County", false},   {"Howard Cnty", "Anne Arundel County", true},
                {"Howard", "Anne Arundel County", true},       {"", "Anne Arundel County", true}};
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
            } else if (row.namesNone) {
                messages.clear();
                q::ui::click(f.ChildSupportButton);
                EXPECT_THAT(messages, ::testing::ElementsAre(kClaimCountyMessage));
                EXPECT_FALSE(supportResultWindow().Visible);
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

// A state text typed over "Maryland" and not left before a calculation
// command is another state whose yearly amount box the command shows: the
// command stops with the box's message, the box focused with its "$0"
// selected, and computes nothing; the amount then typed is the one taxed.
TEST_F(TaxResidenceTest, AStateTypedAndNotTakenStopsTheCommandForItsTax) {
    MainWindow& f = w();
    alimonyFacts();
    const struct {
        Party party;
        q::ComboBox& state;
        q::TextBox& amount;
        q::ComboBox& county;
        const char* message;
    } parties[] = {{Party::Claim, f.ClaimStateTaxCombo, f.ClaimStateTax, f.ClaimLocalTaxCombo, kClaimTaxMessage},
                   {Party::Payer, f.PayerStateTaxCombo, f.PayerStateTax, f.PayerLocalTaxCombo, kPayerTaxMessage}};
    const struct {
        q::CommandButton& command;
        q::Window& result;
    } commands[] = {{f.ChildSupportButton, supportResultWindow()}, {f.AlimonyButton, alimonyResultWindow()}};
    // The front end gives the button the focus as the mouse goes down and
    // raises Click as it comes up: the list hears that the focus left it
    // before the command runs.
    for (const bool pressFirst : {false, true})
        for (const auto& p : parties)
            for (const auto& c : commands)
                for (const char* typed : {"MD", "Md.", "Marylnd", "Virginia"}) {
                    SCOPED_TRACE(std::string("\"") + typed + "\" over " + p.state.Name() + ", " + c.command.Name() +
                                 (pressFirst ? ", the button pressed first" : ""));
                    ASSERT_TRUE(q::ui::pick(p.state, 0));
                    typeOver(p.state, typed);
                    messages.clear();
                    if (pressFirst) {
                        ASSERT_TRUE(q::ui::focus(c.command));
                        ASSERT_TRUE(p.amount.Visible);
                    }
                    const int beeps = host.beeps;
                    q::ui::click(c.command);
                    EXPECT_THAT(messages, ::testing::ElementsAre(p.message));
                    EXPECT_EQ(host.beeps, beeps + 2);  // the message box sounds once itself
                    EXPECT_FALSE(c.result.Visible);
                    EXPECT_TRUE(f.Visible);
                    EXPECT_EQ(p.state.Text(), typed);
                    EXPECT_TRUE(p.amount.Visible);
                    EXPECT_FALSE(p.county.Visible);
                    EXPECT_EQ(q::forms().focused(), &p.amount);
                    EXPECT_EQ(p.amount.Text(), "$0");
                    EXPECT_EQ(p.amount.SelStart(), 0);
                    EXPECT_EQ(p.amount.SelLength(), 2);

                    ASSERT_TRUE(q::ui::type(p.amount, "1500"));
                    EXPECT_EQ(p.amount.Text(), "1500");
                    messages.clear();
                    q::ui::click(c.command);
                    EXPECT_THAT(messages, ::testing::IsEmpty());
                    ASSERT_TRUE(c.result.Visible);
                    EXPECT_EQ(partyTax(p.party).StateLocalTax, 1500);
                    q::ui::click(&c.result == &supportResultWindow() ? supportResultWindow().ReturnToDataCommand
                                                                     : alimonyResultWindow().ReturnToDataCommand);
                }
}

// A state typed and left by a click elsewhere shows its yearly amount box
// on the screen before a command is clicked: the command computes with the
// "$0" shown, as with any box already on the screen.
TEST_F(TaxResidenceTest, AStateLeftForAnotherBoxIsComputedWithTheAmountShown) {
    MainWindow& f = w();
    ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 0));
    typeOver(f.PayerStateTaxCombo, "Virginia");
    ASSERT_TRUE(q::ui::focus(f.ClaimantName));
    ASSERT_TRUE(f.PayerStateTax.Visible);
    EXPECT_EQ(f.PayerStateTax.Text(), "$0");
    messages.clear();
    q::ui::click(f.ChildSupportButton);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    ASSERT_TRUE(supportResultWindow().Visible);
    EXPECT_EQ(partyTax(Party::Payer).StateLocalTax, 0);
}

// A state typed over the other kind of state and left by Tab, or by a
// click on the row it hides (the county list, or the yearly amount box),
// shows the box or list in that row's place and enters it with its whole
// text selected, as a Tab enters any box, so that the amount typed next
// replaces "$0" and is the tax.
TEST_F(TaxResidenceTest, TheBoxATypedStateHandsTheFocusToIsTypedOver) {
    MainWindow& f = w();
    const struct {
        Party party;
        q::ComboBox& state;
        q::TextBox& amount;
        q::ComboBox& county;
    } parties[] = {{Party::Claim, f.ClaimStateTaxCombo, f.ClaimStateTax, f.ClaimLocalTaxCombo},
                   {Party::Payer, f.PayerStateTaxCombo, f.PayerStateTax, f.PayerLocalTaxCombo}};
    for (const bool byClick : {false, true})
        for (const auto& p : parties) {
            SCOPED_TRACE(p.state.Name() + (byClick ? ", left by a click" : ", left by Tab"));
            ASSERT_TRUE(q::ui::pick(p.state, 0));
            // The state list left by a click on `clicked`, or by Tab.
            const auto leaveState = [&](q::Control& clicked) {
                if (byClick) {
                    ASSERT_TRUE(q::ui::click(clicked));
                } else {
                    tabOutOf(p.state);
                }
            };
            typeOver(p.state, "Virginia");
            leaveState(p.county);
            EXPECT_TRUE(p.amount.Visible);
            ASSERT_EQ(q::forms().focused(), &p.amount);
            EXPECT_EQ(p.amount.SelStart(), 0);
            EXPECT_EQ(p.amount.SelLength(), 2);
            ASSERT_TRUE(q::ui::type(p.amount, "1500"));
            EXPECT_EQ(p.amount.Text(), "1500");
            claimStateTax();
            EXPECT_EQ(partyTax(p.party).StateLocalTax, 1500);

            // The mirror: Maryland typed over another state, into the
            // county list.
            typeOver(p.state, "Maryland");
            leaveState(p.amount);
            EXPECT_FALSE(p.amount.Visible);
            ASSERT_EQ(q::forms().focused(), &p.county);
            EXPECT_EQ(p.county.SelStart(), 0);
            EXPECT_EQ(p.county.SelLength(), q::Len(p.county.Text()));
            EXPECT_GT(p.county.SelLength(), 0);
        }
}

// A case file the check passes but the rebuild cannot take, opened while
// a state typed over the other kind of state is still in the list: the
// case put back shows the list's text with the row of its kind of state,
// and the tax, the list left by Tab or the command clicked at once, is
// what that row shows.
TEST_F(TaxResidenceTest, ARefusedCaseFileLeavesTheListsShowingWhatIsTaxed) {
    MainWindow& f = w();
    test_support::TempFolder folder("quorell-residence");
    const std::string path = folder.file("refused.ALM");
    {
        std::vector<q::RecordField> fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        for (int field : {97, 190}) fields[std::size_t(field - 1)] = q::RecordField::Text("3e38");
        std::ofstream(path, std::ios::binary) << q::RenderRecord(fields);
    }
    const float maryland = claimStateTax();
    const struct {
        const char* typed;
        bool overMaryland;
    } rows[] = {{"MD", true}, {"Maryland", false}};
    for (bool tabOut : {true, false})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string("\"") + row.typed + "\"" + (tabOut ? ", left by Tab" : ", command clicked"));
            ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 0));
            pickCounty("Anne Arundel County");
            if (!row.overMaryland) {
                ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 1));
                typeOver(f.ClaimStateTax, "1200");
            }
            typeOver(f.ClaimStateTaxCombo, row.typed);

            messages.clear();
            host.answerFileDialog(path);
            q::ui::menu(f.Open);
            ASSERT_THAT(messages, ::testing::ElementsAre(::testing::HasSubstr("cannot be rebuilt")));
            EXPECT_EQ(f.ClaimStateTaxCombo.Text(), row.typed);
            EXPECT_EQ(f.ClaimStateTax.Visible, row.overMaryland);
            EXPECT_EQ(f.ClaimLocalTaxCombo.Visible, !row.overMaryland);
            if (row.overMaryland) {
                EXPECT_EQ(f.ClaimStateTax.Text(), "$0");
            } else {
                EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Anne Arundel County");
            }
            if (tabOut) tabOutOf(f.ClaimStateTaxCombo);
            EXPECT_EQ(claimStateTax(), row.overMaryland ? 0 : maryland);
            EXPECT_EQ(f.ClaimStateTax.Visible, row.overMaryland);
            EXPECT_EQ(f.ClaimLocalTaxCombo.Visible, !row.overMaryland);
        }

    // Opened by a caller that takes nothing typed first, the case put back
    // still leaves "MD" to be taken: the command shows the amount box and
    // asks for it rather than taxing one nobody saw.
    ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 0));
    typeOver(f.ClaimStateTaxCombo, "MD");
    EXPECT_THAT(case_file::OpenCase(path), ::testing::HasSubstr("cannot be rebuilt"));
    EXPECT_FALSE(f.ClaimStateTax.Visible);
    messages.clear();
    q::ui::click(f.ChildSupportButton);
    EXPECT_THAT(messages, ::testing::ElementsAre(kClaimTaxMessage));
    EXPECT_TRUE(f.ClaimStateTax.Visible);
    EXPECT_FALSE(f.ClaimLocalTaxCombo.Visible);
}

// A county text that names no county, as a case file may hold, leaves no
// county code and gives way to "Select County" when the user enters the
// list by Tab and leaves it by Tab; a command stops for it.
TEST_F(TaxResidenceTest, ACountyTextNamingNoCountyGivesWayToSelectCounty) {
    MainWindow& f = w();
    test_support::TempFolder folder("quorell-residence");
    const std::string path = folder.file("howard.ALM");
    {
        std::vector<q::RecordField> fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        fields[208 - 1] = q::RecordField::Text("Howard");
        std::ofstream(path, std::ios::binary) << q::RenderRecord(fields);
    }
    host.answerFileDialog(path);
    q::ui::menu(f.Open);
    ASSERT_THAT(messages, ::testing::IsEmpty());
    ASSERT_EQ(f.ClaimLocalTaxCombo.Text(), "Howard");
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "");

    ASSERT_TRUE(q::ui::focus(f.ClaimStateTaxCombo));
    tabOutOf(f.ClaimStateTaxCombo);
    ASSERT_EQ(q::forms().focused(), &f.ClaimLocalTaxCombo);
    tabOutOf(f.ClaimLocalTaxCombo);
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Select County");
    EXPECT_EQ(caseData().Claim.LocalTaxCode, "");

    // A command stops for the county, as for one typed.
    host.answerFileDialog(path);
    q::ui::menu(f.Open);
    ASSERT_EQ(f.ClaimLocalTaxCombo.Text(), "Howard");
    q::ui::click(f.ChildSupportButton);
    EXPECT_THAT(messages, ::testing::ElementsAre(kClaimCountyMessage));
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Select County");
    EXPECT_EQ(q::forms().focused(), &f.ClaimLocalTaxCombo);
}

// The case cleared while the focus is in a county list, whose change
// handler takes a text set then as typing, leaves the county as a pick of
// "Select County" does: the county of the case before does not come back
// when the list is left.  Either party's list.
TEST_F(TaxResidenceTest, ACaseClearedWithTheFocusInTheCountyListKeepsNoCounty) {
    MainWindow& f = w();
    pickCounty(f.PayerLocalTaxCombo, "Talbot County");
    const struct {
        q::ComboBox& county;
        std::string& code;
    } parties[] = {{f.ClaimLocalTaxCombo, caseData().Claim.LocalTaxCode},
                   {f.PayerLocalTaxCombo, caseData().Payer.LocalTaxCode}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.county.Name());
        pickCounty(f.ClaimLocalTaxCombo, "Anne Arundel County");
        pickCounty(f.PayerLocalTaxCombo, "Talbot County");
        ASSERT_TRUE(q::ui::focus(p.county));
        f.ClearCase();  // as "Clear All Data" answered Yes does
        EXPECT_EQ(p.county.Text(), "Select County");
        tabOutOf(p.county);
        EXPECT_EQ(p.county.Text(), "Select County");
        EXPECT_EQ(p.code, "");
    }
}

// Both parties in Maryland with a county each: the other party's taxes
// differ between Montgomery County and Worcester County.
class CountyTypedTest : public TaxResidenceTest {
protected:
    void SetUp() override {
        TaxResidenceTest::SetUp();
        alimonyFacts();
        pickCounty(w().PayerLocalTaxCombo, "Montgomery County");
    }

    struct PartyLists {
        Party party;
        q::ComboBox& county;
        const char* kept;  // the county picked before
        const char* message;
    };
    std::vector<PartyLists> parties() {
        return {{Party::Claim, w().ClaimLocalTaxCombo, "Anne Arundel County", kClaimCountyMessage},
                {Party::Payer, w().PayerLocalTaxCombo, "Montgomery County", kPayerCountyMessage}};
    }

    struct Command {
        q::CommandButton& button;
        q::Window& result;
        q::CommandButton& back;
    };
    std::vector<Command> commands() {
        return {{w().ChildSupportButton, supportResultWindow(), supportResultWindow().ReturnToDataCommand},
                {w().AlimonyButton, alimonyResultWindow(), alimonyResultWindow().ReturnToDataCommand}};
    }

    // The command run with no message; the party's state and local tax.
    float taxBy(const Command& c, Party party) {
        messages.clear();
        q::ui::click(c.button);
        EXPECT_THAT(messages, ::testing::IsEmpty());
        EXPECT_TRUE(c.result.Visible);
        const float tax = partyTax(party).StateLocalTax;
        q::ui::click(c.back);
        return tax;
    }
};

// A county text that names no county (a county misspelt, or "Baltimore",
// which names a city and a county) typed and a command clicked at once, or
// pressed first so that the list hears it is left before the command
// runs: the command stops with the party's county message and a beep and
// computes nothing; the list shows the county picked before, focused with
// its whole text selected.  The county then picked is the county taxed.
TEST_F(CountyTypedTest, ACountyTypedThatNamesNoCountyStopsTheCommand) {
    for (const Command& c : commands())
        for (const PartyLists& p : parties()) {
            pickCounty(p.county, "Worcester County");
            const float worcester = taxBy(c, p.party);
            pickCounty(p.county, p.kept);
            ASSERT_NE(taxBy(c, p.party), worcester);

            for (const bool pressFirst : {false, true})
                for (const char* typed : {"Worcester", "Baltimore", "Howrd"}) {
                    SCOPED_TRACE(std::string("\"") + typed + "\" over " + p.county.Name() + ", " + c.button.Name() +
                                 (pressFirst ? ", the button pressed first" : ""));
                    pickCounty(p.county, p.kept);
                    typeOver(p.county, typed);
                    messages.clear();
                    const int beeps = host.beeps;
                    if (pressFirst) {
                        ASSERT_TRUE(q::ui::focus(c.button));
                    }
                    q::ui::click(c.button);
                    EXPECT_THAT(messages, ::testing::ElementsAre(p.message));
                    EXPECT_EQ(host.beeps, beeps + 2);  // the message box sounds once itself
                    EXPECT_FALSE(c.result.Visible);
                    EXPECT_EQ(p.county.Text(), p.kept);
                    EXPECT_EQ(q::forms().focused(), &p.county);
                    EXPECT_EQ(p.county.SelStart(), 0);
                    EXPECT_EQ(p.county.SelLength(), q::Len(p.kept));

                    pickCounty(p.county, "Worcester County");
                    EXPECT_EQ(taxBy(c, p.party), worcester);
                }
        }
}

// What a Tab out of the list and a save do with such a text stays: the
// list gives way to the county picked before, without a message, and the
// file holds that county.
TEST_F(CountyTypedTest, ATabOrASaveTakesACountyNamingNoneAsTheCountyBefore) {
    test_support::TempFolder folder("quorell-county");
    for (const PartyLists& p : parties()) {
        SCOPED_TRACE(p.county.Name());
        typeOver(p.county, "Worcester");
        tabOutOf(p.county);
        EXPECT_EQ(p.county.Text(), p.kept);

        typeOver(p.county, "Worcester");
        const std::string path = folder.file(p.county.Name() + ".ALM");
        messages.clear();
        host.answerFileDialog(path);
        q::ui::menu(w().Save);
        EXPECT_THAT(messages, ::testing::IsEmpty());
        EXPECT_EQ(p.county.Text(), p.kept);
        pickCounty(p.county, "Worcester County");
        host.answerFileDialog(path);
        q::ui::menu(w().Open);
        EXPECT_EQ(p.county.Text(), p.kept);
    }
}

// An open cancelled takes nothing typed: the state or county typed is still
// there for the command, which stops for it as it would have without the
// open.
TEST_F(CountyTypedTest, AnOpenCancelledLeavesTheTypedTextUntaken) {
    MainWindow& f = w();
    const struct {
        q::ComboBox& list;
        const char* typed;
        q::Control& stopsAt;
        const char* message;
    } rows[] = {{f.ClaimStateTaxCombo, "MD", f.ClaimStateTax, kClaimTaxMessage},
                {f.PayerStateTaxCombo, "MD", f.PayerStateTax, kPayerTaxMessage},
                {f.ClaimLocalTaxCombo, "Worcester", f.ClaimLocalTaxCombo, kClaimCountyMessage},
                {f.PayerLocalTaxCombo, "Worcester", f.PayerLocalTaxCombo, kPayerCountyMessage}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list.Name());
        ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 0));
        ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 0));
        typeOver(row.list, row.typed);
        messages.clear();
        host.answerFileDialog(std::nullopt);
        q::ui::menu(f.Open);
        EXPECT_THAT(messages, ::testing::IsEmpty());
        EXPECT_EQ(row.list.Text(), row.typed);
        EXPECT_FALSE(f.ClaimStateTax.Visible);
        EXPECT_FALSE(f.PayerStateTax.Visible);

        q::ui::click(f.ChildSupportButton);
        EXPECT_THAT(messages, ::testing::ElementsAre(row.message));
        EXPECT_FALSE(supportResultWindow().Visible);
        EXPECT_EQ(q::forms().focused(), &row.stopsAt);
    }
}

// A case file refused by the rebuild, opened by a caller that takes
// nothing typed first, with each party in a county of its own and a text
// naming no county typed in one list: each list is put back with its own
// party's county, which the command stops for and then taxes.
TEST_F(CountyTypedTest, ARefusedCaseFilePutsBackEachPartysCounty) {
    test_support::TempFolder folder("quorell-county");
    const std::string path = folder.file("refused.ALM");
    {
        std::vector<q::RecordField> fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        for (int field : {97, 190}) fields[std::size_t(field - 1)] = q::RecordField::Text("3e38");
        std::ofstream(path, std::ios::binary) << q::RenderRecord(fields);
    }
    const Command support = commands()[0];
    const float claimTax = taxBy(support, Party::Claim);
    const float payerTax = partyTax(Party::Payer).StateLocalTax;
    for (const PartyLists& p : parties()) {
        SCOPED_TRACE(p.county.Name());
        typeOver(p.county, "Howrd");
        EXPECT_THAT(case_file::OpenCase(path), ::testing::HasSubstr("cannot be rebuilt"));
        EXPECT_EQ(p.county.Text(), "Howrd");
        messages.clear();
        q::ui::click(support.button);
        EXPECT_THAT(messages, ::testing::ElementsAre(p.message));
        EXPECT_EQ(p.county.Text(), p.kept);
        EXPECT_EQ(taxBy(support, Party::Claim), claimTax);
        EXPECT_EQ(partyTax(Party::Payer).StateLocalTax, payerTax);
    }
}

// A party taxed in another state, whose county list is hidden, holding a
// county text that names no county (as a case file may): the commands
// compute with the state's yearly amount and stop for no county nobody
// sees.  Either party, both commands.
TEST_F(CountyTypedTest, AHiddenCountyListNamingNoCountyStopsNoCommand) {
    test_support::TempFolder folder("quorell-county");
    const struct {
        Party party;
        int state, amount, county;
    } rows[] = {{Party::Claim, 74, 207, 208}, {Party::Payer, 75, 209, 210}};
    const std::vector<PartyLists> lists = parties();
    for (const auto& row : rows) {
        const std::string path = folder.file("other-state.ALM");
        {
            std::vector<q::RecordField> fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
            fields[std::size_t(row.state - 1)] = q::RecordField::Text("Other");
            fields[std::size_t(row.amount - 1)] = q::RecordField::Text("$ 1,234");
            fields[std::size_t(row.county - 1)] = q::RecordField::Text("Howard");
            std::ofstream(path, std::ios::binary) << q::RenderRecord(fields);
        }
        const PartyLists& p = lists[row.party == Party::Claim ? 0 : 1];
        SCOPED_TRACE(p.county.Name());
        messages.clear();
        host.answerFileDialog(path);
        q::ui::menu(w().Open);
        ASSERT_THAT(messages, ::testing::IsEmpty());
        ASSERT_EQ(p.county.Text(), "Howard");
        ASSERT_FALSE(p.county.Visible);
        for (const Command& c : commands()) {
            SCOPED_TRACE(c.button.Name());
            EXPECT_EQ(taxBy(c, row.party), 1234.0f);
        }
    }
}

// A press on a command's button that leaves a typed list and is released
// off the button (no click) ends there: the yearly amount box or the
// county it left is on the screen, and the commands clicked next, at once
// or after another box was edited, compute with what it shows, without a
// message.
TEST_F(CountyTypedTest, APressReleasedOffTheButtonLeavesNothingForLaterClicks) {
    MainWindow& f = w();
    const struct {
        Party party;
        q::ComboBox& list;
        const char* typed;
    } rows[] = {{Party::Claim, f.ClaimStateTaxCombo, "MD"},
                {Party::Payer, f.PayerStateTaxCombo, "MD"},
                {Party::Claim, f.ClaimLocalTaxCombo, "Worcester"},
                {Party::Payer, f.PayerLocalTaxCombo, "Worcester"}};
    for (const bool editedBetween : {false, true})
        for (const Command& c : commands())
            for (const auto& row : rows) {
                SCOPED_TRACE(row.list.Name() + ", " + c.button.Name() + (editedBetween ? ", another box edited" : ""));
                ASSERT_TRUE(q::ui::pick(f.ClaimStateTaxCombo, 0));
                ASSERT_TRUE(q::ui::pick(f.PayerStateTaxCombo, 0));
                typeOver(row.list, row.typed);
                ASSERT_TRUE(q::ui::focus(c.button));  // pressed
                ASSERT_TRUE(q::ui::release(c.button));
                if (editedBetween) {
                    ASSERT_TRUE(q::ui::type(f.ClaimantName, "x"));
                }
                for (const Command& then : commands()) {
                    const float tax = taxBy(then, row.party);
                    if (row.typed == std::string("MD")) {
                        EXPECT_EQ(tax, 0);
                    }
                }
            }
}
}  // namespace
