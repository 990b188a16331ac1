// The main window's custody layout: which parts are shown, enabled and
// cleared for each custody status and for the two child counts.

#include <functional>
#include <optional>

#include "case_entry/main_window_fixture.h"
#include "platform/settings.h"
#include "results/support_result_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

using CustodyLayoutTest = MainWindowFixture;

// The layout one table row should leave behind. `selected` and `enabled` are compared as whole
// strings, and each flag governs one group of controls in expectLayout. For example, "10000" means
// only NoMinorOption is enabled.
struct Expected {
    const char* selected;  // the custody option selected, "" for none
    const char* enabled;   // NoMinor, Custodial, NonCustodial, Shared, Split: 1 enabled
    // `shared` covers SharedFrame and its day and share controls, and `split` covers SplitFrame
    // and its two count boxes. `caregiver` covers CharacterizationFrame and the three caregiver
    // options. `childFields` covers the expense boxes and labels, the child support box and label,
    // and the two run buttons.
    bool shared, split, caregiver, childFields;
};

// One table entry. `name` becomes the SCOPED_TRACE text, `steps` runs on a freshly shown window,
// and `expected` is checked once the steps are done.
struct Row {
    const char* name;
    std::function<void(MainWindow&)> steps;
    Expected expected;
};

// Joins the names of every option whose Value is set, in a fixed order, with commas. If two
// options are set you get a text such as "CustodialOption,SharedOption", which no row expects. If
// none is set you get "", which is what the "nothing selected" row expects.
std::string selectedOption(MainWindow& f) {
    std::string s;
    for (q::OptionButton* o :
         {&f.NoMinorOption, &f.CustodialOption, &f.NonCustodialOption, &f.SharedOption, &f.SplitOption})
        if (o->Value) s += (s.empty() ? "" : ",") + o->Name();
    return s;
}

// Gives one character per option, in the same order as Expected::enabled. So "01111" means
// NoMinorOption is disabled and the other four are enabled.
std::string enabledOptions(MainWindow& f) {
    std::string s;
    for (q::OptionButton* o :
         {&f.NoMinorOption, &f.CustodialOption, &f.NonCustodialOption, &f.SharedOption, &f.SplitOption})
        s += o->Enabled ? '1' : '0';
    return s;
}

// Checks every group against its flag. Each name streamed after a check identifies the failing
// control, because the group loops share one EXPECT line.
void expectLayout(MainWindow& f, const Expected& e) {
    EXPECT_EQ(selectedOption(f), e.selected);
    EXPECT_EQ(enabledOptions(f), e.enabled);

    // The shared frame must be both visible and enabled exactly when `shared` is set. Its inner
    // controls are checked for visibility only.
    EXPECT_EQ(f.SharedFrame.Visible, e.shared);
    EXPECT_EQ(f.SharedFrame.Enabled, e.shared);
    for (q::Control* c : std::initializer_list<q::Control*>{&f.SharedCalc, &f.PayerTimeLabel, &f.ClaimTimeLabel, &f.NightsHeadLabel,
                                                             &f.ShareHeadLabel, &f.PayerPerCent, &f.PercentOfTimeValue,
                                                             &f.ClaimDays, &f.PayerDays})
        EXPECT_EQ(c->Visible, e.shared) << c->Name();

    // The split frame follows the same rule as the shared frame, and so do the two possession
    // count boxes that show the split counts.
    EXPECT_EQ(f.SplitFrame.Visible, e.split);
    EXPECT_EQ(f.SplitFrame.Enabled, e.split);
    EXPECT_EQ(f.ClaimantPossessionSplit.Visible, e.split);
    EXPECT_EQ(f.OtherPossessionSplit.Visible, e.split);

    // Only the frame's Enabled state and each option's visibility follow `caregiver`. Each
    // option's Value must be clear in every row, including rows where the options are visible.
    EXPECT_EQ(f.CharacterizationFrame.Enabled, e.caregiver);
    for (q::OptionButton* o : {&f.ClaimCaregiverOption, &f.SharedCaregiverOption, &f.PayerCaregiverOption}) {
        EXPECT_EQ(o->Visible, e.caregiver) << o->Name();
        EXPECT_FALSE(o->Value) << o->Name();  // every layout run clears them
    }

    // All the child expense boxes and their labels must appear or hide together with
    // `childFields`.
    for (q::Control* c : std::initializer_list<q::Control*>{
             &f.ClaimDayCare,     &f.OtherDayCare,      &f.ClaimNumCare,         &f.OtherNumCare,
             &f.ClaimHealthCare,  &f.OtherHealthCare,   &f.ClaimExtraord,        &f.OtherExtraord,
             &f.ClaimMed,         &f.OtherMed,          &f.ClaimSpecial,         &f.OtherSpecial,
             &f.ClaimDayCareLabel, &f.OtherDayCareLabel, &f.ClaimNumCareLabel,   &f.PayerNumCareLabel,
             &f.ClaimHealthCareLabel, &f.OtherHealthCareLabel, &f.ClaimExtraordLabel, &f.OtherExtraordLabel,
             &f.ClaimMedLabel,    &f.OtherMedLabel,     &f.ClaimSpecialLabel,    &f.OtherSpecialLabel,
             &f.ChildSupport,     &f.CSLabel})
        EXPECT_EQ(c->Visible, e.childFields) << c->Name();
    // The two buttons that run the worksheets and the child support calculation are usable only
    // while child fields are shown.
    EXPECT_EQ(f.RunWaWs.Enabled, e.childFields);
    EXPECT_EQ(f.ChildSupportButton.Enabled, e.childFields);
    // The back color is checked only for enabled buttons, so rows with hidden child fields do not
    // constrain it.
    if (e.childFields) {
        EXPECT_EQ(f.RunWaWs.BackColor, 12632319);
        EXPECT_EQ(f.ChildSupportButton.BackColor, 12632319);
    }
}

