/*
 * Lets the user choose the command-button style and colours and the background scheme of the
 * program's windows, and stores both in the settings. The style options, the samples and the three
 * colour buttons only change the swatches and the preview button. ApplyButton_Click carries that
 * choice to every control tagged "1000" in the listed and loaded windows, saves it and unloads the
 * dialog. Selecting a background option runs schemeChosen at once, which recolours the windows and
 * saves the scheme. Form_Load rebuilds the dialog's state from the same settings that
 * ApplyButton_Click and applyScheme write.
 */
#include "shell/color_scheme_dialog.h"

#include <algorithm>
#include <vector>

#include "case_entry/main_window.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "shell/display_scaling.h"
#include "shell/tab_painting.h"
#include "state/display_state.h"
#include "windows/dialog_design.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// The settings application and section under which every choice of this dialog is read and saved.
const char* const kButtonApp = "Brovendale2026";
const char* const kPrefs = "UserPrefs";

// The design's button colours: grey theme, light red back, black text.
constexpr q::Color kDesignTheme = 8421504;
constexpr q::Color kDesignBack = 12632319;
constexpr q::Color kDesignFore = 0;

// Each style's border style and visual-styles flag, and which colour buttons and swatches are
// offered with it.
struct StyleLook {
    std::int32_t borderStyle;
    bool visualStyles;
    bool themeColor, backColor, fontColor;  // which colour buttons are offered
};

// Themed has border 5 and offers theme and back colours. Standard has border 3 with visual styles,
// and Solid has border 3 without them; both offer back and font colours. Solid, and any value
// outside the enum, falls through to the last return.
StyleLook lookOf(ColorSchemeDialog::Style s) {
    switch (s) {
        case ColorSchemeDialog::Style::Themed: return {5, false, true, true, false};
        case ColorSchemeDialog::Style::Standard: return {3, true, false, true, true};
        case ColorSchemeDialog::Style::Solid: break;
    }
    return {3, false, false, true, true};
}

std::string pref(const char* key) { return q::GetSetting(kButtonApp, kPrefs, key); }

// A stored colour; one that is not a whole number gives the design colour.
q::Color storedColor(const char* key, q::Color fallback) {
    auto v = q::integerOf(q::PropValue{pref(key)});
    return v ? *v : fallback;
}

// The colours are passed to trySet as doubles.
void setColors(q::Control& c, q::Color theme, q::Color back, q::Color fore) {
    c.trySet("ThemeColor", static_cast<double>(theme));
    c.trySet("BackColor", static_cast<double>(back));
    c.trySet("ForeColor", static_cast<double>(fore));
}

void setLook(q::Control& c, const StyleLook& look) {
    c.trySet("UseVisualStyles", look.visualStyles);
    c.trySet("BorderStyle", static_cast<double>(look.borderStyle));
}

// The windows whose buttons take a new style at once; every other window
// that is loaded follows them.
std::vector<q::Window*> styledWindows() {
    return {&mainWindow(), &parentingTimeDialog(), &claimIncomeDialog(), &payerIncomeDialog()};
}

// Appends every other loaded window, so that nothing open keeps the old look.
void addLoaded(std::vector<q::Window*>& windows) {
    // Keeps the windows already listed first and adds each loaded window only once, so no window
    // is styled twice in one pass.
    for (q::Window* w : q::forms().loaded())
        if (std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
}

}  // namespace

