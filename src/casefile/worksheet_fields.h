#pragma once
// The worksheet's part of a case: the texts of the worksheet cells a case
// file holds (named as the worksheet form names them: "m5" index 0 is line
// 2 of Worksheet A, Parent 1) and the worksheet font.  Opening a case puts
// the file's worksheet fields here and saving writes them back unchanged,
// so nothing of a file is lost; a new or cleared case holds empty cells.
//
// This is the one place the worksheet form's cells bind to: once the form
// is built, its cell boxes read and write these texts (or replace this
// store with their own Text through the same two calls).

#include <map>
#include <string>

struct WorksheetFields {
    // The cell texts by name and array index; a missing cell reads "".
    std::map<std::pair<std::string, int>, std::string> cells;
    // The worksheet font: its name and size, and the print size.
    std::string fontName = "Tahoma";
    float fontSize = 8.25f;
    int printSize = 10;

    const std::string& cell(const std::string& name, int index) const;
    void setCell(const std::string& name, int index, std::string text);
    // Empty cells, as a cleared worksheet leaves them; the font stays.
    void clear() { cells.clear(); }
};

WorksheetFields& worksheetFields();
