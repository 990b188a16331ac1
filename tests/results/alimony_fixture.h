#pragma once
// An alimony result on the window: the case through the child support
// computation (the taxes, the child support and the prior support per
// month), the case score from the engine, and the award, term and net
// incomes as the alimony computation leaves them, then the summary.

#include "common/support_from_windows.h"
#include "result_fixture.h"

#include "engines/alimony_score.h"
#include "results/alimony_result_window.h"
#include "results/alimony_summary.h"

class AlimonyFixture : public ResultFixture {
protected:
    AlimonyResultWindow& w() { return alimonyResultWindow(); }

    // The recommendation of a yearly award for the case, the window opened
    // as the alimony command opens it.
    void recommend(const CaseSetup& s, float award) {
        enterCase(s);
        computeSupportFromWindows();
        calcOptions().AlimonyRun = 1;
        const CaseData& c = caseData();
        AlimonyResult& r = alimonyResult();
        alimony::CaseScoreInput in{c.YrsMarriage, c.ClaimAge, c.NumChild, c.CharOption, c.EdSkillScore,
                                   partyIncome(Party::Claim).YearlyGross, partyIncome(Party::Payer).YearlyGross,
                                   supportResult().SupportTransfer};
        alimony::ComputeCaseScore(in, r);
        r.DisplayedAward = award;
        r.SuggestedAward = award;
        r.EstChildSupport = c.CaseType == "NonCust" ? -supportResult().SupportTransfer : supportResult().SupportTransfer;
        r.TermLine1 = " Suggested Term: 6 Years";
        r.TermLine2 = " Indefinite Alimony Is Not Indicated";
        r.AlimonyNote = " Alimony Is Taxable To The Payee";
        for (Party p : kParties) {
            const PartyTax& t = partyTax(p);
            const float gross = partyIncome(p).YearlyGross;
            const float withAward = p == Party::Claim ? gross + award : gross - award;
            (p == Party::Claim ? r.ClaimNetIncome : r.PayerNetIncome) =
                withAward - t.FicaTax - t.StateLocalTax - t.FedTax + t.FedCredits;
        }
        display::ScaleForm(w());
        w().Show();
        alimony::ShowAlimonySummary();
    }
};
