// Saving a case to a case file and opening it again: the round trip through
// the windows, the all-empty record, older and shorter files, files refused
// with nothing applied, a save that fails and keeps the old file, the
// file dialogs, and every amount a box takes saved and opened again.

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <cmath>
#include <csignal>
#include <unistd.h>

#include "case_entry/command_fixture.h"
#include "common/reload_check.h"
#include "common/save_targets.h"
#include "common/temp_folder.h"
#include "casefile/case_file.h"
#include "casefile/case_file_table.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/case_record.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "state/alimony_result.h"
#include "state/case_data.h"
#include "state/exact_amounts.h"
#include "state/parenting_time.h"
#include "state/support_result.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

namespace fs = std::filesystem;
using q::RecordField;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// The record of a blank case: empty texts, no option, no tick, the
// worksheet font Tahoma 8.25 printed at 10.
std::vector<RecordField> blankRecord() {
    std::vector<RecordField> f;
    for (const auto& d : case_file::kFields) {
        switch (d.kind) {
            case case_file::FieldKind::Text: f.push_back(RecordField::Text("")); break;
            case case_file::FieldKind::Boolean: f.push_back(RecordField::Boolean(false)); break;
            case case_file::FieldKind::Integer: f.push_back(RecordField::Integer(0)); break;
            case case_file::FieldKind::Number: f.push_back(RecordField::Number(8.25f)); break;
            case case_file::FieldKind::Empty: f.push_back({}); break;
        }
    }
    f[90] = RecordField::Text("Tahoma");
    f[203] = RecordField::Integer(10);
    return f;
}

// The first `count` fields as a file.
std::string fileOf(std::vector<RecordField> f, std::size_t count) {
    f.resize(count);
    return q::RenderRecord(f);
}

class CaseFileTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // An empty folder of the test's own, also the working folder, so
        // that a relative name the code gets wrong lands in it.
        work.emplace("quorell-case");
        folder = work->path();
        worksheetDisplay() = {};
    }
    void TearDown() override {
        work.reset();
        worksheetDisplay() = {};
        CommandFixture::TearDown();
    }

    std::string file(const char* name) const { return (folder / name).string(); }

    void saveAs(const std::string& path) {
        host.answerFileDialog(path);
        q::ui::menu(w().Save);
    }
    void open(const std::string& path) {
        host.answerFileDialog(path);
        q::ui::menu(w().Open);
    }
    // Opens `bytes` as a file of the folder.
    void openBytes(const std::string& bytes) {
        writeFile(folder / "in.ALM", bytes);
        open(file("in.ALM"));
    }

    // A shared case of three children with incomes, a business, a pension,
    // counties, itemized deductions and the nights of each child, as a
    // user enters it.
    void enterSharedCase() {
        MainWindow& f = w();
        q::ui::type(f.ClaimantName, "Doe v. Doe, 2026");
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "$3,780"}, {&IncomeDialog::ST, "1200"}});
        PayerPensionDialog& pension = payerPensionDialog();
        host.onModal("PayerBusinessDialog", [](q::Window&) {
            PayerBusinessDialog& b = payerBusinessDialog();
            q::ui::focus(b.AWages[0]);
            q::ui::type(b.AWages[0], "7000");
            q::ui::click(b.ATrade[0]);
            q::ui::closeBox(b);
        });
        host.onModal("PayerPensionDialog", [&](q::Window&) {
            q::ui::focus(pension.MilitaryPension);
            q::ui::type(pension.MilitaryPension, "1000");
            q::ui::click(pension.PensionAge[1]);
            q::ui::closeBox(pension);
        });
        host.onModal("PayerIncomeDialog", [](q::Window&) {
            PayerIncomeDialog& d = payerIncomeDialog();
            q::ui::focus(d.PayerEarned);
            q::ui::type(d.PayerEarned, "34020");
            q::ui::click(d.BusinessButton);
            q::ui::click(d.PensionButton);
            q::ui::click(d.PayerItemizedDeduction);
            q::ui::type(d.PayerItemizedAmount, "18000");
            q::ui::closeBox(d);
        });
        q::ui::click(f.EnterPayerIncome);
        q::ui::type(f.NumChild, "3");
        q::ui::type(f.MinChild, "3");
        q::ui::click(f.SharedOption);
        q::ui::click(f.ClaimSingle);
        q::ui::click(f.PayerSingle);
        q::ui::pick(f.ClaimLocalTaxCombo, 3);
        q::ui::pick(f.PayerLocalTaxCombo, 5);
        host.onModal("ParentingTimeDialog", [](q::Window&) {
            ParentingTimeDialog& d = parentingTimeDialog();
            for (int child = 0; child < 3; ++child) q::ui::type(d.ClaimDays[child], std::to_string(200 + 65 * child));
            q::ui::closeBox(d);
        });
        q::ui::click(f.SharedCalc);
        q::ui::type(f.ClaimHealthCare, "$120");
        zerosInEmptyBoxes();
    }

    // The figures of the child support command, the result window left.
    std::vector<float> childSupportFigures() {
        messages.clear();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            messages.push_back(messageDialog().PromptText.Text());
            // No to a question goes on with the calculation.
            MessageDialog& m = messageDialog();
            q::ui::click(m.DeclineButton.Visible ? m.DeclineButton : m.AcceptButton);
        });
        q::ui::click(w().ChildSupportButton);
        const SupportResult& r = supportResult();
        std::vector<float> figures = {r.SupportTransfer,        r.CombinedIncome,        r.BasicObligation,
                                      r.Claim.IncomeShare,      r.Payer.IncomeShare,     r.AddExpenses,
                                      r.TierSupport1,           partyTax(Party::Claim).FedTax,
                                      partyTax(Party::Payer).FedTax, partyTax(Party::Payer).StateAGI,
                                      partyTax(Party::Payer).BusinessDeduction};
        q::ui::click(supportResultWindow().ReturnToDataCommand);
        return figures;
    }

    std::optional<test_support::WorkingFolder> work;
    fs::path folder;
};

// Two texts that show the same: equal, or the same amount in two of the
// dialogs' patterns ("$ 0" and "$ .00").
bool showSame(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::string x = a, y = b;
    q::RemoveCurrencyChars(x);
    q::RemoveCurrencyChars(y);
    const std::string_view cx = q::UntilNul(x), cy = q::UntilNul(y);
    if (cx.empty() || cy.empty() || cx.find_first_not_of("-.0123456789") != std::string_view::npos ||
        cy.find_first_not_of("-.0123456789") != std::string_view::npos)
        return false;
    return q::Val(cx) == q::Val(cy);
}

// Every box of the main window and the dialogs as the user sees it.
std::map<std::string, std::string> windowsSnapshot() {
    std::map<std::string, std::string> s;
    for (q::Window* win : std::initializer_list<q::Window*>{
             &mainWindow(), &claimIncomeDialog(), &payerIncomeDialog(), &claimBusinessDialog(), &payerBusinessDialog(),
             &claimPensionDialog(), &payerPensionDialog(), &parentingTimeDialog()})
        for (q::Control* c : win->Controls()) {
            std::string key = win->Name() + "." + c->Name() + "(" + std::to_string(c->Index()) + ")";
            if (auto* t = dynamic_cast<q::TextBox*>(c)) s[key] = t->Text() + (t->Visible ? "" : " hidden");
            else if (auto* b = dynamic_cast<q::ComboBox*>(c)) s[key] = b->Text() + (b->Visible ? "" : " hidden");
            else if (auto* o = dynamic_cast<q::OptionButton*>(c)) s[key] = o->Value ? "on" : "off";
            else if (auto* k = dynamic_cast<q::CheckBox*>(c)) s[key] = std::to_string(k->Value()) + (k->Visible ? "" : " hidden");
        }
    return s;
}

TEST_F(CaseFileTest, SaveClearOpenGivesBackTheCaseAndItsFigures) {
    enterSharedCase();
    const std::vector<float> before = childSupportFigures();
    ASSERT_GT(before[0], 0);
    const auto shown = windowsSnapshot();

    saveAs(file("Doe.ALM"));
    const std::string saved = readFile(folder / "Doe.ALM");
    ASSERT_EQ(q::ParseRecord(saved, 600).fields.size(), 536u);
    EXPECT_TRUE(saved.starts_with("\"Doe v. Doe, 2026\",\"3\",\"3\","));

    answerYes();
    q::ui::click(w().ClearAll);
    ASSERT_EQ(w().MinChild.Text(), "");

    messages.clear();
    open(file("Doe.ALM"));
    EXPECT_THAT(messages, ::testing::IsEmpty());
    // All as it was, but the business dialogs' totals and the second
    // column's tips, which the file does not hold: the totals are shown
    // anew, the tips are empty.
    const auto reopened = windowsSnapshot();
    // The claimant's standard deduction, applied, clears the "Itemizes"
    // box and shows the "NA" box.
    EXPECT_EQ(reopened.at("MainWindow.ClaimItemizedCheck(-1)"), "0 hidden");
    EXPECT_EQ(reopened.at("ClaimIncomeDialog.ClaimantNotFullTime(-1)"), "0");
    for (const auto& [key, value] : shown) {
        if (key.find("BusinessDialog.Total") != std::string::npos || key.find("ClaimItemizedCheck") != std::string::npos ||
            key.find("ClaimantNotFullTime") != std::string::npos)
            continue;
        if (key.find("Tips(1)") != std::string::npos) {
            EXPECT_EQ(reopened.at(key), "") << key;
            continue;
        }
        EXPECT_PRED2(showSame, reopened.at(key), value) << key;
    }
    EXPECT_EQ(childSupportFigures(), before);

    // Saved again, the file holds the same; and once saved from an opened
    // file, it stays the same byte for byte.
    saveAs(file("Again.ALM"));
    const std::string again = readFile(folder / "Again.ALM");
    const auto first = q::ParseRecord(saved, 536).fields, second = q::ParseRecord(again, 536).fields;
    ASSERT_EQ(second.size(), 536u);
    for (std::size_t i = 0; i < 536; ++i)
        EXPECT_PRED2(showSame, second[i].text, first[i].text) << "field " << i + 1;
    open(file("Again.ALM"));
    saveAs(file("Third.ALM"));
    EXPECT_EQ(readFile(folder / "Third.ALM"), again);
}

