#pragma once
// The printer object: pages printed directly, without the preview.  It
// records a job in a print document and hands it to the host's printer at
// EndDoc; KillDoc, and any failure of EndDoc, drop the job, so a failed
// printout never comes out with the next one.
//
//   q::PrinterObject& p = q::printer();
//   p.ScaleMode = 6;                       // millimetres
//   p.FontName = "Tahoma"; p.FontSize = 10;
//   p.CurrentX = 15; p.CurrentY = 15; p.Print("Case name");   // ends the line
//   p.Line(15, 40, 191, 120, 0, true);     // an outline box in DrawWidth
//   p.EndDoc();                            // throws PrinterError on failure
//
// Positions are in the scale mode's units from the page's top-left corner;
// text does not wrap and no page starts unless NewPage is called.

#include <string>
#include <string_view>

#include "platform/print_document.h"

namespace q {

enum PrinterScale : std::int32_t { pmTwips = 1, pmPoints = 2, pmPixels = 3, pmInches = 5, pmMillimeters = 6, pmCentimeters = 7 };

class PrinterObject : public PropertyOwner, public PrintDocument {
public:
    PrinterObject();

    Prop<std::int32_t> ScaleMode;
    Prop<std::int32_t> Orientation;  // 1 portrait, 2 landscape
    Prop<std::int32_t> DrawWidth;    // pixels of the printer
    Prop<std::int32_t> BoxStyle;
    Prop<bool> FontStrikethru;
    Prop<bool> FontTransparent;
    Prop<bool> FollowDefaultPrinter;

    // Dots per inch of the printer.
    int PrintResolution() const;
    // The page in the scale mode's units.
    double PageWidth() const;
    double PageHeight() const;

    // `Print text` (endLine) or `Print text;`: at the position; CR LF
    // starts a new line at the left edge.
    void Print(std::string_view text = {}, bool endLine = true);
    // A line, or with `box` an outline rectangle, in DrawWidth and `color`.
    void Line(double x1, double y1, double x2, double y2, Color color, bool box = false);
    // The picture stretched to the rectangle.
    void PaintPicture(const Picture& picture, double x, double y, double width, double height);

    // Sends the job to the printer and starts afresh; on failure the job is
    // dropped and a PrinterError raised.  Nothing when nothing was drawn.
    void EndDoc();
    // Drops the job.
    void KillDoc();
    // Whether a job is being recorded.
    bool hasJob() const { return PageCount() > 0; }

    void propertyChanged(PropBase&) override {}

protected:
    double twipsPerUnit() const override;
    bool flowsText() const override { return false; }
};

// The program-wide printer object.
PrinterObject& printer();

// One printout on the printer object: whatever leaves the scope without
// end() (an error, an early return) kills the job it began.
//
//   q::PrinterJob job;   // drops any job a failed printout left behind
//   ... draw on q::printer() ...
//   job.end();           // EndDoc
class PrinterJob {
public:
    PrinterJob();
    ~PrinterJob();
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;
    void end();

private:
    bool ended_ = false;
};

}  // namespace q
