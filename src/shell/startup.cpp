#include "shell/startup.h"

#include "case_entry/main_window.h"
#include "windows/message_box.h"
#include "shell/window_helpers.h"
#include "income/income_dialog.h"
#include "income/business_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/whole_file.h"
#include "shell/display_scaling.h"
#include "shell/folders.h"
#include "shell/start_screen_window.h"
#include "shell/tab_painting.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "state/display_state.h"
#include "platform/printer_object.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include <cmath>

namespace {

const char* const kPrefs = "UserPrefs";
const char* const kDisplayApp = "Brovendale2026";
const char* const kProgramApp = "Quorell_Md";
const char* const kScheduleApp = "Quorell_2026_Md";

void defaultIfEmpty(const char* app, const char* key, const std::string& value) {
    if (q::GetSetting(app, kPrefs, key).empty()) q::SaveSetting(app, kPrefs, key, value);
}

void check(q::MenuItem& on, q::MenuItem& off) {
    on.Checked = true;
    off.Checked = false;
}

}  // namespace

namespace startup {

void Main() {
    // A save past the user's file size limit is reported and keeps the old
    // file; the system would otherwise end the program in the middle of it.
    q::IgnoreFileSizeSignal();

    // 1. Preference defaults, written only where the store has nothing.
    defaultIfEmpty(kDisplayApp, "ThemeColor", "8421504");
    defaultIfEmpty(kDisplayApp, "BackColor", "12632319");
    defaultIfEmpty(kDisplayApp, "ForeColor", "0");
    defaultIfEmpty(kDisplayApp, "VisualStyle", "False");
    defaultIfEmpty(kDisplayApp, "BorderStyle", "5");
    defaultIfEmpty(kDisplayApp, "ScreenDefault", "MS");
    defaultIfEmpty(kProgramApp, "MonAdj", "1");
    defaultIfEmpty(kProgramApp, "FileSaveDefault", "WindowsDefault");
    defaultIfEmpty(kProgramApp, "UpdateUrl", shell::kDefaultUpdatePage);  // where "Check For Update" goes
    if (q::GetSetting(kProgramApp, kPrefs, "TimeDeFault").empty())
        q::SaveSetting(kProgramApp, kPrefs, "TimeDefault", "Yearly");

    // 2. The start screen, scaled and shown with its buttons hidden.
    StartScreenWindow& splash = q::forms().instance<StartScreenWindow>();
    display::ScaleForm(splash);
    splash.PaintLogo();
    splash.Show();

    // 3. A moment for it to paint, until the clock's second changes; its
    // buttons are hidden, so nothing can be clicked meanwhile.
    q::pauseUntilNextSecond(false);

    // 4. The windows of case entry, hidden and scaled.
    startup::PrepareForms();

    // 5. Entry-period ticks.
    if (q::GetSetting(kProgramApp, kPrefs, "TimeDeFault") == "Monthly") check(mainWindow().MonthlyData, mainWindow().YearlyData);
    else check(mainWindow().YearlyData, mainWindow().MonthlyData);

    // 6.
    appState().PeriodFactor = 1;

    // 7. A 640 by 480 screen with large fonts is refused.  The monitor
    // adjustment is left out of the test: with it, an adjustment that makes
    // the factor 0.64 on any screen would refuse every start and leave no
    // way to change it.
    if (display::ScreenFactorX(displayState().ScreenWidthPx, displayState().TwipsPerPixelX) == 0.64) {
        messages::ShowMessage(kResolutionMessage, 0, "Please Note That.....");
        q::host().endProgram(0);
    }

    // 8. The schedule effective 7/1/22 is in force at every start.
    if (q::GetSetting(kScheduleApp, kPrefs, "Formula") != "Proposed")
        q::SaveSetting(kScheduleApp, kPrefs, "Formula", "Proposed");
    mainWindow().ProposedTables.Checked = true;
    mainWindow().CalculationFrame.Caption = MainWindow::kTablesEffectiveCaption;

    // 9. The default data folder (created when first used).
    defaultIfEmpty(kScheduleApp, "DataLoc", shell::DefaultDataFolder());

    // 10.
    calcOptions().LowIncomeAmount = 20;

    // 11. The Tahoma check.
    if (!shell::FontExists("Tahoma")) {
        q::MessageBoxRequest notice;
        notice.prompt =
            "The Tahoma font is not installed on this computer. Without this font, this program may not display "
            "correctly. The Tahoma font is licensed by Microsoft and should have been included with your "
            "installation of Windows 98/2000/XP and with many other Microsoft applications. Please click Help for "
            "information on on how to obtain or re-install this font on your computer.";
        notice.title = "Your Tahoma Font Is Missing";
        notice.style = q::vbOKOnly | q::vbMsgBoxHelpButton;
        notice.helpFile = shell::ProgramFolder() + "/QUORELLMdHELP.HLP";
        notice.helpContext = 99;
        q::host().messageBox(notice);
    }

    // 12. Worksheet rounding.
    defaultIfEmpty(kProgramApp, "WSRounding", "NoCents");
    if (q::GetSetting(kProgramApp, kPrefs, "WSRounding") == "NoCents") check(worksheetPageWindow().NoCents, worksheetPageWindow().ShowCents);
    else check(worksheetPageWindow().ShowCents, worksheetPageWindow().NoCents);

    // 13. Ready: the buttons appear.
    splash.ExitButton.Visible = true;
    splash.UpdateButton.Visible = true;
    splash.EnterButton.Visible = true;
    splash.LoadLabel.Visible = false;
}

void PrepareForms() {
    displayState().ScreenColor = display::SchemeBackground(q::GetSetting(kDisplayApp, kPrefs, "ScreenDefault"));

    q::tryStep([] { display::ScaleForm(q::forms().instance<MainWindow>()); });
    q::tryStep([] { display::ScaleTabbedForm(q::forms().instance<ClaimIncomeDialog>()); });
    q::tryStep([] { display::ScaleTabbedForm(q::forms().instance<PayerIncomeDialog>()); });
    // Their tab strips follow the colour scheme.
    q::tryStep([] {
        const std::string scheme = q::GetSetting(kDisplayApp, kPrefs, "ScreenDefault");
        tab_painting::PaintForScheme(claimIncomeDialog().Tabs, scheme);
        tab_painting::PaintForScheme(payerIncomeDialog().Tabs, scheme);
    });
    q::tryStep([] { display::ScaleForm(q::forms().instance<ParentingTimeDialog>()); });
    q::tryStep([] { display::ScaleDetailForm(q::forms().instance<ClaimPensionDialog>()); });
    q::tryStep([] { display::ScaleDetailForm(q::forms().instance<PayerPensionDialog>()); });
    q::tryStep([] { display::ScaleDetailForm(q::forms().instance<ClaimBusinessDialog>()); });
    q::tryStep([] { display::ScaleDetailForm(q::forms().instance<PayerBusinessDialog>()); });
    q::tryStep([] { PrepareWorksheetForm(); });

    // The printer's default font.
    q::tryStep([] {
        q::PrinterObject& p = q::printer();
        p.FontSize = 10;
        p.FontName = "Tahoma";
        p.FontItalic = false;
        p.FontBold = false;
    });

    q::tryStep([] { mainWindow().ClaimStateTaxCombo.SelStart = 0; });
    q::tryStep([] { mainWindow().PayerStateTaxCombo.SelStart = 0; });
    worksheetDisplay().WSSize = "Large";
    q::tryStep([] { mainWindow().ClaimLocalTaxCombo.SelStart = 0; });
    q::tryStep([] { mainWindow().PayerLocalTaxCombo.SelStart = 0; });

    q::tryStep([] {
        if (q::GetSetting(kProgramApp, kPrefs, "FileSaveDefault") == "WindowsDefault")
            check(mainWindow().LastLocation, mainWindow().USerDefault);
        else
            check(mainWindow().USerDefault, mainWindow().LastLocation);
    });
}

void PrepareWorksheetForm() {
    WorksheetPageWindow& page = q::forms().instance<WorksheetPageWindow>();
    WorksheetFrameWindow& frame = q::forms().instance<WorksheetFrameWindow>();
    frame.Load();
    page.Load();
    // The worksheet font: Tahoma at the page's design size.
    WorksheetDisplay& ws = worksheetDisplay();
    ws.WSFont = q::Font{"Tahoma", std::round(page.Parent1Caption.FontSize * 10000) / 10000};
    ws.WSFontSizeCy = ws.WSFont.size;
    ws.WSFontSize = 10;
    display::ScaleForm(page);
    const DisplayState& d = displayState();
    q::tryStep([&] {
        page.Left = 0;
        page.Top = 0;
        page.FontName = ws.WSFont.name;
        page.FontSize = page.FontSize * d.FontScale;
    });
    for (q::Control* c : page.Controls())
        if (auto* line = dynamic_cast<q::Line*>(c)) {
            line->X1 = line->X1 * d.ScaleX;
            line->X2 = line->X2 * d.ScaleX;
            line->Y1 = line->Y1 * d.ScaleY;
            line->Y2 = line->Y2 * d.ScaleY;
        }
    // The frame and its buttons, in the stored button style; the bar and
    // its buttons keep their colours whatever the colour scheme.
    q::tryStep([&] { display::ScaleKeepingColours(frame); });
    // The cells start with their empty markers, as after clearing.
    frame.ClearData1();
    // The comment boxes hold about the same text on every screen: the
    // sample line in their scaled font, and a margin.
    q::tryStep([&] {
        page.MeasureBox.FontSize = page.Comments[0].FontSize;
        page.MeasureBox.FontName = "Tahoma";
        const double width = page.MeasureBox.TextWidth(
                                 "The quick Red Fox jumped over the lazy Brown Dog. The quick Red Fox jumped over "
                                 "the lazy Brown Dog. Bad Doggy.") +
                             340;
        for (q::TextBox& box : page.Comments) box.Width = width;
    });
}

}  // namespace startup

namespace browser {

void OpenWebPage(const std::string& url) {
    switch (q::host().openUrl(url)) {
        case q::OpenUrlResult::Opened: break;
        case q::OpenUrlResult::NoBrowser: messages::ShowMessage("Could not find your Browser", 48, "Browser Not Found"); break;
        case q::OpenUrlResult::StartFailed: messages::ShowMessage("Web Page Not Opened", 48, "URL Failed"); break;
    }
}

}  // namespace browser
