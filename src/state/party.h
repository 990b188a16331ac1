#pragma once
// The two parties of a case.  Per-party records exist once for each; code
// that serves both is written once and takes the party.

enum class Party { Claim, Payer };

inline constexpr Party kParties[] = {Party::Claim, Party::Payer};

inline constexpr Party otherParty(Party p) { return p == Party::Claim ? Party::Payer : Party::Claim; }

// Picks the party's member of a record that holds one per party
// (CaseData, SupportResult, ParentingTime).
template <class Record>
auto& partOf(Record& record, Party p) {
    return p == Party::Claim ? record.Claim : record.Payer;
}
