#pragma once
// The printed alimony report: one page in the preview document, written
// from the last alimony computation as the result window shows it: the
// title with the case name, the preparer block, the case score and its
// description, the term, the award sentence, the case data, each party's
// yearly income table, the tax-treatment note, the schedule in use, the
// present value when one was computed for the award shown (with the rates
// it was computed with), and a credit line.
//
// Before the income table it stores each party's monthly expenses paid
// (the five child expense items) in SupportResult.  The caller has started
// the document (margins 720, 720, 700, 360) and ends it afterwards.  A step
// that fails is left out and the report goes on.

#include "platform/print_document.h"

namespace alimony {

void PrintAlimonyReport(q::PrintDocument& document);

}  // namespace alimony
