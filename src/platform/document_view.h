#pragma once
// The print-preview control: a print document (platform/print_document.h)
// shown page by page in its window, printed and searched.
//
//   q::DocumentView Document{this, "Document"};
//   Document.Preview = true;
//   Document.StartDoc(); ... Document.EndDoc();
//   Document.PreviewPage = 2;              // the page shown
//   Document.ZoomMode = q::zmWholePage;
//   Document.PrintDoc(true);               // printer dialog, then the printout
//
// The front end paints the page shown with the document's find mark; the
// printer and PDF files get the pages without it.

#include "platform/control.h"
#include "platform/print_document.h"

namespace q {

enum ZoomModeValue : std::int32_t { zmPercent = 0, zmPageWidth = 1, zmWholePage = 2 };

class DocumentView : public Control, public Geometry, public Colors, public PrintDocument {
public:
    DocumentView(Place place, std::string name, int index = -1);

    // Built for display in the window (always so here).
    Prop<bool> Preview{*this, "Preview", true};
    // The page shown, 1-based; kept within the document.
    Prop<std::int32_t> PreviewPage;
    // How the page is fitted: by Zoom percent, to the width, whole.
    Prop<std::int32_t> ZoomMode;
    Prop<std::int32_t> Zoom;  // percent, with zmPercent
    Prop<bool> PrePrintFlag{*this, "PrePrintFlag", true};
    Prop<double> DocResetValue{*this, "DocResetValue"};

    // Shows the printer dialog when asked to, then prints the ended
    // document (the pages the dialog chose).  False when the dialog was
    // cancelled; a failure of the printer raises PrinterError.
    bool PrintDoc(bool showDialog = true);
    // Brings this box of the page shown into view.
    void ScrollToArea(double left, double top, double right, double bottom);
    const PageBox& scrollArea() const { return scrollArea_; }

    void resetState() override;

protected:
    void pagesChanged() override;

private:
    PageBox scrollArea_;
};

}  // namespace q
