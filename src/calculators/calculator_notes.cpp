// The texts of the calculators' notes.
#include "calculators/calculator_notes.h"

namespace calculator_notes {

// An RTF document held in a raw string with the delimiter rtf, so the text may contain quotes and
// parentheses freely; the literal ends only at )rtf" and therefore keeps a final newline after the
// outer closing brace. Colour 1 of the table is pure blue, so \cf1 sets terms in blue and \cf0
// restores the default colour. \fs24 is in half points (12 point), and \li270 indents the body by
// 270 twips. Line breaks in the source do not start paragraphs; only \par does. The worked figures
// must stay consistent if edited: 100,000 less 25% is 75,000, and 20 × 0.02 × 60,000 is 24,000 a
// year, or 2,000 a month.
const char* const kPensionNote = R"rtf({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}}{\colortbl;\red0\green0\blue255;}
\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 A Note On Pension Valuations In Maryland\cf0\b0\par
\pard\li270\par
A pension earned during the marriage is marital property that the court may divide (Deering v. Deering, 292 Md. 115 (1981)). Maryland's standards of valuation are flexible: a plan may be valued at its {\cf1\b present value}, discounted for time, for mortality and for life expectancy. Dividing the pension by a domestic relations order, "if, as and when" it is paid, is usually preferred (Bangs v. Bangs, 59 Md. App. 350 (1984)). A buy-out at present value suits better where the plan is small, where each party keeps a plan of their own, or where a party trades the interest in the plan for another asset. This calculator gives a practitioner a sense of what a plan is worth; it is no substitute for an expert valuation.\par
\par
\pard\qc\cf1\b Two Kinds Of Plans\cf0\b0\par
\pard\li270\par
{\b Defined-contribution plans} (an IRA, a 401(k)) are worth their balance less the taxes expected when the money is distributed: an account of $100,000 whose holder expects a 25% tax rate is worth about $75,000.\par
\par
{\b Defined-benefit plans} pay a monthly benefit of years of service x a defined percentage x final average compensation: 20 years x 2% x $60,000 a year gives $24,000 a year, or $2,000 a month, from the normal retirement age. Many plans also pay reduced or flat benefits to those who retire early.\par
\par
\pard\qc\cf1\b The Method Of Valuation\cf0\b0\par
\pard\li270\par
The calculator follows the method the courts describe: take the holder's {\cf1\b life expectancy} at the age when the pension becomes payable (or the fixed period of payments), discount the stream of monthly payments back to the valuation date and sum it, reduce the sum by the chance that the holder dies before payments begin, and then reduce it by the expected tax rate.\par
\par
\pard\qc\cf1\b The Mortality Tables\cf0\b0\par
\pard\li270\par
The first tables of the model were by sex only; later tables also told races apart. The current model uses the {\ul United States Life Tables, 2017} (National Vital Statistics Reports, Vol. 68, No. 7, June 24, 2019), for whites, blacks and hispanics, and the tables of the whole population by sex for the model "By Gender Only".\par
\par
\pard\qc\cf1\b Open Questions Of A Valuation\cf0\b0\par
\pard\li270\par
{\b Discount rate:} a conservative rate of return over the period of payments, such as the yield of long-term, high-grade bonds; rates of 0.04 to 0.06 are common. A higher rate gives a lower value.\par
{\b Mortality tables:} whether tables by race or by sex alone fit the holder is a question for the evidence.\par
{\b Tax rate:} the rate the holder is expected to pay when the pension is received, not today's rate.\par
{\b Accrual date:} whether the pension is valued as accrued at the date of separation, of filing or of trial.\par
{\b Coverture:} only the share of the pension earned during the marriage is marital property; it is usually the months of service during the marriage over the total months of service (Bangs v. Bangs).\par
\par
\pard\qc\cf1\b Caution\cf0\b0\par
\pard\li270\par
The model is no substitute for the advice of an expert or an actuary.\par
}
)rtf";

const char* const kIraMethodsNote = R"rtf({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}}{\colortbl;\red0\green0\blue255;}
\viewkind4\uc1\pard\qc\b\f0\fs24 IRAs and 72(t) Early Withdrawals\b0\par
\pard\li720\par
Qualified plans can be divided at divorce by a qualified domestic relations order without the 10% penalty on early withdrawals. IRAs are not qualified plans: a withdrawal before age 59\'bd bears the penalty, except under section 72(t) of the Internal Revenue Code, whose three methods of {\cf1\b substantially equal periodic payments} Rev. Rul. 2002-62 describes. The withdrawals are ordinary income.\par
\par
The withdrawals must continue for at least five years or until age 59\'bd, whichever is longer: a holder of 39 withdraws for 20\'bd years, a holder of 56 until age 61. No money may be added to the account and no extra withdrawal made, or the penalty falls on every withdrawal made so far.\par
\par
The three methods are {\cf1\b minimum distribution} (also called life expectancy), {\cf1\b amortization} and the {\cf1\b annuity factor}. The year's total may be taken as one, twelve or fifty-two payments; the first year may be a shorter stub year.\par
\par
{\b Minimum distribution} divides the balance by the holder's single life expectancy; it is computed again every year.\par
{\b Amortization} spreads the balance over the life expectancy at a reasonable interest rate, at most 120% of the federal mid-term rate of either of the two months before the withdrawals begin ({\cf1\ul https://apps.irs.gov/app/picklist/list/federalRates.html}); it stays fixed.\par
{\b Annuity factor} divides the balance by the present value of 1 a year for life, from the mortality table of Appendix B of Rev. Rul. 2002-62 and a reasonable rate; it stays fixed.\par
\par
An account exhausted by investment losses is not penalised, and a one-time switch from the amortization or the annuity-factor method to the minimum-distribution method is allowed. Later guidance of the IRS may allow other rates and tables: check the guidance in force.\par
\par
{\ul Anyone considering such withdrawals should consult an experienced professional.}\par
}
)rtf";

// Uses the same header, 720-twip indent and blue colour 1 as the IRA-methods note. It repeats that
// note's 120% mid-term-rate ceiling and its styled rates address, so a change to either wording
// may belong in both notes. The closing paragraph fixes the timing of the projection: each month's
// withdrawal comes off first, and interest is added at month end. For example, 10,000 with a 100
// withdrawal at 0.5% a month gives (10,000 − 100) × 1.005 = 9,949.50. Any calculator text meant to
// match this note should follow the same order.
const char* const kIraInterestNote = R"rtf({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}}{\colortbl;\red0\green0\blue255;}
\viewkind4\uc1\pard\qc\b\f0\fs24 Interest Rates Used to Calculate 72(t) IRA Withdrawals\b0\par
\pard\li720\par
The amortization and annuity-factor methods use a {\cf1\b reasonable interest rate}, which the IRS sets at up to 120% of the federal mid-term rate for either of the two months before the withdrawals begin. The rates are published every month at {\cf1\ul https://apps.irs.gov/app/picklist/list/federalRates.html}.\par
\par
The button at the bottom of this window opens that page with the current mid-term rates, when the computer is connected to the web.\par
\par
The {\cf1\b expected interest} you enter in the calculator is your estimate of the account's growth; it may differ from the reasonable rate.\par
\par
The minimum-withdrawal amount is computed again every year. The projected balances take both the withdrawals and the expected interest into account: the calculator assumes a withdrawal at the start of each month and interest compounded at its end.\par
}
)rtf";

}  // namespace calculator_notes
