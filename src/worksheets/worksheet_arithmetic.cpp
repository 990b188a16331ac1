// The worksheet computation, as the command "Calculate WorkSheet" runs it:
//   1. the money pattern from the rounding setting;
//   2. the computed cells zeroed;
//   3. the entered boxes shown in whole dollars (Worksheet B's overnights
//      to the cent) and read into their cells as they show (AssignWSVars);
//   4. two entry checks on the main window's minor children and on the
//      parents' line 1, each ending the run with its message and CalcFlag 1;
//   5. Worksheet A of the first family, and of the second in split custody,
//      or in shared custody Worksheets B and C;
//   6. with extrapolation turned off on the main window, every
//      "*Extrapolated*" marker hidden.
// The computed lines are in double precision and never rounded: the
// patterns round what their boxes show.

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "engines/basic_obligation.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "state/records.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_rules.h"
#include "worksheets/worksheet_values.h"

WorksheetValues& worksheetValues() {
    static WorksheetValues values;
    return values;
}

namespace {

constexpr const char* kPercent = "##.#0%";
constexpr std::int16_t kZero = 0;

double num(const q::Variant& v) { return v.toDouble(); }

// Reads one entered box: the box shows its amount in its pattern first (an
// amount as whole dollars, Worksheet B's overnights with two decimals), and
// the cell takes the amount the box now shows.  So the first computation
// uses what every later one, the printed form and a reopened worksheet see
// in the box: 500.50 typed computes as the $501 shown, not as 500.50 once
// and 501 ever after.  A box without a number counts 0 and shows its empty
// marker.
void readBox(q::TextBox& box, q::Variant& cell, bool overnights = false) {
    double typed = 0;
    if (!q::ReadAmount(box.Text(), typed)) {
        cell = kZero;
        box.Text = overnights ? "" : "$";
        return;
    }
    const std::string shown = q::Format(typed, overnights ? "###,###.#0" : "$###,###");
    box.Text = shown;
    // An amount that rounds to no dollar shows "$" alone: 0.
    double value = 0;
    cell = q::ReadAmount(shown, value) ? value : 0.0;
}

// The run's shared facts.
struct Run {
    WorksheetPageWindow& page;
    WorksheetValues& v;
    std::string money;
    std::string formula;
    bool dont;  // extrapolation turned off on the main window

    void show(q::TextBox& box, double value) const { box.Text = q::Format(value, money); }
    void showPercent(q::TextBox& box, double value) const { box.Text = q::Format(value, kPercent); }

    // Shows the marker of a sheet when its combined income lies above the
    // top of the schedule in use.
    void marker(int sheet, double combined) const {
        const double top = worksheet_rules::ScheduleTop(formula);
        page.ExtrapolatedMarker[sheet].Visible = !dont && top > 0 && combined > top;
    }

    // Line 4: the basic obligation for `children` at the combined income;
    // left empty with no schedule chosen or fewer than one child.  The
    // lookup shows or hides the markers of both Worksheet A families where
    // it says so.
    void basicObligation(q::Variant& line4, double children, double combined, bool touchesMarkers) const {
        line4 = q::Variant();
        if ((formula != "Prior" && formula != "Proposed") || children < 1) return;
        support_run::AppSupportWindows windows;
        const child_support::ExtrapolationTicks ticks = windows.extrapolationTicks();
        const std::int16_t flag = calcOptions().ExtrapolateFlag;
        const child_support::ObligationLookup r =
            formula == "Prior"
                ? child_support::BasicObligationPrior(children, 0, combined, flag, ticks, calcOptions().LowIncomeAmount)
                : child_support::BasicObligation2022(children, 0, combined, flag, ticks);
        line4 = static_cast<double>(r.result);
        if (touchesMarkers) windows.applyMarkers(r.markers);
    }

