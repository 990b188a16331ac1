#pragma once
// A party's gross income as the result windows and the reports show it:
// the yearly gross as typed, the same figure the income dialog and the
// main window show.
//
// The income dialog holds the yearly gross (the sum of the items as they
// show yearly) beside PartyIncome::YearlyGross, the single-precision field
// the computations read (exact_amounts::Hold).  A float keeps no cents
// above $131,072 and not every dollar above $16,777,216: typed wages of
// 262,144.49 are held as 262,144.5, which would show as $262,145 beside
// the dialog's $262,144.  So every row that shows the party's gross
// income shows the typed amount.  A figure a computation makes from the
// gross by subtracting something (an adjusted gross income, a net income)
// is the computation's own and shows as computed; where nothing was
// subtracted it is the gross itself and shows as typed.
//
//     col.row(" Gross Income", party_gross::Typed(party), kAmount);
//     col.row(" Adj. Gross/Yr", party_gross::SupportAdjusted(party), kAmount);

#include "state/party.h"

namespace party_gross {

// The party's yearly gross income as typed.
double Typed(Party party);

// The child support computation's adjusted gross income of the party per
// year (PartySupport::AdjGross); the typed gross where the computation
// subtracted nothing (no alimony, no prior-born support, no multifamily
// adjustment), as it then is the gross itself.
double SupportAdjusted(Party party);

// The alimony columns' gross income: the gross the alimony computation
// took (AlimonyResult::AlimClaimGross, AlimPayerGross) less twelve months
// of the party's own prior alimony and prior-born support, in single
// precision as before; the typed gross where the party has nothing to
// subtract and the computation took the gross the income dialog holds.
double Alimony(Party party);

}  // namespace party_gross
