/*
 * Tries revised state tax exemptions, children under 17 and, in shared custody, overnights against
 * the present case. OpenDependencyChangeWindow prints the present values and fills the entry
 * boxes. Calculate checks the entries with CheckRevisedEntries, then CalculateRevised writes them
 * into the shared case data and the parenting-time tier, runs the child support computation,
 * prints the differences in support, tax and net income, and restores the snapshot with a second
 * run. The two nights boxes follow each other on every key release, and keepNights and
 * putBackNights hold the pair that a refused number returns to.
 */
#include "parenting/dependency_change_window.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "income/amount_box.h"
#include "parenting/what_if.h"
#include "reports/screen_image_window.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "state/records.h"
#include "windows/dialog_design.h"
#include "windows/message_box.h"

using what_if::Dollars;

namespace {

// No household has more exemptions or children than this; a larger count
// is refused with its box's message (a 16-bit count could not hold 32,768).
constexpr double kMostCount = 99;
// The nights boxes keep each other at 365.00001 less the other, shown with
// two decimals: 100.125 typed shows 264.88 beside it, which add up to
// 365.005.  A sum this close to 365 is a year.
constexpr double kYearTolerance = 0.0051;
// Half of a 365-night year. A party whose overnights fall from at least this to below it gets the
// filing-status warning in CalculateRevised.
constexpr double kHalfYear = 182.5;

// These two refusals serve both the key-up handlers and CheckRevisedEntries, so a box shows the
// same message whichever step refuses it.
const char* const kClaimNightsRefused = "Please ReEnter The Revised Overnights For The Claimant";
const char* const kPayerNightsRefused = "Please ReEnter The Revised Overnights For The Other Party";

// Printed under each below-half-year warning. Like the other NotesBox lines, it begins with a
// space.
const char* const kFilingNote =
    " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each Party's Existing Tax "
    "Filling Status.";

// The values of the case that the calculation changes for a moment.
struct CaseCounts {
    std::int16_t claimDependents, payerDependents, claimDepend17, payerDepend17, minChild;
    int slot;  // the number of children the tier nights are read for, at most 6
    // The overnights of that tier before the change, which restore writes back and the half-year
    // warning compares against.
    float claimNights, payerNights;

    // The snapshot, taken before CalculateRevised changes anything. The slot is MinChild clamped
    // to 0..6: with 8 minors, the tier at index 6 is read and later written.
    static CaseCounts of() {
        const CaseData& c = caseData();
        CaseCounts s{c.Claim.Dependents, c.Payer.Dependents, c.Claim.Depend17, c.Payer.Depend17, c.MinChild,
                     std::clamp<int>(c.MinChild, 0, 6), 0, 0};
        s.claimNights = parentingTime().Claim.TierNights[std::size_t(s.slot)];
        s.payerNights = parentingTime().Payer.TierNights[std::size_t(s.slot)];
        return s;
    }
    // Writes back every saved field, including the tier nights at the same slot. It runs on both
    // success and failure, each time before the recomputation.
    void restore() const {
        CaseData& c = caseData();
        c.Claim.Dependents = claimDependents;
        c.Payer.Dependents = payerDependents;
        c.Claim.Depend17 = claimDepend17;
        c.Payer.Depend17 = payerDepend17;
        c.MinChild = minChild;
        parentingTime().Claim.TierNights[std::size_t(slot)] = claimNights;
        parentingTime().Payer.TierNights[std::size_t(slot)] = payerNights;
    }
};

// A party's tax burden: state and local tax + federal tax - federal credits.
float taxBurden(Party p) {
    const PartyTax& t = partyTax(p);
    // The sum is taken in double and narrowed once to single precision: 3000 state and local tax,
    // 9000 federal tax and 2000 credits give 10000.
    return q::f32(double(t.StateLocalTax) + t.FedTax - t.FedCredits);
}

// The monthly amount is read back from the text the computation put into the main window's box, so
// the before and after values are the displayed ones.
float childSupportShown() { return q::f32(what_if::LeadingAmount(mainWindow().ChildSupport.Text())); }

// The label of the claimant and of the other party: "Parent 1" for the one
// the main window names so.
std::pair<std::string, std::string> parentLabels() {
    // When the main window's mother option is set, the claimant is Parent 1; otherwise the
    // claimant is Parent 2.
    if (mainWindow().OptionMother.Value) return {"Parent 1", "Parent 2"};
    return {"Parent 2", "Parent 1"};
}

}  // namespace

