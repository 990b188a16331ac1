/*
 * Shows a print document in a scroll area on a grey desk, with a bar of page buttons and a zoom
 * list above it; the Sheet inside paints the current page through paintPage with the find mark.
 * The bar and the Ctrl+PageUp/PageDown keys never change the widgets directly: goTo and chooseZoom
 * set PreviewPage, Zoom and ZoomMode in the model through Renderer::dispatch. The model's change
 * notices come back through refresh, which updates the label, buttons, zoom list and sheet size.
 */
#include "desktop/document_view_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "desktop/page_painter.h"
#include "desktop/qt_support.h"
#include "desktop/renderer.h"

namespace q::desktop {

namespace {

// Taken off each side of the viewport when fitting the page in layoutSheet, and set as the scroll
// area's contents margins.
constexpr int kDeskMargin = 12;  // pixels of desk around the sheet

struct ZoomChoice {
    const char* caption;
    std::int32_t mode;
    std::int32_t percent;
};
// The zoom list's item order is this table's order: chooseZoom and refresh turn list indexes into
// entries and back by position, so reordering here changes both together.
constexpr ZoomChoice kZooms[] = {
    {"Page Width", zmPageWidth, 100}, {"Whole Page", zmWholePage, 100}, {"50%", zmPercent, 50},
    {"75%", zmPercent, 75},           {"100%", zmPercent, 100},         {"150%", zmPercent, 150},
    {"200%", zmPercent, 200},
};

}  // namespace

// The sheet: white paper with the page painted on it.
class DocumentViewWidget::Sheet : public QWidget {
public:
    Sheet(Renderer& r, DocumentView& view, QWidget* parent) : QWidget(parent), renderer_(r), view_(view) {}

protected:
    // The page is scaled to the sheet's whole rectangle; the grey border is drawn one pixel inside
    // the right and bottom edges so it stays within the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        paintPage(painter, view_, view_.PreviewPage, QRectF(rect()),
                  [this](const Picture& p) { return renderer_.pixmapFor(p); }, true);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    Renderer& renderer_;
    DocumentView& view_;
};

