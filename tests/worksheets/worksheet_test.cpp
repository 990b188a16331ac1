// The worksheet computed as the user runs it: boxes typed on the page, the
// case's custody on the main window, "Calculate WorkSheet" clicked.  The
// expected figures are worked by hand from the court form's lines (the
// basic obligation from the schedule effective 7/1/22: $1,881 for two
// children at a combined $10,000).

#include <gtest/gtest.h>

#include <string>

#include "case_entry/main_window.h"
#include "common/scripted_fixture.h"
#include "state/records.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_rules.h"
#include "worksheets/worksheet_values.h"

namespace {

class Worksheet : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", "Proposed");
        mainWindow().NumChild.Text = "2";
        mainWindow().MinChild.Text = "2";
    }
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
    static WorksheetFrameWindow& F() { return worksheetFrameWindow(); }
    static MainWindow& M() { return mainWindow(); }
    void calculate() { F().CalculateWSCommand_Click(); }
    // The worked case of Worksheet A: the claimant, Parent 1, custodial;
    // $6,000 and $4,000 a month, $500 of child care paid by Parent 1 and
    // $200 of health insurance by Parent 2.
    void workedCaseA() {
        M().OptionMother.Value = true;
        M().CustodialOption.Value = true;
        P().Line1.Parent1[0].Text = "6000";
        P().Line1.Parent2[0].Text = "$4,000";
        P().Line4a.Parent1[0].Text = "500";
        P().Line4b.Parent2[0].Text = "200";
    }
};

