#pragma once
// The child support result window "Child Support": each party's income
// column, the case data, each parent's presumed obligation, the family's
// total obligation, the transfer with the method and the notes, and on
// demand the tiered support for fewer children.  The child support
// computation paints it at the end of every run through
// child_support::ShowSupportSummary (results/support_summary.h), also while
// the window is hidden; its own commands change the extrapolation choice
// and run the computation again, show or hide the tier panel, show either
// party's tax credits and return to data entry.

#include "case_entry/extrapolation_menu.h"
#include "results/result_window.h"

class SupportResultWindow : public ResultWindow {
public:
    SupportResultWindow();

    // The party columns; the summary puts the custody into the captions.
    q::Frame ClaimFrame{this, "ClaimFrame"};
    q::PictureBox ClaimColumn{ClaimFrame, "ClaimColumn"};
    q::CommandButton ClaimCreditButton{ClaimFrame, "ClaimCreditButton"};
    q::Frame PayerFrame{this, "PayerFrame"};
    q::PictureBox PayerColumn{PayerFrame, "PayerColumn"};
    q::CommandButton OtherCreditButton{PayerFrame, "OtherCreditButton"};

    q::Frame CaseNameFrame{this, "CaseNameFrame"};
    q::TextBox ClaimantName{CaseNameFrame, "ClaimantName"};

    q::Frame CaseDataFrame{this, "CaseDataFrame"};
    q::PictureBox CaseDataBox{CaseDataFrame, "CaseDataBox"};
    q::CommandButton ReturnToDataCommand{CaseDataFrame, "ReturnToDataCommand"};
    q::Frame TradeMark{CaseDataFrame, "TradeMark"};  // shown only on screen images
    q::Label lblProductName{TradeMark, "lblProductName"};
    q::Label lblVersion{TradeMark, "lblVersion"};

    // "Total Support Obligation": the family's basic support, expenses and
    // total, with the tier button at its foot.
    q::Frame TotalFrame{this, "TotalFrame"};
    q::PictureBox TotalBox{TotalFrame, "TotalBox"};
    q::CommandButton TierButton{TotalBox, "TierButton"};

    // "Monthly Child Support Calculation": each parent's presumed
    // obligation, or the tier panel over both.
    q::Frame ObligationFrame{this, "ObligationFrame"};
    q::PictureBox ClaimObligationBox{ObligationFrame, "ClaimObligationBox"};
    q::PictureBox PayerObligationBox{ObligationFrame, "PayerObligationBox"};
    q::PictureBox TierPanel{ObligationFrame, "TierPanel"};

    // The transfer; the opener puts the schedule into the caption.
    q::Frame TransferFrame{this, "TransferFrame"};
    q::PictureBox TransferBox{TransferFrame, "TransferBox"};

    q::CommonDialog SystemDialog{this, "SystemDialog"};

    // "Extrapolation Default": one of the three is ticked.
    q::MenuItem Extrap{this, "Extrap"};
    q::MenuItem dont{Extrap, "dont"};
    q::MenuItem ExtrapSep1{Extrap, "ExtrapSep1"};
    q::MenuItem Curve{Extrap, "Curve"};
    q::MenuItem ExtrapSep2{Extrap, "ExtrapSep2"};
    q::MenuItem Linear{Extrap, "Linear"};
    q::MenuItem SupportBonus{this, "SupportBonus"};
    q::MenuItem RunCSBonus{SupportBonus, "RunCSBonus"};
    q::MenuItem Flip{this, "Flip"};
    q::MenuItem FlipCalc{Flip, "FlipCalc"};

    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void TierButton_Click();
    void ReturnToDataCommand_Click();

    // The product label stands in the return button's place.
    void HideButtonsForImage() override;
    void RestoreButtonsAfterImage() override;

protected:
    void design() override;
    q::CommonDialog& printerDialog() override { return SystemDialog; }
    ReturnWindow imageReturn() const override { return ReturnWindow::SupportResult; }
    const char* previewSource() const override;
    void writeReport() override;
    // The frames only.
    void setPanelColor(q::Color color) override;

private:
    void designMenus();
    // Ticks the choice on the worksheet, main and this window, then runs
    // the child support computation again.
    void PickExtrapolation(extrapolation::Choice choice);
};

// The program-wide window, loaded.
SupportResultWindow& supportResultWindow();
