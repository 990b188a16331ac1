// Every window of the program on screen, after the program's own start-up
// and scaling for an 800 by 600 and a 1024 by 768 screen, and with a
// monitor adjustment below 1, which scales fonts and boxes down, each in
// the states that show its controls (custody layouts, tabs, options):
// every caption of a label, check box, option button, frame, tab and button
// shows its whole text in the Tahoma that is really drawn, and every
// control in a frame lies within the frame.  Labels that end in a run of
// periods are dot leaders, meant to be cut at their boxes.  With
// QUORELL_SHOT_DIR set, each window is saved as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "income/business_dialog.h"
#include "income/business_note_window.h"
#include "income/impute_income_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/alimony_bonus_window.h"
#include "parenting/bonus_note_window.h"
#include "parenting/dependency_change_window.h"
#include "parenting/overnight_estimator_window.h"
#include "parenting/parenting_time_dialog.h"
#include "parenting/support_bonus_window.h"
#include "reports/find_text_dialog.h"
#include "reports/pdf_notice_window.h"
#include "reports/preparer_dialog.h"
#include "reports/print_preview_window.h"
#include "reports/screen_image_window.h"
#include "results/alimony_result_window.h"
#include "results/present_value_note_window.h"
#include "results/support_result_window.h"
#include "results/tax_credits_window.h"
#include "shell/color_scheme_dialog.h"
#include "shell/display_scaling.h"
#include "shell/display_scaling_dialog.h"
#include "shell/skills_table_window.h"
#include "shell/start_screen_window.h"
#include "state/records.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_synopsis_window.h"

namespace {

// Drives the program's windows one after another on three screens and checks each one in the
// states that show its controls. The checks run on an 800 wide screen, a 1024 wide screen, and a
// 1024 wide screen with monitor adjustment "0.9". Each window is first shown the way its command
// shows it, either directly or through showScaled, and is then passed to look. look collects
// caption misfits and controls outside their frames, drops the ones that are not on screen and the
// cut dot leaders, and appends the rest to found, tagged with the window and state. The test ends
// by requiring found to be empty, exactly 38 distinct window names in looked, and no host
// failures.
class EveryWindowOnScreen : public ProgramOnScreenOf<TestScreen> {
protected:
    // Checks the window as it is now shown; `state` names what is shown.
    void look(q::Window& w, const std::string& state = "") {
        // Lets pending events run so the widgets match the model's latest changes before they are
        // measured.
        QApplication::processEvents();
        // A fatal assertion here ends only this call of look; the rest of the test goes on.
        ASSERT_NE(renderer.windowWidget(w), nullptr) << w.Name();
        // looked is a set, so a window looked at in several states counts once toward the 38 at
        // the end.
        looked.insert(w.Name());
        shot(w, w.Name() + (state.empty() ? "" : "_" + state));
        std::vector<std::string> wrong = captionMisfits(renderer, w);
        for (std::string& m : outsideTheirFrames(renderer, w)) wrong.push_back(std::move(m));
        for (const std::string& m : wrong) {
            // Each message begins with a control name, then either "(index)" or ":". For example,
            // "ShareFrame(3): ..." finds ShareFrame with index 3, and "Caption: ..." finds Caption
            // with index -1.
            q::Control* c = w.findControl(m.substr(0, m.find_first_of("(:")), indexIn(m));
            QWidget* widget = c ? renderer.controlWidget(*c) : nullptr;
            // A control hidden within its window, such as one on an unselected tab, is not
            // reported.
            if (widget && !widget->isVisibleTo(renderer.windowWidget(w))) continue;  // not on screen
            auto* label = dynamic_cast<q::Label*>(c);
            // Only the "label text cut" message is dropped for a label ending in four periods; any
            // other misfit of that label still counts.
            if (label && label->Caption().ends_with("....") && m.ends_with("label text cut")) continue;
            // For example, a message m in window W and state "shared" becomes "W.m [shared]".
            const std::string finding = w.Name() + "." + m + (state.empty() ? "" : " [" + state + "]");
            found.push_back(finding);
        }
    }
    // Shown as its command shows it, modeless so that the test goes on.
    void showScaled(q::Window& w) {
        // Unloading first means a window left over from an earlier step is scaled and shown again
        // from a new load.
        w.Unload();
        display::ScaleForm(w);
        w.Show();
    }
    static int indexIn(const std::string& m) {
        const size_t end = m.find_first_of("(:");
        // std::stoi reads the leading digits and stops at the ")", so "Option(2): ..." gives 2.
        return m[end] == '(' ? std::stoi(m.substr(end + 1)) : -1;
    }

