#pragma once
// The alimony result window "Recommended Alimony": the case score, the
// term, the suggested award, each party's income column, the case data,
// the present value of the award and the notes.  The alimony computation
// and its summary (results/alimony_summary.h) print into the picture
// boxes; the window's own commands replace the award by the user's own and
// recompute, go back to the suggested award, compute the present value,
// show either party's tax credits and return to data entry.
//
// The picture boxes keep what is printed into them while the window is
// hidden, so the computation may paint the window before it is shown.

#include "results/result_window.h"

class AlimonyResultWindow : public ResultWindow {
public:
    AlimonyResultWindow();

    // "Case Score Summary"
    q::Frame ScoreFrame{this, "ScoreFrame"};
    q::Label ScoreLabel{ScoreFrame, "ScoreLabel"};
    q::PictureBox ScoreHolder{ScoreFrame, "ScoreHolder"};
    q::TextBox CaseScore{ScoreHolder, "CaseScore"};          // "##0.00"
    q::PictureBox DescriptionBox{ScoreFrame, "DescriptionBox"};  // the case description
    q::CommonDialog SystemDialog{ScoreFrame, "SystemDialog"};

    // "Alimony Term Recommendations"
    q::Frame TermFrame{this, "TermFrame"};
    q::PictureBox TermBox{TermFrame, "TermBox"};

    // "Suggested Alimony Award"
    q::Frame AwardFrame{this, "AwardFrame"};
    q::PictureBox AwardBox{AwardFrame, "AwardBox"};
    q::CommandButton UseSuggested{AwardFrame, "UseSuggested"};
    q::CommandButton ChangeAward{AwardFrame, "ChangeAward"};
    q::Label NewAwardLabel{AwardFrame, "NewAwardLabel"};
    q::TextBox NewAward{AwardFrame, "NewAward"};  // the user's yearly award

    // The party columns; the summary puts the custody into the captions.
    q::Frame ClaimFrame{this, "ClaimFrame"};
    q::CommandButton ClaimCreditButton{ClaimFrame, "ClaimCreditButton"};
    q::PictureBox ClaimColumn{ClaimFrame, "ClaimColumn"};
    q::Frame PayerFrame{this, "PayerFrame"};
    q::CommandButton OtherCreditButton{PayerFrame, "OtherCreditButton"};
    q::PictureBox PayerColumn{PayerFrame, "PayerColumn"};

    q::Frame CaseNameFrame{this, "CaseNameFrame"};
    q::TextBox ClaimantName{CaseNameFrame, "ClaimantName"};

    q::Frame CaseDataFrame{this, "CaseDataFrame"};
    q::PictureBox CaseDataBox{CaseDataFrame, "CaseDataBox"};
    q::CommandButton ReturnToDataCommand{CaseDataFrame, "ReturnToDataCommand"};

    // "Present Value Of Award"
    q::Frame PresentValueFrame{this, "PresentValueFrame"};
    q::PictureBox PresentValueBox{PresentValueFrame, "PresentValueBox"};
    q::CommandButton PVHelp{PresentValueFrame, "PVHelp"};
    q::Label PresentVal{PresentValueFrame, "PresentVal"};
    q::TextBox PresentValueDuration{PresentValueFrame, "PresentValueDuration"};
    q::Label PresentValueTaxLabel{PresentValueFrame, "PresentValueTaxLabel"};
    q::TextBox PresentValueTax{PresentValueFrame, "PresentValueTax"};
    q::Label PresentValueDiscountLabel{PresentValueFrame, "PresentValueDiscountLabel"};
    q::TextBox PresentValueDiscount{PresentValueFrame, "PresentValueDiscount"};
    q::CommandButton PresentValueButton{PresentValueFrame, "PresentValueButton"};

    // "Additional Comments"; the opener puts the schedule into the caption.
    q::Frame CommentsFrame{this, "CommentsFrame"};
    q::PictureBox TaxNoteBox{CommentsFrame, "TaxNoteBox"};  // the computation's tax-treatment note
    q::TextBox TaxLawNote{CommentsFrame, "TaxLawNote"};
    q::PictureBox PriorSupportNote{CommentsFrame, "PriorSupportNote"};
    q::Frame TradeMark{CommentsFrame, "TradeMark"};  // shown only on screen images
    q::Label lblProductName{TradeMark, "lblProductName"};
    q::Label lblVersion{TradeMark, "lblVersion"};

    q::MenuItem AlimonyBonus{this, "AlimonyBonus"};
    q::MenuItem RunAlmBonus{AlimonyBonus, "RunAlmBonus"};

    void UseSuggested_Click();
    void ChangeAward_Click();
    void PresentValueButton_Click();
    void PVHelp_Click();
    void ReturnToDataCommand_Click();

    void HideButtonsForImage() override;
    void RestoreButtonsAfterImage() override;

protected:
    void design() override;
    q::CommonDialog& printerDialog() override { return SystemDialog; }
    ReturnWindow imageReturn() const override { return ReturnWindow::AlimonyResult; }
    const char* previewSource() const override;
    void writeReport() override;
    // The frames and the labels on them.
    void setPanelColor(q::Color color) override;

private:
    void designScore();
    void designAward();
    void designParties();
    void designCaseData();
    void designPresentValue();
    void designComments();
    void designMenus();
};

// The program-wide window, loaded.
AlimonyResultWindow& alimonyResultWindow();
