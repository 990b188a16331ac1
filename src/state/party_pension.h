#pragma once
// One party's pensions by kind, as the pension dialog holds them (two
// instances: the claimant's and the other party's): in the dialog's entry
// period while it is open, yearly whenever it is closed.  The kinds differ
// in how much of them Maryland exempts from its income tax.

#include "state/party.h"

struct PartyPension {
    float RRPension = 0;        // railroad retirement
    float MilitaryPension = 0;  // military retirement
    float SafetyPension = 0;    // police, fire, rescue and public-safety retirement
    float RangerPension = 0;    // forest, wildlife and park ranger retirement
    float PrivatePension = 0;   // other pensions and retirement income except Social Security

    bool operator==(const PartyPension&) const = default;
};

// The program-wide instances.
PartyPension& partyPension(Party p);
