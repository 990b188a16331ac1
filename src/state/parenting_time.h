#pragma once
// Overnights with each parent, per child and averaged by number of
// children; rebuilt from the parenting-time dialog before a computation.

#include <array>

#include "state/party.h"

struct PartyNights {
    // Index k (1 to 6): the party's average overnights per year over the k
    // youngest children; index 0 unused.  The two parties add up to 365.
    std::array<float, 7> TierNights{};
    // Index 0 to 5: overnights per year with each child, youngest first;
    // index 6 the average over the minor children.
    std::array<float, 7> ChildNights{};
    // The same as shares of the year (nights / 365).
    std::array<float, 7> ChildShare{};

    bool operator==(const PartyNights&) const = default;
};

struct ParentingTime {
    PartyNights Claim;
    PartyNights Payer;

    bool operator==(const ParentingTime&) const = default;
};

// The program-wide instance.
ParentingTime& parentingTime();
