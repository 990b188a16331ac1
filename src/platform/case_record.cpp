/*
 * Writes and reads the comma-separated line of a case file. RenderRecord writes each field by its
 * form and quotes texts after converting them to Windows-1252. ParseRecord walks the first line
 * field by field: it passes quoted texts through and hands each unquoted token to readUnquoted,
 * which chooses between empty, a truth value, a whole number and a decimal. appendNumber writes
 * decimals at single precision unless they exceed it.
 */
#include "platform/case_record.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace q {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Field numbers in messages count from 1, so index 0 is reported as "field 1".
std::string fieldName(std::size_t index) { return "field " + std::to_string(index + 1); }

// An unquoted field: empty, a truth value or a number; false when it is
// none of them.
bool readUnquoted(std::string_view token, RecordField& out) {
    while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    if (token.empty()) {
        out = {};
        return true;
    }
    if (token == "#TRUE#" || token == "#FALSE#") {
        out = RecordField::Boolean(token == "#TRUE#");
        return true;
    }
    // Digits with an optional minus sign, point and exponent: never "inf",
    // "nan", a hexadecimal number or a locale's comma.
    const char first = token.front();
    if (first != '-' && first != '.' && (first < '0' || first > '9')) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
    // The whole token must be consumed, so "10abc" or "1.2.3" is refused rather than read as its
    // leading number.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return false;
    // Whole numbers as far as a double holds them exactly.
    const bool whole = token.find_first_not_of("-0123456789") == std::string_view::npos && std::fabs(value) < 0x1p53;
    out = {whole ? FieldForm::Integer : FieldForm::Number, {}, false, value};
    return true;
}

void appendNumber(std::string& out, const RecordField& f) {
    char buf[32];
    std::to_chars_result r;
    // Whole numbers are written through int64, so 10 prints without a point. Decimals are written
    // through float, so a Number made from 0.1f prints "0.1" rather than the widened double's
    // 0.10000000149011612.
    if (f.form == FieldForm::Integer)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(f.number));
    else if (std::fabs(f.number) <= std::numeric_limits<float>::max())
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(f.number));
    else  // beyond single precision: written as read
        r = std::to_chars(buf, buf + sizeof buf, f.number);
    out.append(buf, r.ptr);
}

}  // namespace

std::string RenderRecord(const std::vector<RecordField>& fields) {
    std::string out;
    out.reserve(fields.size() * 8);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        const RecordField& f = fields[i];
        switch (f.form) {
            case FieldForm::Empty: break;
            case FieldForm::Text: {
                out += '"';
                const std::size_t start = out.size();
                out += Utf8ToCp1252(f.text);
                // Only the bytes of this text, from start on, are scanned, so a text reading He
                // said "hi" is written as "He said 'hi'".
                for (std::size_t k = start; k < out.size(); ++k)
                    if (out[k] == '"') out[k] = '\'';
                out += '"';
                break;
            }
            case FieldForm::Boolean: out += f.truth ? "#TRUE#" : "#FALSE#"; break;
            case FieldForm::Integer:
            case FieldForm::Number: appendNumber(out, f); break;
        }
    }
    // Every line ends in CR LF, even one with no fields.
    out += "\r\n";
    return out;
}

ParsedRecord ParseRecord(std::string_view bytes, std::size_t maxFields) {
    ParsedRecord r;
    // An empty line, or one of blanks alone, holds no field.
    const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n"), bytes.size());
    if (bytes.substr(0, lineEnd).find_first_not_of(" \t") == std::string_view::npos) return r;
    std::size_t pos = 0;
    // Once maxFields are read the loop stops without an error, and the rest of the line is not
    // looked at.
    while (r.fields.size() < maxFields) {
        const std::size_t n = r.fields.size();
        RecordField f;
        if (pos < bytes.size() && bytes[pos] == '"') {
            const std::size_t close = bytes.find('"', pos + 1);
            if (close == std::string_view::npos) {
                r.error = fieldName(n) + ": its text has no closing double quote";
                return r;
            }
            f = RecordField::Text(Cp1252ToUtf8(bytes.substr(pos + 1, close - pos - 1)));
            pos = close + 1;
            // After a closing quote only a comma, a line end or the end of the bytes may follow,
            // so "ab"c is refused.
            if (pos < bytes.size() && bytes[pos] != ',' && !isLineEnd(bytes[pos])) {
                r.error = fieldName(n) + ": a double quote inside its text";
                return r;
            }
        } else {
            std::size_t end = pos;
            while (end < bytes.size() && bytes[end] != ',' && !isLineEnd(bytes[end])) ++end;
            const std::string_view token = bytes.substr(pos, end - pos);
            if (!readUnquoted(token, f)) {
                // The token is cut to 40 bytes so that a long bad field keeps the message short.
                r.error = fieldName(n) + ": \"" + Cp1252ToUtf8(token.substr(0, 40)) +
                          "\" is neither a quoted text, a number nor #TRUE# or #FALSE#";
                return r;
            }
            pos = end;
        }
        r.fields.push_back(std::move(f));
        // A trailing comma yields one more empty field: "1," gives two fields, 1 and empty.
        if (pos >= bytes.size() || isLineEnd(bytes[pos])) break;
        ++pos;  // the comma
    }
    return r;
}

}  // namespace q
