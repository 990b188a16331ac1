#pragma once
// The one painting routine of print documents: the preview on screen, the
// printer and PDF files all draw a page through paintPage, so what is seen
// is what is printed and saved, in the same fonts.

#include <QPixmap>
#include <QRectF>
#include <functional>
#include <string>
#include <string_view>

#include "platform/print_document.h"

class QPagedPaintDevice;
class QPainter;

namespace q::desktop {

using PixmapSource = std::function<QPixmap(const Picture&)>;

// Paints page `number` (1-based) of the document into `target`, a
// rectangle of the painter's current coordinates that stands for the whole
// sheet.  The find mark is painted only when asked (the screen).
void paintPage(QPainter& painter, const PrintDocument& document, int number, const QRectF& target,
               const PixmapSource& pixmaps, bool withFindMark);

// A text in twips as paintPage sets it: at the page's size, not at the
// screen's, whose small type is rounded to whole pixels and so runs narrower
// than the same type on paper or on a page drawn larger.
TextExtent measureOnPage(const Font& font, std::string_view text);

// Pages fromPage to toPage on a printer or PDF writer, each filling its
// sheet, `copies` times: all the pages, then all again when `collate`,
// else each page its copies over; "" when done, else why it failed.
std::string paintPages(QPagedPaintDevice& device, const PrintDocument& document, int fromPage, int toPage,
                       const PixmapSource& pixmaps, int copies = 1, bool collate = true);

}  // namespace q::desktop