// Each row starts from discarded forms and a newly shown window, so no row depends on the state
// left by an earlier one.
TEST_F(CustodyLayoutTest, LayoutTable) {
    // Types the number born, then the minors only when the minors text is non-empty. Rows pass ""
    // to leave MinChild untouched.
    auto counts = [](const char* born, const char* minors) {
        return [=](MainWindow& f) {
            q::ui::type(f.NumChild, born);
            if (*minors) q::ui::type(f.MinChild, minors);
        };
    };
    // Runs the count steps and then clicks the option given as a pointer to member. That lets one
    // helper build the non-custodial, shared and split rows.
    auto then = [](std::function<void(MainWindow&)> a, q::OptionButton MainWindow::*option) {
        return [=](MainWindow& f) {
            a(f);
            q::ui::click(f.*option);
        };
    };
    // The rows show the rules kept. With zero born, only NoMinor is selected and enabled and the
    // caregiver part hides. With children born but zero minors, the caregiver part stays and the
    // child fields hide. With minors, NoMinor is disabled and the chosen status shows its own
    // part.
    const Row rows[] = {
        {"as created: custodial", [](MainWindow&) {}, {"CustodialOption", "11111", false, false, true, true}},
        {"no children born", counts("0", ""), {"NoMinorOption", "10000", false, false, false, false}},
        {"children born, no minors", counts("3", "0"), {"NoMinorOption", "10000", false, false, true, false}},
        {"minors: custodial stays", counts("3", "2"), {"CustodialOption", "01111", false, false, true, true}},
        {"non-custodial", then(counts("3", "2"), &MainWindow::NonCustodialOption),
         {"NonCustodialOption", "01111", false, false, true, true}},
        {"shared", then(counts("3", "2"), &MainWindow::SharedOption),
         {"SharedOption", "01111", true, false, true, true}},
        {"split", then(counts("3", "2"), &MainWindow::SplitOption),
         {"SplitOption", "01111", false, true, true, true}},
        {"no children, then two: nothing selected",
         [](MainWindow& f) {
             // Setting Text directly through "0" and then "2" ends with no option selected and all
             // five enabled. Compare the "\"2x\"" row, where the first count typed keeps Custodial
             // selected.
             f.NumChild.Text = "0";
             f.NumChild.Text = "2";
         },
         {"", "11111", false, false, true, true}},
        {"\"x\" reads 0", counts("x", ""), {"NoMinorOption", "10000", false, false, false, false}},
        {"\"2x\" reads 2", counts("2x", ""), {"CustodialOption", "11111", false, false, true, true}},
        {"more children born keeps the status",
         [](MainWindow& f) {
             // Shared is chosen with two minors and then the count born is raised by assignment.
             // The status is kept, but NoMinorOption is enabled again ("11111") while MinChild
             // still holds 2.
             q::ui::type(f.NumChild, "3");
             q::ui::type(f.MinChild, "2");
             q::ui::click(f.SharedOption);
             f.NumChild.Text = "4";
         },
         {"SharedOption", "11111", true, false, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Discarding first means w() in the steps and checks refers to the window shown on the
        // next line, not to the previous row's window.
        q::forms().discardAll();
        mainWindow().Show();
        row.steps(w());
        expectLayout(w(), row.expected);
    }
    // No row may raise a message box; the fixture records every box it answers in `messages`.
    EXPECT_TRUE(messages.empty());
}

// Setting the count born to zero must empty MinChild and disable it and its label. A count of one
// enables both again, and the emptied text is not checked afterwards.
TEST_F(CustodyLayoutTest, NoChildrenBornDisablesAndEmptiesTheMinors) {
    q::ui::type(w().NumChild, "3");
    q::ui::type(w().MinChild, "2");
    w().NumChild.Text = "0";
    EXPECT_EQ(w().MinChild.Text(), "");
    EXPECT_FALSE(w().MinChild.Enabled);
    EXPECT_FALSE(w().MinChildLabel.Enabled);
    w().NumChild.Text = "1";
    EXPECT_TRUE(w().MinChild.Enabled);
    EXPECT_TRUE(w().MinChildLabel.Enabled);
}

// A minors count above the count born is refused with one message and MinChild is emptied. The
// shared status survives, and NoMinorOption becomes enabled again.
TEST_F(CustodyLayoutTest, MoreMinorsThanChildrenBornIsRefused) {
    q::ui::type(w().NumChild, "2");
    q::ui::click(w().SharedOption);
    q::ui::type(w().MinChild, "3");
    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Minor Children Can Not Exceed Number Of Children Born"});
    EXPECT_EQ(w().MinChild.Text(), "");
    expectLayout(w(), {"SharedOption", "11111", true, false, true, true});

    // With no children born entered, any minor is too many.
    q::forms().discardAll();
    // The first part's message is dropped so that the size check below counts only the box raised
    // on the fresh window.
    messages.clear();
    mainWindow().Show();
    // NumChild has not been touched on this window, so a single minor already exceeds the children
    // born.
    q::ui::type(w().MinChild, "1");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(w().MinChild.Text(), "");
}

// Backspace empties the count born, and the layout must stay exactly as it was for "0": NoMinor
// alone selected and enabled, with caregiver and child fields hidden.
TEST_F(CustodyLayoutTest, ClearingTheCountWithBackspaceChangesNothing) {
    q::ui::type(w().NumChild, "0");
    q::ui::key(w().NumChild, q::vbKeyBack);
    EXPECT_EQ(w().NumChild.Text(), "");
    expectLayout(w(), {"NoMinorOption", "10000", false, false, false, false});
}

// Moving between custody statuses hides the shared part but keeps its texts. Only dropping to zero
// minors empties the child fields, and even then the shared ClaimDays keeps its value.
TEST_F(CustodyLayoutTest, HidingChildFieldsEmptiesThemButHidingPartsKeepsTexts) {
    q::ui::type(w().NumChild, "3");
    q::ui::type(w().MinChild, "2");
    q::ui::click(w().SharedOption);
    // ClaimDays and PayerPerCent are assigned directly, while the expense boxes are typed into.
    w().ClaimDays.Text = "200.0";
    w().PayerPerCent.Text = ".452";
    q::ui::type(w().ClaimDayCare, "$400");
    q::ui::type(w().OtherSpecial, "25");
    w().ChildSupport.Text = "$520";
    q::ui::click(w().CustodialOption);
    EXPECT_EQ(w().ClaimDays.Text(), "200.0");
    q::ui::click(w().SharedOption);
    EXPECT_EQ(w().ClaimDays.Text(), "200.0");
    EXPECT_EQ(w().PayerPerCent.Text(), ".452");
    EXPECT_EQ(w().ClaimDayCare.Text(), "$400");

    // The backspace removes the "2" and the "0" leaves zero minors, which hides and empties the
    // child fields.
    q::ui::type(w().MinChild, "\b0");  // no minors left
    EXPECT_EQ(w().ClaimDayCare.Text(), "");
    EXPECT_EQ(w().OtherSpecial.Text(), "");
    EXPECT_EQ(w().ChildSupport.Text(), "");
    EXPECT_EQ(w().ClaimDays.Text(), "200.0");
}

// On the window as created, with Custodial selected, a caregiver choice is accepted. Clicking
// another custody status clears it, as expectLayout requires for every layout.
TEST_F(CustodyLayoutTest, CaregiverChoiceIsClearedByACustodyChange) {
    q::ui::click(w().SharedCaregiverOption);
    EXPECT_TRUE(w().SharedCaregiverOption.Value);
    q::ui::click(w().NonCustodialOption);
    EXPECT_FALSE(w().SharedCaregiverOption.Value);
}

TEST_F(CustodyLayoutTest, DesignOfTheWindow) {
    MainWindow& f = w();
    EXPECT_EQ(f.Caption(), "Voro Rezo Divevar Edivu");
    EXPECT_EQ(f.ScaleWidth(), 12000);
    EXPECT_EQ(f.ScaleHeight(), 8550);
    EXPECT_EQ(f.ChildSupportButton.Caption(), "Child Support Calculator ");
    EXPECT_EQ(f.ClaimStateTaxLabel.Caption(), "State Income Tax ");
    EXPECT_EQ(f.PayerStateTaxLabel.Caption(), "State Income Tax");
    EXPECT_EQ(f.ChildSupport.FontName(), "Small Fonts");
    EXPECT_EQ(f.ChildSupport.FontSize(), 6);
    EXPECT_EQ(f.ChildSupport.Text(), "Not Used Not Visible CST");
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Select County");
    EXPECT_EQ(f.ClaimLocalTaxCombo.ListCount(), 25);
    EXPECT_EQ(f.ClaimStateTaxCombo.Text(), "Maryland");
    EXPECT_FALSE(f.ClaimStateTax.Visible);
    EXPECT_EQ(f.ClaimStateTax.Text(), "$0");
    EXPECT_TRUE(f.OptionMother.Value);
    EXPECT_TRUE(f.OptionTaxedToPayer.Value);
    for (q::CheckBox* c : {&f.ClaimItemizedCheck, &f.ClaimSelfCheck, &f.PayerItemizedCheck, &f.PayerSelfCheck}) {
        EXPECT_FALSE(c->Visible);
        EXPECT_FALSE(c->Enabled);
        // These check boxes start hidden and disabled, yet with Value 1.
        EXPECT_EQ(c->Value, 1);
    }
    // All six child labels share one caption before any split layout relabels them.
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.ChildLabel[i].Caption(), "Youngest Child:");
    EXPECT_EQ(f.ClaimDays.BackColor, 16777152);
    EXPECT_TRUE(f.ClaimDays.Locked);
    EXPECT_EQ(f.ClaimAgeLabel.ForeColor, 255);
    EXPECT_EQ(f.CaseFactsFrame.FontSize(), 9.75);
    EXPECT_TRUE(f.CaseFactsFrame.FontBold);
    EXPECT_EQ(f.CharacterizationFrame.FontSize(), 8.25);
    EXPECT_FALSE(f.TradeMark.Visible);

    // The tab order begins with the case facts.
    auto tab = [](q::TextBox& t) { return static_cast<int>(t.TabIndex); };
    EXPECT_EQ(tab(f.ClaimantName), 0);
    EXPECT_EQ(tab(f.NumChild), 1);
    EXPECT_EQ(tab(f.MinChild), 2);
    EXPECT_EQ(tab(f.EdSkillScore), 5);
    // Only the relative order is fixed here: PayerDepend6 comes before ClaimDayCare in the tab
    // sequence.
    EXPECT_LT(tab(f.PayerDepend6), tab(f.ClaimDayCare));
}

// The menu bar is taken to be the visible menu items that have no container. Their captions,
// leading spaces included, must match in order.
TEST_F(CustodyLayoutTest, MenuBar) {
    MainWindow& f = w();
    std::vector<std::string> bar;
    for (q::Control* c : f.Controls())
        if (c->type() == q::ControlType::Menu && !c->Container() && c->Visible)
            bar.push_back(static_cast<q::MenuItem*>(c)->Caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"      File", "     Print", "    Preparer Defaults",
                                             "     Extrapolation Defaults", "     Child Support Table Defaults",
                                             "     Tools", "     Help"}));
    EXPECT_TRUE(f.YearlyData.Checked);
    EXPECT_TRUE(f.LastLocation.Checked);
    EXPECT_TRUE(f.dont.Checked);
    EXPECT_EQ(f.dont.Caption(), "Don't Extrapolate Child Support For Combined Income > $30,000 ");
    EXPECT_FALSE(f.PriorTables.Visible);
    EXPECT_TRUE(f.Colorado.Checked);
    EXPECT_TRUE(f.DualWS.Checked);
    EXPECT_FALSE(f.SumDays.Checked || f.SumDays.Visible || f.SumDays.Enabled);
    EXPECT_EQ(f.Colorado.Caption(), "Sum Of Days Using 1.5 Times Base (\"Colorado\" Method Proposed in 2004)");

    // An extrapolation pick ticks the same item on the worksheet form and
    // the child support window.
    struct Pick {
        // Picks run in the order Linear, Curve, dont, so each one must also clear the tick left by
        // the one before it. ExtrapolateFlag is 1 for either extrapolation method and 0 for dont.
        q::MenuItem MainWindow::*item;
        const char* ticks;  // dont, Curve, Linear on each window
        int flag;
    } picks[] = {{&MainWindow::Linear, "001", 1}, {&MainWindow::Curve, "010", 1}, {&MainWindow::dont, "100", 0}};
    // A generic lambda, so the same three-character tick string can be read from the main window,
    // the worksheet form and the child support window.
    auto ticks = [](auto& w) {
        return std::string{w.dont.Checked ? '1' : '0', w.Curve.Checked ? '1' : '0', w.Linear.Checked ? '1' : '0'};
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.ticks);
        q::ui::menu(f.*p.item);
        EXPECT_EQ(ticks(f), p.ticks);
        EXPECT_EQ(ticks(worksheetPageWindow()), p.ticks);
        EXPECT_EQ(ticks(supportResultWindow()), p.ticks);
        EXPECT_EQ(calcOptions().ExtrapolateFlag, p.flag);
    }
    // Choosing monthly unticks YearlyData and stores "Monthly" as the TimeDefault setting.
    q::ui::menu(f.MonthlyData);
    EXPECT_FALSE(f.YearlyData.Checked);
    EXPECT_EQ(q::GetSetting("Quorell_Md", "UserPrefs", "TimeDefault"), "Monthly");
}