DependencyChangeWindow::DependencyChangeWindow() : q::Window("DependencyChangeWindow") {
    Calculate.Click = [this] { Calculate_Click(); };
    Reset.Click = [this] { Reset_Click(); };
    // The key code and shift arguments are ignored, and the handlers read the box text themselves.
    ClaimNights.KeyUp = [this](int&, int&) { ClaimNights_KeyUp(); };
    PayerNights.KeyUp = [this](int&, int&) { PayerNights_KeyUp(); };
    PrintRevised.Click = [this] { PrintRevised_Click(); };
    // This must run before the loop below. Each nights box captures the GotFocus handler installed
    // here by value and calls it after keeping the nights.
    amount_box::SelectOnEntry(
        {&ClaimDependents, &ClaimDepend17, &PayerDependents, &PayerDepend17, &ClaimNights, &PayerNights});
    // Entering a nights box keeps what both show, for a refusal to put back.
    for (q::TextBox* nights : {&ClaimNights, &PayerNights})
        nights->GotFocus = [this, select = nights->GotFocus] {
            keepNights();
            if (select) select();
        };
}

void DependencyChangeWindow::design() {
    dialog_design::fixedDialog(*this, "Change In Dependency And/Or Shared Overnights Calculator", 9600, 7860);
    FontName = "Tahoma";
    dialog_design::tahomaControls(*this, false);

    // A box the results are printed into: no stop of the Tab key.
    auto surface = [](q::PictureBox& p, double left, double top, double width, double height) {
        p.place(left, top, width, height);
        p.BackColor = q::White;
        p.setFont("Tahoma", 8.25);
        p.TabStop = false;
    };
    InitialFrame.place(120, 60, 9360, 1560);
    InitialFrame.Caption = "Initial Overnights and Dependencies";
    surface(ClaimInitialBox, 120, 300, 3660, 1140);
    surface(PayerInitialBox, 3900, 300, 3660, 1140);
    Calculate.place(7740, 360, 1440, 435);
    Calculate.Caption = "Calculate";
    Reset.place(7740, 900, 1440, 435);
    Reset.Caption = "Reset";

    RevisedFrame.place(120, 1680, 9360, 1800);
    RevisedFrame.Caption = "New Dependencies And/Or Shared Custody Overnights";
    // The label is 3000 twips wide and lowered 30 twips to line up with the taller box, which
    // starts 3120 twips to its right.
    auto entry = [](q::Label& l, const char* caption, q::TextBox& box, double left, double top) {
        l.place(left, top + 30, 3000, 255);
        l.Caption = caption;
        box.place(left + 3120, top, 1080, 315);
        box.Alignment = 2;
    };
    entry(ClaimDependentsLabel, "Claimant's StateTax Exemptions ", ClaimDependents, 240, 300);
    entry(ClaimDepend17Label, "Claimant's Children Under Age 17", ClaimDepend17, 240, 690);
    entry(ClaimNightsLabel, "Claimant's Av. Overnights", ClaimNights, 240, 1080);
    entry(PayerDependentsLabel, "Other Party's State Tax Exemptions", PayerDependents, 4800, 300);
    entry(PayerDepend17Label, "Other Party's Children Under Age 17", PayerDepend17, 4800, 690);
    entry(PayerNightsLabel, "Other Party's Av. Overnights", PayerNights, 4800, 1080);
    ExemptionNote.place(240, 1470, 8880, 255);
    ExemptionNote.Caption =
        "Note: Fed. Personal Exemption Deductions are suspended, but Fed. Child Tax Credit remains available";

    DifferenceFrame.place(120, 3540, 9360, 4200);
    DifferenceFrame.Caption = "Difference In Net Incomes (after taxes) And/Or Shared Child Support ";
    surface(SupportLinesBox, 120, 300, 9120, 780);
    surface(NotesBox, 120, 1140, 9120, 960);
    surface(Adjustments[0], 120, 2160, 4500, 1920);
    surface(Adjustments[1], 4740, 2160, 4500, 1920);

    PrintMenu.Caption = "Print";
    PrintRevised.Caption = "Print Image Of Calculation";
}

void DependencyChangeWindow::Calculate_Click() {
    // CheckRevisedEntries returns only 0 or 1, so every result but 1 goes on to the calculation.
    if (CheckRevisedEntries() != 1) CalculateRevised();
}