    // Lines 2 and 3 of any sheet (box index `sheet`).
    void incomeShares(WorksheetACells& c, int sheet) const {
        for (auto [line2, line1, a, b, cc, d] :
             {std::tuple{&c.A2.Parent1, &c.A1.Parent1, &c.A1a.Parent1, &c.A1b.Parent1, &c.A1c.Parent1, &c.A1d.Parent1},
              std::tuple{&c.A2.Parent2, &c.A1.Parent2, &c.A1a.Parent2, &c.A1b.Parent2, &c.A1c.Parent2, &c.A1d.Parent2}})
            *line2 = num(*line1) - num(*a) - num(*d) - num(*b) + num(*cc);
        c.A2.Combined = num(c.A2.Parent1) + num(c.A2.Parent2);
        show(page.Line2.Parent1[sheet], num(c.A2.Parent1));
        show(page.Line2.Parent2[sheet], num(c.A2.Parent2));
        show(page.Line2.Combined[sheet], num(c.A2.Combined));
        marker(sheet, num(c.A2.Combined));
        // Line 3 divides by it: 0 becomes a tiny number; the box keeps 0.
        // A combined income that rounds to 0.00 leaves no shares (the
        // entries are whole dollars, so that is a combined 0).
        const bool none = q::RoundsToNoCents(num(c.A2.Combined));
        if (none) c.A2.Combined = 1e-11;
        c.A3.Parent1 = none ? 0.0 : num(c.A2.Parent1) / num(c.A2.Combined);
        c.A3.Parent2 = none ? 0.0 : num(c.A2.Parent2) / num(c.A2.Combined);
        showPercent(page.Line3.Parent1[sheet], num(c.A3.Parent1));
        showPercent(page.Line3.Parent2[sheet], num(c.A3.Parent2));
    }

