#pragma once
// The worksheet as numbers: one cell per line and column of the court
// worksheets, read from the page's entered boxes and written by the line
// arithmetic; the printed worksheet prints them.
//
// A cell is empty until first written, then a double (an amount read or
// computed, a fraction of 1 on line 3 and Worksheet B line 7, nights on
// Worksheet B line 6), the 16-bit integer 0 (a box that held no number, or
// a computed cell zeroed at the start of a run), or Null (set by the
// printing for a cell whose box shows only its empty marker).
//
// Worksheet B has no cells of its own for its lines 1 to 8, 11, 12 and 13a
// to 13c: it uses the first family's Worksheet A cells, so a shared
// custody computation overwrites them:
//   B line 1 to 4   A lines 1 to 4          B line 8     A5.Parent1/2
//   B line 5        A4a.Combined            B line 11    A6.Parent1/2
//   B line 6        A4b.Parent1/2           B line 12    A7.Parent1/2
//   B line 7        A4c.Parent1/2           B line 13a   A8 (all three)
//   B line 13b      A9 (all three)          B line 13c   A4d (all three)

#include "platform/variant.h"

struct WorksheetCell {
    q::Variant Parent1, Parent2, Combined;

    bool operator==(const WorksheetCell&) const = default;
};

// Worksheet A of one family.
struct WorksheetACells {
    WorksheetCell A1, A1a, A1b, A1c, A1d, A2, A3, A4, A4a, A4b, A4c, A4d, A4e, A5, A6, A7, A8, A9;

    bool operator==(const WorksheetACells&) const = default;
};

struct WorksheetValues {
    WorksheetACells A;   // the first family (and Worksheet B, above)
    WorksheetACells SA;  // the second family of a split custody case
    // Worksheet B's own lines.
    WorksheetCell B9, B10, B13d, B13e, B14, B15, B16;
    // Worksheet C, lines a to l (Parent 1 and Parent 2).
    WorksheetCell Ca, Cb, Cc, Cd, Ce, Cf, Cg, Ch, Ci, Cj, Ck, Cl;

    bool operator==(const WorksheetValues&) const = default;
};

// The program-wide instance; nothing empties it.
WorksheetValues& worksheetValues();
