#include "desktop/page_painter.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QPen>
#include <algorithm>

#include "desktop/qt_support.h"

namespace q::desktop {

namespace {

constexpr double kMarkWidth = 50;       // twips
const QColor kMarkColor(200, 0, 0);

// A pen of `width` twips that never vanishes: at least one device pixel.
QPen penFor(const PageItem& item, double deviceScale) {
    if (item.penStyle == 5) return QPen(Qt::NoPen);
    QPen pen(toQColor(item.color));
    if (item.penWidth * deviceScale < 1) {
        pen.setCosmetic(true);
        pen.setWidthF(1);
    } else {
        pen.setWidthF(item.penWidth);
    }
    switch (item.penStyle) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

// The font at `size` points in a coordinate system of twips on `device`.
QFont fontInTwips(const Font& f, const QPaintDevice* device) {
    QFont font = toQFont(f);
    const double dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(std::max(0.1, f.size * 20.0 * 72.0 / dpi));
    font.setLetterSpacing(QFont::PercentageSpacing, 100);  // as the font sets it: no screen pixels here
    return font;
}

}  // namespace

TextExtent measureOnPage(const Font& f, std::string_view text) {
    // A device of the screen's usual resolution: fontInTwips makes the type
    // one twip to the device pixel on any device, as on the page.
    static const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(fontInTwips(f, &device), &device);
    return {metrics.horizontalAdvance(qs(std::string(text))), metrics.height()};
}

namespace {

// A bold asked of a face that has none is made by the font engine, on
// paper and in PDF files as on small screen type; the screen's engine draws
// the large type of a page from outlines and leaves that bold out, so the
// page draws it itself (the outline stroked by a 24th of the type's size,
// as the engine emboldens).
bool boldDrawnByHand(const QPainter& painter, const QFont& font) {
    if (!font.bold() || !painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster) return false;
    const QRawFont face = QRawFont::fromFont(font);
    return face.isValid() && QFontDatabase::weight(face.familyName(), face.styleName()) < QFont::DemiBold;
}

void paintItem(QPainter& painter, const PageItem& item, double deviceScale, const PixmapSource& pixmaps) {
    switch (item.kind) {
        case PageItem::Kind::Text: {
            const QFont font = fontInTwips(item.font, painter.device());
            painter.setFont(font);
            painter.setPen(toQColor(item.color));
            if (boldDrawnByHand(painter, font)) {
                QPainterPath outline;
                outline.addText(QPointF(item.x1, item.y1 + QFontMetricsF(font, painter.device()).ascent()), font,
                                qs(item.text));
                painter.fillPath(outline, toQColor(item.color));
                // The type is size x 20 twips high.
                painter.strokePath(outline, QPen(toQColor(item.color), item.font.size * 20 / 24));
                break;
            }
            const QRectF box(item.x1, item.y1, std::max(1.0, item.x2 - item.x1) * 4, std::max(1.0, item.y2 - item.y1) * 4);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, qs(item.text));
            break;
        }
        case PageItem::Kind::Line:
            painter.setPen(penFor(item, deviceScale));
            painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
            break;
        case PageItem::Kind::Box:
            painter.setPen(penFor(item, deviceScale));
            painter.setBrush(item.brushStyle == 0 ? QBrush(toQColor(item.brushColor)) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2)));
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Picture: {
            QPixmap pm = pixmaps ? pixmaps(item.picture) : QPixmap();
            const QRectF box(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
            if (pm.isNull()) {
                painter.setPen(QPen(Qt::lightGray, 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            } else {
                painter.drawPixmap(box, pm, QRectF(pm.rect()));
            }
            break;
        }
    }
}

}  // namespace

void paintPage(QPainter& painter, const PrintDocument& document, int number, const QRectF& target,
               const PixmapSource& pixmaps, bool withFindMark) {
    if (number < 1 || number > document.PageCount()) return;
    const DocumentPage& page = document.page(number);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.translate(target.topLeft());
    const double sx = target.width() / document.pageWidth();
    const double sy = target.height() / document.pageHeight();
    painter.scale(sx, sy);
    const double deviceScale = painter.deviceTransform().m11();
    for (const auto& item : page.body) paintItem(painter, item, deviceScale, pixmaps);
    for (const auto& item : page.overlay) paintItem(painter, item, deviceScale, pixmaps);
    if (withFindMark && document.findMarkPage() == number) {
        const PageBox& m = document.findMark();
        QPen pen(kMarkColor);
        pen.setWidthF(kMarkWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(m.left, m.top), QPointF(m.right, m.bottom)));
    }
    painter.restore();
}

std::string paintPages(QPagedPaintDevice& device, const PrintDocument& document, int fromPage, int toPage,
                       const PixmapSource& pixmaps, int copies, bool collate) {
    fromPage = std::max(1, fromPage);
    toPage = std::min(toPage, document.PageCount());
    if (fromPage > toPage) return "the document has no pages to print";
    copies = std::max(1, copies);
    const int pages = toPage - fromPage + 1;
    QPainter painter;
    if (!painter.begin(&device)) return "the output could not be started";
    for (int sheet = 0; sheet < pages * copies; ++sheet) {
        if (sheet > 0 && !device.newPage()) {
            painter.end();
            return "a new page could not be started";
        }
        const int p = fromPage + (collate ? sheet % pages : sheet / copies);
        paintPage(painter, document, p, QRectF(0, 0, device.width(), device.height()), pixmaps, false);
    }
    if (!painter.end()) return "the output could not be finished";
    return {};
}

}  // namespace q::desktop
