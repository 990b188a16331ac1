// The custody captions of the result windows' party columns: one table
// for both windows, the child support window passing over "NoMinors".

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "results/summary_text.h"

namespace {

// A bare window holding two frames, "Claim" and "Payer", so the captions can be set without
// opening either result window.
class Columns : public q::Window {
public:
    Columns() : q::Window("Columns") {}
    q::Frame Claim{this, "Claim"};
    q::Frame Payer{this, "Payer"};
};

TEST(CustodyCaptions, ByCaseType) {
    struct Row {
        const char* type;
        bool noMinors;
        const char* claim;
        const char* payer;
    };
    // In these rows the flag decides only for "NoMinors": with it true the captions change, with
    // it false they stay as set; an unknown type also leaves them.
    const Row rows[] = {
        {"Cust", false, "Claimant (custodial)", "Other (noncustodial)"},
        {"NonCust", true, "Claimant (noncustodial)", "Other (custodial)"},
        {"Shared", false, "Claimant (shared cust.)", "Other (shared custody)"},
        {"Split", true, "Claimant (split custody)", "Other (split custody)"},
        {"NoMinors", true, "Claimant (no minors)", "Other (no minors)"},
        // Left as they were.
        {"NoMinors", false, "Claimant", "Other Party"},
        {"Unknown", true, "Claimant", "Other Party"},
    };
    for (const Row& r : rows) {
        // Each row gets a new window with the starting captions, so the rows expecting unchanged
        // captions cannot pass on a previous row's leftovers.
        Columns w;
        w.Claim.Caption = "Claimant";
        w.Payer.Caption = "Other Party";
        summary_text::CustodyCaptions(w.Claim, w.Payer, r.type, r.noMinors);
        EXPECT_EQ(w.Claim.Caption(), r.claim) << r.type << " " << r.noMinors;
        EXPECT_EQ(w.Payer.Caption(), r.payer) << r.type << " " << r.noMinors;
    }
}

}  // namespace
