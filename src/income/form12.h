#pragma once
// The two parties' income dialogs, `Form12` (the claimant's) and `Form13`
// (the other party's): modal windows on the four-tab control SSTab1.  So
// far they hold only their tabs; the entries come with the income dialogs
// themselves.

#include "platform/forms.h"

class IncomeDialog : public q::Window {
public:
    IncomeDialog(const char* name, const char* caption);
    q::TabControl SSTab1{this, "SSTab1"};

protected:
    void design() override;

private:
    const char* caption_;
};

class Form12Window : public IncomeDialog {
public:
    Form12Window() : IncomeDialog("Form12", "Claimant's Income") {}
};

class Form13Window : public IncomeDialog {
public:
    Form13Window() : IncomeDialog("Form13", "Other Party's Income") {}
};

// The program-wide dialogs, loaded.
Form12Window& Form12();
Form13Window& Form13();
