#include "parenting/parenting_time_dialog.h"

#include <algorithm>

#include "platform/numeric.h"
#include "state/case_data.h"
#include "state/parenting_time.h"

ParentingTimeDialog::ParentingTimeDialog() : q::Window("ParentingTimeDialog") {}

void ParentingTimeDialog::design() {
    Caption = "Parenting Time - Based On Overnight Possession Of Children";
    FontName = "Tahoma";
    setClientSize(8760, 6555);
}

void ParentingTimeDialog::CalculateTierTotal() {
    ParentingTime& t = parentingTime();
    const int n = std::min<int>(caseData().MinChild, 6);
    double s = 0;
    for (int k = 1; k <= n; ++k) {
        s += t.Claim.ChildNights[std::size_t(k - 1)];
        t.Claim.TierNights[std::size_t(k)] = q::f32(s / k);
        t.Payer.TierNights[std::size_t(k)] = q::f32(365.0 - t.Claim.TierNights[std::size_t(k)]);
    }
    if (n > 0) t.Claim.ChildNights[6] = q::f32(s / n);
}

void ParentingTimeDialog::AssignTierVars() {}

void ParentingTimeDialog::CalculateAvTime() {}

ParentingTimeDialog& parentingTimeDialog() { return q::forms().open<ParentingTimeDialog>(); }
