#pragma once
// Texts and helpers the printed alimony and child support reports share.
// The result windows word their captions their own way
// (results/summary_text.h); these are the printed page's words.

#include <string>
#include <string_view>

#include "platform/format.h"
#include "platform/print_document.h"
#include "state/case_data.h"

namespace report_text {

// The custody label after "Claimant " and after the other party's heading;
// nullptr for a case type the reports do not name.  "NoMinors" is named by
// the alimony report only.
struct CustodyLabels {
    const char* claim;
    const char* payer;
};
inline const CustodyLabels* CustodyOf(const std::string& caseType, bool namesNoMinors) {
    static constexpr struct {
        const char* type;
        CustodyLabels labels;
    } kLabels[] = {
        {"NoMinors", {"(no minors)", "(no minors)"}},
        {"Cust", {"(custodial)", "(non-custodial)"}},
        {"NonCust", {"(non-custodial)", "(custodial)"}},
        {"Shared", {"(shared custody)", "(shared custody)"}},
        {"Split", {"(split custody)", "(split custody)"}},
    };
    for (const auto& l : kLabels)
        if (caseType == l.type && (namesNoMinors || caseType != "NoMinors")) return &l.labels;
    return nullptr;
}

// The credit line at the foot of both reports.
inline constexpr const char* kCreditLine = "Prepared with Quorell Maryland, guideline figures for 2026";

// The report's column grid on a Letter page 12240 twips wide.
inline constexpr double kPageWidth = 12240;
inline constexpr double kColumn2 = kPageWidth / 3 + 700;       // 4780: the other party's labels
inline constexpr double kColumn3 = 2 * kPageWidth / 3 + 700;   // 8860: the third column
inline constexpr double kEdge1 = kPageWidth / 3 + 200;         // 4280: the claimant's amounts end
inline constexpr double kEdge2 = 2 * kPageWidth / 3 + 200;     // 8360: the other party's amounts end
// The case facts' values stand this far right of the third column.
inline constexpr const char* kFactsLabelWidth = "Claimant's Exemptions ";

// Places `text` so that it ends at `edge` and writes it; `endLine` ends
// the line after it.
inline void WriteRight(q::PrintDocument& d, std::string_view text, double edge, bool endLine = true) {
    d.CurrentX = edge - d.TextWidth(text);
    if (endLine) d.Paragraph(text);
    else d.Text(text);
}

inline void SetFont(q::PrintDocument& d, double size, bool bold) {
    d.FontSize = size;
    d.FontBold = bold;
}

// A line of the third column: `text` at the column, ending the line.
inline void ColumnLine(q::PrintDocument& d, std::string_view text) {
    d.CurrentX = kColumn3;
    d.Paragraph(text);
}

// A case fact: `label` at the third column, then `value` at the facts'
// value x (the column plus the width of kFactsLabelWidth in the current
// font), ending the line.
inline void Fact(q::PrintDocument& d, std::string_view label, std::string_view value) {
    const double valueX = kColumn3 + d.TextWidth(kFactsLabelWidth);
    d.CurrentX = kColumn3;
    d.Text(label);
    d.CurrentX = valueX;
    d.Paragraph(value);
}

// The custody block of the case facts: in a split case an empty line, the
// heading and each party's children; in a shared case the same with each
// party's nights; nothing in any other case.
inline void CustodyFacts(q::PrintDocument& d, const CaseData& c) {
    auto equals = [&d](const char* label, const std::string& value) { Fact(d, label, " = " + value); };
    if (c.CaseType == "Split") {
        d.Paragraph();
        ColumnLine(d, "    - Split Custody -");
        equals(" Claimant's Children", std::to_string(c.Claim.PossessionSplit));
        equals(" Other's Children", std::to_string(c.Payer.PossessionSplit));
    }
    if (c.CaseType == "Shared") {
        d.Paragraph();
        ColumnLine(d, "    - Shared Custody - ");
        equals(" Claimant's Nights", q::Format(c.Claim.Days, "###.0"));
        equals(" Other's Nights", q::Format(c.Payer.Days, "###.0"));
    }
}

// The start of a report: Tahoma, 12-point regular, never italic, at `top`.
inline void StartReport(q::PrintDocument& d, double top) {
    d.FontName = "Tahoma";
    d.FontItalic = false;
    SetFont(d, 12, false);
    d.CurrentY = top;
}

}  // namespace report_text