    // Empty at the end means every window passed.
    std::vector<std::string> found;      // what is wrong
    std::set<std::string> looked;
};

TEST_P(EveryWindowOnScreen, EveryCaptionWholeAndEveryControlInsideItsFrame) {
    MainWindow& main = mainWindow();
    StartScreenWindow& start = q::forms().instance<StartScreenWindow>();
    start.Show();
    look(start);
    start.Hide();

    // The main window in each custody layout, with every row name of the
    // split grid (six and five minors between them).
    look(main, "custodial");
    q::ui::click(main.SharedOption);
    look(main, "shared");
    // Six children are set before the split loop, so the split grid is checked with six and then
    // five minors.
    main.NumChild.Text = "6";
    for (const char* minors : {"6", "5"}) {
        main.MinChild.Text = minors;
        q::ui::click(main.SplitOption);
        look(main, std::string("split") + minors);
    }
    q::ui::click(main.NonCustodialOption);
    main.NumChild.Text = "0";
    look(main, "nominors");
    // Two children and the custodial option are restored, so the later windows open on an ordinary
    // case.
    main.NumChild.Text = "2";
    main.MinChild.Text = "2";
    q::ui::click(main.CustodialOption);

    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& income = incomeDialogOf(party);
        income.Show();
        // These two settings make the credit and itemized controls visible, so the four tabs are
        // checked with them shown.
        income.EICCheck.Value = 1;  // the credit options shown too
        income.ItemizedDeduction.Value = true;
        for (int tab = 0; tab < 4; ++tab) {
            q::ui::selectTab(income.Tabs, tab);
            look(income, "tab" + std::to_string(tab));
        }
        q::ui::selectTab(income.Tabs, 0);

        BusinessDialog& business = businessDialogOf(party);
        // The callback is registered before the click that opens the dialog, so it runs while the
        // dialog is up, and closing it lets the click return.
        whenShown([&] {
            look(business);
            q::ui::closeBox(business);
        });
        q::ui::click(income.BusinessButton);
        PensionDialog& pension = pensionDialogOf(party);
        whenShown([&] {
            q::ui::click(pension.PensionAge[1]);
            look(pension);
            q::ui::closeBox(pension);
        });
        q::ui::click(income.PensionButton);
        income.Hide();
    }
    ImputeIncomeDialog& impute = q::forms().instance<ImputeIncomeDialog>();
    showScaled(impute);
    q::ui::click(impute.WageImpute);
    look(impute, "wage");
    q::ui::click(impute.MedianImpute);
    look(impute, "median");
    impute.Unload();
    BusinessNoteWindow& businessNote = q::forms().instance<BusinessNoteWindow>();
    showScaled(businessNote);
    look(businessNote);
    businessNote.Unload();

    ParentingTimeDialog& parenting = q::forms().instance<ParentingTimeDialog>();
    // Six minors, with each of the six share frames captioned with the main window's row names,
    // checks the longest row captions the dialog can show.
    caseData().MinChild = 6;
    const auto rows = MainWindow::ChildRowCaptions(6);
    for (int i = 0; i <= 5; ++i) parenting.ShareFrame[i].Caption = rows[std::size_t(i)];
    parenting.Show();
    look(parenting);
    parenting.Hide();

    SupportResultWindow& support = q::forms().instance<SupportResultWindow>();
    showScaled(support);
    look(support);
    AlimonyResultWindow& alimony = q::forms().instance<AlimonyResultWindow>();
    showScaled(alimony);
    look(alimony);
    TaxCreditsWindow& credits = q::forms().instance<TaxCreditsWindow>();
    showScaled(credits);
    look(credits);
    // The credits window is unloaded before PVHelp is clicked; the alimony window stays up because
    // the note is opened from it.
    credits.Unload();
    q::ui::click(alimony.PVHelp);
    look(q::forms().instance<PresentValueNoteWindow>());
    q::forms().instance<PresentValueNoteWindow>().Unload();

    OpenOvernightEstimator();
    OvernightEstimatorWindow& estimator = overnightEstimatorWindow();
    // The estimator is filled in and calculated first, so it is checked with these options chosen
    // and its results in place.
    q::ui::type(estimator.SchoolNights, "6");
    for (q::OptionButton* o : {&estimator.XMassHalf, &estimator.BreakCon, &estimator.SummerConPlus}) q::ui::click(*o);
    q::ui::type(estimator.SummerConWeeks, "2");
    q::ui::click(estimator.OvernightCalc);
    look(estimator);
    estimator.Unload();
    for (BonusCalculatorWindow* w : std::vector<BonusCalculatorWindow*>{
             &q::forms().instance<SupportBonusWindow>(), &q::forms().instance<AlimonyBonusWindow>()}) {
        showScaled(*w);
        look(*w);
        w->Unload();
    }
    BonusNoteWindow& bonusNote = q::forms().instance<BonusNoteWindow>();
    showScaled(bonusNote);
    look(bonusNote);
    bonusNote.Unload();
    CaseData& c = caseData();
    c.CaseType = "Shared";
    c.MinChild = 2;
    // A shared case: 200 and 165 days make a full year, and each party has its own dependent
    // counts for the dependency change window to show.
    c.Claim.Days = 200, c.Claim.Dependents = 3, c.Claim.Depend17 = 2;
    c.Payer.Days = 165, c.Payer.Dependents = 1, c.Payer.Depend17 = 0;
    OpenDependencyChangeWindow();
    look(dependencyChangeWindow());
    dependencyChangeWindow().Unload();
    support.Unload();
    alimony.Unload();

