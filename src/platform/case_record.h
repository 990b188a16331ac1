#pragma once
// The line of comma-separated fields a case file holds: writing it and
// reading it back, with no knowledge of what the fields mean.
//
// A field has one of five forms:
//
//     "Smith, Jane"   text: the characters between a pair of double quotes,
//                     commas and CR LF included, nothing escaped
//     #TRUE#          truth value (#FALSE#)
//     10              whole number
//     8.25            decimal number, a point whatever the user's locale
//     (nothing)       empty
//
// The fields stand on one line separated by commas, the line ends with
// CR LF, and the bytes are Windows-1252; texts are UTF-8 in the program.
//
//     std::vector<q::RecordField> f = {q::RecordField::Text("Smith, Jane"),
//                                      q::RecordField::Boolean(true), {}};
//     std::string line = q::RenderRecord(f);   // "\"Smith, Jane\",#TRUE#,\r\n"
//     q::ParsedRecord back = q::ParseRecord(line, 536);
//     // back.error.empty(), back.fields.size() == 3
//
// A text cannot hold a double quote: the writer writes one as an
// apostrophe, and the reader refuses a closing quote that is not followed
// by a comma, the line end or the end of the file, so a stray quote never
// shifts the fields after it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q {

enum class FieldForm : std::uint8_t { Empty, Text, Boolean, Integer, Number };

struct RecordField {
    FieldForm form = FieldForm::Empty;
    std::string text;   // Text
    bool truth = false;  // Boolean
    double number = 0;   // Integer (whole) and Number

    static RecordField Text(std::string t) { return {FieldForm::Text, std::move(t), false, 0}; }
    static RecordField Boolean(bool b) { return {FieldForm::Boolean, {}, b, 0}; }
    static RecordField Integer(std::int64_t n) { return {FieldForm::Integer, {}, false, double(n)}; }
    // Written with the fewest digits that read back as the same single
    // precision value: 8.25, 10.
    static RecordField Number(float n) { return {FieldForm::Number, {}, false, double(n)}; }
    bool operator==(const RecordField&) const = default;
};

// The fields as one line ended by CR LF, in Windows-1252 bytes.
std::string RenderRecord(const std::vector<RecordField>& fields);

// The fields of the first line of `bytes`, at most `maxFields` of them (the
// rest of the line is not looked at); an empty or blank line holds none.
// On malformed input `error` says which field and why, and `fields` holds
// those read before it.
struct ParsedRecord {
    std::vector<RecordField> fields;
    std::string error;
};
ParsedRecord ParseRecord(std::string_view bytes, std::size_t maxFields);

}  // namespace q
