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

// Puts every record above back to its state at program start.  The display
// state (state/display_state.h) is not one of them: it holds the screen's
// scaling factors and the colour scheme, which start-up and the colour
// dialog write and no case changes.
void resetRecords();