DocumentViewWidget::DocumentViewWidget(Renderer& r, DocumentView& view, QWidget* parent)
    : QWidget(parent), renderer_(r), view_(view) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    auto button = [&](const char* text, const char* tip) {
        auto* b = new QToolButton(bar);
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromLatin1(tip));
        b->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(b);
        return b;
    };
    first_ = button("|\u25C0", "First page");
    previous_ = button("\u25C0", "Previous page");
    pageLabel_ = new QLabel(bar);
    pageLabel_->setMinimumWidth(90);
    pageLabel_->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(pageLabel_);
    next_ = button("\u25B6", "Next page");
    last_ = button("\u25B6|", "Last page");
    zoom_ = new QComboBox(bar);
    zoom_->setFocusPolicy(Qt::NoFocus);
    for (const auto& z : kZooms) zoom_->addItem(QString::fromLatin1(z.caption));
    barLayout->addSpacing(12);
    barLayout->addWidget(zoom_);
    barLayout->addStretch(1);
    layout->addWidget(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidgetResizable(false);
    sheet_ = new Sheet(r, view, scroll_);
    scroll_->setWidget(sheet_);
    // The viewport is watched for resizes, which change the fitted zoom modes; both are watched
    // for the page keys.
    scroll_->viewport()->installEventFilter(this);
    scroll_->installEventFilter(this);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { goTo(1); });
    connect(previous_, &QToolButton::clicked, this, [this] { goTo(view_.PreviewPage - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { goTo(view_.PreviewPage + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { goTo(view_.PageCount()); });
    connect(zoom_, &QComboBox::activated, this, [this](int index) { chooseZoom(index); });
    // An empty name means everything, so the label, buttons, zoom list and sheet size are set
    // before the first model change.
    refresh({});
}

void DocumentViewWidget::goTo(int page) {
    DocumentView* v = &view_;
    // The page is not clamped here; the model's own handling of the value decides, and dispatch
    // reports anything it throws instead of letting it reach Qt.
    renderer_.dispatch([v, page] { v->PreviewPage = page; });
}

void DocumentViewWidget::chooseZoom(int index) {
    // Guards against an index outside the table, such as -1.
    if (index < 0 || index >= static_cast<int>(std::size(kZooms))) return;
    DocumentView* v = &view_;
    const ZoomChoice z = kZooms[index];
    renderer_.dispatch([v, z] {
        v->Zoom = z.percent;
        v->ZoomMode = z.mode;
    });
}

void DocumentViewWidget::refresh(std::string_view what) {
    const bool all = what.empty();
    const int pages = view_.PageCount();
    // The shown page never exceeds the page count: PreviewPage 7 of 5 pages shows "Page 5 of 5"
    // with Next and Last disabled; with no pages the label is empty.
    const int page = std::min<int>(view_.PreviewPage, std::max(1, pages));
    pageLabel_->setText(pages ? QString("Page %1 of %2").arg(page).arg(pages) : QString());
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages);
    last_->setEnabled(page < pages);
    {
        // Whole Page and Page Width match on mode alone, percentages also on Zoom; a Zoom such as
        // 120 matches no entry and leaves the previous choice shown.
        QSignalBlocker block(zoom_);
        for (int i = 0; i < static_cast<int>(std::size(kZooms)); ++i)
            if (kZooms[i].mode == view_.ZoomMode && (kZooms[i].mode != zmPercent || kZooms[i].percent == view_.Zoom))
                zoom_->setCurrentIndex(i);
    }
    // Only notices that change the page's size or scale resize the sheet; the others just repaint
    // it.
    if (all || what == "Document" || what == "ZoomMode" || what == "Zoom" || what == "Width" || what == "Height")
        layoutSheet();
    if (what == "PreviewPage") scroll_->verticalScrollBar()->setValue(0);
    if (what == "Scroll") scrollToArea();
    sheet_->update();
}

void DocumentViewWidget::layoutSheet() {
    const double pw = view_.pageWidth(), ph = view_.pageHeight();
    const QSize room = scroll_->viewport()->size() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    double pixelsPerTwip;
    switch (view_.ZoomMode) {
        // At 100% on a 96 dpi screen this gives 96 / 1440, about 0.067 pixels per twip, so a
        // 12240-twip page is 816 pixels wide.
        case zmWholePage: pixelsPerTwip = std::min(room.width() / pw, room.height() / ph); break;
        case zmPageWidth: pixelsPerTwip = room.width() / pw; break;
        default: pixelsPerTwip = view_.Zoom / 100.0 * logicalDpiX() / 1440.0; break;
    }
    // A viewport smaller than the margins gives a zero or negative room; the floor keeps the sheet
    // from collapsing to nothing.
    pixelsPerTwip = std::max(pixelsPerTwip, 0.01);
    sheet_->resize(static_cast<int>(std::lround(pw * pixelsPerTwip)), static_cast<int>(std::lround(ph * pixelsPerTwip)));
    scroll_->setContentsMargins(kDeskMargin, kDeskMargin, kDeskMargin, kDeskMargin);
}

void DocumentViewWidget::scrollToArea() {
    const PageBox& a = view_.scrollArea();
    // Converts the model's area from twips to sheet pixels and asks for its centre to be shown
    // with half its size plus 40 pixels of margin on each side.
    const double sx = sheet_->width() / view_.pageWidth(), sy = sheet_->height() / view_.pageHeight();
    const int cx = static_cast<int>((a.left + a.right) / 2 * sx), cy = static_cast<int>((a.top + a.bottom) / 2 * sy);
    scroll_->ensureVisible(cx, cy, static_cast<int>((a.right - a.left) * sx / 2) + 40,
                           static_cast<int>((a.bottom - a.top) * sy / 2) + 40);
}

bool DocumentViewWidget::eventFilter(QObject* watched, QEvent* event) {
    // The fitted zoom modes depend on the viewport's size, so each resize lays the sheet out
    // again.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) layoutSheet();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_PageDown && key->modifiers() & Qt::ControlModifier) {
            goTo(view_.PreviewPage + 1);
            return true;
        }
        if (key->key() == Qt::Key_PageUp && key->modifiers() & Qt::ControlModifier) {
            goTo(view_.PreviewPage - 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q::desktop
