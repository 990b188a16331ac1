// The display scaling dialog, the button colour dialog and the skills
// table, on a scripted host with a settings folder of their own, so that a
// "restart" reads what the last run stored.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "case_entry/main_window.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/rtf.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "shell/color_scheme_dialog.h"
#include "shell/display_scaling.h"
#include "shell/display_scaling_dialog.h"
#include "shell/skills_table_window.h"
#include "state/display_state.h"

namespace fs = std::filesystem;

namespace {

class PreferenceDialogsTest : public ::testing::Test {
protected:
    // Each test gets its own settings folder from mkdtemp. An assertion failure here stops the
    // test before any settings are used.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "quorell-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        restart();
        displayState() = {};
    }
    // Windows are discarded before the settings are unset, and the folder is removed last, so no
    // window is still holding settings that are about to vanish.
    void TearDown() override {
        q::forms().discardAll();
        q::setSettings(nullptr);
        fs::remove_all(root);
    }
    // A new run: no window loaded, the settings read again from disk.
    void restart() {
        q::forms().discardAll();
        q::setSettings(nullptr);
        store = std::make_unique<q::IniSettings>(root);
        q::setSettings(store.get());
    }
    // Both helpers use the "UserPrefs" section, the one every preference in these tests is stored
    // under.
    std::string pref(const char* app, const char* key) { return q::GetSetting(app, "UserPrefs", key); }
    void setPref(const char* app, const char* key, const char* value) { q::SaveSetting(app, "UserPrefs", key, value); }

    fs::path root;
    std::unique_ptr<q::IniSettings> store;
    q::ScriptedHost host;
};

// ---- Display scaling ----

TEST_F(PreferenceDialogsTest, ScalingEntriesAreReadStoredAndShown) {
    // The leading number is parsed and kept only if it lies between 0.5 and 1. So "0.75 inch"
    // gives 0.75, while "75%" parses as 75 and falls back to 1. The comma stops the number at "0",
    // as do 0.4 and 1.2, which lie out of range; an empty or non-numeric entry and the overflowing
    // "1e999" also give 1. Accepted values are shown in normal form, so ".5" is shown as "0.5".
    struct Row {
        const char* typed;
        const char* shown;
    } rows[] = {
        {"0.75", "0.75"}, {".5", "0.5"},  {"0.75 inch", "0.75"}, {"1", "1"},  {"0,75", "1"},
        {"0.4", "1"},     {"1.2", "1"},   {"75%", "1"},          {"", "1"},   {"word", "1"},
        {"1e999", "1"},
    };
    DisplayScalingDialog& d = displayScalingDialog();
    d.Show();
    for (const Row& r : rows) {
        d.Adjustment.Text = r.typed;
        q::ui::click(d.ApplyScaling);
        // The text box and the stored MonAdj always agree after Apply, whether the entry was
        // accepted or replaced by 1.
        EXPECT_EQ(d.Adjustment.Text(), r.shown) << r.typed;
        EXPECT_EQ(pref("Quorell_Md", "MonAdj"), r.shown) << r.typed;
    }
    // Reset stores "1" directly, whatever was typed or applied before.
    q::ui::click(d.ReSetScaling);
    EXPECT_EQ(pref("Quorell_Md", "MonAdj"), "1");
    EXPECT_TRUE(d.isLoaded());  // neither button closes the dialog
}

// The adjustment only takes effect on the next start. After restart() the stored 0.75 is read back
// exactly, and scaling any window scales both its size and its fonts by that factor.
TEST_F(PreferenceDialogsTest, AnAdjustmentReadsBackAsTheSameNumberAfterARestart) {
    DisplayScalingDialog& d = displayScalingDialog();
    d.Show();
    d.Adjustment.Text = "0.75";
    q::ui::click(d.ApplyScaling);

    restart();
    EXPECT_EQ(display::MonitorAdjustment(), 0.75);
    // Every window scaled now is three quarters of its full size.
    display::ScaleForm(q::forms().instance<SkillsTableWindow>());
    EXPECT_DOUBLE_EQ(displayState().ScaleX, 0.75);
    EXPECT_DOUBLE_EQ(displayState().FontScale, 0.75);
    // The box opens with "1" whatever is stored.
    EXPECT_EQ(displayScalingDialog().Adjustment.Text(), "1");
}

