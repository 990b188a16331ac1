/*
 * Gives every caller one shared WorksheetDisplay, made at first use.
 */
#include "state/worksheet_display.h"

WorksheetDisplay& worksheetDisplay() {
    // Built on the first call, with the start-up values; later calls return this same object.
    static WorksheetDisplay display;
    return display;
}