TEST_F(Worksheet, SheetAOfTheWorkedCase) {
    workedCaseA();
    P().Line9.Parent1[0].Text = "$ 999";  // left from an earlier run
    calculate();
    EXPECT_EQ(F().CalcFlag, 0);
    const std::pair<q::TextBox*, const char*> boxes[] = {
        {&P().Line1.Parent1[0], "$6,000"},   {&P().Line1a.Parent1[0], "$"},      {&P().Line2.Parent1[0], "$ 6,000"},
        {&P().Line2.Parent2[0], "$ 4,000"},  {&P().Line2.Combined[0], "$ 10,000"}, {&P().Line3.Parent1[0], "60.00%"},
        {&P().Line3.Parent2[0], "40.00%"},   {&P().Line4.Combined[0], "$ 1,881"}, {&P().Line4a.Combined[0], "$ 500"},
        {&P().Line4b.Combined[0], "$ 200"},  {&P().Line4c.Combined[0], "$ 0"},   {&P().Line5.Combined[0], "$ 2,581"},
        {&P().Line6.Parent1[0], "$ 1,549"},  {&P().Line6.Parent2[0], "$ 1,032"}, {&P().Line7.Parent1[0], "$ 500"},
        {&P().Line7.Parent2[0], "$ 200"},    {&P().Line8.Parent1[0], "$ 1,049"}, {&P().Line8.Parent2[0], "$ 832"},
        // The non-custodial Parent 2 pays; Parent 1's line 9 shows no amount.
        {&P().Line9.Parent2[0], "$ 832"},    {&P().Line9.Parent1[0], "$"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name();
    EXPECT_DOUBLE_EQ(worksheetValues().A.A9.Parent2.toDouble(), 832.4);

    // With cents.
    P().ShowCents_Click();
    EXPECT_EQ(P().Line6.Parent1[0].Text(), "$ 1,548.60");
    EXPECT_EQ(P().Line9.Parent2[0].Text(), "$ 832.40");
    EXPECT_EQ(P().Line1.Parent1[0].Text(), "$6,000");
}

// The worked case with this case's alimony (+$500 to Parent 1, -$500 from
// Parent 2), Parent 1's multifamily adjustment of $300 and cash medical
// support of $100: a combined $9,700, whose basic obligation for two
// children is $1,865.
TEST_F(Worksheet, SheetAWithAlimonyMultifamilyAndCashMedical) {
    workedCaseA();
    P().Line1c.Parent1[0].Text = "+$ 500";
    P().Line1c.Parent2[0].Text = "-$ 500";
    P().Line1d.Parent1[0].Text = "$ 300";
    P().Line4d.Parent1[0].Text = "100";
    calculate();
    const std::pair<q::TextBox*, const char*> boxes[] = {
        {&P().Line2.Parent1[0], "$ 6,200"},  {&P().Line2.Parent2[0], "$ 3,500"}, {&P().Line2.Combined[0], "$ 9,700"},
        {&P().Line3.Parent1[0], "63.92%"},   {&P().Line3.Parent2[0], "36.08%"},  {&P().Line4.Combined[0], "$ 1,865"},
        {&P().Line4d.Combined[0], "$ 100"},  {&P().Line5.Combined[0], "$ 2,665"}, {&P().Line6.Parent1[0], "$ 1,703"},
        {&P().Line6.Parent2[0], "$ 962"},    {&P().Line7.Parent1[0], "$ 600"},   {&P().Line7.Parent2[0], "$ 200"},
        {&P().Line8.Parent1[0], "$ 1,103"},  {&P().Line8.Parent2[0], "$ 762"},   {&P().Line9.Parent2[0], "$ 762"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name();
}

// A combined line 2 of 0 shows 0 and gives each parent no share.
TEST_F(Worksheet, CombinedIncomeOfZero) {
    M().OptionMother.Value = true;
    M().CustodialOption.Value = true;
    P().Line1.Parent1[0].Text = "500";
    P().Line1a.Parent1[0].Text = "500";
    calculate();
    ASSERT_EQ(F().CalcFlag, 0);
    EXPECT_EQ(P().Line2.Combined[0].Text(), "$ 0");
    EXPECT_EQ(P().Line3.Parent1[0].Text(), ".00%");
    EXPECT_EQ(P().Line3.Parent2[0].Text(), ".00%");

    // Incomes that cancel to a combined 0 share nothing either, instead of
    // each taking its income a hundred billion times over.
    P().Line1a.Parent1[0].Text = "";
    P().Line1a.Parent2[0].Text = "500";
    calculate();
    ASSERT_EQ(F().CalcFlag, 0);
    EXPECT_EQ(P().Line2.Parent2[0].Text(), "-$ 500");
    EXPECT_EQ(P().Line2.Combined[0].Text(), "$ 0");
    EXPECT_EQ(P().Line3.Parent1[0].Text(), ".00%");
    EXPECT_EQ(P().Line3.Parent2[0].Text(), ".00%");
    EXPECT_EQ(worksheetValues().A.A3.Parent1.toDouble(), 0);
}

// Incomes typed to the cent that cancel compute as the whole dollars their
// boxes show, which cancel exactly: line 2 combined is 0, and neither
// parent takes a share of the basic obligation, instead of each income many
// billions of times over as a remainder of binary arithmetic far below a
// cent would give.  Both signs, several sizes.
TEST_F(Worksheet, IncomesTypedToTheCentThatCancelShareNothing) {
    struct Row {
        const char* line1, *line1a, *other;
    };
    const Row rows[] = {
        {"10.30", "0.20", "-10.10"},
        {"1000.30", "0.20", "-1000.10"},
        {"100000.70", "0.10", "-100000.60"},
    };
    M().OptionMother.Value = true;
    M().CustodialOption.Value = true;
    for (const Row& row : rows) {
        for (int first : {0, 1}) {
            SCOPED_TRACE(std::string(row.line1) + (first ? ", Parent 2 earns" : ", Parent 1 earns"));
            auto& line1 = first ? P().Line1.Parent2[0] : P().Line1.Parent1[0];
            auto& line1a = first ? P().Line1a.Parent2[0] : P().Line1a.Parent1[0];
            auto& other = first ? P().Line1.Parent1[0] : P().Line1.Parent2[0];
            for (q::TextBox* b : {&P().Line1.Parent1[0], &P().Line1.Parent2[0], &P().Line1a.Parent1[0],
                                  &P().Line1a.Parent2[0]})
                b->Text = "";
            line1.Text = row.line1;
            line1a.Text = row.line1a;
            other.Text = row.other;
            calculate();
            ASSERT_EQ(F().CalcFlag, 0);
            const WorksheetACells& a = worksheetValues().A;
            // The entries as their boxes show them: whole dollars that
            // cancel exactly.
            EXPECT_EQ(line1a.Text(), "$");
            EXPECT_EQ(a.A1.Parent1.toDouble() + a.A1.Parent2.toDouble(), 0);
            EXPECT_EQ(a.A2.Parent1.toDouble() + a.A2.Parent2.toDouble(), 0);
            EXPECT_EQ(P().Line2.Combined[0].Text(), "$ 0");
            EXPECT_EQ(a.A3.Parent1.toDouble(), 0);
            EXPECT_EQ(a.A3.Parent2.toDouble(), 0);
            EXPECT_EQ(P().Line3.Parent1[0].Text(), ".00%");
            EXPECT_EQ(P().Line3.Parent2[0].Text(), ".00%");
            const double largest = std::stod(row.line1);
            for (const WorksheetCell* cell : {&a.A6, &a.A7, &a.A8, &a.A9})
                for (const q::Variant* v : {&cell->Parent1, &cell->Parent2})
                    EXPECT_LE(std::abs(v->isNumeric() ? v->toDouble() : 0), largest);
        }
    }
}

// Split custody: each family's sheet on its own, one child each; the
// claimant, Parent 2, keeps the first family.  One child at a combined
// $10,000 is $1,345 and at $8,000 $1,221.
TEST_F(Worksheet, SplitCaseWithTwoFamilies) {
    M().OptionFather.Value = true;
    M().SplitOption.Value = true;
    M().ClaimantPossessionSplit.Text = "1";
    M().OtherPossessionSplit.Text = "1";
    P().Line1.Parent1[0].Text = "6000";
    P().Line1.Parent2[0].Text = "4000";
    P().Line1.Parent1[1].Text = "5000";
    P().Line1.Parent2[1].Text = "3000";
    calculate();
    const std::pair<q::TextBox*, const char*> boxes[] = {
        {&P().Line4.Combined[0], "$ 1,345"}, {&P().Line5.Combined[0], "$ 1,345"}, {&P().Line6.Parent1[0], "$ 807"},
        {&P().Line6.Parent2[0], "$ 538"},    {&P().Line9.Parent1[0], "$ 807"},   {&P().Line9.Parent2[0], "$"},
        {&P().Line2.Combined[1], "$ 8,000"}, {&P().Line3.Parent1[1], "62.50%"},  {&P().Line3.Parent2[1], "37.50%"},
        {&P().Line4.Combined[1], "$ 1,221"}, {&P().Line6.Parent1[1], "$ 763"},   {&P().Line6.Parent2[1], "$ 458"},
        {&P().Line9.Parent2[1], "$ 458"},    {&P().Line9.Parent1[1], "$"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name() << " " << box->Index();
    EXPECT_EQ(caseData().Claim.PossessionSplit, 1);
    EXPECT_EQ(caseData().Payer.PossessionSplit, 1);
}

TEST_F(Worksheet, WhoPaysLineNine) {
    struct Row {
        bool mother, custodial, noncustodial, split;
        int family1, family2;  // the parent whose line 9 is set, 0 none
    };
    const Row rows[] = {
        {false, true, false, false, 1, 0}, {false, false, true, false, 2, 0}, {true, true, false, false, 2, 0},
        {true, false, true, false, 1, 0},  {false, false, false, true, 1, 2}, {true, false, false, true, 2, 1},
        // no custody option: no one
        {true, false, false, false, 0, 0}, {false, false, false, false, 0, 0},
    };
    M().ClaimantPossessionSplit.Text = "1";
    M().OtherPossessionSplit.Text = "1";
    for (const Row& r : rows) {
        (r.mother ? M().OptionMother : M().OptionFather).Value = true;
        for (q::OptionButton* o : {&M().CustodialOption, &M().NonCustodialOption, &M().SplitOption})
            o->Value = false;
        if (r.custodial) M().CustodialOption.Value = true;
        if (r.noncustodial) M().NonCustodialOption.Value = true;
        if (r.split) M().SplitOption.Value = true;
        for (int fam : {0, 1}) {
            P().Line1.Parent1[fam].Text = "6000";
            P().Line1.Parent2[fam].Text = "4000";
            P().Line9.Parent1[fam].Text = "";
            P().Line9.Parent2[fam].Text = "";
        }
        calculate();
        const int expected[] = {r.family1, r.family2};
        for (int fam : {0, 1}) {
            if (expected[fam] == 0) {
                EXPECT_EQ(P().Line9.Parent1[fam].Text(), "") << r.mother << fam;
                EXPECT_EQ(P().Line9.Parent2[fam].Text(), "") << r.mother << fam;
                continue;
            }
            q::TextBox& paid = expected[fam] == 1 ? P().Line9.Parent1[fam] : P().Line9.Parent2[fam];
            q::TextBox& other = expected[fam] == 1 ? P().Line9.Parent2[fam] : P().Line9.Parent1[fam];
            EXPECT_NE(paid.Text(), "$") << r.mother << r.custodial << r.split << fam;
            EXPECT_EQ(other.Text(), "$") << r.mother << r.custodial << r.split << fam;
        }
    }
}

TEST_F(Worksheet, SheetsBAndCOfTheWorkedCase) {
    M().SharedOption.Value = true;
    P().Line1.Parent1[2].Text = "6000";
    P().Line1.Parent2[2].Text = "4000";
    P().BLine6.Parent1.Text = "200";
    P().BLine6.Parent2.Text = "165";
    P().BLine13a.Parent1.Text = "500";
    P().BLine16.Parent1.Text = "$ 77";  // left from an earlier run
    calculate();
    const std::pair<q::TextBox*, const char*> boxes[] = {
        {&P().Line2.Combined[2], "$ 10,000"}, {&P().Line4.Combined[2], "$ 1,881"}, {&P().BLine5.Combined, "$ 2,822"},
        {&P().BLine6.Parent1, "200.00"},      {&P().BLine7.Parent1, "A  54.79%"},  {&P().BLine7.Parent2, "B  45.21%"},
        {&P().BLine8.Parent1, "A  $ 1,693"},  {&P().BLine8.Parent2, "B  $ 1,129"}, {&P().BLine9.Parent1, "A  $ 765"},
        {&P().BLine9.Parent2, "B  $ 618"},    {&P().BLine10.Parent1, "A  "},       {&P().BLine10.Parent2, "B  "},
        {&P().BLine11.Parent1, "A  "},        {&P().BLine11.Parent2, "B  "},       {&P().BLine12.Parent1, "$ 147"},
        {&P().BLine12.Parent2, ""},           {&P().BLine13a.Combined, "$ 500"},   {&P().CLineA.Parent1, "$ 300"},
        {&P().CLineA.Parent2, "$ 200"},       {&P().CLineB.Parent1, "$ 200"},      {&P().CLineB.Parent2, "$ 0"},
        {&P().CLineK.Parent1, "$ 200"},       {&P().CLineL.Parent2, "$ 200"},      {&P().CLineL.Parent1, ""},
        {&P().BLine14.Parent2, "$ 200"},      {&P().BLine14.Parent1, ""},          {&P().BLine15.Parent1, "$ 147"},
        // Parent 2 owes 200 on line 14, Parent 1 146.86 on line 15.
        {&P().BLine16.Parent2, "$ 53"},       {&P().BLine16.Parent1, "$"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name();

    // Parent 2 pays the child care instead: Parent 1's excess on line b is
    // 0, not the negative of its share.
    P().BLine13a.Parent1.Text = "";
    P().BLine13a.Parent2.Text = "500";
    calculate();
    EXPECT_EQ(P().CLineB.Parent1.Text(), "$ 0");
    EXPECT_EQ(P().CLineB.Parent2.Text(), "$ 300");
}

TEST_F(Worksheet, OvernightFactorsAndLineSixteen) {
    using worksheet_rules::SharedCustodyFactor;
    const std::pair<double, double> factors[] = {{91, 0},      {91.99, 0},   {92, 0.10},  {94, 0.10}, {94.5, 0.08},
                                                 {98, 0.08},   {98.5, 0.06}, {102, 0.06}, {105, 0.04}, {109, 0.02},
                                                 {109.5, 0},   {273, 0}};
    for (auto [n, f] : factors) EXPECT_EQ(SharedCustodyFactor(n), f) << n;

    struct Row {
        double l15p1, l15p2, l14p1, l14p2;
        int parent;
        double amount;
    };
    const Row rows[] = {
        {500, 0, 0, 200, 1, 300},   // line 14 owed by the other parent, less than line 15
        {500, 0, 0, 700, 2, 200},   // more than line 15
        {500, 0, 200, 0, 1, 700},   // the same parent owes both
        {500, 0, 0, 0, 1, 500},     // no line 14
        {0, 0, 0, 150, 2, 150},     // no line 15: the parent owing line 14 pays it
        {0, 0, 150, 0, 1, 150},
        {0, 0, 0, 0, 2, 0},         // nothing owed
    };
    for (const Row& r : rows) {
        const auto got = worksheet_rules::Line16(r.l15p1, r.l15p2, r.l14p1, r.l14p2);
        EXPECT_EQ(got.parent, r.parent) << r.l15p1 << " " << r.l14p1 << " " << r.l14p2;
        EXPECT_DOUBLE_EQ(got.amount, r.amount);
    }
}

TEST_F(Worksheet, ReadingTheBoxes) {
    M().CustodialOption.Value = true;
    const std::pair<const char*, const char*> rows[] = {
        {"$1,234", "$1,234"}, {"12%", "$12"},   {"", "$"},         {"abc", "$"},         {"0", "$"},
        {"234.56", "$235"},   {"-500", "-$500"}, {"234.49", "$234"}, {"-234.50", "-$235"}, {"0.49", "$"}};
    for (auto [typed, shown] : rows) {
        P().Line1a.Parent1[0].Text = typed;
        F().AssignWSVars();
        EXPECT_EQ(P().Line1a.Parent1[0].Text(), shown) << typed;
    }
    // The cell takes the amount the box shows, from the first reading on.
    P().Line1a.Parent1[0].Text = "234.56";
    F().AssignWSVars();
    EXPECT_EQ(worksheetValues().A.A1a.Parent1.toDouble(), 235);
    P().Line1a.Parent1[0].Text = "0.49";
    F().AssignWSVars();
    EXPECT_EQ(worksheetValues().A.A1a.Parent1.toDouble(), 0);
    P().Line1a.Parent1[0].Text = "abc";
    F().AssignWSVars();
    EXPECT_EQ(worksheetValues().A.A1a.Parent1.kind(), q::VariantKind::Int16);
}

// The lines the case fills read as the court form has them: each line's
// number label and caption label side by side.
TEST_F(Worksheet, LabelsOfTheLinesTheCaseFills) {
    auto label = [](q::ControlArray<q::Label>& texts, int row) {
        return texts[2 * row].Caption() + " " + texts[2 * row + 1].Caption();
    };
    const std::pair<int, const char*> sheetA[] = {
        {0, "1. MONTHLY ACTUAL INCOME (Before taxes)"},
        {1, "a. Minus preexisting child support payment actually paid"},
        {2, "b. Minus alimony actually paid"},
        {3, "c. Plus/minus alimony awarded in this case"},
        {4, "d. Minus multifamily adjustment"},
        {8, "a. Work-Related Child Care Expenses"},
        {9, "b. Health Insurance Expenses"},
        {10, "c. Extrordinary Medical Expenses"},
        {12, "e. Additional Expenses"},
    };
    for (auto [row, text] : sheetA) {
        EXPECT_EQ(label(P().Family1Text, row), text);
        EXPECT_EQ(label(P().Family2Text, row), text);
        if (row < 8) {
            EXPECT_EQ(label(P().SheetBText, row), text);
        }
    }
    // Worksheet B's own lines follow its eight lines 1 to 4.
    EXPECT_EQ(label(P().SheetBText, 9), "6. OVERNIGHTS with each parent (Must total 365)");
}

TEST_F(Worksheet, MarkerAtTheTopOfTheScheduleInUse) {
    M().OptionMother.Value = true;
    M().CustodialOption.Value = true;
    P().Line1.Parent1[0].Text = "6000";
    P().Curve_Click();  // extrapolation on, and a run
    struct Row {
        const char* formula;
        const char* income;
        bool shown;
    };
    // The cell takes the whole dollars the box shows: 30000.49 is the top
    // itself, 30000.50 a dollar above it.
    const Row rows[] = {{"Proposed", "15000.01", false}, {"Proposed", "30000", false},
                        {"Proposed", "30000.49", false}, {"Proposed", "30000.50", true},
                        {"Proposed", "30001", true},     {"Prior", "15000", false},
                        {"Prior", "15000.49", false},    {"Prior", "15001", true}};
    for (const Row& r : rows) {
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", r.formula);
        P().Line1.Parent1[0].Text = r.income;
        P().Line1.Parent2[0].Text = "0";
        calculate();
        EXPECT_EQ(P().ExtrapolatedMarker[0].Visible(), r.shown) << r.formula << " " << r.income;
    }
    // Worksheet B marks the same top; no lookup of its own touches the
    // marker there.
    M().CustodialOption.Value = false;
    M().SharedOption.Value = true;
    P().BLine6.Parent1.Text = "200";
    P().BLine6.Parent2.Text = "165";
    for (const Row& r : rows) {
        q::SaveSetting("Quorell_2026_Md", "UserPrefs", "Formula", r.formula);
        P().Line1.Parent1[2].Text = r.income;
        P().Line1.Parent2[2].Text = "0";
        calculate();
        EXPECT_EQ(P().ExtrapolatedMarker[2].Visible(), r.shown) << "Worksheet B " << r.formula << " " << r.income;
    }
    M().SharedOption.Value = false;
    M().CustodialOption.Value = true;
    P().dont_Click();
    P().Line1.Parent1[0].Text = "40000";
    calculate();
    EXPECT_FALSE(P().ExtrapolatedMarker[0].Visible());
}

TEST_F(Worksheet, EntryChecks) {
    M().CustodialOption.Value = true;
    host.onEveryModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });
    P().Line1.Parent1[0].Text = "6000";
    // Minor children that are no count of the 16-bit range are refused as
    // letters are.
    M().NumChild.Text = "40000";
    for (const char* kids : {"", "abc", "-1", "40000"}) {
        M().MinChild.Text = kids;
        calculate();
        EXPECT_EQ(F().CalcFlag, 1) << kids;
    }
    M().NumChild.Text = "4";
    M().MinChild.Text = "3";
    calculate();
    EXPECT_EQ(F().CalcFlag, 0);
    EXPECT_EQ(caseData().MinChild, 3);
    P().Line1.Parent1[0].Text = "";
    calculate();
    EXPECT_EQ(F().CalcFlag, 1);
}

TEST_F(Worksheet, ClearingOnlyOnYes) {
    int answer = 0;  // 0: the message box's close box, 6 Yes, 7 No
    host.onEveryModal("MessageDialog", [&](q::Window& w) {
        if (answer == 6) q::ui::click(messageDialog().AcceptButton);
        else if (answer == 7) q::ui::click(messageDialog().DeclineButton);
        else q::ui::closeBox(w);
    });
    for (int sheet : {0, 1, 2}) P().Line1d.Parent1[sheet].Text = "$300";
    for (int a : {0, 7}) {
        answer = a;
        P().Line1.Parent1[0].Text = "$5,000";
        P().County[0].Text = "Howard";
        F().Clear_Click();
        EXPECT_EQ(P().Line1.Parent1[0].Text(), "$5,000") << a;
        EXPECT_EQ(P().County[0].Text(), "Howard") << a;
    }
    answer = 6;
    F().Clear_Click();
    EXPECT_EQ(P().Line1.Parent1[0].Text(), "$");
    EXPECT_EQ(P().County[0].Text(), "");
    EXPECT_EQ(P().BLine6.Combined.Text(), "365");
    EXPECT_EQ(P().BLine7.Parent1.Text(), "A  %");
    // The multifamily adjustment goes too: it would reduce the next case's
    // line 2.
    for (int sheet : {0, 1, 2}) EXPECT_EQ(P().Line1d.Parent1[sheet].Text(), "$");
}

}  // namespace
