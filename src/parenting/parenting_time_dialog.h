#pragma once
// The parenting-time dialog "Parenting Time - Based On Overnight Possession
// Of Children": the overnights each minor child spends with each parent,
// per child and averaged over the youngest k children for k = 1 to 6.
//
// Built so far: the averages by number of children that the child support
// computation reads (CalculateTierTotal), from the per-child overnights of
// ParentingTime.  The boxes per child, their checks and the report come
// with the rest of the dialog.

#include "platform/forms.h"

class ParentingTimeDialog : public q::Window {
public:
    ParentingTimeDialog();

    // For k = 1 to the number of minor children (at most 6): the claimant's
    // average overnights over the k youngest children into
    // ParentingTime.Claim.TierNights[k], and 365 less that for the other
    // party; the average over all minor children into ChildNights[6].
    void CalculateTierTotal();
    // The per-child overnights of the dialog's boxes into ParentingTime, and
    // their average into the main window's shared-time boxes.  Until the
    // boxes are built ParentingTime holds the overnights as last set and
    // these change nothing.
    void AssignTierVars();
    void CalculateAvTime();

protected:
    void design() override;
};


// The program-wide dialog, loaded.
ParentingTimeDialog& parentingTimeDialog();
