#pragma once
// Results of the alimony recommendation and the award state of the
// "Recommended Alimony" window.  One program-wide record; every field starts
// empty or zero and holds the last computation's value.

#include <string>

struct AlimonyResult {
    // Case score, 1 to 100, rounded to two decimals, and its description.
    float CaseScore = 0;
    std::string CaseDescription;

    // Each party's yearly gross income as the case score took it.
    float AlimClaimGross = 0;
    float AlimPayerGross = 0;

    // Monthly child support as it stood when the case score was computed.
    float BaseChildSupport = 0;
    // Monthly child support used in the alimony computation: restored from
    // BaseChildSupport at the start of every pass, replaced by the child
    // support transfer (whole dollars) when the award is fed back.
    float EstChildSupport = 0;

    // Yearly award used in the tax and net income computation (the guideline
    // award or the user's own award) and the guideline award shown in the
    // award sentence.
    float SuggestedAward = 0;
    float DisplayedAward = 0;

    // The two lines of the term recommendation and the tax-treatment note.
    std::string TermLine1;
    std::string TermLine2;
    std::string AlimonyNote;

    // Each party's yearly net income with the award.
    float ClaimNetIncome = 0;
    float PayerNetIncome = 0;

    // Each party's alimony paid to prior spouses, per month.
    float ClaimPriorAlimMonthly = 0;
    float PayerPriorAlimMonthly = 0;

    // "Y" while the user's own award replaces the suggested award, else "N".
    std::string UserAwardFlag;

    // Present value of the award: duration in years, tax rate, discount rate
    // (per year as entered, per month after the computation) and the value.
    float PVDuration = 0;
    float PVTaxRate = 0;
    float PVDiscount = 0;
    double PVResult = 0;
    // Whether PVResult belongs to the award computed last (every alimony
    // computation clears it), and the yearly discount rate it was computed
    // with, for the printed report.
    bool PVComputed = false;
    float PVYearlyDiscount = 0;

    bool operator==(const AlimonyResult&) const = default;
};

// The program-wide instance.
AlimonyResult& alimonyResult();
