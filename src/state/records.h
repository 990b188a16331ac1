#pragma once
// The program-wide records all together.

#include "state/alimony_result.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "state/case_data.h"
#include "state/parenting_time.h"
#include "state/party_business.h"
#include "state/party_income.h"
#include "state/party_pension.h"
#include "state/party_tax.h"
#include "state/support_result.h"

// Puts every record above back to its state at program start, the amounts
// held for their fields (state/exact_amounts.h) dropped.  The display
// state (state/display_state.h) is not one of them: it holds the screen's
// scaling factors and the colour scheme, which start-up and the colour
// dialog write and no case changes.
void resetRecords();

// Puts the records of the case as entered (the case facts, both parties'
// income, business and pension records, the overnights) back to their
// state at program start, the amounts held for their fields dropped, for a
// cleared case.  Settings, the options and the last results stay.
void resetCaseRecords();
