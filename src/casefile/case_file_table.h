#pragma once
// The 536 fields of a case file, one row each in file order: the kind the
// writer gives the field, the window, control, array index and property it
// comes from and goes back to, whether it is used both ways, saved but
// never applied, or an empty place, and the largest number its box holds.
// Both the writer and the reader walk this one table
// (data/case_file_fields.csv, generated at configure time).
//
// Windows are named by their class names; the worksheet font's fields name
// the window "WorksheetDisplay" with the controls "WSFont" (Name, Size) and
// "WSFontSize" (Value).  A control set by two fields (ClaimStateTax by 40
// and 207, ...) takes the one applied later.

#include <cstdint>
#include <span>

namespace case_file {

enum class FieldKind : std::uint8_t { Text, Boolean, Integer, Number, Empty };
enum class FieldProperty : std::uint8_t { Text, Value, Visible, Name, Size, None };
enum class FieldUse : std::uint8_t { Both, Saved, None };

struct FieldDescriptor {
    short field;  // 1 to 536
    FieldKind kind;
    const char* window;
    const char* control;
    short index;  // -1 outside a control array
    FieldProperty property;
    FieldUse use;
    // The largest number, either sign, that the box's text may read as in
    // a file: what the box can come to hold from the user's entry in any
    // entry period, saved yearly.  0 for a box that holds any text.
    // `largestText` is the same as the table writes it ("3.4E+38" for the
    // single range).
    double largest;
    const char* largestText;
};

inline constexpr int kFieldCount = 536;
extern const FieldDescriptor kFields[kFieldCount];

inline const FieldDescriptor& Field(int number) { return kFields[number - 1]; }

// The lengths a case file may have: each ends a read group.  A file of the
// first length holds the worksheet rows of the older layout.
inline constexpr int kGroupEnds[] = {297, 327, 329, 337, 339, 354, 394, 398, 442, 482,
                                     486, 488, 490, 494, 498, 501, 504, 508, 518, 536};

// The order in which an opened file's fields reach their controls, as
// ranges of field numbers: the worksheet font first, then the main
// window's and the dialogs' fields with the custody options after the
// child counts, the older worksheet rows moved after field 354, then the
// rest.  Fields not listed (the empty places, 328 and 329) are never applied.
struct FieldRange {
    short first, last;
};
inline constexpr FieldRange kFontFields[] = {{91, 92}, {204, 204}};
inline constexpr FieldRange kApplyBeforeOlderRows[] = {{1, 80},    {93, 141},  {145, 169}, {143, 144}, {170, 199},
                                                       {202, 203}, {205, 327}, {330, 354}};
inline constexpr FieldRange kApplyAfterOlderRows[] = {{355, 536}};

}  // namespace case_file