// The stored 0.5 is in place before the main window loads, so each dialog opened from its menu has
// already been scaled by 0.5 when its modal handler runs.
TEST_F(PreferenceDialogsTest, TheMenusScaleTheirDialogsAndShowThemModal) {
    setPref("Quorell_Md", "MonAdj", "0.5");
    mainWindow().Show();
    for (const char* dialog : {"DisplayScalingDialog", "ColorSchemeDialog"}) {
        host.onModal(dialog, [](q::Window& w) {
            EXPECT_TRUE(w.scaledSinceLoad()) << w.Name();
            EXPECT_DOUBLE_EQ(displayState().ScaleX, 0.5);
            q::ui::closeBox(w);
        });
    }
    q::ui::menu(mainWindow().Scaling);
    q::ui::menu(mainWindow().Colors);
    // Both dialogs went through the modal path, in menu order, and every scripted handler was
    // used.
    EXPECT_EQ(host.modalShown, (std::vector<std::string>{"DisplayScalingDialog", "ColorSchemeDialog"}));
    EXPECT_TRUE(host.leftovers().empty());
}

// ---- Both dialogs' texts ----

TEST_F(PreferenceDialogsTest, TheDialogsCarryTheirTextsAsDesigned) {
    // Each row names a window, a control on it (or "" for the window itself), a property and the
    // text it must hold as loaded.
    struct Row {
        q::Window* window;
        const char* control;  // "" for the window itself
        const char* property;
        std::string text;
    };
    q::Window* scaling = &displayScalingDialog();
    q::Window* colors = &colorSchemeDialog();
    const Row rows[] = {
        {scaling, "", "Caption", "Program Display Scaling"},
        {scaling, "ApplyScaling", "Caption", "Apply Scaling at Next Start-up of This Program"},
        {scaling, "ReSetScaling", "Caption", " Reset Scaling to Default"},
        {scaling, "AdjustmentFrame", "Caption", "Scaling Adjustment"},
        {scaling, "Adjustment", "Text", "1"},
        {scaling, "AdjustmentNote", "Caption",
         "To change the scaling factor, enter a decimal value between .5 and 1.  An entry of 1 results in no scaling. "
         "An entry of .5 will reduce the area of your monitor used by 50%."},
        {scaling, "ScalingNote", "Text",
         "This tool is primarily provided for those running the program on wide-screen high-resolution monitors where "
         "you want the program to use less monitor real estate. With this tool, you can scale down the height and "
         "width of the program display. Scaling will not occur on all program forms until you exit and restart the "
         "program. Scaling will be saved and remain in place until changed.\r\n"},
        {colors, "", "Caption", "Button Color Picker"},
        {colors, "ButtonColorFrame", "Caption", "Select Button Colors"},
        {colors, "ThemeColorButton", "Caption", "Theme Color"},
        {colors, "BackColorButton", "Caption", "Back Color"},
        {colors, "FontColorButton", "Caption", "Font Color"},
        {colors, "SetDefault", "Caption", "Click To ReSet To The Original Button Colors And Style"},
        {colors, "ButtonStyleFrame", "Caption", "Select Button Style"},
        {colors, "ThemedSample", "Caption", "Themed"},
        {colors, "StandardSample", "Caption", "Standard"},
        {colors, "SolidSample", "Caption", "Solid"},
        {colors, "ThemedOption", "Caption", "Themed"},
        {colors, "StandardOption", "Caption", "Standard"},
        {colors, "SolidOption", "Caption", "Solid"},
        {colors, "ApplyButton", "Caption", "Click To Use This Button Style and Button Color In Program"},
        {colors, "BackgroundFrame", "Caption", "Form Background Color"},
        {colors, "FormDefault", "Caption", "Brovendale Default"},
        {colors, "FormWin", "Caption", "Your Windows System Default"},
    };
    for (const Row& r : rows) {
        // The two branches are cast to the common base so the conditional has one type.
        // findControl may return null, which the assertion below reports with the control's name.
        q::PropertyOwner* owner = *r.control ? static_cast<q::PropertyOwner*>(r.window->findControl(r.control))
                                             : static_cast<q::PropertyOwner*>(r.window);
        ASSERT_NE(owner, nullptr) << r.control;
        // std::get throws if the property is not a string, which fails the test with an exception
        // instead of a mismatch.
        auto value = owner->tryGet(r.property);
        ASSERT_TRUE(value) << r.control;
        EXPECT_EQ(std::get<std::string>(*value), r.text) << r.window->Name() << "." << r.control;
    }
}

// ---- Button style and colour scheme ----