// The record of an empty case, from the table's kinds: 442 empty texts, the font name, 50 times
// #FALSE#, 28 zeros, the font size, 10 and 13 empty places.
TEST(CaseFileRecordTest, EmptyCaseRecord) {
    std::string expected;
    const std::set<int> booleans = {7,   8,   9,   10,  11,  12,  13,  14,  18,  19,  21,  22,  23,
                                    25,  33,  42,  93,  94,  125, 126, 129, 130, 131, 132, 133, 134,
                                    135, 136, 184, 185, 338, 339, 383, 384, 385, 386, 387, 388, 389,
                                    390, 391, 392, 393, 394, 531, 532, 533, 534, 535, 536};
    const std::set<int> zeros = {20,  24,  29,  39,  121, 122, 328, 329, 427, 428, 429, 430, 431, 432,
                                 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 487, 488, 495, 496};
    const std::set<int> empty = {81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 142, 200, 201};
    for (int i = 1; i <= 536; ++i) {
        if (i > 1) expected += ',';
        if (i == 91) expected += "\"Tahoma\"";
        else if (i == 92) expected += "8.25";
        else if (i == 204) expected += "10";
        else if (booleans.count(i)) expected += "#FALSE#";
        else if (zeros.count(i)) expected += "0";
        else if (!empty.count(i)) expected += "\"\"";
    }
    expected += "\r\n";
    ASSERT_EQ(booleans.size(), 50u);
    ASSERT_EQ(zeros.size(), 28u);

    EXPECT_EQ(fileOf(blankRecord(), 536), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), ','), 535);
}

// Every length that ends a group opens, the later groups cleared; any
// other length is refused and changes nothing.
TEST_F(CaseFileTest, EveryGroupLengthOpensAndNoOther) {
    std::vector<RecordField> full = blankRecord();
    full[0] = RecordField::Text("Long case");
    full[518] = RecordField::Text("$ 900.00");  // 519: the claimant's railroad pension, group 20
    const std::set<int> ends(std::begin(case_file::kGroupEnds), std::end(case_file::kGroupEnds));
    for (int count = 290; count <= 540; ++count) {
        w().ClaimantName.Text = "Before";
        claimPensionDialog().RRPension.Text = "$ 5.00";
        messages.clear();
        std::vector<RecordField> f = full;
        f.resize(std::size_t(count));  // past 536: empty fields the reader never looks at
        openBytes(q::RenderRecord(f));
        const bool opens = ends.count(count) || count > 536;
        if (opens) {
            EXPECT_THAT(messages, ::testing::IsEmpty()) << count;
            EXPECT_EQ(w().ClaimantName.Text(), "Long case") << count;
            // The dialog shows an absent amount as 0.
            EXPECT_EQ(claimPensionDialog().RRPension.Text(), count >= 536 ? "$ 900.00" : "$ .00") << count;
        } else {
            ASSERT_EQ(messages.size(), 1u) << count;
            EXPECT_EQ(w().ClaimantName.Text(), "Before") << count;
            EXPECT_EQ(claimPensionDialog().RRPension.Text(), "$ 5.00") << count;
        }
    }
}

// A file that cannot be read whole, or a field that does not fit its
// control, is reported by name and reason, and nothing of it is applied.
TEST_F(CaseFileTest, UnreadableFilesAreReportedAndNothingApplied) {
    struct Case {
        int field;  // 0: the bytes are replaced whole
        std::string value;
        const char* reason;
    };
    const Case cases[] = {
        {7, "\"yes\"", "field 7 should be #TRUE# or #FALSE#"},
        {20, "3", "field 20 should be a check box state, 0, 1 or 2"},
        {121, "#TRUE#", "field 121 should be a check box state, 0, 1 or 2"},
        {91, "\"\"", "field 91 should name the worksheet font"},
        {20, "1.5", "field 20 should be a check box state, 0, 1 or 2"},
        {91, "\"Tahoma\t\"", "field 91 should name the worksheet font"},
        {91, "\"" + std::string(256, 'N') + "\"", "field 91 should name the worksheet font"},
        {92, "0", "field 92 should be a font size from 1 to 72 points"},
        {92, "100.5", "field 92 should be a font size from 1 to 72 points"},
        {204, "\"ten\"", "field 204 should be a font size from 1 to 72 points"},
        {26, "\"$ 1,000\"x", "field 26: a double quote inside its text"},
        {0, "\"only one field\"\r\n", "it holds 1 fields where a case file holds at least 297"},
        {0, "", "it holds 0 fields where a case file holds at least 297"},
    };
    for (const Case& c : cases) {
        std::string bytes = c.value;
        if (c.field) {
            std::vector<std::string> fields;
            std::string line = fileOf(blankRecord(), 536);
            line.resize(line.size() - 2);
            // Blank fields hold no comma, so the line splits at commas.
            std::size_t start = 0;
            for (std::size_t i = 0; i <= line.size(); ++i)
                if (i == line.size() || line[i] == ',') {
                    fields.push_back(line.substr(start, i - start));
                    start = i + 1;
                }
            fields[std::size_t(c.field - 1)] = c.value;
            fields[0] = "\"New case\"";
            bytes.clear();
            for (std::size_t i = 0; i < fields.size(); ++i) bytes += (i ? "," : "") + fields[i];
            bytes += "\r\n";
        }
        w().ClaimantName.Text = "Old case";
        // The worksheet and the income dialog's period are left too.
        worksheetPageWindow().Line1.Parent1[0].Text = "$ 700";
        worksheetPageWindow().Comments[0].Text = "Kept.";
        claimIncomeDialog().Monthly_Click();
        messages.clear();
        openBytes(bytes);
        EXPECT_EQ(w().ClaimantName.Text(), "Old case") << c.reason;
        EXPECT_EQ(worksheetPageWindow().Line1.Parent1[0].Text(), "$ 700") << c.reason;
        EXPECT_EQ(worksheetPageWindow().Comments[0].Text(), "Kept.") << c.reason;
        EXPECT_TRUE(claimIncomeDialog().Monthly.Checked) << c.reason;
        EXPECT_THAT(messages, ::testing::ElementsAre("Open Error: The Case File " + file("in.ALM") +
                                                     " Cannot Be Opened (" + c.reason + "). Nothing Of It Was Applied."));
    }

    // A file that is not there, and Cancel.
    messages.clear();
    open(file("missing.ALM"));
    EXPECT_THAT(messages, ::testing::ElementsAre(::testing::HasSubstr("No such file or directory")));
    messages.clear();
    host.answerFileDialog(std::nullopt);
    q::ui::menu(w().Open);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(w().ClaimantName.Text(), "Old case");
    EXPECT_TRUE(w().Visible);
}

// Opening starts from a cleared case: a box no field covers (the second
// business column's tips) does not keep the previous case's amount, and
// the claimant's split count is not checked against the previous case's
// other count.
TEST_F(CaseFileTest, OpeningKeepsNothingOfThePreviousCase) {
    claimBusinessDialog().ATips[1].Text = "$ 700.00";
    MainWindow& f = w();
    q::ui::type(f.NumChild, "3");
    q::ui::type(f.MinChild, "3");
    q::ui::click(f.SplitOption);
    q::ui::click(f.ClaimChild[0]);
    q::ui::click(f.OtherChild[1]);
    q::ui::click(f.OtherChild[2]);
    ASSERT_EQ(f.OtherPossessionSplit.Text(), "2");

    std::vector<RecordField> r = blankRecord();
    r[1] = RecordField::Text("2");   // children
    r[2] = RecordField::Text("2");   // minors
    r[10] = RecordField::Boolean(true);  // split
    r[14] = RecordField::Text("1");  // the claimant's split count
    r[16] = RecordField::Text("1");  // the other party's
    messages.clear();
    openBytes(fileOf(r, 536));

    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "1");
    EXPECT_EQ(claimBusinessDialog().ATips[1].Text(), "");
}

// A case file holding an amount with a "$" between its digits opens with
// that text in its box; the calculation then refuses it with the box's
// message and the focus in it, as it refuses the same text typed.
TEST_F(CaseFileTest, AnAmountWithADollarBetweenItsDigitsOpensAsTypedAndIsRefused) {
    enterSharedCase();
    MainWindow& f = w();
    q::ui::pick(f.PayerStateTaxCombo, 1);
    f.PayerStateTax.Text = "$1,500";
    saveAs(file("case.ALM"));
    std::vector<RecordField> r = q::ParseRecord(readFile(folder / "case.ALM"), 536).fields;
    ASSERT_EQ(r[40].text, "$1,500");
    ASSERT_EQ(r[208].text, "$1,500");
    r[40] = r[208] = RecordField::Text("1500$0");
    messages.clear();
    openBytes(q::RenderRecord(r));
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(f.PayerStateTax.Text(), "1500$0");
    EXPECT_EQ(f.PayerStateTaxCombo.Text(), r[74].text);

    childSupportFigures();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Please ReEnter The Yearly State Income Tax For The Other Party");
    EXPECT_EQ(w().ActiveControl(), &f.PayerStateTax);
    EXPECT_EQ(f.PayerStateTax.Text(), "1500$0");
}

// A box of the income, business and pension dialogs whose text in the file
// holds a digit but is no amount (the rebuild would take it as 0, and
// both commands would compute with 0) refuses the file, naming the field:
// the case open before stays whole, its boxes and its figures.  An empty
// field, "$" and letters alone open as 0, as ever.
TEST_F(CaseFileTest, ADialogAmountThatIsNoAmountRefusesTheFile) {
    enterSharedCase();
    const std::vector<float> figures = childSupportFigures();
    const auto shown = windowsSnapshot();
    saveAs(file("case.ALM"));
    const std::vector<RecordField> saved = q::ParseRecord(readFile(folder / "case.ALM"), 536).fields;
    ASSERT_EQ(saved[94].text, "$ 3,780.00");

    // Each named as its dialog's message names it, with its party.
    const struct {
        int field;
        std::string text;  // as the file holds it
        const char* named;
    } refused[] = {
        {95, "1500$0", "the claimant's Wages and Salaries"},
        {96, "15%00", "the other party's Wages and Salaries"},
        {116, "0x10", "the other party's IRA Deduction"},
        {118, "12x", "the other party's Alimony Paid (Orders Before 2019)"},
        {505, "2$0", "the claimant's Number of Additional Children"},
        {521, "1.500.00", "the claimant's Military Retirement Income"},
        // A full-width "12" in UTF-8, three Windows-1252 characters a digit.
        {400, "\xEF\xBC\x91\xEF\xBC\x92", "the other party's Business A Qualified Income"},
        // The totals the dialogs compute.
        {105, "1500$0", "the claimant's Total Income From All Sources"},
        {191, "1500$0", "the other party's Pensions"},
        {530, "1500$0", "the other party's Total Pensions"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.field);
        std::vector<RecordField> fields = saved;
        fields[std::size_t(r.field - 1)] = RecordField::Text(q::Cp1252ToUtf8(r.text));
        messages.clear();
        openBytes(q::RenderRecord(fields));
        EXPECT_THAT(messages, ::testing::ElementsAre("The Case File " + file("in.ALM") + " Cannot Be Opened (field " +
                                                     std::to_string(r.field) + ", " + r.named +
                                                     ", is not a number). Nothing Of It Was Applied."));
        for (const auto& [box, text] : windowsSnapshot()) EXPECT_PRED2(showSame, text, shown.at(box)) << box;
    }
    EXPECT_EQ(childSupportFigures(), figures);

    // What the boxes have always taken for 0 opens.
    std::vector<RecordField> fields = saved;
    fields[94] = RecordField::Text("$");
    fields[115] = RecordField::Text("none");
    fields[399] = RecordField::Text("");
    messages.clear();
    openBytes(q::RenderRecord(fields));
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(claimIncomeDialog().Earned.Text(), "$ .00");
    EXPECT_EQ(partyIncome(Party::Claim).Earned, 0);
}