int DependencyChangeWindow::CheckRevisedEntries() {
    // A number, not negative; the counts at most kMostCount.
    auto accepted = [](q::TextBox& box, float& value, double most, const char* message) {
        // Text that is no number, such as an empty box or letters, is refused like a negative or
        // too large value. Fractions pass: 2.5 is stored as is and becomes a count only in
        // CalculateRevised.
        const std::optional<double> v = q::NumberValue(box.Text());
        if (!v || *v < 0 || *v > most) {
            what_if::refuse(&box, message);
            return false;
        }
        value = q::f32(*v);
        return true;
    };
    // Yes: the user enters it again.
    auto reEnter = [](q::TextBox& box, const char* question) {
        // The focus moves to the box and a beep sounds before the question. After Yes, the user is
        // already in the box to retype.
        box.SetFocus();
        q::host().beep();
        return messages::ShowMessage(question, 4, "Entry Warning") == 6;
    };

    // The boxes are checked in this order, and the first refusal stops the check, so each press
    // shows one message. Values read before the refused box are already stored in their New
    // fields.
    if (!accepted(ClaimDependents, NewClaimDependents, kMostCount,
                  "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)") ||
        !accepted(PayerDependents, NewPayerDependents, kMostCount,
                  "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other "
                  "Party)") ||
        !accepted(ClaimDepend17, NewClaimDepend17, kMostCount,
                  "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The "
                  "Federal Child Tax Credit), Or Enter 0 If None") ||
        !accepted(PayerDepend17, NewPayerDepend17, kMostCount,
                  "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The "
                  "Federal Child Tax Credit), Or Enter 0 If None"))
        return 1;

    // The under-17 counts are compared with the case's minors. These are warnings, and answering
    // No goes on with the calculation.
    const CaseData& c = caseData();
    bool goneOn = false;  // a warning answered No
    if (NewClaimDepend17 > c.MinChild) {
        if (reEnter(ClaimDepend17,
                    "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or "
                    "Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
                    "Calculation. Click Yes, To ReEnter."))
            return 1;
        goneOn = true;
    }
    if (NewPayerDepend17 > c.MinChild) {
        if (reEnter(PayerDepend17,
                    "Number Of Children That Are Other Party's Revised Dependents Under Age 17 Should Be Less Than Or "
                    "Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
                    "Calculation. Click Yes, To ReEnter."))
            return 1;
        goneOn = true;
    }
    // The sum is checked only when neither single check warned. With 2 minors, 2 and 1 warn here;
    // with 3 and 0 the claimant's check warns, and after No this one is skipped.
    if (!goneOn && q::f32(double(NewClaimDepend17) + NewPayerDepend17) > c.MinChild &&
        reEnter(ClaimDepend17,
                "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or "
                "Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
                "Calculation. Click Yes, To ReEnter."))
        return 1;

    // Outside shared custody the nights boxes are hidden and not checked.
    if (c.CaseType != "Shared") return 0;
    if (!accepted(ClaimNights, NewClaimNights, FLT_MAX, kClaimNightsRefused) ||
        !accepted(PayerNights, NewPayerNights, FLT_MAX, kPayerNightsRefused))
        return 1;
    // Each night count may be any non-negative number; only their sum is bound to 365. For
    // example, 100 typed leaves 265.00001 beside it, and the pair adds up to 365.00001.
    if (std::abs(double(q::f32(double(NewClaimNights) + NewPayerNights)) - 365) <= kYearTolerance) return 0;
    // The focus goes back to the claimant's box whichever box is off.
    what_if::refuse(&ClaimNights, "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365");
    return 1;
}

