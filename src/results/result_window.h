#pragma once
// What the two result windows share: the File, Print, Preparer Defaults and
// Tools menus with their commands, the "Show Tax Credits" commands,
// returning to the main window when the window closes, the double quote
// typed as an apostrophe, and the colours and buttons of a screen image.
// The alimony and the child support result windows derive from it and add
// their own controls and menus after these four.

#include "platform/forms.h"
#include "state/app_state.h"

class ResultWindow : public q::Window {
public:
    explicit ResultWindow(std::string name);

    q::MenuItem FileMenu{this, "FileMenu"};
    q::MenuItem QuitProgram{FileMenu, "QuitProgram"};
    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintScreenImage{PrintMenu, "PrintScreenImage"};
    q::MenuItem PrintSep1{PrintMenu, "PrintSep1"};
    q::MenuItem PreviewReport{PrintMenu, "PreviewReport"};
    q::MenuItem PrintSep2{PrintMenu, "PrintSep2"};
    q::MenuItem PrinterSetup{PrintMenu, "PrinterSetup"};
    q::MenuItem PreparerMenu{this, "PreparerMenu"};
    q::MenuItem ChangeName{PreparerMenu, "ChangeName"};
    q::MenuItem Tools{this, "Tools"};
    q::MenuItem DefinedBenefitCalculator{Tools, "DefinedBenefitCalculator"};
    q::MenuItem ToolsSep1{Tools, "ToolsSep1"};
    q::MenuItem FinCalc{Tools, "FinCalc"};
    q::MenuItem ToolsSep2{Tools, "ToolsSep2"};
    q::MenuItem WithdrawalCalculator{Tools, "WithdrawalCalculator"};
    q::MenuItem ToolsSep3{Tools, "ToolsSep3"};
    q::MenuItem OvernightEstimator{Tools, "OvernightEstimator"};

    void QuitProgram_Click();
    void PrinterSetup_Click();
    // "Print Screen Image": the window in its print look captured into the
    // screen-image window, which gives it back.
    void PrintScreenImage_Click();
    // "Print/Preview ... Report Or Save As PDF": the window's report built
    // in the preview (margins 720 top and bottom, 700 left, 360 right);
    // leaving the preview shows this window again.
    void PreviewReport_Click();
    // "Show Tax Credits" of either party.
    void ClaimCreditButton_Click();
    void OtherCreditButton_Click();

    // Closing the window, by its close box or by the return command, brings
    // the main window back.
    void Form_Unload(int& cancel) override;
    // A case file field cannot hold a double quote: it is typed as an
    // apostrophe in every box of the window.
    void Form_KeyPress(int& keyAscii) override;

    // The panels back in the colour scheme after a screen image.
    void MakeGrey();
    // The panels white for a screen image.
    void MakeWhite();
    // The buttons hidden for a screen image, with the product label shown
    // in their place.
    virtual void HideButtonsForImage() = 0;
    // The buttons shown again and the product label hidden.
    virtual void RestoreButtonsAfterImage() = 0;

protected:
    // Both result windows are designed from constants only.
    bool designIsFixed() const override { return true; }
    // The window's caption, client size, Tahoma 8.25 and the key preview
    // that Form_KeyPress needs.
    void designWindow(const char* caption, double width, double height);
    // The "Show Tax Credits" buttons of the two party columns.
    void wireCreditButtons(q::CommandButton& claim, q::CommandButton& other);
    // The captions of the shared menus; the alimony window indents its
    // top-level captions and names its pension calculator a little longer.
    void designSharedMenus(const char* indent, const char* pensionCalculator, const char* report);
    // The printer dialog of the window's Printer Setup.
    virtual q::CommonDialog& printerDialog() = 0;
    // The background of the window's frames (and labels) to `color`.
    virtual void setPanelColor(q::Color color) = 0;
    // This window as a screen image's source, and as the preview's opener.
    virtual ReturnWindow imageReturn() const = 0;
    virtual const char* previewSource() const = 0;
    // Writes the window's printed report into the started document.
    virtual void writeReport() = 0;
};
