// The worksheet page's size and font.  "Reduce Sheet Size" shrinks the
// whole page by a factor chosen for the screen, "Full Size" brings it back,
// "Change Worksheet Font" chooses the face used on screen and in print.
// The printed comments follow the comment boxes' line breaks, so after each
// change the boxes wrap their text anew, and while reduced their width
// keeps the full-size breaks.

#include <cmath>
#include <string>

#include "case_entry/main_window.h"
#include "casefile/case_file.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "state/display_state.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// Measures a short comment instead of its own text.
constexpr const char* kReferenceSentence =
    "Now is the time for all good men to come to the aid of their country. The quick red fox jumped over the lazy "
    "brown dog. Very good fox. Bad Doggy! Where is the Kitty?";

// The reduction for the screen: 0.78 at 800 or 1024 pixels wide at their
// usual factors, 0.75 otherwise, 0.86 on a screen narrower than 800 pixels.
double reductionFactor() {
    const DisplayState& d = displayState();
    double f = (d.ScaleX == 1.0 || d.ScaleX == 0.8 || d.ScaleX == 1.024) ? 0.78 : 0.75;
    if (d.ScreenWidthPx < 800) f = 0.86;
    return f;
}

// The worksheet font's size as the font object keeps it: four decimals.
double fontSize() { return std::round(worksheetDisplay().WSFont.size * 10000) / 10000; }

// Every geometry of the page by g, and every font to `size`: the font
// first when shrinking, last when growing.
void rescale(WorksheetPageWindow& page, double g, double size) {
    page.Width = page.Width * g;
    page.Height = page.Height * g;
    page.Left = 0;
    page.Top = 0;
    page.FontSize = page.FontSize * g;
    for (q::Control* c : page.Controls()) {
        auto* font = dynamic_cast<q::FontProps*>(c);
        auto* geometry = dynamic_cast<q::Geometry*>(c);
        if (font && g <= 1) q::tryStep([&] { font->FontSize = size; });
        if (geometry)
            for (q::Prop<double>* p : {&geometry->Left, &geometry->Top, &geometry->Height, &geometry->Width})
                q::tryStep([&] { *p = *p * g; });
        if (font && g > 1) q::tryStep([&] { font->FontSize = size; });
        if (auto* line = dynamic_cast<q::Line*>(c))
            for (q::Prop<double>* p : {&line->X1, &line->X2, &line->Y1, &line->Y2}) *p = *p * g;
    }
}

}  // namespace

void WorksheetPageWindow::ZoomIn_Click() {
    WorksheetDisplay& ws = worksheetDisplay();
    if (ws.WSSize != "Large") return;
    ws.WSSize = "Small";
    WSZoomInOK();
}

void WorksheetPageWindow::ZoomOut_Click() {
    WorksheetDisplay& ws = worksheetDisplay();
    if (ws.WSSize != "Small") return;
    ws.WSSize = "Large";
    WSZoomOutOK();
}

void WorksheetPageWindow::WSZoomInOK() {
    Hide();
    q::TextBox& comments = currentComments();
    OrigTextBoxWidth = static_cast<float>(comments.Width);
    ZoomMeasureBox.FontSize = comments.FontSize;
    ZoomMeasureBox.FontName = comments.FontName;
    const std::string text = comments.Text;
    const std::string reference =
        ZoomMeasureBox.TextWidth(text) < comments.Width - 340 ? std::string(kReferenceSentence) : text;
    const double w1 = ZoomMeasureBox.TextWidth(reference);
    const double f = reductionFactor();
    worksheetDisplay().WSZoomFactor = f;
    rescale(*this, f, f * fontSize() * displayState().FontScale);

    q::TextBox& reduced = currentComments();
    ZoomMeasureBox.FontSize = reduced.FontSize;
    ZoomMeasureBox.FontName = reduced.FontName;
    const double w2 = ZoomMeasureBox.TextWidth(reference);
    const double width = w1 > 0 ? (w2 / w1) * (OrigTextBoxWidth - 340) + 340 : reduced.Width();
    for (q::TextBox& box : Comments) box.Width = width;
    rewrapComments();
    Top = 0;
    Show();
}

void WorksheetPageWindow::WSZoomOutOK() {
    Hide();
    Top = 0;
    const double f = reductionFactor();
    worksheetDisplay().WSZoomFactor = 1 / f;
    // Every box and caption in the worksheet font's full size, as "Change
    // Worksheet Font" gives it at full size: the captions, smaller at
    // design, fit at that size too.
    rescale(*this, 1 / f, fontSize() * displayState().FontScale);
    for (q::TextBox& box : Comments) box.Width = OrigTextBoxWidth;
    rewrapComments();
    Top = 0;
    Show();
}

void WorksheetPageWindow::ChangeFont_Click() {
    WorksheetDisplay& ws = worksheetDisplay();
    try {
        SystemDialog.CancelError = true;
        SystemDialog.Min = 10;
        SystemDialog.Max = 10;
        SystemDialog.FontSize = 10;
        SystemDialog.Flags = 9218;
        SystemDialog.FontName = ws.WSFont.name;
        SystemDialog.ShowFont();
        // The font travels with the case: a name the case file cannot hold
        // would make the saved case one that does not open.
        if (!case_file::HoldsFontName(SystemDialog.FontName())) {
            SystemDialog.CancelError = false;
            messages::ShowMessage("The Name Of This Font Cannot Be Saved With A Case. Please Choose Another Font.",
                                  0, "Change Worksheet Font");
            return;
        }
        q::printer().FontName = SystemDialog.FontName();
        ws.WSFont.name = SystemDialog.FontName;
        ws.WSFont.size = SystemDialog.FontSize;
        q::printer().FontSize = SystemDialog.FontSize();
        ws.WSFont.size = ws.WSFontSizeCy;
        ws.WSFontSize = 10;
    } catch (const q::RuntimeError&) {
        SystemDialog.CancelError = false;
        return;
    }
    const double size = (ws.WSSize == "Small" ? ws.WSZoomFactor : 1.0) * fontSize() * displayState().FontScale;
    for (q::Control* c : Controls())
        if (auto* font = dynamic_cast<q::FontProps*>(c))
            q::tryStep([&] {
                font->FontName = ws.WSFont.name;
                font->FontSize = size;
            });
    rewrapComments();
    SystemDialog.CancelError = false;
}