TEST_F(PreferenceDialogsTest, TheStoredStyleSelectsItsOptionAndColourButtons) {
    // The style comes from the two stored values. VisualStyle "True" means Standard whatever the
    // border. "False" with border 3 means Solid, and "False" with border 5 means Themed. Themed
    // offers the theme and back colours but not the font colour. The other two styles offer back
    // and font but not theme.
    struct Row {
        const char* visualStyle;
        const char* borderStyle;
        ColorSchemeDialog::Style style;
        bool theme, back, font;  // colour buttons offered
    } rows[] = {
        {"True", "5", ColorSchemeDialog::Style::Standard, false, true, true},
        {"False", "3", ColorSchemeDialog::Style::Solid, false, true, true},
        {"False", "5", ColorSchemeDialog::Style::Themed, true, true, false},
    };
    for (const Row& r : rows) {
        // The dialog is discarded before each row, so it loads again and reads that row's stored
        // values.
        q::forms().discardAll();
        setPref("Brovendale2026", "VisualStyle", r.visualStyle);
        setPref("Brovendale2026", "BorderStyle", r.borderStyle);
        ColorSchemeDialog& d = colorSchemeDialog();
    d.Show();
        EXPECT_EQ(d.selectedStyle(), r.style) << r.visualStyle << r.borderStyle;
        EXPECT_EQ(d.ThemeColorButton.Enabled(), r.theme);
        EXPECT_EQ(d.ThemeColorSwatch.Visible(), r.theme);
        EXPECT_EQ(d.BackColorButton.Enabled(), r.back);
        EXPECT_EQ(d.FontColorButton.Enabled(), r.font);
        EXPECT_EQ(d.FontColorSwatch.Visible(), r.font);
        EXPECT_EQ(d.ApplyButton.BorderStyle(), r.style == ColorSchemeDialog::Style::Themed ? 5 : 3);
    }
}

// Cancel leaves the swatch at the stored colour. A picked colour shows on the swatch and on all
// four sample buttons, but it is neither stored nor carried to the main window until Apply.
TEST_F(PreferenceDialogsTest, APickedColourShowsOnTheSamplesOnlyUntilApplied) {
    setPref("Brovendale2026", "BackColor", "12632319");
    ColorSchemeDialog& d = colorSchemeDialog();
    d.Show();
    host.answerColorDialog(std::nullopt);  // Cancel changes nothing
    q::ui::click(d.BackColorButton);
    EXPECT_EQ(d.BackColorSwatch.BackColor(), 12632319);

    host.answerColorDialog(0x00FF00);
    q::ui::click(d.BackColorButton);
    EXPECT_EQ(d.BackColorSwatch.BackColor(), 0x00FF00);
    host.answerColorDialog(std::nullopt);
    q::ui::click(d.BackColorButton);
    // Each time the picker opened at the colour the swatch showed.
    EXPECT_EQ(host.colorDialogStarts, (std::vector<q::Color>{12632319, 12632319, 0x00FF00}));
    for (q::CommandButton* b : {&d.ThemedSample, &d.StandardSample, &d.SolidSample, &d.ApplyButton})
        EXPECT_EQ(b->BackColor(), 0x00FF00) << b->Name();
    EXPECT_EQ(pref("Brovendale2026", "BackColor"), "12632319");
    EXPECT_NE(mainWindow().ChildSupportButton.BackColor(), 0x00FF00);
    EXPECT_TRUE(host.leftovers().empty());
}

// Reset shows the design look: Themed with its swatch colours, border 5 and no visual styles on
// the Apply button. The stored ThemeColor is left as it was.
TEST_F(PreferenceDialogsTest, ResetShowsTheDesignLookAndStoresNothing) {
    setPref("Brovendale2026", "ThemeColor", "255");
    setPref("Brovendale2026", "VisualStyle", "True");
    ColorSchemeDialog& d = colorSchemeDialog();
    d.Show();
    q::ui::click(d.SetDefault);
    EXPECT_EQ(d.selectedStyle(), ColorSchemeDialog::Style::Themed);
    EXPECT_EQ(d.ThemeColorSwatch.BackColor(), 8421504);
    EXPECT_EQ(d.BackColorSwatch.BackColor(), 12632319);
    EXPECT_EQ(d.FontColorSwatch.BackColor(), 0);
    EXPECT_EQ(d.ApplyButton.BorderStyle(), 5);
    EXPECT_FALSE(d.ApplyButton.UseVisualStyles());
    EXPECT_EQ(pref("Brovendale2026", "ThemeColor"), "255");
}

