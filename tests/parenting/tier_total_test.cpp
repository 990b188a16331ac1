// The overnights by number of children that the child support computation
// reads.

#include <gtest/gtest.h>

#include "parenting/parenting_time_dialog.h"
#include "platform/scripted_host.h"
#include "state/records.h"

namespace {

TEST(CalculateTierTotal, AveragesOverTheYoungestChildren) {
    q::ScriptedHost host;
    q::forms().discardAll();
    resetRecords();
    caseData().MinChild = 3;
    ParentingTime& t = parentingTime();
    t.Claim.ChildNights = {100, 150, 200, 300, 0, 0, 0};  // the fourth child is not a minor
    parentingTimeDialog().CalculateTierTotal();
    EXPECT_EQ(parentingTimeDialog().Caption(), "Parenting Time - Based On Overnight Possession Of Children");
    const float claim[] = {0, 100, 125, 150, 0};
    const float payer[] = {0, 265, 240, 215, 0};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(t.Claim.TierNights[std::size_t(k)], claim[k]) << k;
        EXPECT_FLOAT_EQ(t.Payer.TierNights[std::size_t(k)], payer[k]) << k;
    }
    EXPECT_FLOAT_EQ(t.Claim.ChildNights[6], 150);
    q::forms().discardAll();
}

}  // namespace