// The averages by number of children are those of the opened case's
// minors, not of the case open before, up to six.
TEST_F(CaseFileTest, TierNightsFollowTheOpenedCasesMinors) {
    const struct {
        int minors;
        int step;  // nights of child k: 200 + step * k
        float two, last;  // the mean nights of two children and of all
        const char* average;
    } cases[] = {{3, 65, 232.5f, 265, "265.0"}, {6, 10, 205, 225, "225.0"}};
    for (const auto& c : cases) {
        caseData().MinChild = 1;
        std::vector<RecordField> r = blankRecord();
        r[1] = RecordField::Text(std::to_string(c.minors));
        r[2] = RecordField::Text(std::to_string(c.minors));
        r[9] = RecordField::Boolean(true);  // shared
        for (int child = 0; child < c.minors; ++child)
            r[std::size_t(354 + 4 * child)] = RecordField::Text(std::to_string(200 + c.step * child));
        openBytes(fileOf(r, 536));

        const ParentingTime& t = parentingTime();
        EXPECT_FLOAT_EQ(t.Claim.TierNights[2], c.two) << c.minors;
        EXPECT_FLOAT_EQ(t.Claim.TierNights[c.minors], c.last) << c.minors;
        EXPECT_FLOAT_EQ(t.Payer.TierNights[c.minors], 365 - c.last) << c.minors;
        EXPECT_EQ(w().ClaimDays.Text(), c.average) << c.minors;
    }
}

// Values the writer never gives but older files and the controls hold
// open: -1, the old program's True; the check box's third state; the
// largest font size; worksheet font names longer than 31 characters, as
// the font dialog offers them, up to the longest the file takes.
TEST_F(CaseFileTest, ValuesOfOlderFilesAndLongFontNamesOpen) {
    const std::string longest(255, 'N');
    const struct {
        int field;
        RecordField value;
        std::function<std::string()> shown;
        std::string expected;
    } cases[] = {
        {136, RecordField::Integer(-1), [] { return std::string(mainWindow().OptionFather.Value ? "selected" : "clear"); }, "selected"},
        {427, RecordField::Integer(2), [] { return std::to_string(claimBusinessDialog().ATrade[0].Value()); }, "2"},
        {92, RecordField::Integer(72), [] { return std::to_string(int(worksheetDisplay().WSFont.size)); }, "72"},
        {204, RecordField::Integer(72), [] { return std::to_string(worksheetDisplay().WSFontSize); }, "72"},
        {91, RecordField::Text("Noto Sans Inscriptional Parthian"), [] { return worksheetDisplay().WSFont.name; },
         "Noto Sans Inscriptional Parthian"},
        {91, RecordField::Text("Noto Sans Tifinagh Agraw Imazighen"), [] { return worksheetDisplay().WSFont.name; },
         "Noto Sans Tifinagh Agraw Imazighen"},
        {91, RecordField::Text(longest), [] { return worksheetDisplay().WSFont.name; }, longest},
    };
    for (const auto& c : cases) {
        std::vector<RecordField> r = blankRecord();
        r[std::size_t(c.field - 1)] = c.value;
        messages.clear();
        openBytes(fileOf(r, 536));
        EXPECT_THAT(messages, ::testing::IsEmpty()) << "field " << c.field;
        EXPECT_EQ(c.shown(), c.expected) << "field " << c.field;
    }
}

// A box that shows whole dollars gives its field the amount the record
// holds ("$ 1,235" on screen, "$ 1,234.56" in the file), and a field that
// holds the whole dollars shown, as files saved before did, opens as it
// did: in a full file and in the oldest.  Each field passes the open's
// check, goes into the record as it stands and is saved again as it was.
TEST_F(CaseFileTest, AWholeDollarBoxKeepsItsAmountInTheFile) {
    struct Row {
        const char* field;  // the other party's IRA deduction, field 116
        double amount;
        const char* shown;
        const char* savedAgain;
    };
    const Row rows[] = {
        {"$ 1,235", 1235, "$ 1,235", "$ 1,235"},
        {"$ 1,234.56", 1234.56, "$ 1,235", "$ 1,234.56"},
        {"$ 1,234.567", 1234.567, "$ 1,235", "$ 1,234.567"},
        {"$ .49", 0.49, "$ 0", "$ .49"},
        {"-$ 1,234.5", -1234.5, "-$ 1,235", "-$ 1,234.50"},
        {"1234.5", 1234.5, "$ 1,235", "$ 1,234.50"},
        // Too small for the decimals written: kept in its exponent form.
        {"$ 1e-20", 1e-20, "$ 0", "$ 1e-20"},
    };
    for (const Row& row : rows)
        for (const std::size_t length : {std::size_t(536), std::size_t(297)}) {
            const std::string what = std::string(row.field) + " in a file of " + std::to_string(length) + " fields";
            std::vector<RecordField> r = blankRecord();
            r[115] = RecordField::Text(row.field);
            const std::string bytes = fileOf(r, length);
            EXPECT_EQ(case_file::CheckCase(bytes), "") << what;
            messages.clear();
            openBytes(bytes);
            EXPECT_THAT(messages, ::testing::IsEmpty()) << what;
            EXPECT_EQ(exact_amounts::Exact(partyIncome(Party::Payer).IRADeduct), row.amount) << what;
            EXPECT_EQ(payerIncomeDialog().PayerIRADeduct.Text(), row.shown) << what;
            const auto saved = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
            EXPECT_EQ(saved.at(115).text, row.savedAgain) << what;
        }
}

// Each column of a business dialog saves its own amount: the "New Spouse"
// column's 1,234.564 beside the party's own 1,234.561, both shown as
// "$ 1,234.56", each goes into its own field.  Both parties.
TEST_F(CaseFileTest, EachBusinessColumnSavesItsOwnAmount) {
    const struct {
        BusinessDialog& dialog;
        int own, spouse;  // the fields of the A wages of each column
    } parties[] = {{claimBusinessDialog(), 399, 413}, {payerBusinessDialog(), 400, 414}};
    for (const auto& p : parties) {
        SCOPED_TRACE(p.dialog.Name());
        p.dialog.AWages[0].Text = "1234.561";
        p.dialog.AWages[1].Text = "1234.564";
        for (int column : {0, 1}) p.dialog.AssignBusinessVars(column);
        for (int column : {0, 1}) ASSERT_TRUE(p.dialog.AddBusinessVars(column));
        ASSERT_EQ(p.dialog.AWages[1].Text(), p.dialog.AWages[0].Text());
        const auto saved = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        EXPECT_EQ(saved.at(std::size_t(p.own - 1)).text, "$ 1,234.561");
        EXPECT_EQ(saved.at(std::size_t(p.spouse - 1)).text, "$ 1,234.564");
    }
}

// A standard deduction in the file runs its option's click although the
// cleared case has that option selected already: the "Itemizes" box that
// fields 20, 21 (24, 25) tick and show ends clear and hidden, and the
// itemized amount hidden and emptied (shown as the dialog shows no
// amount).
TEST_F(CaseFileTest, AStandardDeductionInTheFileClearsTheItemizesBox) {
    std::vector<RecordField> r = blankRecord();
    r[19] = RecordField::Integer(1);
    r[20] = RecordField::Boolean(true);
    r[23] = RecordField::Integer(1);
    r[24] = RecordField::Boolean(true);
    r[108] = RecordField::Text("$ 18,000.00");
    r[109] = RecordField::Text("$ 19,000.00");
    r[130] = RecordField::Boolean(true);
    r[131] = RecordField::Boolean(true);
    openBytes(fileOf(r, 536));

    for (q::CheckBox* box : {&w().ClaimItemizedCheck, &w().PayerItemizedCheck}) {
        EXPECT_EQ(box->Value(), 0) << box->Name();
        EXPECT_FALSE(box->Visible) << box->Name();
    }
    for (q::TextBox* amount : {&claimIncomeDialog().ClaimItemizedAmount, &payerIncomeDialog().PayerItemizedAmount}) {
        EXPECT_EQ(amount->Text(), "$") << amount->window().Name();
        EXPECT_FALSE(amount->Visible) << amount->window().Name();
    }
}

// The worksheet font the font dialog gives is saved with the case and
// opens again; a name the file cannot hold (beyond its code page, too
// long, with a double quote, which would end the field) is not taken.
TEST_F(CaseFileTest, TheChosenWorksheetFontOpensAgain) {
    WorksheetPageWindow& page = worksheetPageWindow();
    worksheetFrameWindow().Show();
    page.Show();
    const std::string face = "Noto Sans Tifinagh Agraw Imazighen";
    host.answerFontDialog(q::Font{face, 10});
    q::ui::menu(page.ChangeFont);
    ASSERT_EQ(worksheetDisplay().WSFont.name, face);
    host.answerFileDialog(file("Font.ALM"));
    q::ui::menu(page.SaveWorksheet);
    worksheetDisplay().WSFont.name = "Tahoma";

    messages.clear();
    host.answerFileDialog(file("Font.ALM"));
    q::ui::menu(page.OpenWorksheet);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(worksheetDisplay().WSFont.name, face);
    EXPECT_EQ(page.SheetTitle.FontName(), face);

    for (const std::string& name :
         {std::string("\xE6\x96\x87\xE6\xB3\x89"), std::string(256, 'N'), std::string("Quoted \"Sans\"")}) {
        messages.clear();
        host.answerFontDialog(q::Font{name, 10});
        q::ui::menu(page.ChangeFont);
        EXPECT_THAT(messages, ::testing::ElementsAre("Change Worksheet Font: The Name Of This Font Cannot Be Saved "
                                                     "With A Case. Please Choose Another Font."));
        EXPECT_EQ(worksheetDisplay().WSFont.name, face);
        EXPECT_EQ(page.SheetTitle.FontName(), face);
    }
}

