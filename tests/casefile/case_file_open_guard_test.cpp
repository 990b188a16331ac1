// Opening a case file is all or nothing: a file whose amounts or counts
// the boxes cannot take is refused by the check, and a failure while the
// fields reach their boxes or while the case is rebuilt puts the case that
// was open back; either way "Open Error" says why, and every box, every
// property of every window and every record is as it was.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "case_entry/command_fixture.h"
#include "casefile/case_file.h"
#include "common/temp_folder.h"
#include "casefile/case_file_table.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/case_record.h"
#include "platform/errors.h"
#include "results/support_result_window.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace {

namespace fs = std::filesystem;

// Every property of the case's windows and of their controls (the file
// dialog's aside) and every program-wide record.
struct Everything {
    std::vector<std::string> windows;
    CaseData caseData;
    PartyIncome claimIncome, payerIncome;
    PartyTax claimTax, payerTax;
    PartyBusiness claimBusiness, payerBusiness;
    PartyPension claimPension, payerPension;
    AlimonyResult alimony;
    SupportResult support;
    ParentingTime nights;
    CalcOptions options;
    AppState app;
    WorksheetDisplay display;
    WorksheetValues values;

    static Everything now() {
        Everything e{{},
                     ::caseData(),
                     partyIncome(Party::Claim),
                     partyIncome(Party::Payer),
                     partyTax(Party::Claim),
                     partyTax(Party::Payer),
                     partyBusiness(Party::Claim),
                     partyBusiness(Party::Payer),
                     partyPension(Party::Claim),
                     partyPension(Party::Payer),
                     alimonyResult(),
                     supportResult(),
                     parentingTime(),
                     calcOptions(),
                     appState(),
                     worksheetDisplay(),
                     worksheetValues()};
        for (q::Window* w : std::initializer_list<q::Window*>{
                 &mainWindow(), &claimIncomeDialog(), &payerIncomeDialog(), &claimBusinessDialog(),
                 &payerBusinessDialog(), &claimPensionDialog(), &payerPensionDialog(), &parentingTimeDialog(),
                 &worksheetPageWindow(), &worksheetFrameWindow()}) {
            for (q::PropBase* p : w->properties())
                e.windows.push_back(w->Name() + "." + std::string(p->name()) + "=" + q::textOf(p->value()));
            for (q::Control* c : w->Controls()) {
                // The file dialog keeps the file last chosen.
                if (dynamic_cast<q::CommonDialog*>(c)) continue;
                for (q::PropBase* p : c->properties())
                    e.windows.push_back(w->Name() + "." + c->Name() + "(" + std::to_string(c->Index()) + ")." +
                                        std::string(p->name()) + "=" + q::textOf(p->value()));
            }
        }
        return e;
    }
    bool operator==(const Everything&) const = default;
};

class CaseFileOpenGuardTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        worksheetDisplay() = {};
        worksheetValues() = {};
        path = tmp.emplace("quorell-guard").file("case.ALM");
    }
    void TearDown() override {
        tmp.reset();
        worksheetDisplay() = {};
        worksheetValues() = {};
        CommandFixture::TearDown();
    }

    // A custodial case with both incomes (amounts whose cents a float
    // would not keep), a business, a pension, counties, computed child
    // support, a filled worksheet with a comment, reduced.
    void enterCase() {
        MainWindow& f = w();
        q::ui::type(f.ClaimantName, "Roe v. Roe");
        custodialFacts();
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "$150,000.01"}, {&IncomeDialog::ST, "300000.07"}});
        host.onModal("PayerPensionDialog", [](q::Window&) {
            PayerPensionDialog& p = payerPensionDialog();
            q::ui::focus(p.MilitaryPension);
            q::ui::type(p.MilitaryPension, "2400");
            q::ui::closeBox(p);
        });
        host.onModal("PayerBusinessDialog", [](q::Window&) {
            PayerBusinessDialog& b = payerBusinessDialog();
            q::ui::focus(b.AWages[0]);
            q::ui::type(b.AWages[0], "9000");
            q::ui::closeBox(b);
        });
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "1234567.89"}});
        host.onModal("PayerIncomeDialog", [](q::Window&) {
            PayerIncomeDialog& d = payerIncomeDialog();
            q::ui::click(d.BusinessButton);
            q::ui::click(d.PensionButton);
            q::ui::closeBox(d);
        });
        q::ui::click(f.EnterPayerIncome);
        q::ui::pick(f.ClaimLocalTaxCombo, 4);
        q::ui::pick(f.PayerLocalTaxCombo, 7);
        q::ui::type(f.ClaimDayCare, "$450");
        zerosInEmptyBoxes();
        q::ui::click(f.ChildSupportButton);
        q::ui::click(supportResultWindow().ReturnToDataCommand);
        ASSERT_GT(supportResult().SupportTransfer, 0);
        ASSERT_EQ(partyPension(Party::Payer).MilitaryPension, 2400);
        ASSERT_EQ(partyBusiness(Party::Payer).AWages[0], 9000);

        q::ui::click(f.RunWaWs);
        WorksheetPageWindow& page = worksheetPageWindow();
        page.Comments[0].Text = "Kept as it was.";
        page.Line1.Parent1[0].Text = "$ 3,437";
        page.ZoomIn_Click();
        ASSERT_EQ(worksheetDisplay().WSSize, "Small");
        q::ui::click(worksheetFrameWindow().Return);
        messages.clear();
    }

    // The case now open as a file of `count` fields, with `changes` made.
    static std::string fileOf(std::size_t count, const std::vector<std::pair<int, std::string>>& changes) {
        std::vector<q::RecordField> fields = q::ParseRecord(case_file::RenderCase(), case_file::kFieldCount).fields;
        fields.resize(count);
        for (const auto& [field, text] : changes) fields[std::size_t(field - 1)] = q::RecordField::Text(text);
        return q::RenderRecord(fields);
    }

    // Opens `bytes` from the main window's menu; true when every box,
    // property and record is as before and the one message says `reason`.
    void expectRefused(const std::string& bytes, const std::string& reason) {
        std::ofstream(path, std::ios::binary) << bytes;
        const Everything before = Everything::now();
        messages.clear();
        host.answerFileDialog(path);
        q::ui::menu(w().Open);
        EXPECT_THAT(messages, ::testing::ElementsAre("Open Error: The Case File " + path + " Cannot Be Opened (" +
                                                     reason + "). Nothing Of It Was Applied."));
        const Everything after = Everything::now();
        EXPECT_EQ(after.windows.size(), before.windows.size());
        for (std::size_t i = 0; i < std::min(after.windows.size(), before.windows.size()); ++i)
            EXPECT_EQ(after.windows[i], before.windows[i]) << reason << " property " << i;
        EXPECT_TRUE(after.caseData == before.caseData) << reason;
        EXPECT_TRUE(after.claimIncome == before.claimIncome) << reason;
        EXPECT_TRUE(after.payerIncome == before.payerIncome) << reason;
        EXPECT_TRUE(after.claimTax == before.claimTax && after.payerTax == before.payerTax) << reason;
        EXPECT_TRUE(after.claimBusiness == before.claimBusiness && after.payerBusiness == before.payerBusiness) << reason;
        EXPECT_TRUE(after.claimPension == before.claimPension && after.payerPension == before.payerPension) << reason;
        EXPECT_TRUE(after.alimony == before.alimony && after.support == before.support) << reason;
        EXPECT_TRUE(after.nights == before.nights) << reason;
        EXPECT_TRUE(after.options == before.options) << reason;
        EXPECT_TRUE(after.app == before.app) << reason;
        EXPECT_TRUE(after.display == before.display) << reason;
        EXPECT_TRUE(after.values == before.values) << reason;
    }

    std::optional<test_support::TempFolder> tmp;
    std::string path;
};

