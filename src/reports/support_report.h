#pragma once
// The printed child support report: one page in the preview document,
// written from the last child support computation as the result window
// shows it: the title with the case name, the preparer block, both
// parents' income columns beside the case facts, each parent's presumed
// obligation beside the family's total support, the transfer with its
// method, the schedule notes, the tiered support for fewer children and the
// closing notes.  Amounts end at their column's right edge.
//
// The caller has started the document with a left margin of 700 twips and
// ends it afterwards.  A step that fails is left out and the report goes on.

#include "platform/print_document.h"

namespace child_support {

void PrintSupportReport(q::PrintDocument& document);

}  // namespace child_support
