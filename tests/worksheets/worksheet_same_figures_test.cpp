// A worksheet gives the figures of its first computation however often it
// is computed again, by "Calculate WorkSheet", by either rounding item, by
// the print command (which computes before it prints), and after its own
// Save, Clear and Open; and the printed form holds the figures the screen
// showed.  Every entry carries cents (.50, .49, .25, and a negative on
// line 1c): the computation takes the whole dollars the box shows from the
// first computation on.  Sole, split and shared custody, cents shown and
// hidden, entries typed on the page or filled from the case by "Get Data
// From Express Form".

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_entry/command_fixture.h"
#include "platform/number_text.h"
#include "reports/print_preview_window.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace {

enum class Custody { Sole, Split, Shared };
enum class Source { Typed, GetData };

struct Row {
    Custody custody;
    bool cents;
    Source source;
};

std::string nameOf(const Row& r) {
    const char* custody = r.custody == Custody::Sole ? "sole" : r.custody == Custody::Split ? "split" : "shared";
    return std::string(custody) + (r.cents ? ", cents shown" : ", cents hidden") +
           (r.source == Source::Typed ? ", typed" : ", from the case");
}

// Every box of the page with its text.
using Screen = std::map<std::pair<std::string, int>, std::string>;

// Every cell as the number it holds (a cell without a number counts 0).
std::vector<double> cellFigures() {
    const WorksheetValues& v = worksheetValues();
    std::vector<double> out;
    auto add = [&out](const WorksheetCell& c) {
        for (const q::Variant* x : {&c.Parent1, &c.Parent2, &c.Combined}) out.push_back(x->isNumeric() ? x->toDouble() : 0);
    };
    for (const WorksheetACells* a : {&v.A, &v.SA})
        for (const WorksheetCell* c : {&a->A1, &a->A1a, &a->A1b, &a->A1c, &a->A1d, &a->A2, &a->A3, &a->A4, &a->A4a,
                                       &a->A4b, &a->A4c, &a->A4d, &a->A4e, &a->A5, &a->A6, &a->A7, &a->A8, &a->A9})
            add(*c);
    for (const WorksheetCell* c : {&v.B9, &v.B10, &v.B13d, &v.B13e, &v.B14, &v.B15, &v.B16, &v.Ca, &v.Cb, &v.Cc,
                                   &v.Cd, &v.Ce, &v.Cf, &v.Cg, &v.Ch, &v.Ci, &v.Cj, &v.Ck, &v.Cl})
        add(*c);
    return out;
}

// The amount a figure's text reads as, without Worksheet B's "A  " and
// "B  " prefixes; none for a text that is no figure.
std::optional<double> figureOf(std::string text) {
    if (text.starts_with("A  ") || text.starts_with("B  ")) text = text.substr(3);
    double value = 0;
    if (text.empty() || !q::ReadAmount(text, value)) return std::nullopt;
    return value;
}

class WorksheetSameFigures : public CommandFixture {
protected:
    static WorksheetPageWindow& P() { return worksheetPageWindow(); }
    static WorksheetFrameWindow& F() { return worksheetFrameWindow(); }

    Screen screen() const {
        Screen out;
        for (q::Control* c : P().Controls())
            if (auto* box = dynamic_cast<q::TextBox*>(c)) out[{box->Name(), box->Index()}] = box->Text();
        return out;
    }

    // The figures of the printed pages.
    static std::multiset<double> printedFigures() {
        std::multiset<double> out;
        const q::DocumentView& d = printPreviewWindow().Document;
        for (int page = 1; page <= d.PageCount(); ++page)
            for (const auto* layer : {&d.page(page).body, &d.page(page).overlay})
                for (const q::PageItem& i : *layer)
                    if (i.kind == q::PageItem::Kind::Text)
                        if (auto f = figureOf(i.text)) out.insert(*f);
        return out;
    }

    void custody(Custody c) {
        MainWindow& m = w();
        q::ui::type(m.NumChild, "3");
        q::ui::type(m.MinChild, "3");
        q::ui::click(m.OptionMother);
        if (c == Custody::Sole) q::ui::click(m.CustodialOption);
        if (c == Custody::Shared) q::ui::click(m.SharedOption);
        if (c == Custody::Split) {
            q::ui::click(m.SplitOption);
            q::ui::type(m.ClaimantPossessionSplit, "2");
            q::ui::type(m.OtherPossessionSplit, "1");
        }
    }