// Applying Solid with a picked back colour closes the dialog. It styles the main window's buttons
// at once and writes all three settings. The colour is stored as decimal text, so 0x0000FF becomes
// "255".
TEST_F(PreferenceDialogsTest, ApplyingStylesTheOpenWindowsAndLastsAfterARestart) {
    setPref("Brovendale2026", "VisualStyle", "False");
    setPref("Brovendale2026", "BorderStyle", "5");
    mainWindow();
    ColorSchemeDialog& d = colorSchemeDialog();
    d.Show();
    q::ui::click(d.SolidOption);
    host.answerColorDialog(0x0000FF);
    q::ui::click(d.BackColorButton);
    q::ui::click(d.ApplyButton);

    EXPECT_FALSE(d.isLoaded());
    for (q::CommandButton* b : {&mainWindow().ChildSupportButton, &mainWindow().ClearAll}) {
        EXPECT_EQ(b->BackColor(), 0x0000FF) << b->Name();
        EXPECT_EQ(b->BorderStyle(), 3) << b->Name();
        EXPECT_FALSE(b->UseVisualStyles()) << b->Name();
    }
    EXPECT_EQ(pref("Brovendale2026", "BackColor"), "255");
    EXPECT_EQ(pref("Brovendale2026", "VisualStyle"), "False");
    EXPECT_EQ(pref("Brovendale2026", "BorderStyle"), "3");

    // After restart the stored style and colour are applied again when the main window is scaled.
    restart();
    display::ScaleForm(q::forms().instance<MainWindow>());
    EXPECT_EQ(mainWindow().ChildSupportButton.BackColor(), 0x0000FF);
    EXPECT_EQ(mainWindow().ChildSupportButton.BorderStyle(), 3);
}

// The stored scheme is "Sys", so the main window is loaded with system colours before the dialog
// opens.
TEST_F(PreferenceDialogsTest, ASchemeAppliesAtOnceAndLastsAfterARestart) {
    setPref("Brovendale2026", "ScreenDefault", "Sys");
    MainWindow& main = mainWindow();
    ASSERT_EQ(main.CustodyFrame.ForeColor(), q::SysButtonText);

    // Opening selects the stored scheme, which applies it again.
    ColorSchemeDialog& d = colorSchemeDialog();
    d.Show();
    EXPECT_TRUE(d.FormWin.Value);
    EXPECT_EQ(displayState().ScreenColor, q::SysButtonFace);

    // Choosing the default scheme stores "MS" and repaints the loaded windows at once. The frame
    // text turns to 1 and the backgrounds turn beige. One income dialog's tabs are hooked for
    // painting (-1), and another's tabs carry the beige fill.
    q::ui::click(d.FormDefault);
    EXPECT_EQ(pref("Brovendale2026", "ScreenDefault"), "MS");
    EXPECT_EQ(displayState().ScreenColor, display::kBeige);
    EXPECT_EQ(main.CustodyFrame.ForeColor(), 1);
    EXPECT_EQ(main.CustodyFrame.BackColor(), display::kBeige);
    EXPECT_EQ(parentingTimeDialog().BackColor(), display::kBeige);
    EXPECT_EQ(claimPensionDialog().BackColor(), display::kBeige);  // its labels stand on the window
    EXPECT_EQ(payerPensionDialog().BackColor(), display::kBeige);
    EXPECT_EQ(claimIncomeDialog().Tabs.bagValue("Hooked"), -1);
    EXPECT_EQ(payerIncomeDialog().Tabs.bagValue("MySolidColor"), display::kBeige);
    // The scheme swatches keep their own colours.
    EXPECT_EQ(d.BeigeSwatch.BackColor(), display::kBeige);
    EXPECT_EQ(d.SystemSwatch.BackColor(), q::SysButtonFace);

    // Back to the system scheme: windows take the system colours. The tab strip stores the
    // resolved RGB of the button face, not the system colour value itself.
    q::ui::click(d.FormWin);
    EXPECT_EQ(main.CustodyFrame.ForeColor(), q::SysButtonText);
    EXPECT_EQ(main.CustodyFrame.BackColor(), q::SysButtonFace);
    EXPECT_EQ(claimPensionDialog().BackColor(), q::SysButtonFace);
    EXPECT_EQ(claimIncomeDialog().Tabs.bagValue("MySolidColor"), q::rgbOf(q::SysButtonFace));
    q::ui::click(d.FormDefault);
    q::ui::closeBox(d);  // the scheme is kept without applying the buttons

    // The scheme chosen last was stored, so scaling after a restart paints the main window and a
    // detail dialog beige again.
    restart();
    EXPECT_EQ(pref("Brovendale2026", "ScreenDefault"), "MS");
    display::ScaleForm(q::forms().instance<MainWindow>());
    EXPECT_EQ(mainWindow().CustodyFrame.BackColor(), display::kBeige);
    display::ScaleDetailForm(q::forms().instance<ClaimPensionDialog>());
    EXPECT_EQ(claimPensionDialog().BackColor(), display::kBeige);
}

