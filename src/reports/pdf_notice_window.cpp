/*
 * Builds the fixed dialog that tells the user a PDF image is being saved: a frame holding a large
 * red wait caption, an explanatory paragraph and an OK button. The constructor wires the button's
 * click to OK_Click, which unloads the window, and pdfNoticeWindow returns the shared instance
 * from the form registry.
 */
#include "reports/pdf_notice_window.h"

PdfNoticeWindow::PdfNoticeWindow() : q::Window("PdfNoticeWindow") {
    OK.Click = [this] { OK_Click(); };
}

void PdfNoticeWindow::design() {
    Caption = "SAVING IMAGE";
    BorderStyle = q::bsFixedDialog;
    FontName = "Tahoma";
    setClientSize(7215, 4335);
    NoticeFrame.place(120, 60, 6975, 4155);
    NoticeFrame.FontName = "Tahoma";
    WaitLabel.place(240, 300, 6495, 495);
    WaitLabel.Caption = "SAVING IMAGE - PLEASE WAIT........";
    WaitLabel.ForeColor = 0x0000FF;
    WaitLabel.setFont("Tahoma", 15.75);
    WaitLabel.Alignment = 2;
    NoticeText.place(240, 960, 6495, 2415);
    NoticeText.Caption =
        "You are saving the image of this document as a Portable Document File (PDF) which can be viewed or printed "
        "with Adobe Acrobat Reader. PDF is a suitable file format for emailing this document as PDF is platform "
        "independent. The Acrobat Reader is available as a free download from Adobe. NOTE: Saving this image is not a "
        "substitute for saving your case data to file.";
    NoticeText.setFont("Tahoma", 12);
    OK.place(2888, 3510, 1200, 450);
    OK.Caption = "OK";
    OK.Tag = "1000";  // takes the button style
    // The button starts hidden; the PDF save makes it visible only after the file has been
    // written.
    OK.Visible = false;
}

void PdfNoticeWindow::OK_Click() { Unload(); }

PdfNoticeWindow& pdfNoticeWindow() { return q::forms().open<PdfNoticeWindow>(); }
