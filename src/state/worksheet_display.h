#pragma once
// How the worksheet page is shown: its font, and full or reduced size.

#include <cstdint>
#include <string>

#include "platform/host.h"

struct WorksheetDisplay {
    // The worksheet's font on screen and in print: "Tahoma" at the page's
    // design size at start-up; the font dialog changes its name.
    q::Font WSFont{"Tahoma", 9.75};
    // The design size of that font, as the font object keeps it (four
    // decimals).
    double WSFontSizeCy = 9.75;
    // The printed size: 10 at start-up and after the font dialog.
    std::int16_t WSFontSize = 10;
    // "Large" at full size, "Small" while reduced.
    std::string WSSize = "Large";
    // The factor of the last reduction (0.78, 0.75 or 0.86), or one over it
    // after the last restoring.
    double WSZoomFactor = 1;

    bool operator==(const WorksheetDisplay&) const = default;
};

// The program-wide instance.
WorksheetDisplay& worksheetDisplay();