const std::string kFourHundredDigits(400, '9');

// The two smallest files that wiped the open case: a 297-field file with
// 1e400 children, and one whose wages and short-term gains overflow the
// dialog's total together.
TEST_F(CaseFileOpenGuardTest, SmallestHostileFilesLeaveTheCaseAsItWas) {
    enterCase();
    expectRefused(fileOf(297, {{2, "1e400"}}), "field 2 should be a count from -99 to 99");
    expectRefused(fileOf(297, {{95, "3e38"}, {103, "3e38"}}), "field 95 should be an amount from -2.1E+33 to 2.1E+33");
}

// Each hostile value in each kind of box, the amounts also in the pairs
// whose sums overflow.  An amount of a dialog is refused beyond what its
// box can come to hold yearly: the income items typed hourly, the
// business and pension amounts typed weekly, the yearly deductions and
// counts as typed.
TEST_F(CaseFileOpenGuardTest, AmountsAndCountsBeyondTheBoxesAreRefused) {
    enterCase();
    const std::string count = "should be a count from -99 to 99";
    const std::string single = "should be a number from -3.4E+38 to 3.4E+38";
    const std::map<int, std::string> amount = {{95, "should be an amount from -2.1E+33 to 2.1E+33"},
                                               {509, "should be an amount from -2.1E+33 to 2.1E+33"},
                                               {399, "should be an amount from -5.3E+31 to 5.3E+31"},
                                               {519, "should be an amount from -5.3E+31 to 5.3E+31"},
                                               {505, "should be an amount from -1E+30 to 1E+30"}};
    struct Case {
        std::vector<std::pair<int, std::string>> fields;
        std::string reason;  // of the first field
    };
    std::vector<Case> cases;
    // Read as it stands and without its currency characters, a text is too
    // large either way: "$ 1,e400" only without them, the nines followed by
    // "$e-400" only with them.
    for (const std::string& v : {std::string("1e400"), kFourHundredDigits, std::string("-1e400"),
                                 std::string("$ 1,e400"), kFourHundredDigits + "$e-400"}) {
        for (int field : {2, 3, 15, 17}) cases.push_back({{{field, v}}, count});
        for (const auto& [field, reason] : amount) cases.push_back({{{field, v}}, reason});
        for (int field : {26, 30, 45, 355, 105}) cases.push_back({{{field, v}}, single});
    }
    for (const std::string& v : {std::string("3e38"), std::string("-3e38"), std::string("2.2e33")}) {
        for (auto [a, b] : {std::pair{95, 103}, {95, 509}, {399, 401}, {519, 521}})
            cases.push_back({{{a, v}, {b, v}}, amount.at(a)});
        for (int field : {3, 15, 17}) cases.push_back({{{field, v}}, count});
    }
    cases.push_back({{{2, "100"}}, count});
    for (const Case& c : cases) {
        const std::string reason = "field " + std::to_string(c.fields[0].first) + " " + c.reason;
        for (std::size_t length : {297, 536})
            if (c.fields.back().first <= int(length)) expectRefused(fileOf(length, c.fields), reason);
    }
}

// A file the check passes but the rebuild cannot total (the income
// dialog's business income and pensions at the top of the single range)
// puts the case back, the claimant's income dialog in its monthly period
// and the other party's in its weekly one.
TEST_F(CaseFileOpenGuardTest, FailedRebuildPutsTheCaseBack) {
    enterCase();
    // Made first: a case rendered as a file switches both dialogs to yearly.
    const std::string bytes = fileOf(536, {{97, "3.4e38"}, {190, "3.4e38"}});
    claimIncomeDialog().Monthly_Click();
    payerIncomeDialog().Weekly_Click();
    ASSERT_TRUE(claimIncomeDialog().Monthly.Checked && payerIncomeDialog().Weekly.Checked);
    expectRefused(bytes, "the case cannot be rebuilt from its fields: Overflow: value too large for single precision");
}