    // Entries typed on the page, each with cents.
    void typeEntries(Custody c) {
        WorksheetPageWindow& p = P();
        auto incomes = [](int i) {
            WorksheetPageWindow& p = P();
            p.Line1.Parent1[i].Text = "5000.50";
            p.Line1.Parent2[i].Text = "$6,000.49";
            p.Line1a.Parent1[i].Text = "100.25";
            p.Line1b.Parent2[i].Text = "200.50";
            p.Line1c.Parent1[i].Text = "+$ 300.49";
            p.Line1c.Parent2[i].Text = "-$ 300.49";
            p.Line1d.Parent1[i].Text = "50.25";
        };
        if (c == Custody::Shared) {
            incomes(2);
            p.BLine6.Parent1.Text = "200.125";
            p.BLine6.Parent2.Text = "164.875";
            p.BLine13a.Parent1.Text = "500.50";
            p.BLine13b.Parent2.Text = "250.25";
            p.BLine13c.Parent1.Text = "75.49";
            p.BLine13d.Parent2.Text = "20.50";
            p.BLine13e.Parent1.Text = "30.25";
            return;
        }
        for (int i : c == Custody::Split ? std::vector{0, 1} : std::vector{0}) {
            incomes(i);
            p.Line4a.Parent1[i].Text = "500.50";
            p.Line4b.Parent2[i].Text = "250.25";
            p.Line4c.Parent1[i].Text = "75.49";
            p.Line4d.Parent2[i].Text = "20.50";
            p.Line4e.Parent1[i].Text = "30.25";
        }
    }

    // The case on the main window and in the income dialogs, monthly, with
    // cents in its incomes, expenses and current alimony; then the fill.
    void caseEntries(Custody c) {
        q::ui::menu(w().MonthlyData);
        enterIncome(Party::Claim, {{&IncomeDialog::Earned, "5000.55"}, {&IncomeDialog::PriorChildSupport, "100.25"}});
        enterIncome(Party::Payer, {{&IncomeDialog::Earned, "6000.40"}, {&IncomeDialog::PriorMaintPaid, "200.50"}});
        MainWindow& m = w();
        q::ui::click(m.ClaimHeadHouse);
        q::ui::click(m.PayerSingle);
        const std::pair<q::TextBox*, const char*> typed[] = {
            {&m.ClaimDayCare, "500.50"}, {&m.ClaimHealthCare, "250.25"}, {&m.OtherExtraord, "75.49"},
            {&m.ClaimMed, "20.50"},      {&m.OtherSpecial, "30.25"},     {&m.CurrentMaintTransfer, "300.49"}};
        for (auto [box, text] : typed) {
            if (!box->isShown()) continue;
            box->Text = "";
            q::ui::type(*box, text);
        }
        if (c == Custody::Shared) {
            m.ClaimDays.Text = "200.125";
            m.PayerDays.Text = "164.875";
        }
        q::ui::click(F().GetDataFromCommand);
    }

    void calculate() { q::ui::click(F().CalculateWSCommand); }

    // A box of a sheet the custody computes and prints (by its index).
    bool inUse(int index) const {
        if (custody_ == Custody::Shared) return index == 2 || index < 0;
        return index == 0 || (custody_ == Custody::Split && index == 1);
    }
    Custody custody_ = Custody::Sole;

    // The cells, and the boxes of the sheets in use that showed a figure
    // (the clearing puts markers into the others), as the first
    // computation left them.
    void sameCells(const std::vector<double>& cells) {
        ASSERT_EQ(F().CalcFlag, 0);
        EXPECT_EQ(cellFigures(), cells);
    }
    void sameScreen(const Screen& first) {
        const Screen now = screen();
        int figures = 0;
        for (const auto& [key, text] : first) {
            if (!figureOf(text) || !inUse(key.second)) continue;
            ++figures;
            EXPECT_EQ(now.at(key), text) << key.first << "(" << key.second << ")";
        }
        EXPECT_GT(figures, 20);
    }
};