// The oldest files (297 fields) hold the worksheet cells in an older
// arrangement, moved to their present cells; the A5 cells stored once in
// them keep their amounts.
TEST_F(CaseFileTest, OldestFilesMoveTheWorksheetRows) {
    std::vector<RecordField> r = blankRecord();
    r[50] = RecordField::Text("500");      // m3(0)
    r[51] = RecordField::Text("200");      // m4(0)
    r[79] = RecordField::Text("$ 1,000");  // com12(0), A5 combined
    r[140] = RecordField::Text("$ 2,000"); // com12(1)
    r[146] = RecordField::Text("600");     // m3(1)
    r[216] = RecordField::Text("310");     // m3(2)
    r[226] = RecordField::Text("B13b");    // m16(2)
    r[244] = RecordField::Text("F13b");    // f16(2)
    r[180] = RecordField::Text("g");       // f27(2)... line i: unmoved
    r[173] = RecordField::Text("line g");  // m28(2)
    openBytes(fileOf(r, 297));

    WorksheetPageWindow& p = worksheetPageWindow();
    EXPECT_EQ(p.Line4b.Parent1[0].Text(), "500");
    EXPECT_EQ(p.Line1b.Parent1[0].Text(), "200");
    EXPECT_EQ(p.Line4b.Parent1[1].Text(), "600");
    EXPECT_EQ(p.Line5.Combined[0].Text(), "$ 1,000");
    EXPECT_EQ(p.Line5.Combined[1].Text(), "$ 2,000");
    EXPECT_EQ(p.BLine13b.Parent1.Text(), "310");
    EXPECT_EQ(p.BLine13a.Parent1.Text(), "B13b");
    EXPECT_EQ(p.BLine13a.Parent2.Text(), "F13b");
    EXPECT_EQ(p.CLineK.Parent1.Text(), "line g");
    EXPECT_EQ(p.CLineG.Parent1.Text(), "");
    EXPECT_EQ(p.CLineF.Parent2.Text(), "g");

    // A file with the second group moves nothing.
    openBytes(fileOf(r, 327));
    EXPECT_EQ(p.Line1b.Parent1[0].Text(), "500");
    EXPECT_EQ(p.Line4b.Parent1[0].Text(), "");
}

// The worksheet's boxes and font go into the file and come back: filled
// through the worksheet, saved with its own command, both the case and the
// worksheet cleared, then opened with its own command.
TEST_F(CaseFileTest, WorksheetSaveClearOpenGivesBackEveryBox) {
    WorksheetPageWindow& page = worksheetPageWindow();
    std::map<q::TextBox*, std::string> filled;
    for (const auto& d : case_file::kFields)
        if (std::string_view(d.window) == "WorksheetPageWindow") {
            auto* box = dynamic_cast<q::TextBox*>(page.findControl(d.control, d.index));
            ASSERT_NE(box, nullptr) << d.field;
            box->Text = "$ " + std::to_string(d.field) + ",0" + (d.field % 7 ? "" : "\r\nsecond line");
            filled[box] = box->Text;
        }
    worksheetDisplay().WSFont = q::Font{"Courier New", 9.75};
    worksheetDisplay().WSFontSize = 12;
    worksheetFrameWindow().Show();
    page.Show();

    host.answerFileDialog(file("Sheet.ALM"));
    q::ui::menu(page.SaveWorksheet);
    ASSERT_TRUE(fs::exists(folder / "Sheet.ALM"));
    answerYes();
    q::ui::click(worksheetFrameWindow().Clear);
    answerYes();
    q::ui::click(w().ClearAll);
    worksheetDisplay() = {};
    ASSERT_EQ(page.Line2.Parent1[0].Text(), "$");
    ASSERT_EQ(page.CaseName[0].Text(), "");

    messages.clear();
    host.answerFileDialog(file("Sheet.ALM"));
    q::ui::menu(page.OpenWorksheet);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    for (const auto& [box, text] : filled) EXPECT_EQ(box->Text(), text) << box->Name() << "(" << box->Index() << ")";
    EXPECT_EQ(worksheetDisplay().WSFont.name, "Courier New");
    EXPECT_FLOAT_EQ(float(worksheetDisplay().WSFont.size), 9.75f);
    EXPECT_EQ(worksheetDisplay().WSFontSize, 12);
    // Every box of the page takes the opened font.
    EXPECT_EQ(page.Line9.Combined[1].FontName(), "Courier New");
    EXPECT_EQ(page.SheetTitle.FontName(), "Courier New");
}

// Opening a case clears the worksheet first: boxes the file leaves empty
// show the cleared worksheet's markers, not the previous case's amounts,
// and the multifamily adjustment of line 1d, which no field holds, is gone.
TEST_F(CaseFileTest, OpeningClearsTheWorksheet) {
    WorksheetPageWindow& page = worksheetPageWindow();
    page.Line1d.Parent1[0].Text = "$ 400";
    page.BLine6.Combined.Text = "300";
    openBytes(fileOf(blankRecord(), 536));
    EXPECT_EQ(page.Line1d.Parent1[0].Text(), "$");
    EXPECT_EQ(page.BLine6.Combined.Text(), "");
}

// After opening, the worksheet is at full size and labelled for the opened
// case's custody.
TEST_F(CaseFileTest, OpeningLabelsTheWorksheetForTheCase) {
    WorksheetPageWindow& page = worksheetPageWindow();
    std::vector<RecordField> r = blankRecord();
    r[1] = RecordField::Text("2");
    r[2] = RecordField::Text("2");
    r[10] = RecordField::Boolean(true);   // split
    r[14] = RecordField::Text("1");
    r[16] = RecordField::Text("1");
    r[135] = RecordField::Boolean(true);  // the claimant is Parent 2
    const double fullWidth = page.Width;
    worksheetFrameWindow().Show();
    page.Show();
    q::ui::menu(page.ZoomIn);
    ASSERT_EQ(worksheetDisplay().WSSize, "Small");
    ASSERT_TRUE(q::ui::click(worksheetFrameWindow().Return));
    openBytes(fileOf(r, 536));
    EXPECT_EQ(worksheetDisplay().WSSize, "Large");
    EXPECT_NEAR(page.Width, fullWidth, 1);
    EXPECT_FALSE(page.Visible) << "opened from the main window, the worksheet stays hidden";
    EXPECT_EQ(page.ParentLabel1.Caption(), "Parent 2's Family  (Split Custody)");
    EXPECT_EQ(page.ParentLabel3.Caption(), "Parent 1's Family  (Split Custody)");
    EXPECT_EQ(page.Parent2Role.Caption(), "Custodial Parent");
    EXPECT_EQ(page.Family2Parent1Role.Caption(), "Custodial Parent");
    EXPECT_TRUE(page.Family2Frame.Visible);

    r[10] = RecordField::Boolean(false);
    r[9] = RecordField::Boolean(true);    // shared
    r[14] = RecordField::Text("");
    r[16] = RecordField::Text("");
    openBytes(fileOf(r, 536));
    EXPECT_EQ(page.SheetTitle.Caption(), "WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY");
    EXPECT_EQ(page.RuleReference.Caption(), "Md. Rule 9-206(d)");
    EXPECT_TRUE(page.WorksheetBFrame.Visible);
    EXPECT_FALSE(page.Family2Frame.Visible);
}

// A failed save says so, names the file and keeps the old file whole; no
// temporary file stays behind.  A named pipe chosen as the file stays a
// pipe.
TEST_F(CaseFileTest, FailedSaveKeepsTheOldFile) {
    const std::string path = file("Kept.ALM");
    writeFile(path, "the old case\r\n");
    q::ui::type(w().ClaimantName, "A new case");

    // A disk that fills: the file size limit stops the write, over the
    // old file and to a new one, which is not made.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    messages.clear();
    saveAs(path);
    std::vector<std::string> toNewFile;
    std::swap(toNewFile, messages);
    saveAs(file("New.ALM"));
    std::swap(toNewFile, messages);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(readFile(path), "the old case\r\n");
    const std::string replace = "Save Client Data To File: " + path + " Already Exists. Do You Want To Replace It?";
    EXPECT_THAT(messages, ::testing::ElementsAre(replace, "Save Error: The Case Could Not Be Saved To " + path +
                                                              " (File too large). A File Already There Was Left As "
                                                              "It Was."));
    EXPECT_THAT(toNewFile, ::testing::ElementsAre("Save Error: The Case Could Not Be Saved To " + file("New.ALM") +
                                                  " (File too large)."));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder that is not there.
    messages.clear();
    saveAs(file("gone/Case.ALM"));
    EXPECT_THAT(messages, ::testing::ElementsAre("Save Error: The Case Could Not Be Saved To " +
                                                 file("gone/Case.ALM") + " (No such file or directory)."));

    const std::string pipe = file("Pipe.ALM");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    messages.clear();
    saveAs(pipe);
    EXPECT_THAT(messages, ::testing::ElementsAre("Save Error: The Case Could Not Be Saved To " + pipe +
                                                 " (it is not a regular file). A File Already There Was Left As It "
                                                 "Was."));
    EXPECT_TRUE(fs::is_fifo(pipe));

    // And a save that works replaces the file whole, once the user says so.
    messages.clear();
    saveAs(path);
    EXPECT_THAT(messages, ::testing::ElementsAre(replace));
    EXPECT_TRUE(readFile(path).starts_with("\"A new case\","));
}

// Rendering and saving the case called on their own, both dialogs left
// monthly by a window's code and a text that is no amount in the child
// support paid of either party: the rendering holds the yearly wages; the
// save shows the box's message, writes nothing and says why; both dialogs
// are yearly after either.
TEST_F(CaseFileTest, RenderingOrSavingPastARefusedBoxTakesTheDialogsYearly) {
    const std::string old = "the old case\r\n";
    for (Party party : {Party::Claim, Party::Payer}) {
        for (bool save : {false, true}) {
            SCOPED_TRACE(std::string(party == Party::Claim ? "claimant" : "other party") + (save ? ", saved" : ""));
            startAgain();
            enterIncome(Party::Claim, {{&IncomeDialog::Earned, "36000"}});
            enterIncome(Party::Payer, {{&IncomeDialog::Earned, "60000"}});
            for (Party p : {Party::Claim, Party::Payer}) ASSERT_TRUE(incomeDialogOf(p).Monthly_Click());
            incomeDialogOf(party).PriorChildSupport.Text = "1500$0";
            writeFile(folder / "Case.ALM", old);
            messages.clear();

            if (save) {
                EXPECT_EQ(case_file::SaveCase(file("Case.ALM")),
                          std::string("an amount in \"") +
                              (party == Party::Claim ? "Claimant's Income" : "Other Party's Income") +
                              "\" is not a number");
            } else {
                const std::string record = case_file::RenderCase();
                EXPECT_THAT(record, ::testing::HasSubstr("\"$ 36,000.00\""));
                EXPECT_THAT(record, ::testing::HasSubstr("\"$ 60,000.00\""));
            }

            EXPECT_THAT(messages, ::testing::ElementsAre(
                                      "Entry Error: Child Support Paid For Prior-Born Children is not a number"));
            EXPECT_EQ(readFile(folder / "Case.ALM"), old);
            expectDialogsYearly(36000, 60000);
        }
    }
}

