#include "case_entry/alimony_run.h"

#include <array>
#include <string>

#include "case_entry/support_run.h"
#include "engines/alimony_award.h"
#include "engines/alimony_road.h"
#include "engines/alimony_score.h"
#include "engines/alimony_term.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/alimony_summary.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace alimony_run {

namespace {

// The claimant's tips and overtime taken as ordinary wages for the first
// pass, so that no tips or overtime deduction applies: the income dialog's
// tips and overtime moved into its wages box, and each business's tips into
// its wages.  The entries come back as typed when restore() runs or, on any
// early end of the computation, when the fold goes out of scope.
class TipsFold {
public:
    TipsFold() {
        const PartyIncome& in = partyIncome(Party::Claim);
        const PartyBusiness& b = partyBusiness(Party::Claim);
        active_ = in.Tips > 0 || in.OT > 0 || b.ATips[0] > 0 || b.BTips[0] > 0 || b.CTips[0] > 0;
        if (!active_) return;

        ClaimIncomeDialog& d = claimIncomeDialog();
        texts_ = {d.Earned.Text(), d.Tips.Text(), d.OT.Text()};
        business_ = b;
        d.Earned.Text = q::Format(double(in.Earned) + in.Tips + in.OT, "$###,###");
        d.Tips.Text = "0";
        d.OT.Text = "0";
        d.AssignPopUpVars();

        partyBusiness(Party::Claim) = TipsTakenAsWages(b);
        rebuild();
    }

    ~TipsFold() {
        // An early end: put the entries back; what fails here cannot be
        // reported over the error that ended the computation.
        if (active_) q::tryStep([this] { restore(); });
    }

    TipsFold(const TipsFold&) = delete;
    TipsFold& operator=(const TipsFold&) = delete;

    bool active() const { return active_; }

    void restore() {
        if (!active_) return;
        active_ = false;
        ClaimIncomeDialog& d = claimIncomeDialog();
        d.Yearly_Click();
        d.Earned.Text = texts_[0];
        d.Tips.Text = texts_[1];
        d.OT.Text = texts_[2];
        d.AssignPopUpVars();
        PartyBusiness& b = partyBusiness(Party::Claim);
        for (auto field : {&PartyBusiness::AWages, &PartyBusiness::ATips, &PartyBusiness::BWages,
                           &PartyBusiness::BTips, &PartyBusiness::CWages, &PartyBusiness::CTips})
            (b.*field)[0] = (business_.*field)[0];
        rebuild();
    }

private:
    // The claimant's records again from the dialog and the business record.
    static void rebuild() {
        ClaimIncomeDialog& d = claimIncomeDialog();
        d.AssignPopUpVars();
        claimBusinessDialog().AssignNewVars();
        d.Yearly_Click();
        d.AddIncomeVars();
        d.AssignDeductVars();
    }

