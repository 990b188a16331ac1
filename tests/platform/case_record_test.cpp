// The case file line: the five field forms written and read back, texts
// with commas and line breaks, numbers with a point whatever the locale,
// Windows-1252 bytes, and the malformed lines refused.

#include <gtest/gtest.h>

#include <clocale>

#include "platform/case_record.h"

namespace {

using q::RecordField;

TEST(CaseRecordTest, FiveFormsWrittenAndReadBack) {
    const std::vector<RecordField> fields = {
        RecordField::Text("Smith, Jane"), RecordField::Text("line one\r\nline two"), RecordField::Text(""),
        RecordField::Boolean(true),       RecordField::Boolean(false),             RecordField::Integer(0),
        RecordField::Integer(-12),        RecordField::Number(8.25f),              RecordField::Number(10.0f),
        {},
    };
    const std::string line = q::RenderRecord(fields);
    EXPECT_EQ(line,
              "\"Smith, Jane\",\"line one\r\nline two\",\"\",#TRUE#,#FALSE#,0,-12,8.25,10,\r\n");

    const q::ParsedRecord back = q::ParseRecord(line, 536);
    EXPECT_EQ(back.error, "");
    std::vector<RecordField> expected = fields;
    expected[8] = RecordField::Integer(10);  // a whole number reads back whole
    EXPECT_EQ(back.fields, expected);
}

TEST(CaseRecordTest, NumbersUseThePointInEveryLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(q::RenderRecord({RecordField::Number(9.75f)}), "9.75\r\n") << name;
        const q::ParsedRecord back = q::ParseRecord("9.75\r\n", 1);
        ASSERT_EQ(back.fields.size(), 1u) << name;
        EXPECT_EQ(back.fields[0].form, q::FieldForm::Number) << name;
        EXPECT_EQ(back.fields[0].number, 9.75) << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CaseRecordTest, TextsTravelAsWindows1252) {
    // é and € have one byte each; U+0081 stands for the byte the code page
    // leaves without a character; a character outside it becomes "?".
    const std::string line = q::RenderRecord({RecordField::Text("Café €5 \xC2\x81 \xE4\xB8\xAD")});
    EXPECT_EQ(line, "\"Caf\xE9 \x80"
                    "5 \x81 ?\"\r\n");
    EXPECT_EQ(q::ParseRecord(line, 1).fields[0].text, "Café €5 \xC2\x81 ?");
}

TEST(CaseRecordTest, DoubleQuoteInsideATextIsWrittenAsApostrophe) {
    EXPECT_EQ(q::RenderRecord({RecordField::Text("the \"big\" house"), RecordField::Integer(1)}),
              "\"the 'big' house\",1\r\n");
}

TEST(CaseRecordTest, LineEndsTheRecordAndMaxFieldsStopsReading) {
    EXPECT_EQ(q::ParseRecord("1,2\r\n3,4\r\n", 10).fields.size(), 2u);
    EXPECT_EQ(q::ParseRecord("1,2,3,garbage", 3).fields.size(), 3u);  // the rest is never looked at
    EXPECT_EQ(q::ParseRecord("1,2,", 10).fields.size(), 3u);           // a last empty field
    EXPECT_EQ(q::ParseRecord("", 10).fields.size(), 0u);
    EXPECT_EQ(q::ParseRecord("\r\n", 10).fields.size(), 0u);
    EXPECT_EQ(q::ParseRecord("  \r\n1", 10).fields.size(), 0u);
    // A number too long for a whole one is written back as a decimal one.
    EXPECT_EQ(q::RenderRecord(q::ParseRecord("99999999999999999999999", 1).fields), "1e+23\r\n");
    EXPECT_EQ(q::RenderRecord(q::ParseRecord("2e300", 1).fields), "2e+300\r\n");  // beyond single precision
    EXPECT_EQ(q::ParseRecord("\"a\"", 10).fields.size(), 1u);  // no line end
}

// Numbers as older files and other programs write them: a leading point,
// a minus sign (the old program's True is -1), an exponent.
TEST(CaseRecordTest, UnquotedNumbersInEveryWritingRead) {
    const struct {
        const char* line;
        q::FieldForm form;
        double value;
    } cases[] = {
        {".5\r\n", q::FieldForm::Number, 0.5},
        {"-.25\r\n", q::FieldForm::Number, -0.25},
        {"-1\r\n", q::FieldForm::Integer, -1},
        {"1.5E2\r\n", q::FieldForm::Number, 150},
    };
    for (const auto& c : cases) {
        const q::ParsedRecord r = q::ParseRecord(c.line, 1);
        EXPECT_EQ(r.error, "") << c.line;
        ASSERT_EQ(r.fields.size(), 1u) << c.line;
        EXPECT_EQ(r.fields[0].form, c.form) << c.line;
        EXPECT_EQ(r.fields[0].number, c.value) << c.line;
    }
}

TEST(CaseRecordTest, MalformedLinesAreRefusedNamingTheField) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"\"a\",\"b\"c\",1\r\n", "field 2: a double quote inside its text"},
        {"\"a\",\"unclosed,1\r\n", "field 2: its text has no closing double quote"},
        {"1,#YES#\r\n", "field 2: \"#YES#\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"1,abc\r\n", "field 2: \"abc\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"1, \"a\"\r\n", "field 2: \" \"a\"\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"inf\r\n", "field 1: \"inf\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"0x10\r\n", "field 1: \"0x10\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"1,2,3e999\r\n", "field 3: \"3e999\" is neither a quoted text, a number nor #TRUE# or #FALSE#"},
        {"8,25\r\n", ""},  // two whole numbers, not a decimal comma
        {"99999999999999999999999\r\n", ""},  // too long for a whole number: a decimal one
    };
    for (const Case& c : cases) EXPECT_EQ(q::ParseRecord(c.line, 536).error, c.error) << c.line;
}

}  // namespace
