#pragma once
// The alimony result window "Recommended Alimony": the case score, its
// description, the award with its term, the tax-treatment note and the
// present value of one alimony recommendation.
//
// Built so far: the controls the alimony command and the award computation
// write.  The summary, the own-award and present-value commands and the
// menus come with the rest of the window.

#include "platform/forms.h"

class AlimonyResultWindow : public q::Window {
public:
    AlimonyResultWindow();

    // Its caption names the child support schedule in use.
    q::Frame ScheduleFrame{this, "ScheduleFrame"};
    q::TextBox ClaimantName{this, "ClaimantName"};  // the case name, the report's title
    q::TextBox CaseScore{this, "CaseScore"};
    q::PictureBox DescriptionPicture{this, "DescriptionPicture"};  // the case description
    q::TextBox NewAward{this, "NewAward"};  // the user's own yearly award
    q::PictureBox PresentValuePicture{this, "PresentValuePicture"};
    q::PictureBox TaxNotePicture{this, "TaxNotePicture"};  // the tax-treatment note

protected:
    void design() override;
};

// The program-wide window, loaded.
AlimonyResultWindow& alimonyResultWindow();
