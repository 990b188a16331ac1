/*
 * Builds the print-preview control on a print document and keeps its display properties valid. The
 * constructor installs hooks that clamp or reject each assigned value. pagesChanged pulls the
 * shown page back when the document shrinks. PrintDoc hands a page range, optionally chosen in the
 * printer dialog, to the host.
 */
#include "platform/document_view.h"

#include <algorithm>

#include "platform/errors.h"

namespace q {

DocumentView::DocumentView(Place place, std::string name, int index)
    : Control(ControlType::DocumentView, place, std::move(name), index), Geometry(this), Colors(this, 0xFFFFFF, 0),
      PrintDocument(this), PreviewPage(*this, "PreviewPage", 1), ZoomMode(*this, "ZoomMode", zmPageWidth),
      Zoom(*this, "Zoom", 100) {
    PreviewPage.setHook([this](const std::int32_t& v) {
        // The upper bound is at least 1, so an empty document still gets page 1 and std::clamp
        // never sees reversed bounds.
        PreviewPage.store(std::clamp(v, 1, std::max(1, PageCount())));
    });
    ZoomMode.setHook([this](const std::int32_t& v) {
        if (v < zmPercent || v > zmWholePage) throwInvalidValue(ZoomMode);
        ZoomMode.store(v);
    });
    Zoom.setHook([this](const std::int32_t& v) {
        Zoom.store(std::clamp(v, 10, 400));
    });
}

bool DocumentView::PrintDoc(bool showDialog) {
    if (PageCount() == 0) return false;
    PrinterDialogRequest request;
    request.min = request.fromPage = 1;
    request.max = request.toPage = PageCount();
    if (showDialog && !host().printerDialog(request)) return false;
    // A non-empty text is the failure message; a pdfFile set by the dialog turns it into FileError
    // instead of PrinterError.
    const std::string failure = host().printDocument(*this, request.fromPage, request.toPage);
    // A PDF file chosen in place of a printer fails as a file does.
    if (!failure.empty())
        throw RuntimeError(request.pdfFile.empty() ? ErrorKind::PrinterError : ErrorKind::FileError, failure);
    return true;
}

void DocumentView::ScrollToArea(double left, double top, double right, double bottom) {
    scrollArea_ = {left, top, right, bottom};
    notify("Scroll");
}

void DocumentView::resetState() {
    Control::resetState();
    DiscardDocument();
    scrollArea_ = {};
}

void DocumentView::pagesChanged() {
    if (PreviewPage > std::max(1, PageCount())) PreviewPage.store(std::max(1, PageCount()));
    notify("Document");
}

}  // namespace q