    q::ui::menu(main.FinCalc);
    TimeValueWindow& timeValue = q::forms().instance<TimeValueWindow>();
    // Each of the seven question options is clicked, so the window is checked in every question's
    // layout.
    for (int question = 1; question <= 7; ++question) {
        q::ui::click(timeValue.QuestionOption[question]);
        look(timeValue, "question" + std::to_string(question));
    }
    q::ui::click(timeValue.cmdReturn);
    // Each calculator is opened from its menu and left through its own Return button before the
    // next one opens.
    q::ui::menu(main.DB);
    look(q::forms().instance<PensionValueWindow>());
    q::ui::click(q::forms().instance<PensionValueWindow>().Return);
    q::ui::menu(main.IRA);
    look(q::forms().instance<IraWithdrawalWindow>());
    q::ui::click(q::forms().instance<IraWithdrawalWindow>().Return);
    for (q::Window* note : std::vector<q::Window*>{&q::forms().instance<PensionValueNoteWindow>(),
                                                   &q::forms().instance<IraMethodsNoteWindow>(),
                                                   &q::forms().instance<IraInterestNoteWindow>()}) {
        showScaled(*note);
        look(*note);
        note->Unload();
    }

    // These seven windows are checked once each, in the state they open in.
    for (q::Window* w : std::vector<q::Window*>{&q::forms().instance<DisplayScalingDialog>(),
                                                &q::forms().instance<ColorSchemeDialog>(),
                                                &q::forms().instance<PreparerDialog>(),
                                                &q::forms().instance<FindTextDialog>(),
                                                &q::forms().instance<PdfNoticeWindow>(),
                                                &q::forms().instance<ScreenImageWindow>(),
                                                &q::forms().instance<PrintPreviewWindow>()}) {
        showScaled(*w);
        look(*w);
        w->Unload();
    }
    PdfNoticeWindow& notice = q::forms().instance<PdfNoticeWindow>();
    showScaled(notice);
    // Hiding OK and showing the wait label reproduces the notice's saving state, which is checked
    // as a separate state.
    notice.OK.Visible = false;
    notice.WaitLabel.Visible = true;
    look(notice, "saving");
    notice.Unload();
    SkillsTableWindow& skills = q::forms().instance<SkillsTableWindow>();
    skills.Unload();
    // This window is scaled with the tabbed scaling rather than through showScaled.
    display::ScaleTabbedForm(skills);
    skills.Show();
    for (int tab = 0; tab < 3; ++tab) {
        q::ui::selectTab(skills.Tabs, tab);
        look(skills, "tab" + std::to_string(tab));
    }
    skills.Unload();

    MessageDialog& box = q::forms().instance<MessageDialog>();
    showScaled(box);
    // The buttons are given captions after the box is shown, and the box is checked with those
    // captions.
    box.AcceptButton.Caption = "Yes";
    box.DeclineButton.Caption = "No";
    look(box);
    box.Unload();

    // The worksheet of a custodial, a shared and a split case, and its synopsis.
    for (q::OptionButton* custody : {&main.CustodialOption, &main.SharedOption, &main.SplitOption}) {
        main.Show();
        q::ui::click(*custody);
        // A split case needs a possession count for each party before the worksheet runs.
        if (custody == &main.SplitOption) {
            main.ClaimantPossessionSplit.Text = "1";
            main.OtherPossessionSplit.Text = "1";
        }
        q::ui::click(main.RunWaWs);
        // The custody option's name tags the state, so frame and page findings say which case they
        // came from.
        look(worksheetFrameWindow(), custody->Name());
        look(worksheetPageWindow(), custody->Name());
    }
    WorksheetSynopsisWindow& synopsis = q::forms().instance<WorksheetSynopsisWindow>();
    showScaled(synopsis);
    look(synopsis);

    EXPECT_EQ(found, std::vector<std::string>{});
    // 38 is the number of distinct window names that look must have reached; a skipped window
    // lowers it.
    EXPECT_EQ(looked.size(), 38u);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindowOnScreen,
                         ::testing::Values(TestScreen(800), TestScreen(1024), TestScreen(1024, "0.9")),
                         [](const ::testing::TestParamInfo<TestScreen>& i) {
                             // The width comes first, so the three cases are named "800", "1024"
                             // and "1024_MonAdj0_9". The last name comes from width 1024 plus
                             // "_MonAdj", with each '.' of "0.9" replaced by '_'.
                             std::string name = std::to_string(i.param.width);
                             if (!i.param.monitorAdjustment.empty()) name += "_MonAdj";
                             for (char c : i.param.monitorAdjustment) name += c == '.' ? '_' : c;
                             return name;
                         });

}  // namespace
