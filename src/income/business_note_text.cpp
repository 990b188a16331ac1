// The help note of the business income dialogs, in RTF: Tahoma 10 points
// (\fs20), the heading in bold.  Figures are those of tax year 2026
// (26 U.S.C. 199A, thresholds as adjusted for 2026; the qualified tips
// deduction of 26 U.S.C. 224).
#include "income/business_note_window.h"

// The raw string keeps every RTF backslash as written; each \par ends a paragraph, and a line
// holding only \par leaves a blank one. The formulas with the note's own numbers: a single filer
// with taxable income 239,250 has factor (239,250 - 201,750) / 75,000 = 0.5. With an upper limit
// of 20,000 and a lower limit of 8,000, a business that is not a service trade gets 20,000 -
// 12,000 x 0.5 = 14,000. A service trade has R = 0.5 and gets 10,000 - (10,000 - 4,000) x 0.5 =
// 7,000. Total income of 170,000 for a single filer is 20 steps of 1000 over 150,000, so at most
// 23,000 of tips are tax-free.
const char* const kBusinessNoteRtf = R"rtf({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}}
\viewkind4\uc1\pard\f0\fs20
{\b About The Data Fields In The Business Deduction Dialog:}\par
\par
This dialog takes a party's share of the net income of sole proprietorships, partnerships and S corporations, for up to four businesses, and the party's REIT income, to estimate the section 199A business income deduction.\par
\par
Before any phase-out the deduction is 20% of the qualified business income (QBI) or 20% of taxable income, whichever is less. Taxable income here is total income less the federal standard deduction, one half of the self-employment tax and tax-free income such as tax-free tips.\par
\par
The taxable-income thresholds for 2026 are $201,750 for single, head-of-household and married filing separately filers and $403,500 for married filing jointly. Below the threshold nothing limits the deduction.\par
\par
Check the {\b Service Trade} box of a business that is a specified service trade or business: a trade in the fields of health, law, consulting, athletics, financial or brokerage services, accounting, or trading in commodities or securities. Engineering and architecture are not service trades.\par
\par
Businesses A and B are sole proprietorships or partnerships whose net income is subject to self-employment tax. Each has one box for the income that qualifies for the deduction and one for the income that does not.\par
\par
Businesses C and D are S corporations. Enter the owner's W-2 wages from the corporation, which bear FICA at the corporate level, and the pass-through income. Only the pass-through income qualifies for the deduction.\par
\par
The boxes for the W-2 wages paid to employees and for the depreciable assets matter only above the thresholds; enter the party's allocable share of each. For a married couple filing jointly, enter the spouse's businesses as well.\par
\par
Tips: at most $25K of qualified tips are tax-free. The limit is reduced by $100 for every $1000 by which total income exceeds $150,000 (single, head of household) or $300,000 (married filing jointly).\par
\par
Above the thresholds three amounts are computed for each business: (1) 20% of QBI; (2) 50% of the W-2 wages paid; (3) 25% of the W-2 wages paid plus 2.5% of the unadjusted basis of the qualified property. The lower limit is the lesser of (1) and the greater of (2) and (3); the upper limit is (1).\par
\par
For a business that is not a service trade:\par
deduction = upper limit - (upper limit - lower limit) x factor,\par
where factor = (taxable income - 201,750) / 75,000 for a single filer, or (taxable income - 403,500) / 150,000 for married filing jointly, and ranges from 0 to 1. The phase-out ends at $276,750 (single) and $553,500 (married filing jointly).\par
\par
For a service trade:\par
deduction = upper x R - ((upper x R) - (lower x R)) x (1 - R),\par
where R = 1 - factor. The deduction reaches zero at the end of the phase-out range.\par
}
)rtf";