void DependencyChangeWindow::CalculateRevised() {
    const auto [claimLabel, payerLabel] = parentLabels();
    const float o = OrigChildSupport = childSupportShown();
    // The snapshot, both tax burdens and the case type are read before anything changes. Restoring
    // relies on the snapshot alone.
    const CaseCounts saved = CaseCounts::of();
    const float claimTaxBefore = taxBurden(Party::Claim);
    const float payerTaxBefore = taxBurden(Party::Payer);
    const bool shared = caseData().CaseType == "Shared";

    try {
        CaseData& c = caseData();
        // toCount turns the typed values into the case's counts. The nights go into the same tier
        // slot the snapshot read, so restore puts back that element.
        c.Claim.Dependents = q::toCount(NewClaimDependents);
        c.Payer.Dependents = q::toCount(NewPayerDependents);
        c.Claim.Depend17 = q::toCount(NewClaimDepend17);
        c.Payer.Depend17 = q::toCount(NewPayerDepend17);
        parentingTime().Claim.TierNights[std::size_t(saved.slot)] = NewClaimNights;
        parentingTime().Payer.TierNights[std::size_t(saved.slot)] = NewPayerNights;
        // From here until restore, the main window's child support box and each party's taxes
        // reflect the revised values.
        support_run::RunChildSupport();

        const float n = childSupportShown();
        // The result boxes are cleared only after the computation succeeds, so a failure leaves
        // the previous results on screen.
        for (q::PictureBox* p : {&Adjustments[0], &Adjustments[1], &SupportLinesBox, &NotesBox}) p->Cls();
        // Per year; positive: the party pays less tax, or is better off.
        const float claimTaxChange = q::f32(double(claimTaxBefore) - taxBurden(Party::Claim));
        const float payerTaxChange = q::f32(double(payerTaxBefore) - taxBurden(Party::Payer));
        // A positive value is yearly support that no longer passes from the other party to the
        // claimant. With o 500 and n 450 it is 600: the claimant loses 600 and the other party
        // gains 600, each before the tax change.
        const double supportChange = 12.0 * (double(o) - n);
        const float claimNetChange = q::f32(claimTaxChange - supportChange);
        const float payerNetChange = q::f32(payerTaxChange + supportChange);

        // D: the fall of the monthly amount paid; in a switch of payer and
        // payee, the whole swing, negative.
        float d = 0;
        int payee = 0;  // the picture of the party receiving
        const char* switched = nullptr;
        // o 500 and n 450 give d 50 with the claimant as payee. o -300 and n -200 give d 100 with
        // the other party as payee. o -100 and n 200 give d -300 and the switch note. A zero on
        // either side falls into the first two branches, so no switch is reported.
        if (o >= 0 && n >= 0) {
            d = q::f32(double(o) - n);
        } else if (o <= 0 && n <= 0) {
            d = q::f32(double(n) - o);
            payee = 1;
        } else if (o < 0 && n > 0) {
            d = q::f32(double(o) - n);
            switched = " Claimant Went From Payer To Payee";
        } else {
            d = q::f32(double(n) - o);
            payee = 1;
            switched = " Other Party Went From Payer To Payee";
        }
        if (switched) NotesBox.Print(switched);

        if (shared) {
            auto warn = [this](float before, float after, const char* who) {
                // Only a crossing warns: 183 to 182 warns, 180 to 170 does not.
                if (before >= kHalfYear && after < kHalfYear) {
                    NotesBox.Print(std::string(" ") + who +
                                   "'s Overnights Decreased Below 182.5, Which May Result In A Change In The Filing "
                                   "Status Of The Parties.");
                    NotesBox.Print(kFilingNote);
                }
            };
            warn(saved.claimNights, NewClaimNights, "Claimant");
            warn(saved.payerNights, NewPayerNights, "Other Party");
        }

        auto supportLine = [this](const char* label, double monthly) {
            SupportLinesBox.Print(label + Dollars(monthly) + " (" + Dollars(12 * monthly) + "/Yr)");
        };
        // Outside shared custody, only the amount before the change is printed. The support change
        // still reaches the adjustment lines through d.
        if (!shared) {
            supportLine(" Child Support = ", o);
        } else {
            supportLine(" Original Child Support = ", o);
            supportLine(" Child Support/Mo After Revised Overnights = ", n);
            if (d == 0) supportLine(" No Difference In Child Support Amounts = ", d);
            else supportLine(" Difference In Child Support Amounts = ", std::abs(d));
        }

        // A label from the left edge, its amount ending 100 twips (scaled)
        // short of the right edge.
        auto entry = [](q::PictureBox& p, const std::string& label, const std::string& amount) {
            p.Print(label, false);
            p.PrintRight(amount, p.Width - 100 * displayState().ScaleX);
        };
        // Only gains get a leading plus; zero and losses print as Dollars formats them.
        auto signedAmount = [](double v) { return (v > 0 ? "+" : "") + Dollars(v); };
        Adjustments[0].Print(" " + claimLabel + "'s (Claimant) Income Adjustments /Yr");
        Adjustments[1].Print(" " + payerLabel + "'s (Other Party) Income Adjustments/Yr");
        // d made yearly, with opposite signs. d 50 prints -600 received for the payee and +600
        // paid for the other party; a negative d shows the payee receiving more.
        const double received = -12.0 * d;
        const double paid = 12.0 * d;
        // The received line goes to the payee's picture and the paid line to the other, so these
        // lines follow who receives, not who is the claimant.
        entry(Adjustments[payee],
              d == 0  ? "  No Change In Child Support Received/Yr   "
              : d < 0 ? "  Increase In Child Support Received/Yr   "
                      : "  Decrease In Child Support Received/Yr   ",
              signedAmount(received));
        entry(Adjustments[1 - payee],
              d == 0  ? "  No Change In Child Support Paid/Yr   "
              : d < 0 ? "  Increase In Child Support Paid/Yr   "
                      : "  Decrease In Child Support Paid/Yr   ",
              signedAmount(paid));
        // Each picture then gets its tax line, a rule and its net line, under the support line.
        for (int i : {0, 1}) {
            q::PictureBox& p = Adjustments[i];
            const float tax = i == 0 ? claimTaxChange : payerTaxChange;
            const float net = i == 0 ? claimNetChange : payerNetChange;
            entry(p,
                  tax == 0  ? "  No Change In Tax Paid/Yr   "
                  : tax < 0 ? "  Increase In Tax Paid/Yr   "
                            : "  Decrease In Tax Paid/Yr   ",
                  signedAmount(tax));
            // The rule ends at the same right edge as the amounts above it.
            p.PrintRight("----------", p.Width - 100 * displayState().ScaleX);
            entry(p,
                  net == 0  ? "  No Change In Net Income/Yr:   "
                  : net < 0 ? "  Decrease In Net Income/Yr:   "
                            : "  Increase In Net Income/Yr:   ",
                  signedAmount(net));
        }
    } catch (...) {
        // The case as it was, computed again; the failure is reported after.
        saved.restore();
        q::tryStep([] { support_run::RunChildSupport(); });
        throw;
    }
    // On success the case is put back and computed again. The main window then shows the unchanged
    // case, while this window keeps the differences.
    saved.restore();
    support_run::RunChildSupport();
}

