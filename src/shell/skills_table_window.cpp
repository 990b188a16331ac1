/*
 * Builds the "Education/Skills Reference Table" window from two fixed tables and a note. design
 * places a tab strip with one page per tab, fills the income and education pages row by row from
 * kByIncome and kByEducation, and puts the note into a rich text box as RTF. Form_Load then
 * colours the tab strip for the stored screen scheme, and skillsTableWindow opens the shared
 * window.
 */
#include "shell/skills_table_window.h"

#include "platform/settings.h"
#include "shell/tab_painting.h"

namespace {

// Inserted into the RTF unescaped, so this text must hold no backslash or brace, which RTF would
// read as markup.
const char* const kAboutScore =
    "The Education Skills Score, in reference to these tables, is a continuum based on how marketable the claimant "
    "is given his/her education and skills. The question to ask is does the claimant possess the sort of education "
    "or training that makes him/her marketable (at the defined level) in the short to mid run. Education "
    "equivalents and/or gross income potential should be considered. The scale should also be used in relation to "
    "the claimant's past labor market history. See the program documentation for further information and direction "
    "on this score.";

// One row of the income page: the income band and its score range, both shown as typed.
struct IncomeRow {
    const char* income;
    const char* score;
};
constexpr IncomeRow kByIncome[] = {
    {"$0 - $20,000", "14-15"},      {"$20,000 - $32,000", "11-13"}, {"$32,000 - $45,000", "8-11"},
    {"$45,000 - $55,000", "6-8"},   {"$55,000 - $84,000", "3-6"},   {"$84,000 +", "0-2"},
};

// One row of the education page: the level, a single score and the range around it, all shown as
// typed.
struct EducationRow {
    const char* level;
    const char* score;
    const char* range;
};
constexpr EducationRow kByEducation[] = {
    {"No High School Diploma", "15", "(13-15)"},
    {"High School Diploma", "12", "(11-13)"},
    {"College Credits (at least 30, but no degree)", "9", "(8-11)"},
    {"College Degree", "6", "(5-8)"},
    {"Master's Degree", "3", "(2-5)"},
    {"PhD/Professional Degree", "0", "(0-2)"},
};

// Row i starts at kRowTop + i * kRowHeight. The last row, i = 5, starts at 720 + 5 * 390 = 2670
// and ends at 2955 with the 285-high cell, inside the 3360-high frames.
constexpr double kRowTop = 720, kRowHeight = 390;

// Every table cell is one line, 285 high, with BackStyle 0 and Tahoma; bold marks the column
// heads.
void cell(q::Label& l, const char* caption, double left, double top, double width, bool bold = false) {
    l.place(left, top, width, 285);
    l.Caption = caption;
    l.BackStyle = 0;
    l.setFont("Tahoma", 9.75, bold);
}

}  // namespace

SkillsTableWindow::SkillsTableWindow() : q::Window("SkillsTableWindow") {}

void SkillsTableWindow::design() {
    Caption = "Education/Skills Reference Table";
    BorderStyle = q::bsFixedSingle;
    MaxButton = false;
    StartUpPosition = q::spCenterScreen;
    FontName = "Tahoma";
    setClientSize(7680, 4440);

    Tabs.place(120, 120, 7440, 4200);
    Tabs.Tabs = 3;
    Tabs.TabHeight = 420;
    Tabs.TabMaxWidth = 2400;
    Tabs.setFont("Tahoma", 9.75, true);
    Tabs.setTabCaption(0, "About Score");
    Tabs.setTabCaption(1, "Score By Income");
    Tabs.setTabCaption(2, "Score By Education");

    AboutScoreNote.place(240, 600, 6960, 2160);
    AboutScoreNote.setFont("Tahoma", 9);
    AboutScoreNote.BackColor = q::SysButtonFace;
    AboutScoreNote.ScrollBars = 0;
    // \fs18 gives the size in half points, so the note shows at 9 points, the same as the box's
    // font.
    AboutScoreNote.TextRTF = std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs18 ") + kAboutScore + "\\par}";

    IncomeScoreFrame.place(960, 600, 5520, 3360);
    IncomeScoreFrame.BorderStyle = 0;
    cell(IncomeHeadLabel, "Present Income Potential", 240, 180, 3240, true);
    cell(IncomeScoreHeadLabel, "Score", 3840, 180, 1200, true);
    // Six rows, matching the 0 to 5 bounds of the label arrays; a seventh table row would need
    // wider arrays.
    for (int i = 0; i < 6; ++i) {
        const double top = kRowTop + i * kRowHeight;
        cell(IncomeLevel[i], kByIncome[i].income, 240, top, 3240);
        cell(IncomeScore[i], kByIncome[i].score, 3840, top, 1200);
    }

    EducationScoreFrame.place(240, 600, 6960, 3360);
    EducationScoreFrame.BorderStyle = 0;
    cell(EducationHeadLabel, "Level of Education", 120, 180, 4320, true);
    cell(EducationScoreHeadLabel, "Score", 4560, 180, 900, true);
    cell(EducationRangeHeadLabel, "Range", 5640, 180, 1200, true);
    for (int i = 0; i < 6; ++i) {
        const double top = kRowTop + i * kRowHeight;
        cell(EducationLevel[i], kByEducation[i].level, 120, top, 4320);
        cell(EducationScore[i], kByEducation[i].score, 4560, top, 900);
        cell(EducationRange[i], kByEducation[i].range, 5640, top, 1200);
    }
}

void SkillsTableWindow::Form_Load() {
    // The scheme is read when the window loads, so a scheme changed since the last opening is
    // applied.
    tab_painting::PaintForScheme(Tabs, q::GetSetting("Brovendale2026", "UserPrefs", "ScreenDefault"));
}

SkillsTableWindow& skillsTableWindow() { return q::forms().open<SkillsTableWindow>(); }