// Each option and sample passes its own Style. The three colour buttons share one handler, each
// with its own swatch and colour dialog; the Press argument is ignored.
ColorSchemeDialog::ColorSchemeDialog() : q::Window("ColorSchemeDialog") {
    ThemedOption.Click = [this] { StyleOption_Click(Style::Themed); };
    StandardOption.Click = [this] { StyleOption_Click(Style::Standard); };
    SolidOption.Click = [this] { StyleOption_Click(Style::Solid); };
    ThemedSample.Click = [this] { Sample_Click(Style::Themed); };
    StandardSample.Click = [this] { Sample_Click(Style::Standard); };
    SolidSample.Click = [this] { Sample_Click(Style::Solid); };
    ThemeColorButton.Press = [this](int) { ColorButton_Press(ThemeColorSwatch, ThemeColorDialog); };
    BackColorButton.Press = [this](int) { ColorButton_Press(BackColorSwatch, BackColorDialog); };
    FontColorButton.Press = [this](int) { ColorButton_Press(FontColorSwatch, FontColorDialog); };
    SetDefault.Click = [this] { SetDefault_Click(); };
    ApplyButton.Click = [this] { ApplyButton_Click(); };
    FormDefault.Click = [this] { FormDefault_Click(); };
    FormWin.Click = [this] { FormWin_Click(); };
}

void ColorSchemeDialog::design() {
    dialog_design::fixedDialog(*this, "Button Color Picker", 6885, 4725);
    FontName = "Tahoma";
    for (q::Control* c : Controls()) c->trySet("FontName", std::string("Tahoma"));

    auto frame = [](q::Frame& f, const char* caption, double top, double height) {
        f.place(120, top, 6645, height);
        f.Caption = caption;
        f.ForeColor = q::SysActiveCaption;
        f.FontBold = true;
    };
    frame(ButtonColorFrame, "Select Button Colors", 60, 1440);
    frame(ButtonStyleFrame, "Select Button Style", 1560, 1980);
    frame(BackgroundFrame, "Form Background Color", 3600, 1020);

    const double columns[] = {240, 2372, 4505};
    q::CommandButton* colorButtons[] = {&ThemeColorButton, &BackColorButton, &FontColorButton};
    q::PictureBox* swatches[] = {&ThemeColorSwatch, &BackColorSwatch, &FontColorSwatch};
    const char* colorCaptions[] = {"Theme Color", "Back Color", "Font Color"};
    q::CommandButton* samples[] = {&ThemedSample, &StandardSample, &SolidSample};
    q::OptionButton* options[] = {&ThemedOption, &StandardOption, &SolidOption};
    const char* styleCaptions[] = {"Themed", "Standard", "Solid"};
    for (int i = 0; i < 3; ++i) {
        // The colour buttons and the samples take the same positions, but inside two different
        // frames.
        colorButtons[i]->place(columns[i], 300, 2010, 480);
        colorButtons[i]->Caption = colorCaptions[i];
        swatches[i]->place(columns[i] + 1650, 405, 270, 270);
        swatches[i]->TabStop = false;
        samples[i]->place(columns[i], 300, 2010, 480);
        samples[i]->Caption = styleCaptions[i];
        options[i]->place(columns[i] + 420, 870, 1380, 255);
        options[i]->Caption = styleCaptions[i];
    }
    // The samples are given the border and visual-styles values that lookOf gives their styles, so
    // each shows its style as it would appear.
    ThemedSample.BorderStyle = 5;
    StandardSample.BorderStyle = 3;
    StandardSample.UseVisualStyles = true;
    SolidSample.BorderStyle = 3;
    // Solid is the style selected at design time, which Form_Load relies on when it selects a
    // style.
    SolidOption.Value = true;

    SetDefault.place(240, 900, 6165, 390);
    SetDefault.Caption = "Click To ReSet To The Original Button Colors And Style";

    ApplyButton.place(240, 1260, 6165, 540);
    ApplyButton.Caption = "Click To Use This Button Style and Button Color In Program";
    // Tag "1000" marks the preview as a styled button.
    ApplyButton.Tag = "1000";
    ApplyButton.BorderStyle = 3;
    ApplyButton.FontBold = true;

    BeigeSwatch.place(240, 390, 375, 375);
    BeigeSwatch.BackColor = display::kBeige;
    BeigeSwatch.TabStop = false;
    FormDefault.place(720, 450, 2400, 255);
    FormDefault.Caption = "Brovendale Default";
    SystemSwatch.place(3240, 390, 375, 375);
    SystemSwatch.BackColor = q::SysButtonFace;
    SystemSwatch.TabStop = false;
    FormWin.place(3720, 450, 2760, 255);
    FormWin.Caption = "Your Windows System Default";
}