// A key released in one nights box: its number (0 when it is none) into
// `typed`, the rest of the year into `other` and the other box.  A number
// beyond what an entry may hold is refused with the box's own message, and
// both boxes and their values are put back as they stood when the box was
// entered: the numbers typed on the way to the refused one ("1e3" on the way
// to "1e39") were never the user's.
void DependencyChangeWindow::followNights(q::TextBox& box, float& typed, q::TextBox& otherBox, float& other,
                                          const char* refusal) {
    if (what_if::TooLarge(box)) {
        putBackNights();
        // The refused box's text is selected, so the next typing replaces it.
        amount_box::selectAmount(box);
        what_if::refuse(&box, refusal);
        return;
    }
    const auto v = q::AmountValue(box.Text());
    // An empty or unreadable box counts as 0, so clearing it shows 365.00 in the other box.
    typed = v ? q::f32(*v) : 0.0f;
    // For example, 100 typed gives 265.00001 here, shown as 265.00.
    other = q::f32(365.00001 - typed);
    otherBox.Text = q::Format(other, "##0.00");
}

void DependencyChangeWindow::keepNights() {
    // Runs on every entry into a nights box and after FillBoxes, so a refusal restores the pair as
    // it stood on entry or as Reset filled it.
    keptNights_ = {ClaimNights.Text(), PayerNights.Text(), NewClaimNights, NewPayerNights};
}

void DependencyChangeWindow::putBackNights() {
    ClaimNights.Text = keptNights_.claimText;
    PayerNights.Text = keptNights_.payerText;
    NewClaimNights = keptNights_.claim;
    NewPayerNights = keptNights_.payer;
}

void DependencyChangeWindow::ClaimNights_KeyUp() {
    followNights(ClaimNights, NewClaimNights, PayerNights, NewPayerNights, kClaimNightsRefused);
}

void DependencyChangeWindow::PayerNights_KeyUp() {
    followNights(PayerNights, NewPayerNights, ClaimNights, NewClaimNights, kPayerNightsRefused);
}

// Clears the results and refills the entries from the case, without recomputing.
void DependencyChangeWindow::Reset_Click() {
    for (q::PictureBox* p : {&SupportLinesBox, &NotesBox, &Adjustments[0], &Adjustments[1]}) p->Cls();
    FillBoxes();
}