    void sheetA(WorksheetACells& c, int family, double children, int payer) const;
    void sheetsBC() const;
};

// Worksheet A of one family (box index `family`); `payer` is the parent (1
// or 2) whose line 8 is brought down to line 9, 0 for none.
void Run::sheetA(WorksheetACells& c, int family, double children, int payer) const {
    WorksheetPageWindow& p = page;
    incomeShares(c, family);
    basicObligation(c.A4.Combined, children, num(c.A2.Combined), true);
    show(p.Line4.Combined[family], num(c.A4.Combined));

    struct Expense {
        WorksheetCell& cell;
        CellRow& row;
    };
    const Expense expenses[] = {{c.A4a, p.Line4a}, {c.A4b, p.Line4b}, {c.A4c, p.Line4c}, {c.A4d, p.Line4d},
                                {c.A4e, p.Line4e}};
    for (const Expense& e : expenses) {
        e.cell.Combined = num(e.cell.Parent1) + num(e.cell.Parent2);
        show(e.row.Combined[family], num(e.cell.Combined));
    }
    c.A5.Combined = num(c.A4.Combined) + num(c.A4a.Combined) + num(c.A4b.Combined) + num(c.A4c.Combined) +
                    num(c.A4e.Combined) + num(c.A4d.Combined);
    show(p.Line5.Combined[family], num(c.A5.Combined));

    for (int parent = 1; parent <= 2; ++parent) {
        auto cell = [parent](WorksheetCell& w) -> q::Variant& { return parent == 1 ? w.Parent1 : w.Parent2; };
        auto box = [parent, family](CellRow& r) -> q::TextBox& { return (parent == 1 ? r.Parent1 : r.Parent2)[family]; };
        cell(c.A6) = num(c.A5.Combined) * num(cell(c.A3));
        cell(c.A7) = num(cell(c.A4a)) + num(cell(c.A4b)) + num(cell(c.A4c)) + num(cell(c.A4e)) + num(cell(c.A4d));
        cell(c.A8) = num(cell(c.A6)) - num(cell(c.A7));
        show(box(p.Line6), num(cell(c.A6)));
        show(box(p.Line7), num(cell(c.A7)));
        show(box(p.Line8), num(cell(c.A8)));
        // Line 9: only the paying parent's; the other's box shows no amount
        // (a figure of an earlier run would stay there otherwise).
        if (parent == payer) {
            cell(c.A9) = num(cell(c.A8));
            show(box(p.Line9), num(cell(c.A9)));
        } else if (payer != 0) {
            box(p.Line9).Text = "$";
        }
    }
}

// Who brings line 8 down to line 9: for the first family (or the only one)
// and for the second family of a split case; 0 for no one.
struct Payers {
    int family1 = 0, family2 = 0;
};
Payers payers(const MainWindow& m) {
    Payers p;
    const bool father = m.OptionFather.Value, mother = m.OptionMother.Value;
    if (father && m.CustodialOption.Value) p.family1 = 1;
    else if (father && m.NonCustodialOption.Value) p.family1 = 2;
    else if (mother && m.CustodialOption.Value) p.family1 = 2;
    else if (mother && m.NonCustodialOption.Value) p.family1 = 1;
    if (m.SplitOption.Value && father) p = {1, 2};
    else if (m.SplitOption.Value && mother) p = {2, 1};
    return p;
}

void Run::sheetsBC() const {
    WorksheetPageWindow& p = page;
    WorksheetACells& a = v.A;
    const int b = 2;
    // Every computed cell of Worksheets B and C starts at 0.
    for (WorksheetCell* cell : {&a.A2, &a.A3, &a.A4c, &a.A5, &a.A6, &a.A7, &v.B9, &v.B10, &v.B14, &v.B15, &v.B16,
                                &v.Ca, &v.Cb, &v.Cc, &v.Cd, &v.Ce, &v.Cf, &v.Cg, &v.Ch, &v.Ci, &v.Cj, &v.Ck, &v.Cl})
        cell->Parent1 = cell->Parent2 = kZero;
    a.A2.Combined = a.A4.Combined = a.A4a.Combined = kZero;
    for (WorksheetCell* cell : {&a.A8, &a.A9, &a.A4d, &v.B13d, &v.B13e}) cell->Combined = kZero;

    incomeShares(a, b);
    // Line 4; the lookup's marker rule is only Worksheet A's.
    basicObligation(a.A4.Combined, caseData().MinChild, num(a.A2.Combined), false);
    show(p.Line4.Combined[b], num(a.A4.Combined));
    a.A4a.Combined = 1.5 * num(a.A4.Combined);  // line 5
    show(p.BLine5.Combined, num(a.A4a.Combined));

    // Lines 7 to 11 of each parent: "A  " before Parent 1's, "B  " before
    // Parent 2's.
    const q::Variant& line5 = a.A4a.Combined;
    a.A4c.Parent1 = num(a.A4b.Parent1) / 365;  // line 7
    a.A4c.Parent2 = num(a.A4b.Parent2) / 365;
    p.BLine7.Parent1.Text = "A  " + q::Format(num(a.A4c.Parent1), kPercent);
    p.BLine7.Parent2.Text = "B  " + q::Format(num(a.A4c.Parent2), kPercent);
    a.A5.Parent1 = num(line5) * num(a.A3.Parent1);  // line 8
    a.A5.Parent2 = num(line5) * num(a.A3.Parent2);
    p.BLine8.Parent1.Text = "A  " + q::Format(num(a.A5.Parent1), money);
    p.BLine8.Parent2.Text = "B  " + q::Format(num(a.A5.Parent2), money);
    v.B9.Parent1 = num(a.A4c.Parent2) * num(a.A5.Parent1);  // line 9
    v.B9.Parent2 = num(a.A4c.Parent1) * num(a.A5.Parent2);
    p.BLine9.Parent1.Text = "A  " + q::Format(num(v.B9.Parent1), money);
    p.BLine9.Parent2.Text = "B  " + q::Format(num(v.B9.Parent2), money);
    struct Side {
        const char* prefix;
        const q::Variant& nights;
        q::Variant &line9, &line10, &line11;
        q::TextBox &box10, &box11;
    };
    const Side sides[] = {
        {"A  ", a.A4b.Parent1, v.B9.Parent1, v.B10.Parent1, a.A6.Parent1, p.BLine10.Parent1, p.BLine11.Parent1},
        {"B  ", a.A4b.Parent2, v.B9.Parent2, v.B10.Parent2, a.A6.Parent2, p.BLine10.Parent2, p.BLine11.Parent2},
    };
    for (const Side& s : sides) {
        const double factor = worksheet_rules::SharedCustodyFactor(num(s.nights));
        if (factor == 0) {
            s.line10 = 0.0;
            s.box10.Text = s.prefix;
        } else {
            s.line10 = factor * num(s.line9);
            s.box10.Text = s.prefix + q::Format(num(s.line10), money);
        }
        s.line11 = num(s.line9) + num(s.line10);
        s.box11.Text = num(s.line10) == 0 ? std::string(s.prefix) : s.prefix + q::Format(num(s.line11), money);
    }

    // A difference owed by one parent (1 or 2), in that parent's cells and
    // boxes of two lines; the other parent's two boxes emptied.
    auto owes = [this](int parent, double amount, WorksheetCell& cell1, auto& row1, WorksheetCell& cell2, auto& row2) {
        const bool first = parent == 1;
        (first ? cell1.Parent1 : cell1.Parent2) = amount;
        (first ? cell2.Parent1 : cell2.Parent2) = amount;
        show(first ? row1.Parent1 : row1.Parent2, amount);
        show(first ? row2.Parent1 : row2.Parent2, amount);
        (first ? row1.Parent2 : row1.Parent1).Text = "";
        (first ? row2.Parent2 : row2.Parent1).Text = "";
    };

    // Lines 12 and 15: the difference of line 11, under the greater.
    if (num(a.A6.Parent1) > num(a.A6.Parent2))
        owes(1, num(a.A6.Parent1) - num(a.A6.Parent2), a.A7, p.BLine12, v.B15, p.BLine15);
    else
        owes(2, num(a.A6.Parent2) - num(a.A6.Parent1), a.A7, p.BLine12, v.B15, p.BLine15);

    // Lines 13a to 13e combined, and Worksheet C's share and excess of each.
    struct Expense {
        WorksheetCell& cell;
        SheetRow& row;
        WorksheetCell& share;
        ParentsRow& shareRow;
        WorksheetCell& excess;
        ParentsRow& excessRow;
    };
    const Expense expenses[] = {
        {a.A8, p.BLine13a, v.Ca, p.CLineA, v.Cb, p.CLineB},   {a.A9, p.BLine13b, v.Cc, p.CLineC, v.Cd, p.CLineD},
        {a.A4d, p.BLine13c, v.Ce, p.CLineE, v.Cf, p.CLineF},  {v.B13d, p.BLine13d, v.Cg, p.CLineG, v.Ch, p.CLineH},
        {v.B13e, p.BLine13e, v.Ci, p.CLineI, v.Cj, p.CLineJ},
    };
    for (const Expense& e : expenses) {
        e.cell.Combined = num(e.cell.Parent1) + num(e.cell.Parent2);
        show(e.row.Combined, num(e.cell.Combined));
    }
    for (const Expense& e : expenses) {
        e.share.Parent1 = num(a.A3.Parent1) * num(e.cell.Combined);
        e.share.Parent2 = num(a.A3.Parent2) * num(e.cell.Combined);
        show(e.shareRow.Parent1, num(e.share.Parent1));
        show(e.shareRow.Parent2, num(e.share.Parent2));
        e.excess.Parent1 = std::max(0.0, num(e.cell.Parent1) - num(e.share.Parent1));
        e.excess.Parent2 = std::max(0.0, num(e.cell.Parent2) - num(e.share.Parent2));
        show(e.excessRow.Parent1, num(e.excess.Parent1));
        show(e.excessRow.Parent2, num(e.excess.Parent2));
    }
    v.Ck.Parent1 = num(v.Cb.Parent1) + num(v.Cd.Parent1) + num(v.Cf.Parent1) + num(v.Ch.Parent1) + num(v.Cj.Parent1);
    v.Ck.Parent2 = num(v.Cb.Parent2) + num(v.Cd.Parent2) + num(v.Cf.Parent2) + num(v.Ch.Parent2) + num(v.Cj.Parent2);
    show(p.CLineK.Parent1, num(v.Ck.Parent1));
    show(p.CLineK.Parent2, num(v.Ck.Parent2));

    // Line l and line 14: the difference of line k, owed by the parent with
    // the lesser line k.
    if (num(v.Ck.Parent1) > num(v.Ck.Parent2))
        owes(2, num(v.Ck.Parent1) - num(v.Ck.Parent2), v.Cl, p.CLineL, v.B14, p.BLine14);
    else
        owes(1, num(v.Ck.Parent2) - num(v.Ck.Parent1), v.Cl, p.CLineL, v.B14, p.BLine14);

    // Line 16: lines 14 and 15 added when the same parent owes both, the
    // lesser taken from the greater when different parents owe them.
    const worksheet_rules::LineSixteen line16 =
        worksheet_rules::Line16(num(v.B15.Parent1), num(v.B15.Parent2), num(v.B14.Parent1), num(v.B14.Parent2));
    const int owner = line16.parent - 1;
    (owner == 0 ? v.B16.Parent1 : v.B16.Parent2) = line16.amount;
    show(owner == 0 ? p.BLine16.Parent1 : p.BLine16.Parent2, line16.amount);
    (owner == 0 ? p.BLine16.Parent2 : p.BLine16.Parent1).Text = "$";
}

// The message of a failed entry check.
void refuse(WorksheetFrameWindow& frame, q::TextBox* focus, const char* prompt) {
    if (focus) {
        mainWindow().Show();
        focus->SetFocus();
        q::host().beep();
    }
    messages::ShowMessage(prompt, 0, "Entry Error");
    frame.CalcFlag = 1;
}

}  // namespace

