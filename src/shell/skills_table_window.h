#pragma once
// The "Education/Skills Reference Table": three tabs that guide the choice
// of the claimant's education and skills score (0 to 15) on the main
// window.  Nothing reads the tables; closing the window discards it.

#include "platform/forms.h"

class SkillsTableWindow : public q::Window {
public:
    SkillsTableWindow();

    q::TabControl Tabs{this, "Tabs"};

    // "About Score".
    q::RichTextBox AboutScoreNote{q::onTab(Tabs, 0), "AboutScoreNote"};

    // "Score By Income".
    q::Frame IncomeScoreFrame{q::onTab(Tabs, 1), "IncomeScoreFrame"};
    q::Label IncomeHeadLabel{IncomeScoreFrame, "IncomeHeadLabel"};
    q::Label IncomeScoreHeadLabel{IncomeScoreFrame, "IncomeScoreHeadLabel"};
    q::ControlArray<q::Label> IncomeLevel{IncomeScoreFrame, "IncomeLevel", 0, 5};
    q::ControlArray<q::Label> IncomeScore{IncomeScoreFrame, "IncomeScore", 0, 5};

    // "Score By Education".
    q::Frame EducationScoreFrame{q::onTab(Tabs, 2), "EducationScoreFrame"};
    q::Label EducationHeadLabel{EducationScoreFrame, "EducationHeadLabel"};
    q::Label EducationScoreHeadLabel{EducationScoreFrame, "EducationScoreHeadLabel"};
    q::Label EducationRangeHeadLabel{EducationScoreFrame, "EducationRangeHeadLabel"};
    q::ControlArray<q::Label> EducationLevel{EducationScoreFrame, "EducationLevel", 0, 5};
    q::ControlArray<q::Label> EducationScore{EducationScoreFrame, "EducationScore", 0, 5};
    q::ControlArray<q::Label> EducationRange{EducationScoreFrame, "EducationRange", 0, 5};

    // The tab strip follows the colour scheme.
    void Form_Load() override;

protected:
    void design() override;
};

// The program-wide window, loaded.
SkillsTableWindow& skillsTableWindow();