ColorSchemeDialog::Style ColorSchemeDialog::selectedStyle() const {
    if (ThemedOption.Value) return Style::Themed;
    if (StandardOption.Value) return Style::Standard;
    return Style::Solid;
}

void ColorSchemeDialog::Form_Load() {
    ThemeColorSwatch.BackColor = storedColor("ThemeColor", kDesignTheme);
    BackColorSwatch.BackColor = storedColor("BackColor", kDesignBack);
    FontColorSwatch.BackColor = storedColor("ForeColor", kDesignFore);
    colorSamples();
    // Selecting an option that was not selected runs its handler.
    if (q::booleanOf(q::PropValue{pref("VisualStyle")}).value_or(false)) StandardOption.Value = true;
    else if (pref("BorderStyle") != "3") ThemedOption.Value = true;
    else SolidOption.Value = true;
    // Called directly because selecting Solid, already selected at design time, does not run its
    // handler.
    showStyleColors(selectedStyle());
    // Neither background option is selected at design time, so this selection runs its click
    // handler, which applies the stored scheme again.
    if (pref("ScreenDefault") == "MS") FormDefault.Value = true;
    else FormWin.Value = true;
}

// The three swatch colours on the samples and the preview.
void ColorSchemeDialog::colorSamples() {
    // All three samples and the preview take the same three swatch colours, whatever style is
    // selected.
    for (q::CommandButton* b : {&ThemedSample, &StandardSample, &SolidSample, &ApplyButton})
        setColors(*b, ThemeColorSwatch.BackColor, BackColorSwatch.BackColor, FontColorSwatch.BackColor);
}

// A colour the style does not offer has its button disabled and its swatch hidden: the font colour
// under Themed, the theme colour under Standard and Solid.
void ColorSchemeDialog::showStyleColors(Style style) {
    const StyleLook look = lookOf(style);
    ThemeColorButton.Enabled = look.themeColor;
    ThemeColorSwatch.Visible = look.themeColor;
    BackColorButton.Enabled = look.backColor;
    BackColorSwatch.Visible = look.backColor;
    FontColorButton.Enabled = look.fontColor;
    FontColorSwatch.Visible = look.fontColor;
}

void ColorSchemeDialog::StyleOption_Click(Style style) {
    showStyleColors(style);
    setColors(ApplyButton, ThemeColorSwatch.BackColor, BackColorSwatch.BackColor, FontColorSwatch.BackColor);
    setLook(ApplyButton, lookOf(style));
}

// Setting an option that is already selected would not run its handler, so the handler is called
// directly in that case.
void ColorSchemeDialog::Sample_Click(Style style) {
    q::OptionButton& option = style == Style::Themed ? ThemedOption : style == Style::Standard ? StandardOption : SolidOption;
    if (option.Value) StyleOption_Click(style);
    else option.Value = true;  // runs StyleOption_Click
}

void ColorSchemeDialog::ColorButton_Press(q::PictureBox& swatch, q::CommonDialog& dialog) {
    // With CancelError set, cancelling the colour dialog raises a RuntimeError. The catch then
    // returns and leaves the swatch and samples unchanged.
    dialog.CancelError = true;
    // Opens at the swatch's colour, the one in force.
    dialog.Flags = 1;
    dialog.Color = swatch.BackColor();
    try {
        dialog.ShowColor();
    } catch (const q::RuntimeError&) {
        return;
    }
    swatch.BackColor = dialog.Color;
    colorSamples();
}