// Every place a save may be given: a regular file is replaced, through a
// link too, keeping its permissions and, for the administrator, its owner;
// a pipe, a socket, a device or a folder is refused and stays; nothing is
// left behind.
TEST_F(CaseFileTest, EverySaveTargetIsReplacedOrRefusedAsItMust) {
    q::ui::type(w().ClaimantName, "A new case");
    fs::create_directory(folder / "targets");
    save_targets::CheckEveryTarget(folder / "targets", [](const std::string& path) { return case_file::SaveCase(path); });
}

// A read-only case file of an ordinary user is refused, not replaced.
TEST_F(CaseFileTest, AReadOnlyFileIsRefusedToAnOrdinaryUser) {
    q::ui::type(w().ClaimantName, "A new case");
    save_targets::CheckReadOnlyFileOfAUser(folder, [](const std::string& path) { return case_file::SaveCase(path); });
}

// Both save commands, the main window's and the worksheet's, refuse at
// once what the save could not replace, also under a case name without an
// extension, and leave it as it was: one message, the save's own, and no
// question before it, neither the dialog's nor the program's.  A file that
// can be replaced is replaced once the user says so.
TEST_F(CaseFileTest, TheSavesRefuseWhatTheyCannotReplaceBeforeAnyQuestion) {
    q::ui::type(w().ClaimantName, "A new case");
    WorksheetPageWindow& page = worksheetPageWindow();
    worksheetFrameWindow().Show();
    page.Show();
    save_targets::FileAttributes attributes;
    std::vector<std::string> notMade;
    std::vector<save_targets::Unreplaceable> targets =
        save_targets::makeUnreplaceable(folder, ".ALM", attributes, notMade);
    for (const std::string& n : notMade) std::cout << "[ NOT MADE ] " << n << "\n";
    // A case name such as "Doe v. Doe" gets ".ALM" before it is checked.
    targets.push_back({"user/ReadOnly", "Permission denied", true});
    targets.push_back({"Pipe", "it is not a regular file", false});
    writeFile(folder / "Case.ALM", "the old case\r\n");

    const std::vector<std::pair<const char*, q::MenuItem*>> commands{{"Save", &w().Save},
                                                                     {"SaveWorksheet", &page.SaveWorksheet}};
    for (const auto& [command, item] : commands) {
        for (const save_targets::Unreplaceable& t : targets) {
            SCOPED_TRACE(std::string(command) + " " + t.name);
            const std::string path = file(t.name.c_str());
            const std::string saved = path.ends_with(".ALM") ? path : path + ".ALM";
            const fs::file_type kind = fs::symlink_status(saved).type();
            messages.clear();
            host.answerFileDialog(path);
            {
                std::optional<save_targets::AsUser> user;
                if (t.asUser) user.emplace(save_targets::kUser, save_targets::kUserGroup);
                q::ui::menu(*item);
            }
            EXPECT_EQ(host.fileDialogs.back().flags & 2, 0) << "the dialog asks to replace the file";
            // Only where a file stood is it said to be left as it was.
            const std::string kept = kind == fs::file_type::not_found ? "" : " A File Already There Was Left As It Was.";
            EXPECT_THAT(messages, ::testing::ElementsAre("Save Error: The Case Could Not Be Saved To " + saved + " (" +
                                                         t.why + ")." + kept));
            EXPECT_EQ(fs::symlink_status(saved).type(), kind);
            if (kind == fs::file_type::regular) {
                EXPECT_EQ(save_targets::read(saved), save_targets::kOld);
            }
        }
        // A file the save can replace: asked first (No goes back to the
        // dialog, cancelled here), and replaced on Yes.
        messages.clear();
        answerNo();
        host.answerFileDialog(file("Case.ALM"));
        host.answerFileDialog(std::nullopt);
        q::ui::menu(*item);
        EXPECT_THAT(messages, ::testing::ElementsAre("Save Client Data To File: " + file("Case.ALM") +
                                                     " Already Exists. Do You Want To Replace It?"));
        EXPECT_EQ(readFile(folder / "Case.ALM"), "the old case\r\n");
        messages.clear();
        host.answerFileDialog(file("Case.ALM"));
        q::ui::menu(*item);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(readFile(folder / "Case.ALM").starts_with("\"A new case\","));
        writeFile(folder / "Case.ALM", "the old case\r\n");
    }
    EXPECT_EQ(targets.size() + notMade.size(), ::geteuid() == 0 ? 13u : 11u);
    EXPECT_THAT(save_targets::leftBehind(folder), ::testing::IsEmpty());
    fs::permissions(folder / "locked", fs::perms(0755));
}

// Replacing a file is the user's choice to the end: No, Escape or the
// question's close box goes back to the save dialog with the name chosen
// in it, in both save commands, and the file stays as it was; Cancel
// there ends the save, another name saves to it.  Yes replaces the file.
TEST_F(CaseFileTest, NotReplacingAFileGoesBackToTheDialog) {
    q::ui::type(w().ClaimantName, "A new case");
    WorksheetPageWindow& page = worksheetPageWindow();
    worksheetFrameWindow().Show();
    page.Show();
    const std::string chosen = file("Case"), existing = file("Case.ALM"), other = file("Other.ALM");
    const std::string question = "Save Client Data To File: " + existing + " Already Exists. Do You Want To Replace It?";
    const std::vector<std::pair<const char*, std::function<void()>>> declines{
        {"No", [] { q::ui::click(messageDialog().DeclineButton); }},
        {"Escape", [] { q::ui::key(*q::forms().focused(), q::vbKeyEscape); }},
        {"close box", [] { q::ui::closeBox(messageDialog()); }},
    };
    const std::vector<std::pair<const char*, q::MenuItem*>> commands{{"Save", &w().Save},
                                                                     {"SaveWorksheet", &page.SaveWorksheet}};
    for (const auto& [command, item] : commands) {
        for (const auto& [decline, answer] : declines) {
            for (const std::optional<std::string>& then : {std::optional<std::string>(), std::optional(other)}) {
                SCOPED_TRACE(std::string(command) + ", " + decline + ", then " + then.value_or("Cancel"));
                writeFile(existing, "the old case\r\n");
                fs::remove(other);
                messages.clear();
                host.fileDialogs.clear();
                host.onModal("MessageDialog", [&, answer = answer](q::Window&) {
                    messages.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
                    answer();
                });
                host.answerFileDialog(chosen);
                host.answerFileDialog(then);
                q::ui::menu(*item);
                EXPECT_THAT(messages, ::testing::ElementsAre(question));
                ASSERT_EQ(host.fileDialogs.size(), 2u);
                EXPECT_EQ(host.fileDialogs[1].kind, q::FileDialogKind::Save);
                EXPECT_EQ(host.fileDialogs[1].fileName, chosen);
                EXPECT_EQ(host.fileDialogs[1].defaultExt, "ALM");
                EXPECT_EQ(host.fileDialogs[1].filter, "Quorell_2026 Files|*.ALM");
                EXPECT_EQ(readFile(existing), "the old case\r\n");
                EXPECT_EQ(fs::exists(other), then.has_value());
                if (then) {
                    EXPECT_TRUE(readFile(other).starts_with("\"A new case\","));
                }
                EXPECT_THAT(host.leftovers(), ::testing::IsEmpty());
            }
        }
        // Yes goes on and replaces the file.
        messages.clear();
        answerYes();
        host.answerFileDialog(chosen);
        q::ui::menu(*item);
        EXPECT_THAT(messages, ::testing::ElementsAre(question));
        EXPECT_TRUE(readFile(existing).starts_with("\"A new case\","));
    }
    EXPECT_THAT(save_targets::leftBehind(folder), ::testing::IsEmpty());
}

// The dialogs open in the data folder when the preference says so, also
// when it has to be created, and without a folder when it cannot be; the
// save proposes the case name without the characters a file name cannot
// hold.
TEST_F(CaseFileTest, FileDialogs) {
    q::ui::type(w().ClaimantName, "Doe v. Doe: 2026/1");
    q::SaveSetting("Quorell_Md", "UserPrefs", "FileSaveDefault", "UserDefault");
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "DataLoc", file("Alm Data"));
    host.answerFileDialog(std::nullopt);
    q::ui::menu(w().Save);
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].kind, q::FileDialogKind::Save);
    EXPECT_EQ(host.fileDialogs[0].initDir, file("Alm Data"));
    EXPECT_EQ(host.fileDialogs[0].fileName, "Doe v. Doe 20261");
    EXPECT_EQ(host.fileDialogs[0].defaultExt, "ALM");
    EXPECT_EQ(host.fileDialogs[0].filter, "Quorell_2026 Files|*.ALM");
    EXPECT_EQ(host.fileDialogs[0].flags, 0) << "the save asks itself before it replaces a file";
    EXPECT_TRUE(fs::is_directory(folder / "Alm Data"));

    // A data folder that cannot be made: the dialog opens all the same.
    writeFile(folder / "plain", "x");
    q::SaveSetting("Quorell_2026_Md", "UserPrefs", "DataLoc", file("plain/Alm Data"));
    host.answerFileDialog(std::nullopt);
    q::ui::menu(w().Open);
    ASSERT_EQ(host.fileDialogs.size(), 2u);
    EXPECT_EQ(host.fileDialogs[1].kind, q::FileDialogKind::Open);
    EXPECT_EQ(host.fileDialogs[1].initDir, "");
    EXPECT_EQ(host.fileDialogs[1].fileName, "");
    EXPECT_EQ(host.fileDialogs[1].flags, 0);

    // A name whose last dot starts no extension gets ".ALM", and replacing
    // that file is asked first.
    q::ui::type(w().ClaimantName, "x");
    saveAs(file("Doe v. Doe"));
    EXPECT_TRUE(fs::exists(folder / "Doe v. Doe.ALM"));
    EXPECT_FALSE(fs::exists(folder / "Doe v. Doe"));
    writeFile(folder / "Doe v. Doe.ALM", "kept\r\n");
    answerNo();
    host.answerFileDialog(file("Doe v. Doe"));
    host.answerFileDialog(std::nullopt);
    q::ui::menu(w().Save);
    EXPECT_EQ(host.fileDialogs.back().fileName, file("Doe v. Doe"));
    EXPECT_EQ(readFile(folder / "Doe v. Doe.ALM"), "kept\r\n");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Save Client Data To File: " + file("Doe v. Doe.ALM") +
                                   " Already Exists. Do You Want To Replace It?");
    messages.clear();
    saveAs(file("Doe.txt"));
    EXPECT_TRUE(fs::exists(folder / "Doe.txt"));

    // The system's place otherwise.
    q::SaveSetting("Quorell_Md", "UserPrefs", "FileSaveDefault", "WindowsDefault");
    host.answerFileDialog(std::nullopt);
    q::ui::menu(w().Save);
    EXPECT_EQ(host.fileDialogs.back().initDir, "");
    EXPECT_THAT(messages, ::testing::IsEmpty());
}

}  // namespace

