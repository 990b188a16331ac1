/*
 * Drives the program-wide printer object. The constructor gives the scale, orientation and
 * draw-width properties validating hooks, and the drawing calls start a page when needed and draw
 * through the inherited print document. EndDoc hands the recorded pages to the host and then
 * discards them, whether or not the print succeeded. PrinterJob wraps one printout, so a job that
 * is never ended is killed when its scope is left.
 */
#include "platform/printer_object.h"

#include "platform/errors.h"

namespace q {

PrinterObject::PrinterObject()
    : PrintDocument(this),
      ScaleMode(*this, "ScaleMode", pmTwips),
      Orientation(*this, "Orientation", 1),
      DrawWidth(*this, "DrawWidth", 1),
      BoxStyle(*this, "BoxStyle"),
      FontStrikethru(*this, "FontStrikethru"),
      FontTransparent(*this, "FontTransparent", true),
      FollowDefaultPrinter(*this, "FollowDefaultPrinter") {
    MarginLeft.storeQuietly(0);
    MarginTop.storeQuietly(0);
    MarginRight.storeQuietly(0);
    MarginBottom.storeQuietly(0);
    // Each hook runs instead of the plain store, so a rejected value throws before anything is
    // stored.
    ScaleMode.setHook([this](const std::int32_t& v) {
        if (v != pmTwips && v != pmPoints && v != pmPixels && v != pmInches && v != pmMillimeters && v != pmCentimeters)
            throwInvalidValue(ScaleMode);
        ScaleMode.store(v);
    });
    Orientation.setHook([this](const std::int32_t& v) {
        if (v != 1 && v != 2) throwInvalidValue(Orientation);
        Orientation.store(v);
        setLandscape(v == 2);
    });
    DrawWidth.setHook([this](const std::int32_t& v) {
        if (v < 1) throwInvalidValue(DrawWidth);
        DrawWidth.store(v);
    });
}

int PrinterObject::PrintResolution() const { return host().printerResolution(); }

// Twips per unit of ScaleMode, at 1440 to the inch: pmMillimeters gives 1440 / 25.4, about 56.7,
// and pmPixels at 600 dpi gives 2.4.
double PrinterObject::twipsPerUnit() const {
    switch (ScaleMode) {
        case pmPoints: return 20;
        case pmPixels: return 1440.0 / PrintResolution();
        case pmInches: return 1440;
        case pmMillimeters: return 1440 / 25.4;
        case pmCentimeters: return 1440 / 2.54;
        default: return 1;
    }
}

double PrinterObject::PageWidth() const { return pageWidth() / twipsPerUnit(); }
double PrinterObject::PageHeight() const { return pageHeight() / twipsPerUnit(); }

void PrinterObject::Print(std::string_view text, bool endLine) { write(text, endLine); }

void PrinterObject::Line(double x1, double y1, double x2, double y2, Color color, bool box) {
    ensurePage();
    // DrawWidth is in printer pixels: a DrawWidth of 3 at 600 dpi gives 3 * 1440 / 600 = 7.2
    // twips.
    const double width = DrawWidth * 1440.0 / PrintResolution();
    // The pen and brush are saved and then restored around the drawing, so they stay as the caller
    // set them; only CurrentX and CurrentY move, to the end point.
    const double savedWidth = PenWidth;
    const Color savedColor = PenColor;
    const std::int32_t savedBrush = BrushStyle;
    PenWidth.store(width);
    PenColor.store(color);
    BrushStyle.store(1);
    if (box) DrawRectangle(x1, y1, x2, y2);
    else DrawLine(x1, y1, x2, y2);
    PenWidth.store(savedWidth);
    PenColor.store(savedColor);
    BrushStyle.store(savedBrush);
    CurrentX.store(x2);
    CurrentY.store(y2);
}

void PrinterObject::PaintPicture(const Picture& picture, double x, double y, double width, double height) {
    ensurePage();
    DrawPicture(picture, x, y, width, height);
}

void PrinterObject::EndDoc() {
    if (!hasJob()) return;
    std::string failure;
    try {
        failure = host().printDocument(*this, 1, PageCount());
    } catch (...) {
        // The job is dropped before the exception propagates, just as it is after a returned
        // failure text, so no outcome leaves pages behind for the next printout.
        KillDoc();
        throw;
    }
    KillDoc();
    if (!failure.empty()) throw RuntimeError(ErrorKind::PrinterError, failure);
}

void PrinterObject::KillDoc() {
    DiscardDocument();
    CurrentX.store(0);
    CurrentY.store(0);
}

PrinterObject& printer() {
    static PrinterObject instance;
    return instance;
}

PrinterJob::PrinterJob() { printer().KillDoc(); }

PrinterJob::~PrinterJob() {
    if (!ended_) printer().KillDoc();
}

void PrinterJob::end() {
    // The job is marked ended before EndDoc runs, because EndDoc drops the job itself even when it
    // throws, and the destructor must not kill it a second time.
    ended_ = true;
    printer().EndDoc();
}

}  // namespace q
