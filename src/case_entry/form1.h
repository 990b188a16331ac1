#pragma once
// The main window "Voro Rezo Divevar Edivu" (the controls start-up sets).

#include "platform/forms.h"

class Form1 : public q::Window {
public:
    Form1();

    q::MenuItem PR{this, "PR"};
    q::MenuItem IncomeData{PR, "IncomeData"};
    q::MenuItem YearlyData{IncomeData, "YearlyData"};
    q::MenuItem MonthlyData{IncomeData, "MonthlyData"};
    q::MenuItem DataLoc{PR, "DataLoc"};
    q::MenuItem LastLocation{DataLoc, "LastLocation"};
    q::MenuItem USerDefault{DataLoc, "USerDefault"};
    q::MenuItem CSTable{this, "CSTable"};
    q::MenuItem ProposedTables{CSTable, "ProposedTables"};

    q::ComboBox ClaimStateTaxCombo{this, "ClaimStateTaxCombo"};
    q::ComboBox ClaimLocalTaxCombo{this, "ClaimLocalTaxCombo"};
    q::ComboBox PayerStateTaxCombo{this, "PayerStateTaxCombo"};
    q::ComboBox PayerLocalTaxCombo{this, "PayerLocalTaxCombo"};
    q::Frame Frame7{this, "Frame7"};

protected:
    void design() override;
};

using Form1Window = Form1;

// The program-wide main window, loaded.
Form1Window& Form1();