namespace {

// A file with a value of its own in every field: each reaches its control
// and is written back as the file holds it (amounts may come back in the
// dialog's own pattern of the same amount).
TEST_F(CaseFileTest, EveryFieldLandsAndIsWrittenBack) {
    std::vector<RecordField> r = blankRecord();
    for (const auto& d : case_file::kFields)
        if (d.kind == case_file::FieldKind::Text) r[std::size_t(d.field - 1)] = RecordField::Text(std::to_string(1000 + d.field));
    auto text = [&](int field, const char* t) { r[std::size_t(field - 1)] = RecordField::Text(t); };
    auto on = [&](int field) { r[std::size_t(field - 1)] = RecordField::Boolean(true); };
    auto tick = [&](int field) { r[std::size_t(field - 1)] = RecordField::Integer(1); };
    // The main window's facts within what its checks accept: three
    // children, shared custody, the nights and shares that go together.
    text(2, "3"); text(3, "3"); text(4, "45"); text(5, "12"); text(6, "7");
    on(10); on(13); on(19); on(22); on(136);
    text(15, ""); text(16, ".6"); text(17, "");
    text(45, "219.0"); text(46, "146.0"); text(47, ".4");
    text(74, "Other"); text(75, "Maryland"); text(207, "$ 1,234"); text(208, "Select County");
    text(210, "Baltimore City");
    for (int child = 0; child < 3; ++child) {
        text(355 + 4 * child, "219.0"); text(356 + 4 * child, "146.0");
        text(357 + 4 * child, ".600"); text(358 + 4 * child, ".400");
    }
    for (int f = 367; f <= 382; ++f) r[std::size_t(f - 1)] = RecordField::Text("");  // children 4 to 6
    for (int f = 383; f <= 394; ++f) r[std::size_t(f - 1)] = RecordField::Boolean(false);
    on(184); on(126); on(133); on(132); on(532); on(536);
    tick(121); tick(122); tick(427); tick(438); tick(487); tick(496); tick(29); tick(39);
    r[91] = RecordField::Number(9.75f);
    r[203] = RecordField::Integer(12);
    const std::string bytes = fileOf(r, 536);

    messages.clear();
    openBytes(bytes);
    saveAs(file("Back.ALM"));
    EXPECT_THAT(messages, ::testing::IsEmpty());
    // What the opened case derives anew: the "Itemizes" box from the
    // deduction choice (20, 21), the monthly gross incomes (26, 30), the
    // "Business Income" boxes' visibility (33, 42), the other party's
    // itemized amount, which the standard deduction empties (110), the
    // business incomes, totals and pension totals of the dialogs (97, 98,
    // 105, 106, 190, 191, 529, 530) and the average nights (379 to 382).
    // A control set by two fields holds the later one.
    const std::set<int> derived = {20, 21, 26, 30, 33, 42, 97, 98, 105, 106, 110, 190, 191, 379, 380, 381, 382, 529, 530};
    const std::map<int, int> later = {{40, 207}, {41, 209}, {80, 306}, {141, 315}, {186, 258}};
    const auto back = q::ParseRecord(readFile(folder / "Back.ALM"), 536).fields;
    const auto sent = q::ParseRecord(bytes, 536).fields;
    ASSERT_EQ(back.size(), 536u);
    for (std::size_t i = 0; i < 536; ++i) {
        const int field = int(i) + 1;
        if (derived.count(field)) continue;
        const std::size_t from = later.count(field) ? std::size_t(later.at(field) - 1) : i;
        if (sent[from].form == q::FieldForm::Text)
            EXPECT_PRED2(showSame, back[i].text, sent[from].text) << "field " << field;
        else
            EXPECT_EQ(back[i], sent[i]) << "field " << i + 1;
    }
}

// The largest amount a box of the main window takes into the case (it
// types any text) and the largest a dialog's box takes at the key.
constexpr double kCaseLimit = 1e9;
constexpr double kDialogLimit = 1e30;

// The amounts each box is given, each with both signs: an ordinary amount
// that a conversion between entry periods leaves with a fraction of a cent
// (0.07 every two weeks is 1.825 a year), none, the largest the box takes,
// just past it, a number of 40 digits and one near the top of the single
// range.
std::vector<std::string> amounts(double limit) {
    const std::string largest = limit == kCaseLimit ? "1E+9" : "1E+30";
    std::vector<std::string> v;
    for (const std::string& a : {std::string("0.07"), std::string("0"), largest, "1.0000001" + largest.substr(1),
                                 std::string("1234567890123456789012345678901234567890"), std::string("3.4E+38")}) {
        v.push_back(a);
        v.push_back("-" + a);
    }
    return v;
}

// Two texts of a field that are the same text or the same amount in two
// of the boxes' patterns ("$ 0" and "$ .00"), with no allowance: a
// dialog's total (and the main window's monthly gross from it) is summed
// anew from its items when a case opens, and it must show what it showed
// when the case was saved.
bool sameFigure(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    if (a == b) return true;
    return q::ReadAmount(a, x) && q::ReadAmount(b, y) && x == y;
}

enum class Where { Main, Parenting, Income, Business, Pension };

struct Sheet {
    Where where;
    Party party;
    const char* period;  // the name of the period item chosen, if any
    std::size_t boxes;   // the boxes of the case the user can type into
};

// "PensionOtherPartyWeekly": the window, the party and the period chosen.
std::string describe(const Sheet& sheet) {
    static const char* const kWhere[] = {"MainWindow", "ParentingTime", "Income", "Business", "Pension"};
    std::string name = kWhere[int(sheet.where)];
    if (sheet.where >= Where::Income) name += sheet.party == Party::Claim ? "Claimant" : "OtherParty";
    if (sheet.period) name += sheet.period;
    return name;
}

std::string nameOf(const ::testing::TestParamInfo<Sheet>& info) { return describe(info.param); }

// The row as the test lists it and a failure names it: the same text from
// build to build (the period is a pointer, which printed as bytes would
// change with every build and keep ctest from finding the test again).
void PrintTo(const Sheet& sheet, std::ostream* os) { *os << describe(sheet) << " (" << sheet.boxes << " boxes)"; }

// The case of enterSharedCase, each child 200 nights with the claimant,
// with the alimony facts, the other party taxed by another state and no
// current alimony, saved as the base every row starts from.  Every question is answered No, which goes on with the
// calculation.
class CaseLimitsTest : public CaseFileTest, public ::testing::WithParamInterface<Sheet> {
protected:
    void SetUp() override {
        CaseFileTest::SetUp();
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            MessageDialog& m = messageDialog();
            messages.push_back(m.Caption() + ": " + m.PromptText.Text());
            q::ui::click(m.DeclineButton.Visible ? m.DeclineButton : m.AcceptButton);
        });
        enterSharedCase();
        MainWindow& f = w();
        // Each child the same nights, so that the averages do not follow
        // the number of minors a row types.
        host.onModal("ParentingTimeDialog", [](q::Window&) {
            ParentingTimeDialog& d = parentingTimeDialog();
            for (int child = 0; child < 3; ++child) {
                d.ClaimDays[child].Text = "";
                q::ui::type(d.ClaimDays[child], "200");
            }
            q::ui::closeBox(d);
        });
        q::ui::click(f.SharedCalc);
        q::ui::pick(f.PayerStateTaxCombo, 1);
        typeOver(f.PayerStateTax, "0");
        typeOver(f.CurrentMaintTransfer, "0");
        alimonyFacts();
        saveAs(base());
        ASSERT_THAT(messages, ::testing::IsEmpty());
    }

    std::string base() const { return file("base.ALM"); }
    std::string saved() const { return file("saved.ALM"); }

    // The boxes of the case file that the user can type into, of the
    // windows this row covers.
    std::vector<q::TextBox*> boxesOf(q::Window& window) {
        std::vector<q::TextBox*> boxes;
        for (const case_file::FieldDescriptor& d : case_file::kFields) {
            if (d.use != case_file::FieldUse::Both || d.property != case_file::FieldProperty::Text ||
                window.Name() != d.window)
                continue;
            auto* box = dynamic_cast<q::TextBox*>(window.findControl(d.control, d.index));
            if (!box || box->Locked || !box->Visible || std::string_view(d.control) == "ClaimantName") continue;
            if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
        }
        return boxes;
    }

    // Types `amount` into `box` as a user does, replacing what it held;
    // false when the box cannot be typed into now.
    static bool typeOver(q::TextBox& box, const std::string& amount) {
        if (!q::ui::focus(box)) return false;
        box.SelStart = 0;
        box.SelLength = q::Len(box.Text());
        return q::ui::type(box, amount);
    }

    // The period item captioned `period` of a dialog's "Time" menu.
    static void choosePeriod(q::Window& dialog, const char* period) {
        for (q::Control* c : dialog.Controls())
            if (auto* item = dynamic_cast<q::MenuItem*>(c); item && item->Name() == period) {
                q::ui::menu(*item);
                return;
            }
        FAIL() << "no period " << period;
    }

    // The dialog of the sheet shown as the user reaches it from the main
    // window, in the sheet's period; `steps` run in it, then it is closed.
    void inSheet(const std::function<void(q::Window&)>& steps) {
        const Sheet sheet = GetParam();
        MainWindow& f = w();
        auto inDialog = [&](q::Window& dialog) {
            if (sheet.period) choosePeriod(dialog, sheet.period);
            steps(dialog);
            q::ui::closeBox(dialog);
            // Digits typed on after a number too large was refused can make
            // a text that is no number, which the close refuses in turn,
            // showing the box's amount again: the second close takes that.
            if (dialog.Visible) q::ui::closeBox(dialog);
        };
        IncomeDialog& income = incomeDialogOf(sheet.party);
        q::CommandButton& enterIncome = sheet.party == Party::Claim ? f.EnterClaimIncome : f.EnterPayerIncome;
        switch (sheet.where) {
            case Where::Main: steps(f); break;
            case Where::Parenting:
                host.onModal("ParentingTimeDialog", [&](q::Window& d) { inDialog(d); });
                q::ui::click(f.SharedCalc);
                break;
            case Where::Income:
                host.onModal(income.Name(), [&](q::Window& d) { inDialog(d); });
                q::ui::click(enterIncome);
                break;
            case Where::Business:
            case Where::Pension: {
                q::Window& dialog = sheet.where == Where::Business
                                        ? static_cast<q::Window&>(sheet.party == Party::Claim
                                                                      ? static_cast<q::Window&>(claimBusinessDialog())
                                                                      : payerBusinessDialog())
                                        : static_cast<q::Window&>(sheet.party == Party::Claim
                                                                      ? static_cast<q::Window&>(claimPensionDialog())
                                                                      : payerPensionDialog());
                host.onModal(dialog.Name(), [&](q::Window& d) { inDialog(d); });
                host.onModal(income.Name(), [&](q::Window&) {
                    q::ui::click(sheet.where == Where::Business ? income.BusinessButton : income.PensionButton);
                    q::ui::closeBox(income);
                });
                q::ui::click(enterIncome);
                break;
            }
        }
    }

    // The amount typed into the box of `window` numbered `which` (of
    // boxesOf), through the dialogs the user opens to reach it; false when
    // there is no such box or it cannot be typed into.
    bool enter(int which, const std::string& amount, std::string& boxName) {
        bool typed = false;
        bool exists = false;
        inSheet([&](q::Window& dialog) {
            const std::vector<q::TextBox*> boxes = boxesOf(dialog);
            if (which >= int(boxes.size())) return;
            exists = true;
            q::TextBox& box = *boxes[std::size_t(which)];
            boxName = dialog.Name() + "." + box.Name();
            if (GetParam().where != Where::Main) boxName += "(" + std::to_string(box.Index()) + ")";
            // The tab of the box, or of the frame that holds it.
            q::Control* onTab = &box;
            while (onTab->tabNumber() < 0 && onTab->Container()) onTab = onTab->Container();
            if (auto* income = dynamic_cast<IncomeDialog*>(&dialog); income && onTab->tabNumber() >= 0)
                q::ui::selectTab(income->Tabs, onTab->tabNumber());
            typed = typeOver(box, amount);
        });
        return exists && typed;
    }

    // Runs a command: it computes (its result window shown, then left) or
    // stops on an entry message; an amount past what `box` takes, held
    // whole, is refused with the focus put in the box.  An error that ends
    // the command otherwise fails the test.
    void runs(q::CommandButton& command, q::Window& result, q::CommandButton& back, q::TextBox* box,
              const std::string& amount, const std::string& what) {
        messages.clear();
        try {
            if (!q::ui::click(command)) return;  // not offered for this case
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << command.Name() << " failed: " << e.what();
            if (result.Visible) q::ui::click(back);
            return;
        }
        const bool pastLimit = box && box->Text() == amount && std::abs(q::Val(amount)) > kCaseLimit;
        if (result.Visible) {
            EXPECT_FALSE(pastLimit) << what << ": " << command.Name() << " took an amount past the limit";
            q::ui::click(back);
            return;
        }
        ASSERT_FALSE(messages.empty()) << what << ": " << command.Name() << " neither computed nor said why";
        EXPECT_TRUE(messages.back().starts_with("Entry ")) << what << ": " << messages.back();
        if (pastLimit) {
            EXPECT_EQ(w().ActiveControl(), box) << what << ": " << command.Name() << " did not name the box: "
                                                << messages.back();
        }
    }

    // Each box of the sheet given each amount, typed into the base case:
    // `step` runs once the amount is typed, with the box's name and its
    // place in boxesOf.  Returns the boxes typed into.
    using BoxStep = std::function<void(const std::string& boxName, int which, const std::string& amount)>;
    std::set<std::string> eachBoxGiven(const std::vector<std::string>& amounts, const BoxStep& step) {
        std::set<std::string> boxes;
        for (int which = 0;; ++which) {
            bool any = false;
            for (const std::string& amount : amounts) {
                open(base());
                messages.clear();
                std::string boxName;
                const bool typed = enter(which, amount, boxName);
                if (boxName.empty()) break;
                any = true;
                if (!typed) continue;
                boxes.insert(boxName);
                step(boxName, which, amount);
            }
            if (!any) break;
        }
        return boxes;
    }

    // Every box of the sheet with every amount; returns the boxes typed into.
    std::set<std::string> walk() {
        const double limit = GetParam().where == Where::Main ? kCaseLimit : kDialogLimit;
        return eachBoxGiven(amounts(limit), [this](const std::string& boxName, int which, const std::string& amount) {
            const std::string what = boxName + " given " + amount;
            messages.clear();
            fs::remove(saved());  // saved anew, without the question about replacing it
            saveAs(saved());
            EXPECT_THAT(messages, ::testing::IsEmpty()) << what;
            const std::string bytes = readFile(folder / "saved.ALM");
            open(saved());
            // Opened with the same figures; only a child count typed
            // below the minors has its own handler's message and empty
            // the minors again, as typed.
            EXPECT_THAT(messages, ::testing::Not(::testing::Contains(::testing::StartsWith("Open Error"))))
                << what;
            if (messages.empty()) {
                const auto before = q::ParseRecord(bytes, 536).fields;
                const auto after = q::ParseRecord(case_file::RenderCase(), 536).fields;
                EXPECT_EQ(after.size(), before.size());
                for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
                    EXPECT_TRUE(sameFigure(after[i].text, before[i].text))
                        << what << ", field " << i + 1 << ": " << before[i].text << " opens as " << after[i].text;
            } else {
                EXPECT_EQ(boxName, "MainWindow.NumChild") << what << ": " << messages.back();
            }

            q::TextBox* box = nullptr;
            if (GetParam().where == Where::Main) box = boxesOf(w())[std::size_t(which)];
            runs(w().ChildSupportButton, supportResultWindow(), supportResultWindow().ReturnToDataCommand, box,
                 amount, what);
            runs(w().AlimonyButton, alimonyResultWindow(), alimonyResultWindow().ReturnToDataCommand, box, amount,
                 what);
        });
    }

};

