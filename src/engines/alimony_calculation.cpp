#include "engines/alimony_calculation.h"

#include <string>

#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "results/alimony_result_window.h"
#include "results/alimony_summary.h"
#include "state/alimony_result.h"

namespace alimony {

// Stand-in until the full award computation is wired to the windows: it
// keeps the award state the window's commands change (the award in force
// and the present value) and repaints the window; the taxes and net
// incomes stay as the last full computation left them.
void CalculateAlimony() {
    AlimonyResult& r = alimonyResult();
    AlimonyResultWindow& w = q::forms().instance<AlimonyResultWindow>();
    w.Load();
    r.PVResult = 0;
    r.SuggestedAward = r.DisplayedAward;
    if (r.UserAwardFlag == "Y") {
        std::string award = w.NewAward.Text;
        q::RemoveCurrencyChars(award);
        r.SuggestedAward = q::f32(q::Val(q::UntilNul(award)));
    }
    w.TaxNoteBox.Cls();
    w.TaxNoteBox.Print(r.AlimonyNote);
    ShowAlimonySummary();
}

}  // namespace alimony