namespace {

// The entered boxes that the main window's custody reads, each with its
// cell, in their order: Worksheet A of the first family unless the custody
// is shared, then the second family's in split custody; Worksheets B and C
// in shared custody (`overnights` for Worksheet B's line 6).
template <class Visit>
void forEachEntry(Visit visit) {
    WorksheetPageWindow& p = worksheetPageWindow();
    WorksheetValues& v = worksheetValues();
    const MainWindow& m = mainWindow();
    // Lines 1 to 1d, alike on every sheet.
    auto incomeLines = [&](WorksheetACells& c, int i) {
        visit(p.Line1.Parent1[i], c.A1.Parent1, false), visit(p.Line1.Parent2[i], c.A1.Parent2, false);
        visit(p.Line1a.Parent1[i], c.A1a.Parent1, false), visit(p.Line1a.Parent2[i], c.A1a.Parent2, false);
        visit(p.Line1d.Parent1[i], c.A1d.Parent1, false), visit(p.Line1d.Parent2[i], c.A1d.Parent2, false);
        visit(p.Line1b.Parent1[i], c.A1b.Parent1, false), visit(p.Line1b.Parent2[i], c.A1b.Parent2, false);
        visit(p.Line1c.Parent1[i], c.A1c.Parent1, false), visit(p.Line1c.Parent2[i], c.A1c.Parent2, false);
    };
    // Worksheet A of a family: its 20 entered boxes in their order.
    auto familyA = [&](WorksheetACells& c, int i) {
        incomeLines(c, i);
        visit(p.Line4a.Parent1[i], c.A4a.Parent1, false), visit(p.Line4a.Parent2[i], c.A4a.Parent2, false);
        visit(p.Line4b.Parent1[i], c.A4b.Parent1, false), visit(p.Line4b.Parent2[i], c.A4b.Parent2, false);
        visit(p.Line4c.Parent1[i], c.A4c.Parent1, false), visit(p.Line4c.Parent2[i], c.A4c.Parent2, false);
        visit(p.Line4e.Parent1[i], c.A4e.Parent1, false), visit(p.Line4e.Parent2[i], c.A4e.Parent2, false);
        visit(p.Line4d.Parent1[i], c.A4d.Parent1, false), visit(p.Line4d.Parent2[i], c.A4d.Parent2, false);
    };
    if (!m.SharedOption.Value) familyA(v.A, 0);
    if (m.SplitOption.Value) familyA(v.SA, 1);
    if (m.SharedOption.Value) {
        WorksheetACells& c = v.A;
        incomeLines(c, 2);
        visit(p.BLine6.Parent1, c.A4b.Parent1, true), visit(p.BLine6.Parent2, c.A4b.Parent2, true);
        visit(p.BLine13a.Parent1, c.A8.Parent1, false), visit(p.BLine13a.Parent2, c.A8.Parent2, false);
        visit(p.BLine13b.Parent1, c.A9.Parent1, false), visit(p.BLine13b.Parent2, c.A9.Parent2, false);
        visit(p.BLine13c.Parent1, c.A4d.Parent1, false), visit(p.BLine13c.Parent2, c.A4d.Parent2, false);
        visit(p.BLine13e.Parent1, v.B13e.Parent1, false), visit(p.BLine13e.Parent2, v.B13e.Parent2, false);
        visit(p.BLine13d.Parent1, v.B13d.Parent1, false), visit(p.BLine13d.Parent2, v.B13d.Parent2, false);
    }
}

}  // namespace