TEST_P(CaseLimitsTest, EverySavedCaseOpensAndComputesOrNamesTheBox) {
    EXPECT_EQ(walk().size(), GetParam().boxes);
}

// The main window and the parenting-time dialog of the case; each party's
// income dialog in its five entry periods, business and pension dialogs in
// their four.  The claimant's dialog shows no box for alimony paid to
// others nor for additional children, and with the standard deduction its
// itemized amounts take no typing.
std::vector<Sheet> sheets() {
    std::vector<Sheet> all = {{Where::Main, Party::Claim, nullptr, 26}, {Where::Parenting, Party::Claim, nullptr, 12}};
    for (Party party : {Party::Claim, Party::Payer}) {
        const bool claim = party == Party::Claim;
        for (const char* period : {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"})
            all.push_back({Where::Income, party, period, claim ? 19u : 23u});
        for (const char* period : {"Yearly", "Monthly", "SemiWeekly", "Weekly"}) {
            all.push_back({Where::Business, party, period, 20});
            all.push_back({Where::Pension, party, period, 5});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Boxes, CaseLimitsTest, ::testing::ValuesIn(sheets()), nameOf);

// Typed amounts of both signs, from a cent to 999,999,999.99, in the
// claimant's income, business and pension dialogs in every entry period:
// the box shows what was typed and the total the sum of the item boxes,
// the case file saves the yearly amount the record holds, which shows to
// the cent as the amount times the period's length, halves away from zero,
// and the opened case shows the same in the same period, with the same
// gross income.  In single
// precision 150,000.01 showed as 150,000.02, 300,000.07 as 300,000.06 and
// 1,234,567.89 as 1,234,567.90.
class TypedCentsTest : public CaseLimitsTest {
protected:
    // The amount boxes typed into (an income item and, in the income
    // dialog, the support paid, converted with the items but in no total),
    // the dialog's total and the boxes it adds.
    struct Sums {
        std::vector<q::TextBox*> typed;
        q::TextBox* total;
        std::vector<q::TextBox*> items;
    };
    static Sums sumsOf(q::Window& dialog) {
        if (auto* d = dynamic_cast<IncomeDialog*>(&dialog))
            return {{&d->Earned, &d->PriorChildSupport},
                    &d->Total,
                    {&d->Earned, &d->Tips, &d->OT, &d->EarnedExempt, &d->Self, &d->ST, &d->LT, &d->PT,
                     &d->TotalPension, &d->Gov, &d->OSMuni, &d->Free, &d->PriorMaint, &d->SS}};
        if (auto* d = dynamic_cast<BusinessDialog*>(&dialog))
            return {{&d->AWages[0]},
                    &d->TotalWages[0],
                    {&d->AWages[0], &d->BWages[0], &d->CWages[0], &d->DWages[0], &d->ANot[0], &d->BNot[0],
                     &d->ATips[0], &d->BTips[0], &d->CTips[0]}};
        auto& p = dynamic_cast<PensionDialog&>(dialog);
        return {{&p.RRPension},
                &p.TotalPension,
                {&p.RRPension, &p.MilitaryPension, &p.SafetyPension, &p.RangerPension, &p.PrivatePension}};
    }

    // The claimant's dialog of the sheet.
    q::Window& dialogOf() const {
        switch (GetParam().where) {
            case Where::Business: return claimBusinessDialog();
            case Where::Pension: return claimPensionDialog();
            default: return claimIncomeDialog();
        }
    }

    // A box's amount in cents; fails on a text that is no amount.
    static long long centsOf(const q::TextBox& box) {
        double amount = 0;
        EXPECT_TRUE(q::ReadAmount(box.Text(), amount)) << box.Name() << " reads " << box.Text();
        return std::llround(amount * 100);
    }

    // Cents as the amount boxes show them: "$ 150,000.01", "-$ .07".
    static std::string shown(long long cents) {
        const unsigned long long whole = std::llabs(cents) / 100, part = std::llabs(cents) % 100;
        std::string digits = whole ? std::to_string(whole) : "";
        for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
        return std::string(cents < 0 ? "-" : "") + "$ " + digits + "." + (part < 10 ? "0" : "") +
               std::to_string(part);
    }

    // The cents of a year of `cents` held in the sheet's period: times 365
    // over the period's length in days, halves away from zero.
    long long yearly(long long cents) const {
        const std::string period = GetParam().period;
        long long times = 1, per = 1;
        if (period == "Monthly") times = 12;
        if (period == "SemiWeekly") times = 365, per = 14;
        if (period == "Weekly") times = 365, per = 7;
        if (period == "Hourly") times = 365 * 40, per = 7;
        const long long twice = 2 * std::llabs(cents) * times;
        return (cents < 0 ? -1 : 1) * ((twice + per) / (2 * per));
    }

    // In the dialog: the boxes typed into hold `cents`, the item shows it
    // in its pattern, and the total is the sum of the items, as the user
    // sees them.
    static void showsTyped(q::Window& dialog, long long cents, const std::string& what) {
        const Sums sums = sumsOf(dialog);
        for (const q::TextBox* box : sums.typed)
            EXPECT_EQ(centsOf(*box), cents) << what << ", " << box->Name() << " shows " << box->Text();
        EXPECT_EQ(sums.typed.front()->Text(), shown(cents)) << what;
        long long sum = 0;
        for (const q::TextBox* item : sums.items)
            if (!item->Text().empty()) sum += centsOf(*item);
        EXPECT_EQ(centsOf(*sums.total), sum) << what << ": " << sums.total->Text() << " of its items";
    }
};

TEST_P(TypedCentsTest, TypedAmountsSaveAndOpenToTheCentInEveryPeriod) {
    const char* const typed[] = {"0.01",      "0.07",       "1.05",         "65536.01",     "131072.03",
                                 "150000.01", "262144.05",  "300000.07",    "1234567.89",   "16777217.01",
                                 "123456789.05", "999999999.99"};
    int checked = 0;
    for (const char* magnitude : typed) {
        for (const std::string& amount : {std::string(magnitude), "-" + std::string(magnitude)}) {
            const std::string what = describe(GetParam()) + " given " + amount;
            const long long cents = std::llround(q::Val(amount) * 100);
            open(base());
            messages.clear();
            std::vector<int> fields;
            inSheet([&](q::Window& dialog) {
                const Sums sums = sumsOf(dialog);
                for (q::TextBox* box : sums.typed) {
                    if (auto* income = dynamic_cast<IncomeDialog*>(&dialog))
                        q::ui::selectTab(income->Tabs, box->tabNumber());
                    ASSERT_TRUE(typeOver(*box, amount)) << what << ", " << box->Name();
                    for (const case_file::FieldDescriptor& d : case_file::kFields)
                        if (dialog.Name() == d.window && dialog.findControl(d.control, d.index) == box &&
                            d.property == case_file::FieldProperty::Text)
                            fields.push_back(d.field);
                }
                if (auto* income = dynamic_cast<IncomeDialog*>(&dialog)) q::ui::selectTab(income->Tabs, 0);
                q::ui::focus(*sums.items.back());  // leaving a box shows it again, with the total
                showsTyped(dialog, cents, what);
            });
            ASSERT_EQ(fields.size(), sumsOf(dialogOf()).typed.size()) << what << ": a box no field of the file holds";
            // Closed, the dialog holds the amounts yearly.
            for (const q::TextBox* box : sumsOf(dialogOf()).typed)
                EXPECT_EQ(centsOf(*box), yearly(cents)) << what << ", closed: " << box->Name() << " shows " << box->Text();
            const std::string gross = w().ClaimGrossInc.Text();
            const float yearlyGross = partyIncome(Party::Claim).YearlyGross;
            fs::remove(saved());  // saved anew, without the question about replacing it
            saveAs(saved());
            const auto record = q::ParseRecord(readFile(folder / "saved.ALM"), 536).fields;
            for (int field : fields) {
                double filed = 0;
                ASSERT_TRUE(q::ReadAmount(record[std::size_t(field - 1)].text, filed)) << what << ", field " << field;
                EXPECT_EQ(std::llround(exact_amounts::ToCent(filed) * 100), yearly(cents)) << what << ", field " << field;
            }

            open(saved());
            EXPECT_THAT(messages, ::testing::IsEmpty()) << what;
            EXPECT_EQ(w().ClaimGrossInc.Text(), gross) << what;
            EXPECT_EQ(partyIncome(Party::Claim).YearlyGross, yearlyGross) << what;
            inSheet([&](q::Window& dialog) { showsTyped(dialog, cents, what + ", opened again"); });
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * int(std::size(typed)));
}

std::vector<Sheet> claimantDialogs() {
    std::vector<Sheet> all;
    for (const char* period : {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"})
        all.push_back({Where::Income, Party::Claim, period, 1});
    for (const char* period : {"Yearly", "Monthly", "SemiWeekly", "Weekly"}) {
        all.push_back({Where::Business, Party::Claim, period, 1});
        all.push_back({Where::Pension, Party::Claim, period, 1});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedCentsTest, ::testing::ValuesIn(claimantDialogs()), nameOf);

// Amounts typed with cents, and with a third decimal, into every box of the
// main window and of each party's income, business and pension dialogs:
// the calculation commands compute the same after the case is saved,
// cleared and opened again as before it was saved, and the records they
// compute from hold the same.  A box that shows whole dollars ("$ 0" for
// 0.49, "$ 1,235" for 1,234.56) once saved what it showed, and the case
// opened a dollar off; an item showing "$ 1,234.57" for 1,234.567 opened as
// 1,234.57.  The claimant has a business and itemizes here, so that the
// self-employed and itemized boxes of both dialogs take typing.
class SameFiguresAfterOpenTest : public CaseLimitsTest {
protected:
    void SetUp() override {
        CaseLimitsTest::SetUp();
        host.onModal("ClaimIncomeDialog", [this](q::Window&) {
            ClaimIncomeDialog& d = claimIncomeDialog();
            host.onModal("ClaimBusinessDialog", [](q::Window&) {
                ClaimBusinessDialog& b = claimBusinessDialog();
                ASSERT_TRUE(typeOver(b.AWages[0], "9000"));
                q::ui::closeBox(b);
            });
            q::ui::click(d.BusinessButton);
            q::ui::selectTab(d.Tabs, d.ItemizedDeduction.tabNumber());
            q::ui::click(d.ItemizedDeduction);
            ASSERT_TRUE(typeOver(d.ItemizedAmount, "16000"));
            ASSERT_TRUE(typeOver(d.StateItemizedAmount, "15000"));
            q::ui::closeBox(d);
        });
        q::ui::click(w().EnterClaimIncome);
        fs::remove(base());
        saveAs(base());
        ASSERT_THAT(messages, ::testing::IsEmpty());
    }

    // What a command gave: the messages it showed and, when it computed,
    // its result window as shown and the records the case computes with
    // and the command wrote.
    struct Outcome {
        std::vector<std::string> messages;
        bool computed = false;
        std::vector<std::string> shown;
        SupportResult support;
        AlimonyResult alimony;
        std::array<PartyIncome, 2> income;
        std::array<PartyTax, 2> tax;
        std::array<PartyBusiness, 2> business;
        std::array<PartyPension, 2> pension;
    };

    Outcome run(q::CommandButton& command, q::Window& result, q::CommandButton& back) {
        messages.clear();
        Outcome o;
        q::ui::click(command);
        o.messages = messages;
        o.computed = result.Visible;
        if (!o.computed) return o;
        // Its controls and the lines drawn in its boxes.
        o.shown = reload_check::properties(result);
        for (q::Control* c : result.Controls())
            if (auto* box = dynamic_cast<q::PictureBox*>(c))
                for (const std::string& line : box->textLines()) o.shown.push_back(box->Name() + ": " + line);
        q::ui::click(back);
        o.support = supportResult();
        o.alimony = alimonyResult();
        for (Party p : {Party::Claim, Party::Payer}) {
            const std::size_t i = p == Party::Claim ? 0 : 1;
            o.income[i] = partyIncome(p);
            o.tax[i] = partyTax(p);
            o.business[i] = partyBusiness(p);
            o.pension[i] = partyPension(p);
        }
        return o;
    }

    // Both commands, the alimony recommendation first: it empties the
    // current alimony box, as designed, and the file then holds it empty.
    std::array<Outcome, 2> bothCommands() {
        return {run(w().AlimonyButton, alimonyResultWindow(), alimonyResultWindow().ReturnToDataCommand),
                run(w().ChildSupportButton, supportResultWindow(), supportResultWindow().ReturnToDataCommand)};
    }

    static void expectSame(const Outcome& before, const Outcome& after, const std::string& what) {
        EXPECT_EQ(after.messages, before.messages) << what;
        ASSERT_EQ(after.computed, before.computed) << what;
        ASSERT_EQ(after.shown.size(), before.shown.size()) << what;
        for (std::size_t k = 0; k < before.shown.size(); ++k)
            EXPECT_EQ(after.shown[k], before.shown[k]) << what << ", on the result window";
        EXPECT_TRUE(after.support == before.support) << what << ": the child support figures";
        EXPECT_TRUE(after.alimony == before.alimony) << what << ": the alimony figures";
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string party = i == 0 ? ", the claimant's " : ", the other party's ";
            EXPECT_TRUE(after.income[i] == before.income[i]) << what << party << "income record";
            EXPECT_TRUE(after.tax[i] == before.tax[i]) << what << party << "taxes";
            EXPECT_TRUE(after.business[i] == before.business[i]) << what << party << "business record";
            EXPECT_TRUE(after.pension[i] == before.pension[i]) << what << party << "pension record";
        }
    }
};

TEST_P(SameFiguresAfterOpenTest, EveryFigureIsTheSameAfterSaveAndOpen) {
    const std::set<std::string> boxes =
        eachBoxGiven({"1234.56", "0.49", "1234.567"}, [this](const std::string& boxName, int, const std::string& amount) {
            const std::string what = describe(GetParam()) + ": " + boxName + " given " + amount;
            const std::array<Outcome, 2> before = bothCommands();

            fs::remove(saved());
            saveAs(saved());
            answerYes();
            q::ui::click(w().ClearAll);
            ASSERT_EQ(w().MinChild.Text(), "") << what;
            messages.clear();
            open(saved());
            EXPECT_THAT(messages, ::testing::IsEmpty()) << what;
            const std::array<Outcome, 2> after = bothCommands();
            expectSame(before[0], after[0], what + ", Alimony Recommendation");
            expectSame(before[1], after[1], what + ", Child Support Calculator");
        });
    EXPECT_EQ(boxes.size(), GetParam().boxes);
}

// Each window of each party in the yearly period, and each dialog once in a
// period whose conversion to yearly leaves fractions of a cent.
std::vector<Sheet> everyAmountBox() {
    std::vector<Sheet> all = {{Where::Main, Party::Claim, nullptr, 26}};
    for (Party party : {Party::Claim, Party::Payer}) {
        all.push_back({Where::Income, party, "Yearly", 23});
        all.push_back({Where::Business, party, "Yearly", 20});
        all.push_back({Where::Pension, party, "Yearly", 5});
    }
    all.push_back({Where::Income, Party::Claim, "SemiWeekly", 23});
    all.push_back({Where::Business, Party::Payer, "SemiWeekly", 20});
    all.push_back({Where::Pension, Party::Claim, "Weekly", 5});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Boxes, SameFiguresAfterOpenTest, ::testing::ValuesIn(everyAmountBox()), nameOf);

}  // namespace
