#pragma once
// The worksheet window "Maryland Child Support Worksheet": a frame with a
// button bar along its top edge, holding the worksheet page (and, beside
// it, the synopsis) as pages that it scrolls.  Its commands compute the
// worksheet from the page's boxes (worksheet_arithmetic.cpp), clear it and
// return to the main window.

#include <cstdint>

#include "platform/forms.h"

class WorksheetFrameWindow : public q::Window {
public:
    WorksheetFrameWindow();

    q::PictureBox ButtonBar{this, "ButtonBar"};
    q::CommandButton Clear{ButtonBar, "Clear"};
    q::CommandButton GetDataFromCommand{ButtonBar, "GetDataFromCommand"};
    q::CommandButton TransferDataToCommand{ButtonBar, "TransferDataToCommand"};
    q::CommandButton Return{ButtonBar, "Return"};
    q::CommandButton CalculateWSCommand{ButtonBar, "CalculateWSCommand"};

    // 1 after a computation stopped at an entry error, 0 after one that ran.
    std::int16_t CalcFlag = 0;

    // Empties the cell boxes to their markers ("$", "%", ...).
    void ClearData1();
    // Empties the court header, comment, preparer and date boxes.
    void ClearData2();
    void CalculateWSCommand_Click();
    // Computes the worksheet from the page's entered boxes.
    void CalculateWS();
    // Reads the page's entered boxes into the cells and shows each again in
    // its display pattern.
    void AssignWSVars();
    // True when every box AssignWSVars reads holds nothing but its marker
    // ("$", "%", blanks or nothing): a cleared worksheet.
    bool EntriesEmpty() const;

    void Clear_Click();
    void Return_Click();

    // Filling the worksheet from the case (worksheet_case_transfer.cpp):
    // every sheet's entered boxes from the main window and the income
    // dialogs; nothing is computed.
    void GetDataFromCommand_Click();
    void GetDataFrom();
    // Handing the worksheet back to the case: the income dialogs and the
    // main window's boxes emptied, then the worksheet's entered amounts
    // written into them (wages for line 1).
    void TransferDataToCommand_Click();
    void ClearIncomePopups();
    void TransferDataTo();

    void Form_Unload(int& cancel) override;
    // The pages lie under the button bar, or at the top while a synopsis
    // hides it.
    double pageAreaTop() const override { return ButtonBar.Visible ? ButtonBar.Top + ButtonBar.Height : 0; }

protected:
    void design() override;
};

// The program-wide worksheet window, loaded.
WorksheetFrameWindow& worksheetFrameWindow();
