#pragma once
// One party's business income as the business dialog leaves it (two
// instances: the claimant's and the other party's).  Each amount holds one
// value per dialog column: [0] the party, [1] a new spouse; only column 0
// reaches the party's income, the deductions and the tax run.  The amounts
// are in the dialog's entry period while it is open and yearly whenever it
// is closed.

#include <array>

#include "state/party.h"

struct PartyBusiness {
    using Columns = std::array<float, 2>;

    Columns AWages{};  // business A, B: net income subject to SE tax, qualified
    Columns BWages{};
    Columns ANot{};    // business A, B: net income subject to SE tax, not qualified
    Columns BNot{};
    Columns CPass{};   // S corporations C, D: pass-through distributions
    Columns DPass{};
    Columns CWages{};  // the owner's own W-2 wages from C and D
    Columns DWages{};
    Columns AW2{};     // W-2 wages paid to employees (allocable share)
    Columns BW2{};
    Columns CW2{};
    Columns DW2{};
    Columns ACap{};    // depreciable assets (allocable share)
    Columns BCap{};
    Columns CCap{};
    Columns DCap{};
    Columns ATips{};   // qualified tips: A and B as self-employed, C as employee
    Columns BTips{};
    Columns CTips{};
    Columns REIT{};    // REIT and cooperative dividends, PTP income

    // Totals of the dialog's last recomputation: the income subject to SE
    // tax or FICA (tips included), pass-through distributions and REIT
    // income, the S corporation wages with employee tips (column 0) and the
    // party's business income (column 0).
    Columns TotalWages{};
    Columns TotalPass{};
    float SCorpWages = 0;
    float BusinessTotal = 0;

    // The business income split for the tax engine, yearly: earnings subject
    // to self-employment tax (the FICA routine sets a negative figure to 0),
    // wages subject to FICA (employee wages plus S corporation wages) and
    // income taxed but subject to neither.
    Columns SEEarnings{};
    Columns FicaWages{};
    Columns NonFicaIncome{};

    bool operator==(const PartyBusiness&) const = default;
};

// The program-wide instances.
PartyBusiness& partyBusiness(Party p);