TEST_F(WorksheetSameFigures, EveryComputationGivesTheFiguresOfTheFirst) {
    std::vector<Row> rows;
    for (Custody c : {Custody::Sole, Custody::Split, Custody::Shared})
        for (bool cents : {false, true})
            for (Source s : {Source::Typed, Source::GetData}) rows.push_back({c, cents, s});
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row));
        startAgain();
        worksheetDisplay() = {};
        custody_ = row.custody;
        q::SaveSetting("Quorell_Md", "UserPrefs", "WSRounding", row.cents ? "ShowCents" : "NoCents");
        custody(row.custody);
        q::ui::click(w().RunWaWs);
        ASSERT_TRUE(P().Visible);
        if (row.source == Source::Typed) typeEntries(row.custody);
        else caseEntries(row.custody);
        messages.clear();

        calculate();
        ASSERT_EQ(F().CalcFlag, 0);
        ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
        const Screen first = screen();
        const std::vector<double> cells = cellFigures();
        // The entries compute as the whole dollars they show.
        const int sheet = row.custody == Custody::Shared ? 2 : 0;
        EXPECT_EQ(P().Line1.Parent1[sheet].Text(), "$5,001");
        EXPECT_EQ(worksheetValues().A.A1.Parent1.toDouble(), 5001);
        if (row.custody == Custody::Shared) {
            EXPECT_EQ(P().BLine13a.Parent1.Text(), "$501");
            EXPECT_EQ(worksheetValues().A.A8.Parent1.toDouble(), 501);
            const double nights = worksheetValues().A.A4b.Parent1.toDouble();
            EXPECT_EQ(*figureOf(P().BLine6.Parent1.Text()), nights);
            EXPECT_NE(nights, 200.125);
        } else {
            EXPECT_EQ(P().Line4a.Parent1[0].Text(), "$501");
            EXPECT_EQ(worksheetValues().A.A4a.Parent1.toDouble(), 501);
        }

        {
            SCOPED_TRACE("Calculate again");
            calculate();
            sameCells(cells);
            sameScreen(first);
        }

        // Each rounding item recomputes; the one in use gives back the
        // first screen.
        for (bool inUse : {false, true}) {
            SCOPED_TRACE(inUse ? "the rounding in use" : "the other rounding");
            q::ui::menu(row.cents != inUse ? P().NoCents : P().ShowCents);
            sameCells(cells);
            if (inUse) sameScreen(first);
        }

        // The print command computes again, and the form prints what the
        // screen showed: every figure of the screen's boxes.
        q::ui::menu(P().PReviewPrint);
        ASSERT_TRUE(printPreviewWindow().Visible);
        const std::multiset<double> printed = printedFigures();
        int figures = 0;
        for (const auto& [key, text] : first) {
            const auto f = figureOf(text);
            if (!f || !inUse(key.second)) continue;
            ++figures;
            EXPECT_TRUE(printed.contains(*f)) << key.first << "(" << key.second << ") " << text;
        }
        EXPECT_GT(figures, 20);
        // Every entry prints its screen amount.
        for (q::TextBox* entry : {&P().Line1.Parent1[sheet], &P().Line1.Parent2[sheet], &P().Line1c.Parent2[sheet]})
            EXPECT_TRUE(printed.contains(*figureOf(entry->Text()))) << entry->Name() << " " << entry->Text();
        q::ui::menu(printPreviewWindow().Exit);
        ASSERT_TRUE(P().Visible);
        {
            SCOPED_TRACE("after printing");
            sameScreen(first);
            calculate();
            sameCells(cells);
        }

        // The worksheet's own Save, Clear and Open, then Calculate.
        const std::string path = (std::filesystem::current_path() / "Sheet.ALM").string();
        std::filesystem::remove(path);
        host.answerFileDialog(path);
        q::ui::menu(P().SaveWorksheet);
        ASSERT_TRUE(std::filesystem::exists(path));
        answerYes();
        q::ui::click(F().Clear);
        ASSERT_EQ(P().Line1.Parent1[sheet].Text(), "$");
        host.answerFileDialog(path);
        messages.clear();
        q::ui::menu(P().OpenWorksheet);
        ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
        if (!P().Visible) q::ui::click(w().RunWaWs);
        // Line 1d is no field of the case file: the multifamily adjustment
        // comes from the case by "Get Data", or is typed again.
        if (row.source == Source::Typed)
            for (int i : {0, 1, 2}) P().Line1d.Parent1[i].Text = "50.25";
        SCOPED_TRACE("Save, Clear, Open and Calculate");
        calculate();
        sameCells(cells);
        sameScreen(first);
    }
}

}  // namespace