// ---- Education and skills table ----

TEST_F(PreferenceDialogsTest, TheSkillsTableOpensBesideTheMainWindowOnce) {
    // The screen metrics and the beige scheme are set before the main window loads, so the table
    // opens with a known layout.
    setPref("Brovendale2026", "ScreenDefault", "MS");
    host.screenMetrics = {1024, 768, 15, 15};
    MainWindow& main = mainWindow();
    main.Show();
    q::ui::click(main.EdSkillsCommand);
    SkillsTableWindow& t = skillsTableWindow();
    EXPECT_TRUE(t.Visible);
    EXPECT_TRUE(main.Visible);
    const double width = t.Width;
    // A second click while the table is open must not scale it again. Its width would otherwise
    // shrink or grow once more.
    q::ui::click(main.EdSkillsCommand);
    EXPECT_EQ(t.Width(), width);  // not scaled a second time

    EXPECT_EQ(t.Tabs.TabCaption(0), "About Score");
    EXPECT_EQ(t.Tabs.TabCaption(1), "Score By Income");
    EXPECT_EQ(t.Tabs.TabCaption(2), "Score By Education");
    // The RTF note is reduced to plain text, and the paragraph's closing line breaks are trimmed
    // before comparing.
    std::string note = q::RtfPlainText(t.AboutScoreNote.TextRTF());
    while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) note.pop_back();  // the paragraph's end
    EXPECT_EQ(note,
              "The Education Skills Score, in reference to these tables, is a continuum based on how marketable the "
              "claimant is given his/her education and skills. The question to ask is does the claimant possess the "
              "sort of education or training that makes him/her marketable (at the defined level) in the short to mid "
              "run. Education equivalents and/or gross income potential should be considered. The scale should also "
              "be used in relation to the claimant's past labor market history. See the program documentation for "
              "further information and direction on this score.");
    EXPECT_EQ(t.IncomeHeadLabel.Caption(), "Present Income Potential");
    EXPECT_EQ(t.IncomeScoreHeadLabel.Caption(), "Score");
    const std::pair<const char*, const char*> byIncome[] = {
        {"$0 - $20,000", "14-15"},      {"$20,000 - $32,000", "11-13"}, {"$32,000 - $45,000", "8-11"},
        {"$45,000 - $55,000", "6-8"},   {"$55,000 - $84,000", "3-6"},   {"$84,000 +", "0-2"},
    };
    // The six income bands and their score ranges are checked row by row, lowest income first.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.IncomeLevel[i].Caption(), byIncome[i].first) << i;
        EXPECT_EQ(t.IncomeScore[i].Caption(), byIncome[i].second) << i;
    }
    EXPECT_EQ(t.EducationHeadLabel.Caption(), "Level of Education");
    EXPECT_EQ(t.EducationScoreHeadLabel.Caption(), "Score");
    EXPECT_EQ(t.EducationRangeHeadLabel.Caption(), "Range");
    const std::array<const char*, 3> byEducation[] = {
        {"No High School Diploma", "15", "(13-15)"},
        {"High School Diploma", "12", "(11-13)"},
        {"College Credits (at least 30, but no degree)", "9", "(8-11)"},
        {"College Degree", "6", "(5-8)"},
        {"Master's Degree", "3", "(2-5)"},
        {"PhD/Professional Degree", "0", "(0-2)"},
    };
    // Each education row has three labels: the level, its single score and its range.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.EducationLevel[i].Caption(), byEducation[i][0]) << i;
        EXPECT_EQ(t.EducationScore[i].Caption(), byEducation[i][1]) << i;
        EXPECT_EQ(t.EducationRange[i].Caption(), byEducation[i][2]) << i;
    }
    EXPECT_EQ(t.Tabs.bagValue("Hooked"), -1);
    EXPECT_EQ(t.Tabs.bagValue("MySolidColor"), display::kBeige);

    // Closing discards it; another scheme word leaves the tabs unpainted.
    q::ui::closeBox(t);
    EXPECT_FALSE(t.isLoaded());
    // A scheme value other than the beige one leaves the newly loaded table's tabs unhooked (0).
    setPref("Brovendale2026", "ScreenDefault", "Blue");
    q::ui::click(main.EdSkillsCommand);
    EXPECT_EQ(skillsTableWindow().Tabs.bagValue("Hooked"), 0);
}

}  // namespace