// The condition holds whenever any style is selected. The swatches go back to the design colours,
// then Sample_Click selects Themed, so a reset always ends on the Themed style.
void ColorSchemeDialog::SetDefault_Click() {
    if (ThemedOption.Value || StandardOption.Value || SolidOption.Value) {
        ThemeColorSwatch.BackColor = kDesignTheme;
        BackColorSwatch.BackColor = kDesignBack;
        FontColorSwatch.BackColor = kDesignFore;
        setLook(ApplyButton, lookOf(selectedStyle()));
    }
    colorSamples();
    Sample_Click(Style::Themed);
}

// Controls without Tag "1000" are left alone, and every styled button of the window gets the same
// colours and look.
void ColorSchemeDialog::ApplyButtonStyle(q::Window& frm) {
    const StyleLook look = lookOf(selectedStyle());
    for (q::Control* c : frm.Controls()) {
        if (c->Tag() != "1000") continue;
        setColors(*c, ThemeColorSwatch.BackColor, BackColorSwatch.BackColor, FontColorSwatch.BackColor);
        setLook(*c, look);
    }
}

void ColorSchemeDialog::ApplyButton_Click() {
    std::vector<q::Window*> windows = styledWindows();
    addLoaded(windows);
    // The dialog itself is skipped, so its samples keep their own looks. Each window's pass runs
    // inside q::tryStep.
    for (q::Window* w : windows)
        if (w != this) q::tryStep([&] { ApplyButtonStyle(*w); });
    // Colours are saved as decimal text, which storedColor reads back as whole numbers.
    q::SaveSetting(kButtonApp, kPrefs, "ThemeColor", std::to_string(ThemeColorSwatch.BackColor()));
    q::SaveSetting(kButtonApp, kPrefs, "BackColor", std::to_string(BackColorSwatch.BackColor()));
    q::SaveSetting(kButtonApp, kPrefs, "ForeColor", std::to_string(FontColorSwatch.BackColor()));
    const StyleLook look = lookOf(selectedStyle());
    q::SaveSetting(kButtonApp, kPrefs, "VisualStyle", look.visualStyles ? "True" : "False");
    q::SaveSetting(kButtonApp, kPrefs, "BorderStyle", std::to_string(look.borderStyle));
    Unload();
}

// The income dialogs' tab strips and the ScreenDefault setting are handled on every call, so once
// for each window in the list.
void ColorSchemeDialog::applyScheme(q::Window& frm, const std::string& scheme) {
    for (q::Control* c : frm.Controls()) display::ApplyColorScheme(*c, scheme);
    if (display::FollowsScheme(frm)) frm.BackColor = display::SchemeBackground(scheme);
    tab_painting::PaintForScheme(claimIncomeDialog().Tabs, scheme);
    tab_painting::PaintForScheme(payerIncomeDialog().Tabs, scheme);
    q::SaveSetting(kButtonApp, kPrefs, "ScreenDefault", scheme);
}

void ColorSchemeDialog::schemeChosen(const std::string& scheme) {
    // A fixed list, this dialog included, is followed by every other loaded window that addLoaded
    // appends.
    std::vector<q::Window*> windows = {&mainWindow(),          &claimIncomeDialog(),   &payerIncomeDialog(),
                                       &parentingTimeDialog(), &worksheetPageWindow(), &worksheetFrameWindow(), this,
                                       &claimBusinessDialog(), &payerBusinessDialog(), &claimPensionDialog(),
                                       &payerPensionDialog()};
    addLoaded(windows);
    for (q::Window* w : windows) q::tryStep([&] { applyScheme(*w, scheme); });
    // The walk over this dialog may have remapped the scheme swatches.
    BeigeSwatch.BackColor = display::kBeige;
    SystemSwatch.BackColor = q::SysButtonFace;
    // The scheme's background is kept in the display state as well as in the windows.
    displayState().ScreenColor = display::SchemeBackground(scheme);
}

void ColorSchemeDialog::FormDefault_Click() { schemeChosen("MS"); }
void ColorSchemeDialog::FormWin_Click() { schemeChosen("Sys"); }

ColorSchemeDialog& colorSchemeDialog() { return q::forms().open<ColorSchemeDialog>(); }