    bool active_ = false;
    std::array<std::string, 3> texts_;
    PartyBusiness business_;
};

// CalcOptions.AlimonyTaxMode as it was on entry, whatever ends the call.
class TaxModeKept {
public:
    TaxModeKept() : mode_(calcOptions().AlimonyTaxMode) {}
    ~TaxModeKept() { calcOptions().AlimonyTaxMode = mode_; }
    TaxModeKept(const TaxModeKept&) = delete;
    TaxModeKept& operator=(const TaxModeKept&) = delete;

private:
    std::int16_t mode_;
};

void showNote(const std::string& note) {
    alimonyResult().AlimonyNote = note;
    q::PictureBox& p = alimonyResultWindow().TaxNoteBox;
    p.Cls();
    p.Print(note);
}

// The user's own yearly award, as the result window accepted it.
float ownAward() {
    std::string text = alimonyResultWindow().NewAward.Text();
    q::RemoveCurrencyChars(text);
    return q::f32(q::CDbl(q::UntilNul(text)));
}

enum class Run { First, Second };

// One pass of the award computation.  `share` is the payer treatment's
// share of the combined net income, stored by the first run.
void pass(Run run, double& share, child_support::SupportEnvironment& env) {
    CaseData& c = caseData();
    AlimonyResult& r = alimonyResult();
    CalcOptions& options = calcOptions();
    for (Party p : kParties) {
        partyTax(p).ChildTaxCredit = 0;
        partyTax(p).HalfSETax = 0;
    }
    r.PVResult = 0;
    r.PVComputed = false;
    r.AlimonyNote.assign(1, ' ');  // one blank
    r.EstChildSupport = r.BaseChildSupport;

    const double targetShare = alimony::TargetShare(alimony::TargetShareInput::FromCase());

    const alimony::AlimonyTaxInputs inputs =
        alimony::AlimonyTaxInputs::From(support_run::AppSupportWindows().taxRunInputs());
    const alimony::AvailableIncomeResult available = alimony::ComputeAvailableIncomes(inputs);

    alimony::AwardInput award;
    award.CaseType = c.CaseType;
    award.MinChild = c.MinChild;
    award.CaseScore = r.CaseScore;
    award.ClaimYearlyGross = partyIncome(Party::Claim).YearlyGross;
    award.PayerYearlyGross = partyIncome(Party::Payer).YearlyGross;
    award.TargetShare = targetShare;
    award.ClaimAvailable = available.Incomes.Claim;
    award.PayerAvailable = available.Incomes.Payer;
    award.DiffFactor = available.DiffFactor;
    if (alimony::SuggestAward(award, r)) {
        q::PictureBox& description = alimonyResultWindow().DescriptionBox;
        description.Cls();
        description.Print(r.CaseDescription);
    }
    alimony::SetTermLines(c.YrsMarriage, r);
    r.SuggestedAward = r.DisplayedAward = alimony::WholeMonthsAward(r.SuggestedAward);

    const bool ownAwardWanted = r.UserAwardFlag == "Y";
    if (options.AlimonyTaxMode == kAlimonyTaxedToPayee) {
        if (ownAwardWanted) {
            r.SuggestedAward = ownAward();
            showNote("The Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified.");
        } else {
            showNote("The Calculation Shown Has Alimony Taxed To Payee.");
        }
    }
    alimony::TaxPassWithAward(inputs, env);
    if (options.AlimonyTaxMode != kAlimonyTaxedToPayer) return;

    // Payer treatment: the award that leaves the claimant the same share of
    // the combined net income while it is neither deducted nor taxed.
    const double passShare = alimony::NetIncomeShare(r.ClaimNetIncome, r.PayerNetIncome);
    if (run == Run::First) share = passShare;
    r.SuggestedAward = 0;
    options.AlimonyTaxMode = kAlimonyPayerConversion;
    alimony::TaxPassWithAward(inputs, env);
    r.SuggestedAward = r.DisplayedAward = alimony::PayerTreatmentAward(share, r.ClaimNetIncome, r.PayerNetIncome);
    options.AlimonyTaxMode = kAlimonyTaxedToPayer;
    showNote("The Calculation Shown Has Alimony Taxed To Payer.");
    if (ownAwardWanted) {
        r.SuggestedAward = ownAward();
        showNote("The Calculation Shown Has Alimony Taxed To Payer. The Suggested Alimony Award Has Been Modified.");
    }
    if (options.AlimonyRun == 1) alimony::FeedAwardIntoChildSupport(r.SuggestedAward, env);
    alimony::NetIncomesWithAward();
}

void calculate() {
    const TaxModeKept keptMode;
    support_run::AppSupportWindows windows;
    child_support::AppSupportEnvironment env(windows);
    double share = 0;

    TipsFold fold;
    pass(Run::First, share, env);
    if (fold.active()) {
        fold.restore();
        caseData().CurrentMaintTransfer = 0;
        child_support::CalculateChildSupport(env);
        pass(Run::Second, share, env);
    }
    alimony::ShowAlimonySummary();
}

}  // namespace

PartyBusiness TipsTakenAsWages(PartyBusiness business) {
    for (auto [wages, tips] : {std::pair{&PartyBusiness::AWages, &PartyBusiness::ATips},
                               std::pair{&PartyBusiness::BWages, &PartyBusiness::BTips},
                               std::pair{&PartyBusiness::CWages, &PartyBusiness::CTips}}) {
        (business.*wages)[0] = q::f32(q::RoundWhole(double((business.*wages)[0]) + (business.*tips)[0]));
        (business.*tips)[0] = 0;
    }
    return business;
}

void ComputeCaseScore() {
    AlimonyResult& r = alimonyResult();
    alimony::ComputeCaseScore(alimony::CaseScoreInput::FromRecords(), r);

    AlimonyResultWindow& w = alimonyResultWindow();
    w.CaseScore.Text = q::Format(r.CaseScore, "##0.00");
    w.DescriptionBox.Cls();
    w.DescriptionBox.Print(r.CaseDescription);
}

bool CalculateAlimony() {
    try {
        calculate();
    } catch (const alimony::AlimonyEntryError& e) {
        messages::ShowMessage(e.what(), 0, alimony::AlimonyEntryError::Title());
        return false;
    }
    return true;
}

}  // namespace alimony_run
