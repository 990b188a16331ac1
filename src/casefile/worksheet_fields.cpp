/*
 * Keeps cell texts keyed by name and index in one shared store, which worksheetFields() returns.
 */
#include "casefile/worksheet_fields.h"

const std::string& WorksheetFields::cell(const std::string& name, int index) const {
    static const std::string kEmpty;
    auto it = cells.find({name, index});
    return it == cells.end() ? kEmpty : it->second;
}

void WorksheetFields::setCell(const std::string& name, int index, std::string text) {
    // Empty text erases the entry, so the map holds only cells that have text.
    if (text.empty())
        cells.erase({name, index});
    else
        cells[{name, index}] = std::move(text);
}

WorksheetFields& worksheetFields() {
    static WorksheetFields w;
    return w;
}