void WorksheetFrameWindow::AssignWSVars() {
    forEachEntry([](q::TextBox& box, q::Variant& cell, bool overnights) { readBox(box, cell, overnights); });
}

bool WorksheetFrameWindow::EntriesEmpty() const {
    bool empty = true;
    forEachEntry([&empty](q::TextBox& box, q::Variant&, bool) {
        const std::string text = box.Text();
        empty = empty && std::all_of(text.begin(), text.end(), q::IsCurrencyChar);
    });
    return empty;
}

void WorksheetFrameWindow::CalculateWS() {
    MainWindow& m = mainWindow();
    WorksheetPageWindow& page = worksheetPageWindow();
    WorksheetValues& v = worksheetValues();
    const Run run{page, v, worksheet_rules::MoneyPattern(), q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula"), m.dont.Checked};
    CalcFlag = 0;

    // The computed cells of Worksheet A start at 0.
    auto zero = [](WorksheetACells& c) {
        for (WorksheetCell* cell : {&c.A2, &c.A3, &c.A6, &c.A7, &c.A8, &c.A9}) cell->Parent1 = cell->Parent2 = kZero;
        for (WorksheetCell* cell : {&c.A2, &c.A4, &c.A4a, &c.A4b, &c.A4c, &c.A4d, &c.A4e, &c.A5}) cell->Combined = kZero;
    };
    zero(v.A);
    if (m.SplitOption.Value) zero(v.SA);

    AssignWSVars();

    // Minor children: a count of the 16-bit range.
    const std::string children = m.NumChild.Text() == "0" ? std::string("0") : m.MinChild.Text();
    double count = 0;
    if (!q::ReadNumber(children, count) || q::Val(children) < 0 || !q::fitsCount(count))
        return refuse(*this, &m.MinChild, "Please ReEnter Number Of Minor Children Remaining From Marriage");
    caseData().MinChild = q::toCount(count);
    // The split counts, read again for each family's lookup.
    const double claimKids = q::Val(m.ClaimantPossessionSplit.Text());
    const double payerKids = q::Val(m.OtherPossessionSplit.Text());
    if (m.SplitOption.Value && (!q::fitsCount(claimKids) || !q::fitsCount(payerKids)))
        return refuse(*this, &m.ClaimantPossessionSplit,
                      "Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each Parent "
                      "Will Have At Least One Minor Child");

    if (num(v.A.A1.Parent1) == 0 && num(v.A.A1.Parent2) == 0)
        return refuse(*this, nullptr, "Please Enter The Parent's Incomes");

    if (m.SharedOption.Value) {
        run.sheetsBC();
    } else {
        const Payers pay = payers(m);
        double family1 = caseData().MinChild;
        if (m.SplitOption.Value) {
            caseData().Claim.PossessionSplit = q::toCount(claimKids);
            family1 = caseData().Claim.PossessionSplit;
        }
        run.sheetA(v.A, 0, family1, pay.family1);
        if (m.SplitOption.Value) {
            caseData().Payer.PossessionSplit = q::toCount(payerKids);
            run.sheetA(v.SA, 1, caseData().Payer.PossessionSplit, pay.family2);
        }
    }
    if (m.dont.Checked)
        for (q::TextBox& marker : page.ExtrapolatedMarker) marker.Visible = false;
}

namespace worksheet_rules {

std::string MoneyPattern() {
    return q::GetSetting("Quorell_Md", "UserPrefs", "WSRounding") == "ShowCents" ? "$ ###,###.#0" : "$ ###,##0";
}

double ScheduleTop(const std::string& formula) {
    if (formula == "Prior") return 15000;
    if (formula == "Proposed") return 30000;
    return 0;
}

double SharedCustodyFactor(double n) {
    if (n < 92) return 0;
    if (n <= 94) return 0.10;
    if (n <= 98) return 0.08;
    if (n <= 102) return 0.06;
    if (n <= 105) return 0.04;
    if (n <= 109) return 0.02;
    return 0;
}

LineSixteen Line16(double line15Parent1, double line15Parent2, double line14Parent1, double line14Parent2) {
    const double l15[] = {line15Parent1, line15Parent2};
    const double l14[] = {line14Parent1, line14Parent2};
    if (l15[0] != l15[1]) {
        // P has the greater line 15, O the other.
        const int p = l15[0] > l15[1] ? 0 : 1, o = 1 - p;
        if (l14[p] > l14[o]) return {p + 1, l15[p] + l14[p]};
        if (l14[p] < l14[o] && l15[p] > l14[o]) return {p + 1, l15[p] - l14[o]};
        if (l14[p] < l14[o]) return {o + 1, l14[o] - l15[p]};
        return {p + 1, l15[p]};
    }
    if (l14[0] > 0) return {1, l14[0]};
    if (l14[1] > 0) return {2, l14[1]};
    return {2, 0};
}

}  // namespace worksheet_rules