// Inside each container the controls stay within its client area and do
// not overlap, but for the two custody parts that share one place and the
// child support box and its note that lie in their button.
TEST_F(CustodyLayoutTest, ControlsFitTheirFramesWithoutOverlap) {
    MainWindow& f = w();
    struct Rect {
        q::Control* c;
        double l, t, r, b;
    };
    // A control lacking any of Left, Top, Width or Height yields nullopt and is skipped. Otherwise
    // the rectangle's right and bottom are left plus width and top plus height.
    auto rectOf = [](q::Control* c) -> std::optional<Rect> {
        auto l = c->tryGet("Left"), t = c->tryGet("Top"), wd = c->tryGet("Width"), h = c->tryGet("Height");
        if (!l || !t || !wd || !h) return std::nullopt;
        double L = *q::numberOf(*l), T = *q::numberOf(*t);
        return Rect{c, L, T, L + *q::numberOf(*wd), T + *q::numberOf(*h)};
    };
    // The pair test is symmetric, so the exemption holds whichever of the two controls comes first
    // in Controls().
    auto sharesAPlace = [&](q::Control* a, q::Control* b) {
        auto pair = [&](q::Control& x, q::Control& y) { return (a == &x && b == &y) || (a == &y && b == &x); };
        return pair(f.SharedFrame, f.SplitFrame) || pair(f.ChildSupport, f.ChildSupportButton) ||
               pair(f.CSLabel, f.ChildSupportButton);
    };
    const auto& all = f.Controls();
    for (size_t i = 0; i < all.size(); ++i) {
        auto a = rectOf(all[i]);
        if (!a) continue;
        // The limits default to the window's scale size. A control inside a container with a
        // rectangle is instead bounded by that container's width and height, measured from 0. For
        // example, in a container 3000 wide, a control at Left 2500 with Width 600 reaches 3100
        // and fails.
        double width = f.ScaleWidth(), height = f.ScaleHeight();
        if (auto box = all[i]->Container() ? rectOf(all[i]->Container()) : std::nullopt) {
            width = box->r - box->l;
            height = box->b - box->t;
        }
        EXPECT_GE(a->l, 0) << all[i]->Name();
        EXPECT_GE(a->t, 0) << all[i]->Name();
        EXPECT_LE(a->r, width) << all[i]->Name();
        EXPECT_LE(a->b, height) << all[i]->Name();
        // Each pair is compared once (j greater than i), and only with controls in the same
        // container.
        for (size_t j = i + 1; j < all.size(); ++j) {
            auto b = rectOf(all[j]);
            if (!b || all[j]->Container() != all[i]->Container() || sharesAPlace(all[i], all[j])) continue;
            // The comparisons are strict, so rectangles that merely touch (a->r equal to b->l) do
            // not count as overlapping.
            const bool overlap = a->l < b->r && b->l < a->r && a->t < b->b && b->t < a->b;
            EXPECT_FALSE(overlap) << all[i]->Name() << " and " << all[j]->Name();
        }
    }
}

}  // namespace