// A failure the rebuild does not pass over, raised after it brought the
// reduced page back to full size (here from the message its parenting-time
// step shows for nights beyond a year), puts the reduced page back: its
// own width, height and font size as well as its controls'.
TEST_F(CaseFileOpenGuardTest, RefusedOpenAfterAReducePutsTheReducedPageBack) {
    enterCase();
    bool failed = false;
    host.onModal("MessageDialog", [&](q::Window&) {
        if (worksheetDisplay().WSSize == "Small") return q::ui::click(messageDialog().AcceptButton);
        failed = true;
        throw std::runtime_error("unanswered");
    });
    expectRefused(fileOf(536, {{355, "400"}, {359, "400"}, {379, "400"}}),
                  "the case cannot be rebuilt from its fields: unanswered");
    EXPECT_TRUE(failed);
    EXPECT_EQ(worksheetDisplay().WSSize, "Small");
}

// A case holding a number beyond the double range typed into the main
// window is put back as well, and a file opens over it.
TEST_F(CaseFileOpenGuardTest, CaseBeyondWhatFilesBringIsPutBack) {
    enterCase();
    w().ChildSupport.Text = "";
    q::ui::type(w().ChildSupport, "1e400");
    expectRefused(fileOf(536, {{34, ""}, {97, "3.4e38"}, {190, "3.4e38"}}),
                  "the case cannot be rebuilt from its fields: Overflow: value too large for single precision");
    EXPECT_EQ(w().ChildSupport.Text(), "1e400");
    const std::string bytes = fileOf(536, {{1, "Opened"}, {34, ""}});
    std::ofstream(path, std::ios::binary) << bytes;
    messages.clear();
    host.answerFileDialog(path);
    q::ui::menu(w().Open);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(w().ClaimantName.Text(), "Opened");
}

// A failure raised inside a box's own handling while the fields are
// applied (here from the message the minor children count shows) puts
// the case back and names the field.
TEST_F(CaseFileOpenGuardTest, FailureWhileApplyingAFieldPutsTheCaseBack) {
    enterCase();
    const std::string bytes = fileOf(536, {{2, "1"}, {3, "2"}});
    bool failed = false;
    host.onModal("MessageDialog", [&](q::Window&) {
        failed = true;
        throw q::RuntimeError(q::ErrorKind::InvalidValue, "refused");
    });
    expectRefused(bytes, "field 3 cannot be taken by its box: Invalid value: refused");
    EXPECT_TRUE(failed);
}

// What the controls can take still opens: the largest counts and amounts
// (an income item typed hourly, a business amount typed weekly, both saved
// yearly), and any text in an amount box of the main window, which the
// calculation commands check.
TEST_F(CaseFileOpenGuardTest, LargestAcceptedValuesOpen) {
    enterCase();
    const std::string fortyDigits = "1234567890123456789012345678901234567890";
    std::ofstream(path, std::ios::binary) << fileOf(536, {{1, "Largest"},
                                                          {2, "99"},
                                                          {3, "-99"},
                                                          {95, "2.1e33"},
                                                          {103, "-2.1e33"},
                                                          {399, "5.3e31"},
                                                          {43, fortyDigits},
                                                          {35, "1e400"},
                                                          {26, "3.4e38"},
                                                          {105, "3.4e38"}});
    host.answerFileDialog(path);
    q::ui::menu(w().Open);
    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(w().ClaimantName.Text(), "Largest");
    EXPECT_EQ(partyIncome(Party::Claim).Earned, 2.1e33f);
    EXPECT_EQ(w().CurrentMaintTransfer.Text(), fortyDigits);
    EXPECT_EQ(w().ClaimDayCare.Text(), "1e400");
}

}  // namespace
