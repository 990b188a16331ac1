// The main window's preference menu commands, printer set-up, quitting,
// the quote filter and the amount cleaning it offers every window.

#include <vector>

#include "case_entry/form1.h"
#include "core/message_box.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "results/form5.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "worksheets/form9.h"

namespace {

constexpr int kDoubleQuote = 34;
constexpr int kApostrophe = 39;

void saveUserPref(const char* app, const char* key, const char* value) { q::SaveSetting(app, "UserPrefs", key, value); }

// A double quote that reaches a box by any road (typing is filtered before,
// pasting here) becomes an apostrophe: a case file field cannot hold one.
// Answers true when the text was rewritten; the rewrite ran the box's
// change handling again.
template <class Box>
bool quoteToApostrophe(Box& box) {
    std::string text = box.Text;
    if (text.find('"') == std::string::npos) return false;
    const std::int32_t caret = box.SelStart;
    for (char& c : text)
        if (c == '"') c = '\'';
    box.Text = text;
    box.SelStart = caret;
    return true;
}

}  // namespace

void Form1::RemoveCurrencyChars(std::string& text) { q::RemoveCurrencyChars(text); }

void Form1::Form_KeyPress(int& keyAscii) {
    if (keyAscii == kDoubleQuote) keyAscii = kApostrophe;
}

void Form1::wireQuoteFilter() {
    for (q::Control* c : Controls()) {
        if (auto* t = dynamic_cast<q::TextBox*>(c)) t->Change = [t] { quoteToApostrophe(*t); };
        if (auto* b = dynamic_cast<q::ComboBox*>(c)) b->Change = [b] { quoteToApostrophe(*b); };
    }
    auto filtered = [](q::TextBox& box, std::function<void()> handler) {
        box.Change = [&box, handler] {
            if (!quoteToApostrophe(box)) handler();
        };
    };
    filtered(NumChild, [this] { NumChild_Change(); });
    filtered(MinChild, [this] { MinChild_Change(); });
    filtered(ClaimantPossessionSplit, [this] { ClaimantPossessionSplit_Change(); });
    filtered(OtherPossessionSplit, [this] { OtherPossessionSplit_Change(); });
    filtered(PercentOfTimeValue, [this] { PercentOfTimeValue_Change(); });
    filtered(PayerPerCent, [this] { PayerPerCent_Change(); });
    // The county code follows the county the box shows, however its text
    // came: a county typed in full is that county, any other text (typed in
    // part, or "Select County" when the case is cleared) leaves no code.
    for (q::ComboBox* county : {&ClaimLocalTaxCombo, &PayerLocalTaxCombo}) {
        county->Change = [this, county] {
            if (quoteToApostrophe(*county)) return;
            if (county == &ClaimLocalTaxCombo) ClaimLocalTaxCombo_Click();
            else PayerLocalTaxCombo_Click();
        };
    }
}

void Form1::YearlyData_Click() {
    YearlyData.Checked = true;
    MonthlyData.Checked = false;
    saveUserPref("Quorell_Md", "TimeDefault", "Yearly");
}

void Form1::MonthlyData_Click() {
    YearlyData.Checked = false;
    MonthlyData.Checked = true;
    saveUserPref("Quorell_Md", "TimeDefault", "Monthly");
}

void Form1::LastLocation_Click() {
    USerDefault.Checked = false;
    LastLocation.Checked = true;
    saveUserPref("Quorell_Md", "FileSaveDefault", "WindowsDefault");
}

// The extrapolation choice, ticked alike on the worksheet form, this window
// and the child support window; it takes effect at the next computation.
void Form1::PickExtrapolation(Extrapolation::Choice choice) {
    calcOptions().ExtrapolateFlag = choice == Extrapolation::Choice::Dont ? 0 : 1;
    Extrapolation::tick(Form9(), choice);
    Extrapolation::tick(*this, choice);
    Extrapolation::tick(Form5(), choice);
}

void Form1::dont_Click() { PickExtrapolation(Extrapolation::Choice::Dont); }
void Form1::Curve_Click() { PickExtrapolation(Extrapolation::Choice::Curve); }
void Form1::Linear_Click() { PickExtrapolation(Extrapolation::Choice::Linear); }

void Form1::ProposedTables_Click() {
    ProposedTables.Checked = true;
    Frame7.Caption = "Using The Child Support Tables Effective 7/1/22";
    saveUserPref("Quorell_2026_Md", "Formula", "Proposed");
}

// The print set-up dialog; a cancel or a failure goes unreported.
void Form1::PrinterSetup_Click() {
    q::tryStep([this] { CommonDialog1.Flags = 64; });
    q::tryStep([this] { CommonDialog1.ShowPrinter(); });
    q::tryStep([this] { CommonDialog1.Flags = 0; });
}

void Form1::Quit_Click() { ConfirmQuit(); }

// The main window never closes by itself: closing it asks to quit.
void Form1::Form_Unload(int& cancel) {
    cancel = 1;
    if (appState().QuitFlag == 1) return;
    ConfirmQuit();
}

void ConfirmQuit() {
    if (MsgModule::ShowMessage("Have You Saved Your Case Data? -  Do You Want To Quit Program?", 4, "Exit") != 6)
        return;
    appState().QuitFlag = 1;
    q::forms().setQuitting(true);
    const std::vector<q::Window*> windows = q::forms().loaded();
    for (q::Window* w : windows)
        q::tryStep([w] {
            if (w->isLoaded()) w->Unload();
        });
    q::host().endProgram(0);
}
