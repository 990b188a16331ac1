// Display scaling of ordinary, tabbed and detail windows.

#include <gtest/gtest.h>

#include "common/scripted_fixture.h"
#include "shell/display_scaling.h"

namespace {

// A small window that can take any of the names the scaling tells apart.
class Sample : public q::Window {
public:
    // Subclasses change only this name, so any difference in their scaled results comes from the
    // name the scaling reads, not from the layout.
    explicit Sample(std::string name = "Sample") : q::Window(std::move(name)) {}
    q::Frame Group{this, "Group"};
    q::Label Note{Group, "Note"};
    q::CommandButton Styled{this, "Styled"};
    q::CommandButton Untagged{this, "Untagged"};
    q::PlainButton Plain{this, "Plain"};
    q::Line Rule{this, "Rule"};
    q::MenuItem TopMenu{this, "TopMenu"};

protected:
    // Gives the design values every test compares against. The line's X1 and X2 and the menu
    // caption's leading blanks let the tests show that these are left alone, and the Tags separate
    // styled buttons ("1000") from others ("7").
    void design() override {
        Width = 6000;
        Height = 4000;
        Top = 1000;
        Left = 500;
        Group.place(100, 200, 3000, 2000);
        Group.ForeColor = q::SysActiveCaption;
        Note.place(120, 240, 1000, 300);
        Note.FontSize = 10;
        Styled.place(100, 2400, 1200, 400);
        Styled.Tag = "1000";
        Untagged.Tag = "7";
        Plain.Tag = "1000";
        Rule.X1 = 10;
        Rule.X2 = 2000;
        TopMenu.Caption = "      File";
    }
};
class ResultWindowSample : public Sample {
public:
    ResultWindowSample() : Sample("SupportResultWindow") {}
};
class PreviewSample : public Sample {
public:
    PreviewSample() : Sample("PrintPreviewWindow") {}
};
class ParentingSample : public Sample {
public:
    ParentingSample() : Sample("ParentingTimeDialog") {}
};

class ScalingTest : public ScriptedFixture<> {
protected:
    // Writes under the "UserPrefs" section of the given application. The tests use one application
    // name for the monitor adjustment and another for colours and button style.
    void pref(const char* app, const char* key, const char* value) { store.SaveSetting(app, "UserPrefs", key, value); }
};

TEST_F(ScalingTest, FactorsFromTheScreenAreExactInTheDesignCases) {
    struct Case {
        // In each row, ScaleX is the width times tpp over 12000 and ScaleY is the height times tpp
        // over 9000. FontScale is the smaller of the two, e.g. 1920x1080 at 15 gives 2.4, 1.8 and
        // 1.8.
        double w, h, tpp, scaleX, scaleY, fontScale;
    } cases[] = {
        {800, 600, 15, 1, 1, 1},          {640, 480, 12, 0.64, 0.64, 0.64}, {640, 480, 15, 0.8, 0.8, 0.8},
        {1024, 768, 15, 1.28, 1.28, 1.28}, {1280, 1024, 15, 1.6, 1024 * 15 / 9000.0, 1.6},
        {1920, 1080, 15, 2.4, 1.8, 1.8},
    };
    for (const auto& c : cases) {
        screen(c.w, c.h, c.tpp);
        // Without discarding, the same loaded window would be scaled again on top of the previous
        // case's factors.
        q::forms().discardAll();
        display::ScaleForm(q::forms().instance<Sample>());
        const DisplayState& d = displayState();
        // Compared exactly: start-up refuses exactly 0.64, the tabbed
        // scaling narrows the tab control for exactly 0.8 and 0.64.
        EXPECT_EQ(d.ScaleX, c.scaleX) << c.w << "x" << c.h << " at " << c.tpp;
        EXPECT_EQ(d.ScaleY, c.scaleY) << c.w << "x" << c.h << " at " << c.tpp;
        EXPECT_EQ(d.FontScale, c.fontScale) << c.w << "x" << c.h << " at " << c.tpp;
        EXPECT_EQ(d.ScreenWidthPx, c.w);
        EXPECT_EQ(d.TwipsPerPixelY, c.tpp);
    }
    // Two quotients rounded apart would miss the refusal by one unit.
    EXPECT_NE((640.0 / 800) * (12.0 / 15), 0.64);
}

TEST_F(ScalingTest, GeometryAndFontsAreMultipliedUnroundedLinesAndMenusAreSkipped) {
    screen(1920, 1080, 15);
    Sample& w = q::forms().instance<Sample>();
    // Scaling loads the window but leaves it hidden.
    display::ScaleForm(w);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(w.Visible);
    // Widths and Left use ScaleX and heights and Top use ScaleY, with no rounding: 6000 becomes
    // 14400 and 1000 becomes 1800.
    EXPECT_EQ(w.Width, 6000 * 2.4);
    EXPECT_EQ(w.Height, 4000 * 1.8);
    EXPECT_EQ(w.Top, 1000 * 1.8);
    EXPECT_EQ(w.Left, 500);  // the window's Left is not scaled
    EXPECT_EQ(w.Note.Left, 120 * 2.4);
    EXPECT_EQ(w.Note.Top, 240 * 1.8);
    EXPECT_EQ(w.Note.Width, 1000 * 2.4);
    // The font goes from 10 to 18.
    EXPECT_EQ(w.Note.FontSize, 10 * 1.8);
    EXPECT_EQ(w.Rule.X2, 2000);
    EXPECT_EQ(w.TopMenu.Caption, "      File");
    EXPECT_TRUE(w.scaledSinceLoad());

    // A second call multiplies again; a new load starts from the design.
    display::ScaleForm(w);
    // 120 times 2.4 twice gives 691.2, so callers must not scale a loaded window twice.
    EXPECT_EQ(w.Note.Left, 120 * 2.4 * 2.4);
    w.Unload();
    // Loading runs design() again, which restores Left 120 and clears the scaled-since-load mark.
    w.Load();
    EXPECT_FALSE(w.scaledSinceLoad());
    EXPECT_EQ(w.Note.Left, 120);
}

TEST_F(ScalingTest, TheMonitorAdjustmentCountsOnlyFromHalfToOne) {
    struct Case {
        const char* stored;
        double adjustment;
    } cases[] = {{"0.75", 0.75}, {"0.5", 0.5}, {"1", 1}, {"0.4", 1}, {"1.5", 1}, {"", 1}, {"big", 1}};
    for (const auto& c : cases) {
        pref("Quorell_Md", "MonAdj", c.stored);
        q::forms().discardAll();
        display::ScaleForm(q::forms().instance<Sample>());
        EXPECT_EQ(displayState().ScaleX, c.adjustment) << c.stored;
        EXPECT_EQ(displayState().FontScale, c.adjustment) << c.stored;
    }
    // The preview window is scaled without it.
    pref("Quorell_Md", "MonAdj", "0.75");
    PreviewSample& vs = q::forms().instance<PreviewSample>();
    display::ScaleForm(vs);
    // Even with 0.75 stored, the preview window keeps factor 1 and its width of 6000.
    EXPECT_EQ(displayState().ScaleX, 1);
    EXPECT_EQ(vs.Width, 6000);
}

TEST_F(ScalingTest, StyledButtonsTakeTheStoredButtonStyle) {
    // Only buttons tagged "1000" take these stored colours, theme, visual style and border.
    pref("Brovendale2026", "BackColor", "12632319");
    pref("Brovendale2026", "ForeColor", "0");
    pref("Brovendale2026", "ThemeColor", "255");
    pref("Brovendale2026", "VisualStyle", "True");
    pref("Brovendale2026", "BorderStyle", "3");
    Sample& w = q::forms().instance<Sample>();
    display::ScaleForm(w);
    EXPECT_EQ(w.Styled.BackColor, 12632319);
    EXPECT_EQ(w.Styled.ForeColor, 0);
    EXPECT_EQ(w.Styled.ThemeColor, 255);
    EXPECT_TRUE(w.Styled.UseVisualStyles);
    EXPECT_EQ(w.Styled.BorderStyle, 3);
    // This button's Tag is "7", so it keeps its default face colour.
    EXPECT_EQ(w.Untagged.BackColor, q::SysButtonFace);  // Tag 7
    EXPECT_EQ(w.Plain.BackColor, 12632319);             // no theme properties, the rest still set
}

// Under "MS" the system colours on controls are replaced by fixed values. For this window's name,
// the window's own BackColor is not changed.
TEST_F(ScalingTest, ColourSchemesMapTheSystemColours) {
    pref("Brovendale2026", "ScreenDefault", "MS");
    Sample& w = q::forms().instance<Sample>();
    display::ScaleForm(w);
    EXPECT_EQ(w.Note.BackColor, 14215661);
    EXPECT_EQ(w.Note.ForeColor, 1);
    EXPECT_EQ(w.Group.ForeColor, 12582913);
    EXPECT_EQ(w.BackColor, q::SysButtonFace);  // only Box, ParentingSample and StartScreenWindow

    pref("Brovendale2026", "ScreenDefault", "Sys");
    // Unloading first makes the rescale start from the design's system colours rather than the MS
    // values already applied.
    w.Unload();
    display::ScaleForm(w);
    EXPECT_EQ(w.Note.BackColor, q::SysButtonFace);
    EXPECT_EQ(w.Group.ForeColor, q::SysActiveCaption);

    w.Note.ForeColor = 1;
    display::ApplyColorScheme(w.Note, "Sys");
    EXPECT_EQ(w.Note.ForeColor, q::SysButtonText);
    // A colour that is not one of the mapped system colours is left as it is by each scheme.
    w.Note.BackColor = 255;  // red stays red under both
    display::ApplyColorScheme(w.Note, "MS");
    display::ApplyColorScheme(w.Note, "Blue");
    EXPECT_EQ(w.Note.BackColor, 255);
}

TEST_F(ScalingTest, SpecialWindows) {
    // At 1280x960 and 15, both axes give 1.6. The 0.5 adjustment brings ScaleX down to 0.8, so
    // Width 1000 becomes 800.
    screen(1280, 960, 15);
    pref("Quorell_Md", "MonAdj", "0.5");
    ResultWindowSample& f5 = q::forms().instance<ResultWindowSample>();
    display::ScaleForm(f5);
    // For this window name the font uses 1.58 instead of 1.6, giving 7.9.
    EXPECT_EQ(f5.Note.FontSize, 10 * 1.58 * 0.5);
    EXPECT_EQ(f5.Note.Width, 1000 * 1.6 * 0.5);
    EXPECT_EQ(displayState().FontScale, 1.6);  // remembered before the adjustment
    EXPECT_EQ(displayState().ScaleX, 0.8);

    ParentingSample& f16 = q::forms().instance<ParentingSample>();
    display::ScaleForm(f16);
    // This window name is maximized after scaling.
    EXPECT_EQ(f16.WindowState, q::vbMaximized);
}

// A tabbed window: SSTab1 with three tabs.
class TabbedSample : public q::Window {
public:
    explicit TabbedSample(std::string name = "ClaimIncomeDialog") : q::Window(std::move(name)) {}
    q::TabControl SSTab1{this, "SSTab1"};
    // Each text box sits on the tab given here. Switching SSTab1.Tab later shows which positions
    // were scaled for that tab.
    q::TextBox OnTab0{q::onTab(SSTab1, 0), "OnTab0"};
    q::TextBox OnTab2{q::onTab(SSTab1, 2), "OnTab2"};
    q::Label Offside{this, "Offside"};
    q::CommandButton Styled{this, "Styled"};

protected:
    void design() override {
        SSTab1.place(100, 100, 10000, 6000);
        SSTab1.Tabs = 3;
        SSTab1.TabMaxWidth = 2000;
        SSTab1.TabHeight = 400;
        SSTab1.FontSize = 10;
        OnTab0.place(300, 500, 1000, 300);
        OnTab2.place(600, 500, 1000, 300);
        Offside.place(-500, 0, 100, 100);
        Styled.Tag = "1000";
        Styled.BackColor = 255;
    }
};
class DetailSample : public TabbedSample {
public:
    DetailSample() : TabbedSample("ClaimBusinessDialog") {}  // the same layout, scaled as a detail window
};

TEST_F(ScalingTest, TabbedWindowsScaleLeftOnTheFirstTabWhereItIsNotNegative) {
    screen(1920, 1080, 15);
    TabbedSample& w = q::forms().instance<TabbedSample>();
    display::ScaleTabbedForm(w);
    w.SSTab1.Tab = 2;
    // 600 times 1.8 gives 1080, while Width still uses ScaleX: 1000 becomes 2400.
    EXPECT_EQ(w.OnTab2.Left, 600 * 1.8);  // times FontScale, not ScaleX
    EXPECT_EQ(w.OnTab2.Width, 1000 * 2.4);
    EXPECT_EQ(w.Offside.Left, -500);  // negative on every tab: unscaled
    // The tab control's font is multiplied by FontScale twice: 10 becomes 32.4.
    EXPECT_EQ(w.SSTab1.FontSize, 10 * 1.8 * 1.8);
    EXPECT_EQ(w.SSTab1.TabMaxWidth, 2000 * 2.4);
    EXPECT_EQ(w.WindowState, q::vbMaximized);

    // At 640x480 and 15, ScaleX is exactly 0.8. The tab control is then narrowed by a further 0.8,
    // so 10000 becomes 6400.
    screen(640, 480, 15);
    w.Unload();
    display::ScaleTabbedForm(w);
    EXPECT_EQ(w.SSTab1.Width, 10000 * 0.8 * 0.8);
}

// The detail scaling applies the stored button colour after the MS map, so the stored system
// colour survives. The ordinary scaling maps it afterwards, into the same value MS gives Note.
TEST_F(ScalingTest, DetailWindowsApplyTheButtonStyleAfterTheColourMap) {
    pref("Brovendale2026", "ScreenDefault", "MS");
    pref("Brovendale2026", "BackColor", std::to_string(q::SysButtonFace).c_str());
    DetailSample& w = q::forms().instance<DetailSample>();
    display::ScaleDetailForm(w);
    EXPECT_EQ(w.Styled.BackColor, q::SysButtonFace);
    Sample& s = q::forms().instance<Sample>();
    display::ScaleForm(s);
    EXPECT_EQ(s.Styled.BackColor, 14215661);
}

}  // namespace
