#pragma once
// "Button Color Picker": the style and three colours of the program's
// command buttons and the background scheme of its windows.
//
// The button choice lives in the dialog (its swatches, samples and preview)
// until "Click To Use This Button Style and Button Color In Program"
// stores it, applies it to the open windows and closes the dialog; the
// close box drops it.  A background scheme applies and is stored the
// moment it is selected.  Opening the dialog selects the stored scheme,
// which applies it again.

#include <string>

#include "platform/forms.h"

class ColorSchemeDialog : public q::Window {
public:
    ColorSchemeDialog();

    enum class Style { Themed, Standard, Solid };

    q::Frame ButtonColorFrame{this, "ButtonColorFrame"};
    q::CommandButton ThemeColorButton{ButtonColorFrame, "ThemeColorButton"};
    q::CommandButton BackColorButton{ButtonColorFrame, "BackColorButton"};
    q::CommandButton FontColorButton{ButtonColorFrame, "FontColorButton"};
    q::PictureBox ThemeColorSwatch{ButtonColorFrame, "ThemeColorSwatch"};
    q::PictureBox BackColorSwatch{ButtonColorFrame, "BackColorSwatch"};
    q::PictureBox FontColorSwatch{ButtonColorFrame, "FontColorSwatch"};
    q::PlainButton SetDefault{ButtonColorFrame, "SetDefault"};
    q::CommonDialog ThemeColorDialog{this, "ThemeColorDialog"};
    q::CommonDialog BackColorDialog{this, "BackColorDialog"};
    q::CommonDialog FontColorDialog{this, "FontColorDialog"};

    q::Frame ButtonStyleFrame{this, "ButtonStyleFrame"};
    q::CommandButton ThemedSample{ButtonStyleFrame, "ThemedSample"};
    q::CommandButton StandardSample{ButtonStyleFrame, "StandardSample"};
    q::CommandButton SolidSample{ButtonStyleFrame, "SolidSample"};
    q::OptionButton ThemedOption{ButtonStyleFrame, "ThemedOption"};
    q::OptionButton StandardOption{ButtonStyleFrame, "StandardOption"};
    q::OptionButton SolidOption{ButtonStyleFrame, "SolidOption"};
    // The preview of the choice, and the command that applies it.
    q::CommandButton ApplyButton{ButtonStyleFrame, "ApplyButton"};

    q::Frame BackgroundFrame{this, "BackgroundFrame"};
    q::PictureBox BeigeSwatch{BackgroundFrame, "BeigeSwatch"};
    q::PictureBox SystemSwatch{BackgroundFrame, "SystemSwatch"};
    q::OptionButton FormDefault{BackgroundFrame, "FormDefault"};
    q::OptionButton FormWin{BackgroundFrame, "FormWin"};

    // The dialog's button choice on every styled button (Tag "1000") of
    // `frm`; a property a control refuses is skipped.
    void ApplyButtonStyle(q::Window& frm);
    // The beige ("MS") or system ("Sys") colour map on every control of
    // `frm`, its own background for the parenting-time dialog, the income
    // dialogs' tab strips, and the stored scheme.
    void ApplyMsScheme(q::Window& frm);
    void ApplySysScheme(q::Window& frm);

    void Form_Load() override;
    void StyleOption_Click(Style style);
    void Sample_Click(Style style);
    void ColorButton_Press(q::PictureBox& swatch, q::CommonDialog& dialog);
    void SetDefault_Click();
    void ApplyButton_Click();
    void FormDefault_Click();
    void FormWin_Click();

    // The selected style; Solid when none is (which loading rules out).
    Style selectedStyle() const;

protected:
    void design() override;

private:
    void applyScheme(q::Window& frm, const std::string& scheme);
    void schemeChosen(const std::string& scheme);
    void showStyleColors(Style style);
    void colorSamples();
};

// The program-wide dialog, loaded.
ColorSchemeDialog& colorSchemeDialog();
