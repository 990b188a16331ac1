#pragma once
// The child support result window "Child Support": the result of one run
// of the child support computation, drawn by child_support::ShowSupportSummary.
//
// Built so far: the window and its extrapolation menu, whose ticks follow
// the main window's choice.  The result pictures, the tier panel and the
// other commands come with the rest of the window.

#include "platform/forms.h"

class SupportResultWindow : public q::Window {
public:
    SupportResultWindow();

    // "extrapolation Default": one of the three is ticked.
    q::MenuItem Extrap{this, "Extrap"};
    q::MenuItem dont{Extrap, "dont"};
    q::MenuItem ExtrapSep1{Extrap, "ExtrapSep1"};
    q::MenuItem Curve{Extrap, "Curve"};
    q::MenuItem ExtrapSep2{Extrap, "ExtrapSep2"};
    q::MenuItem Linear{Extrap, "Linear"};

    // Its caption names the child support schedule in use.
    q::Frame ScheduleFrame{this, "ScheduleFrame"};
    q::TextBox ClaimantName{this, "ClaimantName"};  // the case name, the report's title

protected:
    void design() override;
};


// The program-wide window, loaded.
SupportResultWindow& supportResultWindow();
