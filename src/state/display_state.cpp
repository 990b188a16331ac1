/*
 * Holds the single program-wide DisplayState, created on first use.
 */
#include "state/display_state.h"

DisplayState& displayState() {
    static DisplayState state;
    return state;
}
