#include "shell/startup.h"

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "core/window_helpers.h"
#include "income/form12.h"
#include "income/form26.h"
#include "parenting/form16.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "shell/display_scaling.h"
#include "shell/folders.h"
#include "shell/splash.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "state/display_state.h"
#include "worksheets/form9.h"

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

// The start screen stays up until the clock's second changes (at most
// about one second; the steady clock bounds it should the wall clock be
// set back meanwhile).
void pauseForTheStartScreen() {
    q::Clock& clock = q::host().clock();
    const std::int64_t end = clock.nowSeconds();
    const double started = clock.steadySeconds();
    while (clock.nowSeconds() <= end && clock.steadySeconds() - started < 1.0) q::host().doEvents(false);
}

}  // namespace

namespace Module1 {

void Main() {
    // 1. Preference defaults, written only where the store has nothing.
    defaultIfEmpty(kDisplayApp, "ThemeColor", "8421504");
    defaultIfEmpty(kDisplayApp, "BackColor", "12632319");
    defaultIfEmpty(kDisplayApp, "ForeColor", "0");
    defaultIfEmpty(kDisplayApp, "VisualStyle", "False");
    defaultIfEmpty(kDisplayApp, "BorderStyle", "5");
    defaultIfEmpty(kDisplayApp, "ScreenDefault", "MS");
    defaultIfEmpty(kProgramApp, "MonAdj", "1");
    defaultIfEmpty(kProgramApp, "FileSaveDefault", "WindowsDefault");
    if (q::GetSetting(kProgramApp, kPrefs, "TimeDeFault").empty())
        q::SaveSetting(kProgramApp, kPrefs, "TimeDefault", "Yearly");

    // 2. The start screen, scaled and shown with its buttons hidden.
    SplashWindow& splash = q::forms().instance<SplashWindow>();
    Module4::ScaleForm(splash);
    splash.PaintLogo();
    splash.Show();

    // 3. A moment for it to paint.
    pauseForTheStartScreen();

    // 4. The windows of case entry, hidden and scaled.
    Module3::PrepareForms();

    // 5. Entry-period ticks.
    if (q::GetSetting(kProgramApp, kPrefs, "TimeDeFault") == "Monthly") check(Form1().MonthlyData, Form1().YearlyData);
    else check(Form1().YearlyData, Form1().MonthlyData);

    // 6.
    appState().PeriodFactor = 1;

    // 7. A 640 by 480 screen with large fonts is refused.  The monitor
    // adjustment is left out of the test: with it, an adjustment that makes
    // the factor 0.64 on any screen would refuse every start and leave no
    // way to change it.
    if (Module4::ScreenFactorX(displayState().ScreenWidthPx, displayState().TwipsPerPixelX) == 0.64) {
        MsgModule::ShowMessage(kResolutionMessage, 0, "Please Note That.....");
        q::host().endProgram(0);
    }

    // 8. The schedule effective 7/1/22 is in force at every start.
    if (q::GetSetting(kScheduleApp, kPrefs, "Formula") != "Proposed")
        q::SaveSetting(kScheduleApp, kPrefs, "Formula", "Proposed");
    Form1().ProposedTables.Checked = true;
    Form1().Frame7.Caption = "Using The Child Support Tables Effective 7/1/22";

    // 9. The default data folder (created when first used).
    defaultIfEmpty(kScheduleApp, "DataLoc", Shell::DefaultDataFolder());

    // 10.
    calcOptions().LowIncomeAmount = 20;

    // 11. The Tahoma check.
    if (!Module1::FontExists("Tahoma")) {
        q::MessageBoxRequest notice;
        notice.prompt =
            "The Tahoma font is not installed on this computer. Without this font, this program may not display "
            "correctly. The Tahoma font is licensed by Microsoft and should have been included with your "
            "installation of Windows 98/2000/XP and with many other Microsoft applications. Please click Help for "
            "information on on how to obtain or re-install this font on your computer.";
        notice.title = "Your Tahoma Font Is Missing";
        notice.style = q::vbOKOnly | q::vbMsgBoxHelpButton;
        notice.helpFile = Shell::ProgramFolder() + "/QUORELLMdHELP.HLP";
        notice.helpContext = 99;
        q::host().messageBox(notice);
    }

    // 12. Worksheet rounding.
    defaultIfEmpty(kProgramApp, "WSRounding", "NoCents");
    if (q::GetSetting(kProgramApp, kPrefs, "WSRounding") == "NoCents") check(Form9().NoCents, Form9().ShowCents);
    else check(Form9().ShowCents, Form9().NoCents);

    // 13. Ready: the buttons appear.
    splash.Command1.Visible = true;
    splash.Command2.Visible = true;
    splash.Command3.Visible = true;
    splash.LoadLabel.Visible = false;
}

}  // namespace Module1

namespace Module3 {

void PrepareForms() {
    displayState().ScreenColor =
        q::GetSetting(kDisplayApp, kPrefs, "ScreenDefault") == "MS" ? Module4::kBeige : q::SysButtonFace;

    q::tryStep([] { Module4::ScaleForm(q::forms().instance<Form1Window>()); });
    q::tryStep([] { Module4::ScaleTabbedForm(q::forms().instance<Form12Window>()); });
    q::tryStep([] { Module4::ScaleTabbedForm(q::forms().instance<Form13Window>()); });
    q::tryStep([] { Module4::ScaleForm(q::forms().instance<Form16Window>()); });
    q::tryStep([] { Module4::ScaleDetailForm(q::forms().instance<Form26Window>()); });
    q::tryStep([] { Module4::ScaleDetailForm(q::forms().instance<Form27Window>()); });
    q::tryStep([] { Module4::ScaleForm(q::forms().instance<Form9Window>()); });

    q::tryStep([] { Form1().ClaimStateTaxCombo.SelStart = 0; });
    q::tryStep([] { Form1().PayerStateTaxCombo.SelStart = 0; });
    q::tryStep([] { Form1().ClaimLocalTaxCombo.SelStart = 0; });
    q::tryStep([] { Form1().PayerLocalTaxCombo.SelStart = 0; });

    q::tryStep([] {
        if (q::GetSetting(kProgramApp, kPrefs, "FileSaveDefault") == "WindowsDefault")
            check(Form1().LastLocation, Form1().USerDefault);
        else
            check(Form1().USerDefault, Form1().LastLocation);
    });
}

}  // namespace Module3

namespace RegModule {

void OpenWebPage(const std::string& url) {
    switch (q::host().openUrl(url)) {
        case q::OpenUrlResult::Opened: break;
        case q::OpenUrlResult::NoBrowser: MsgModule::ShowMessage("Could not find your Browser", 48, "Browser Not Found"); break;
        case q::OpenUrlResult::StartFailed: MsgModule::ShowMessage("Web Page Not Opened", 48, "URL Failed"); break;
    }
}

}  // namespace RegModule
