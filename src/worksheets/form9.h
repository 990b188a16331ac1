#pragma once
// The court worksheet form (the controls start-up sets).

#include "platform/forms.h"

class Form9 : public q::Window {
public:
    Form9();

    q::MenuItem Rounding{this, "Rounding"};
    q::MenuItem NoCents{Rounding, "NoCents"};
    q::MenuItem ShowCents{Rounding, "ShowCents"};

protected:
    void design() override;
};

using Form9Window = Form9;

// The program-wide worksheet form, loaded.
Form9Window& Form9();