void DependencyChangeWindow::FillBoxes() {
    const CaseData& c = caseData();
    ClaimDependents.Text = std::to_string(c.Claim.Dependents);
    PayerDependents.Text = std::to_string(c.Payer.Dependents);
    PayerDepend17.Text = std::to_string(c.Payer.Depend17);
    ClaimDepend17.Text = std::to_string(c.Claim.Depend17);
    // The present overnights are shown with one decimal and come from each party's Days, not from
    // the tier nights the calculation writes.
    ClaimNights.Text = q::Format(c.Claim.Days, "##0.0");
    PayerNights.Text = q::Format(c.Payer.Days, "##0.0");
    // The refilled boxes become what a refused nights number returns to.
    keepNights();
}

void DependencyChangeWindow::setPanelColor(q::Color color) {
    // Only frames and labels change colour; the result pictures stay white, as design() set them.
    for (q::Colors* c : std::initializer_list<q::Colors*>{
             &InitialFrame, &DifferenceFrame, &RevisedFrame, &ClaimDependentsLabel, &PayerDependentsLabel,
             &PayerDepend17Label, &ClaimNightsLabel, &PayerNightsLabel, &ClaimDepend17Label, &ExemptionNote})
        c->BackColor = color;
}

void DependencyChangeWindow::MakeFormDependsGrey() { setPanelColor(displayState().ScreenColor); }
void DependencyChangeWindow::MakeFormDependsWhite() { setPanelColor(q::White); }

// The window without its buttons on white panels into the screen-image
// window, at the size it has; the image window gives it back with its
// buttons and the scheme's colours.
void DependencyChangeWindow::PrintRevised_Click() {
    screen_image::TakeScreenImage({
        .window = *this,
        .returnTo = ReturnWindow::DependencyChange,
        .keepsWindowState = true,
        .prepare =
            [this] {
                Calculate.Visible = false;
                Reset.Visible = false;
                MakeFormDependsWhite();
            },
        .giveBack =
            [this] {
                Calculate.Visible = true;
                Reset.Visible = true;
                MakeFormDependsGrey();
            },
        .pause = 0.25,
    });
}

DependencyChangeWindow& dependencyChangeWindow() { return q::forms().open<DependencyChangeWindow>(); }

void OpenDependencyChangeWindow() {
    DependencyChangeWindow& w = q::forms().instance<DependencyChangeWindow>();
    // An instance not yet loaded is scaled before it is first filled; a loaded one keeps its
    // scale.
    if (!w.isLoaded()) display::ScaleForm(w);
    w.ClaimInitialBox.Cls();
    w.PayerInitialBox.Cls();
    w.Top = 200;
    const auto [claimLabel, payerLabel] = parentLabels();
    const CaseData& c = caseData();
    const bool shared = c.CaseType == "Shared";
    // The width of this text sets where the counts start, measured in the claimant's picture and
    // used for both pictures.
    const double column = w.ClaimInitialBox.TextWidth("   Exemptions Under Age 17 = ");
    auto present = [&](q::PictureBox& p, const std::string& heading, const CaseParty& party, bool gapBeforeNights) {
        p.Print(heading);
        for (auto [label, count] : {std::pair{"   Total State Tax Exemptions = ", party.Dependents},
                                    std::pair{"   Children Under Age 17 = ", party.Depend17}}) {
            p.Print(label, false);
            p.CurrentX = column;
            p.Print(q::PrintNumber(int(count)));
        }
        // The claimant's picture always gets the empty line. The other party's gets it only in
        // shared custody, before its overnights line.
        if (gapBeforeNights) p.Print();
        if (shared) p.Print("   Av. Overnights = " + q::Format(party.Days, "##0.0"));
    };
    present(w.ClaimInitialBox, " " + claimLabel + " (Claimant)", c.Claim, true);
    present(w.PayerInitialBox, " " + payerLabel + " (Other Party)", c.Payer, shared);
    // FillBoxes also keeps the nights, so a refusal before any entry restores the case's own
    // values.
    w.FillBoxes();
    for (q::Control* nights : std::initializer_list<q::Control*>{&w.ClaimNightsLabel, &w.PayerNightsLabel,
                                                                 &w.ClaimNights, &w.PayerNights})
        nights->Visible = shared;
    w.InitialFrame.Caption = shared ? "Initial Overnights and Dependencies" : "Initial Dependencies";
    w.RevisedFrame.Caption = shared ? "New Overnights and/or Dependencies" : "New Dependencies";
    w.DifferenceFrame.Caption = shared ? "Resulting Difference in Shared Child Support and Net Incomes (after taxes)"
                                       : "Child Support and Resulting Difference in Net Incomes (after taxes)";
    w.Show();
}
