/*
 * Provides the Qt widgets behind the program's windows and controls, with the dotted focus marks,
 * etched frames, line and tab drawing that match them. A form refuses Qt's close and hands it to
 * ui::closeBox through the renderer's dispatch. A picture box coalesces surface changes into one
 * queued check. That check compares the surface against a copy of what was last drawn, so a change
 * of texts alone repaints only their old and new areas. A tab strip shares its width and wraps
 * captions when they do not fit, and showRichText fills a QTextEdit from RTF paragraphs.
 */
#include "desktop/control_widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cctype>
#include <string>

#include "desktop/qt_support.h"
#include "desktop/renderer.h"
#include "platform/rtf.h"

namespace q::desktop {

FormWidget::FormWidget(Renderer& r, Window& w, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), renderer_(r), window_(w) {
    // The widget outlives a close, because Qt is kept from deleting it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWidget::dropNativeWindow() {
    // Only a hidden form gives up its native window; a visible one keeps it.
    if (!isVisible()) destroy();
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // Qt's close is refused. The window is captured by pointer, because ui::closeBox runs later
    // inside the renderer's dispatch.
    e->ignore();
    Window* w = &window_;
    renderer_.dispatch([w] { ui::closeBox(*w); });
}

namespace {

// The focus mark: a dotted rectangle in the widget's text colour.
void drawFocusMark(QWidget* w, const QRect& r) {
    QPainter p(w);
    QPen pen(w->palette().color(w->foregroundRole()), 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The rectangle shrinks by one pixel because a one-pixel pen's drawRect reaches one pixel past
    // the right and bottom edges.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

void ButtonWidget::mouseReleaseEvent(QMouseEvent* e) {
    // Another mouse button, or a button without a releasedOff handler, goes through Qt's release
    // handling unchanged.
    if (e->button() != Qt::LeftButton || !releasedOff) {
        QPushButton::mouseReleaseEvent(e);
        return;
    }
    // The button clicks (and its command runs) inside its own release
    // handling, or not at all.
    bool clicked = false;
    // The click's handlers may delete this widget; in that case nothing more is touched, not even
    // the connection.
    const QPointer<ButtonWidget> alive(this);
    // A temporary connection records whether Qt emitted clicked during this release; a release
    // with the pointer off the button emits none.
    const QMetaObject::Connection seen = connect(this, &QAbstractButton::clicked, this, [&clicked] { clicked = true; });
    QPushButton::mouseReleaseEvent(e);
    if (!alive) return;
    disconnect(seen);
    // releasedOff runs only when the press ended without a click.
    if (!clicked) releasedOff();
}

void ButtonWidget::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    if (hasFocus()) drawFocusMark(this, rect().adjusted(4, 4, -4, -4));
}

void EditWidget::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // Only a read-only edit gets the dotted mark; an editable one shows its caret.
    if (hasFocus() && isReadOnly()) drawFocusMark(this, rect().adjusted(2, 2, -2, -2));
}

// Breaks a caption at blanks so that each line fits within room pixels where it can. A caption
// that already fits comes back unchanged, and a word wider than room stays whole on its own line.
// For example, with room for "Child Support" but not for "Child Support Worksheet", the result is
// "Child Support\nWorksheet".
QString wrapAtBlanks(const QString& caption, const QFontMetrics& fm, int room) {
    if (fm.horizontalAdvance(caption) <= room) return caption;
    QString text, line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is never pushed down. trimmed() measures the line without the
        // blanks that split() leaves as empty words for runs of spaces.
        if (!line.isEmpty() && fm.horizontalAdvance(longer.trimmed()) > room) {
            text += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return text + line;
}

// Draws the focus mark around a box's caption text: the style's contents rectangle is narrowed to
// the text's bounds, widened by 2 pixels each side and 1 below, then clipped to the widget.
void markCaptionFocus(QWidget* box, QStyle::SubElement contents, const QStyleOptionButton& option, const QString& text) {
    const QRect room = box->style()->subElementRect(contents, &option, box);
    QRect r = box->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    drawFocusMark(box, r.adjusted(-2, 0, 2, 1) & box->rect());
}

void ListWidget::paintEvent(QPaintEvent* e) {
    QComboBox::paintEvent(e);
    if (!hasFocus() || isEditable()) return;  // an edit field shows its caret
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The mark sits 1 pixel inside the style's edit-field area.
    drawFocusMark(this, style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
                            .adjusted(1, 1, -1, -1));
}

// Widens the popup list to its widest item plus its frame. A scroll bar's width is added when
// there are more items than the popup shows at once.
void ListWidget::showPopup() {
    QAbstractItemView* list = view();
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
    QComboBox::showPopup();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    // A flat frame draws nothing. Otherwise two rectangles, one darker and one lighter than the
    // window colour and offset by a pixel, etch a border whose top line runs through the middle of
    // the caption.
    if (isFlat()) return;
    QPainter p(this);
    const QColor back = palette().color(QPalette::Window);
    const QFontMetrics fm(font());
    const QString caption = title();
    const int lineTop = caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect r = rect().adjusted(0, lineTop, -1, -1);
    p.setPen(back.darker(150));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(back.lighter(150));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (caption.isEmpty()) return;
    constexpr int kIndent = 6, kGap = 2;  // pixels
    QRect text(kIndent, 0, captionWidth(fm, caption) + 2 * kGap, fm.height());
    // The caption's patch is clipped to leave kGap pixels at the right edge, and it is filled over
    // the border line so the text sits in a gap.
    text &= rect().adjusted(0, 0, -kGap, 0);
    p.fillRect(text, back);
    // A disabled frame draws its caption in a fixed grey.
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
    p.drawText(text.adjusted(kGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

// Measures the caption again only when the caption or the widget's font has changed since the last
// measurement.
int FrameWidget::captionWidth(const QFontMetrics& fm, const QString& caption) {
    if (caption != measuredCaption_ || font() != measuredFont_) {
        measuredCaption_ = caption;
        measuredFont_ = font();
        captionWidth_ = fm.horizontalAdvance(caption);
    }
    return captionWidth_;
}

SurfaceWidget::SurfaceWidget(Renderer& r, Control& c, QWidget* parent) : QFrame(parent), renderer_(r), control_(c) {}

void SurfaceWidget::surfaceChanged() {
    // Several changes within one pass of the event loop lead to a single queued repaintIfChanged.
    if (lookPending_) return;
    lookPending_ = true;
    QMetaObject::invokeMethod(this, &SurfaceWidget::repaintIfChanged, Qt::QueuedConnection);
}

// Caches prepared QStaticText under a key made of the item's font and text. The cache is emptied
// whole once it passes 1024 entries. The painter's font must match item.font, because only
// item.font goes into the key.
const QStaticText& SurfaceWidget::laidOut(const SurfaceItem& item, const QFont& font) {
    // The key is built in a buffer kept from item to item.
    std::string& key = key_;
    key.clear();
    appendFontKey(key, item.font);
    key += item.text;
    auto it = laidOut_.find(key);
    if (it != laidOut_.end()) return it->second;
    if (laidOut_.size() > 1024) laidOut_.clear();
    QStaticText t(qs(item.text));
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), font);
    return laidOut_.emplace(key, std::move(t)).first->second;
}

QRect SurfaceWidget::bounds(const SurfaceItem& text, QPoint origin) const {
    // Room around the measured extent for strokes that reach past it.
    const QRectF r(renderer_.toPixels(text.x1, text.y1), renderer_.toPixels(text.x2, text.y2));
    // Pads the pixel rectangle from x1,y1 to x2,y2 by 8 pixels sideways and 2 vertically, then
    // shifts it by the contents origin.
    return r.toAlignedRect().adjusted(-8, -2, 8, 2).translated(origin);
}

// Compares the box's surface with looked_, the copy taken when the widget last looked, to decide
// how much to repaint.
void SurfaceWidget::repaintIfChanged() {
    lookPending_ = false;
    auto* box = dynamic_cast<PictureBox*>(&control_);
    if (!box) {
        update();
        return;
    }
    const Surface& now = box->surface();
    // Without a trusted copy, or when items were added or removed, the whole widget repaints and
    // the copy is taken again.
    if (!lookedTrusted_ || now.size() != looked_.size()) {
        looked_.assign(now.begin(), now.end());
        lookedTrusted_ = true;
        update();
        return;
    }
    // The same items but for some texts: only where those texts were and
    // are now is painted again.  Only the items that changed are taken
    // over into the drawing looked at.
    bool all = false, any = false;
    QRegion changed;
    const QPoint origin = contentsRect().topLeft();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == looked_[i]) continue;
        any = true;
        // Any change that is not text to text, such as a line, a box, a picture or a change of
        // kind, repaints everything. From then on no regions are gathered.
        if (now[i].kind != SurfaceItem::Kind::Text || looked_[i].kind != SurfaceItem::Kind::Text) all = true;
        if (!all) {
            // Both the new and the old extent are repainted, so the old text is erased where it no
            // longer is.
            changed += bounds(now[i], origin);
            changed += bounds(looked_[i], origin);
        }
        looked_[i] = now[i];
    }
    if (!any) return;
    if (all) update();
    else update(changed);
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    // An Image draws only its picture, either stretched over the widget or at its own size from
    // the top left.
    if (auto* image = dynamic_cast<Image*>(&control_)) {
        QPixmap pm = renderer_.pixmapFor(image->picture());
        if (pm.isNull()) return;
        if (image->Stretch) p.drawPixmap(rect(), pm);
        else p.drawPixmap(0, 0, pm);
        return;
    }
    auto* box = dynamic_cast<PictureBox*>(&control_);
    if (!box) return;
    const QPoint origin = contentsRect().topLeft();
    p.translate(origin);
    // The box's picture goes beneath its drawn items.
    if (!box->picture().empty()) {
        QPixmap pm = renderer_.pixmapFor(box->picture());
        if (!pm.isNull()) p.drawPixmap(0, 0, pm);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // If the surface no longer matches the copy, the copy cannot limit the next repaint. The next
    // repaintIfChanged then repaints everything and takes the copy again.
    if (lookedTrusted_ && box->surface() != looked_) lookedTrusted_ = false;
    // The texts of a box mostly share one font: it is set once per change.
    const Font* lastFont = nullptr;
    for (const SurfaceItem& item : box->surface()) {
        QColor color = toQColor(item.color);
        switch (item.kind) {
            case SurfaceItem::Kind::Text: {
                if (!e->region().intersects(bounds(item, origin))) break;  // outside what is repainted
                // Fonts are compared by value, so consecutive items with equal fonts set it only
                // once.
                if (!lastFont || !(*lastFont == item.font)) {
                    p.setFont(toQFont(item.font));
                    lastFont = &item.font;
                }
                p.setPen(color);
                p.drawStaticText(renderer_.toPixels(item.x1, item.y1), laidOut(item, p.font()));
                break;
            }
            case SurfaceItem::Kind::Line:
                p.setPen(QPen(color, item.width));
                p.drawLine(renderer_.toPixels(item.x1, item.y1), renderer_.toPixels(item.x2, item.y2));
                break;
            case SurfaceItem::Kind::Box:
                p.setPen(QPen(color, item.width));
                p.setBrush(Qt::NoBrush);
                // A box item's two points are opposite corners.
                p.drawRect(QRectF(renderer_.toPixels(item.x1, item.y1), renderer_.toPixels(item.x2, item.y2)));
                break;
            case SurfaceItem::Kind::Picture: {
                QPixmap pm = renderer_.pixmapFor(item.picture);
                // For a picture item, x2,y2 is converted as a size, not as a corner.
                const QPointF size = renderer_.toPixels(item.x2, item.y2);
                if (!pm.isNull()) p.drawPixmap(QRectF(renderer_.toPixels(item.x1, item.y1), QSizeF(size.x(), size.y())), pm, pm.rect());
                break;
            }
        }
    }
}

LineWidget::LineWidget(Renderer& r, Line& line, QWidget* parent) : QWidget(parent), renderer_(r), line_(line) {
    // The line is drawing only: clicks pass through it and it takes no focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Sizes the widget to the line's bounds padded by the pen width (at least 1), so a thick pen is
// not clipped, and keeps the ends relative to the widget. For example, ends (10,10) and (50,10)
// with width 3 give a widget at (7,7) that is 46 by 6, with ends at (3,3) and (43,3).
void LineWidget::place() {
    const QPointF a = renderer_.toPixels(line_.X1, line_.Y1), b = renderer_.toPixels(line_.X2, line_.Y2);
    int pad = std::max(1, static_cast<int>(line_.BorderWidth()));
    QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(toQColor(line_.BorderColor), std::max(1, static_cast<int>(line_.BorderWidth())));
    // Styles 2 and 3 draw dashes and dots, 0 draws nothing, and any other style draws solid.
    if (line_.BorderStyle == 2) pen.setStyle(Qt::DashLine);
    else if (line_.BorderStyle == 3) pen.setStyle(Qt::DotLine);
    else if (line_.BorderStyle == 0) pen.setStyle(Qt::NoPen);
    p.setPen(pen);
    p.drawLine(a_, b_);
}

namespace {

// A tab strip whose tabs share its width equally when their captions do
// not fit side by side, each as tall as its lines of caption.
class SharedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    int share = 0;  // the width of each tab, 0 for its natural width

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        if (share > 0) size.setWidth(share);
        const int lines = static_cast<int>(tabText(index).count(QLatin1Char('\n'))) + 1;
        // The height grows with the lines of the caption: lines times the font height, plus half a
        // line, plus 4, when that beats Qt's own height. For example, 2 lines at 13 pixels give
        // 26+6+4=36.
        size.setHeight(std::max(size.height(), lines * fontMetrics().height() + fontMetrics().height() / 2 + 4));
        return size;
    }
    // The minimum equals the hint, so Qt cannot shrink a tab below its share.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

}  // namespace

TabWidget::TabWidget(TabControl& t, QWidget* parent) : QWidget(parent), tabs_(t), bar_(new SharedTabBar(this)) {
    // The bar draws no base line and takes no focus; this widget paints the pane beneath it.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    refresh();
}

void TabWidget::refresh() {
    // Signals stay blocked while tabs are added, removed and selected, so these changes do not
    // emit the bar's signals such as currentChanged.
    QSignalBlocker block(bar_);
    while (bar_->count() > tabs_.Tabs) bar_->removeTab(bar_->count() - 1);
    while (bar_->count() < tabs_.Tabs) bar_->addTab(QString());
    bar_->setFont(toQFont(tabs_.font()));
    // A tabbed dialog shares its width among its tabs: a caption too wide
    // for its share breaks into lines at blanks.
    const QFontMetrics fm(bar_->font());
    // Each tab's share of the width: three tabs in 300 pixels get 100 each.
    const int share = tabs_.Tabs > 0 ? width() / tabs_.Tabs : 0;
    // A tab draws its caption inside the style's padding.
    const int padding = bar_->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar_);
    int natural = 0;
    // The natural width is each caption's width plus three average characters. Sharing and
    // wrapping happen only when this total is wider than the widget.
    for (int i = 0; i < tabs_.Tabs; ++i) natural += fm.horizontalAdvance(qs(tabs_.TabCaption(i))) + 3 * fm.averageCharWidth();
    const bool shared = share > 0 && natural > width();
    static_cast<SharedTabBar*>(bar_)->share = shared ? share : 0;
    for (int i = 0; i < tabs_.Tabs; ++i) {
        const QString caption = qs(tabs_.TabCaption(i));
        // A wrapped caption has to fit within the share, less the style's padding and one average
        // character.
        bar_->setTabText(i, shared ? wrapAtBlanks(caption, fm, share - padding - fm.averageCharWidth()) : caption);
    }
    bar_->setCurrentIndex(tabs_.Tab);
    QPalette tabFaces;  // as the window's, unless the control paints solid
    if (paintsSolid()) {
        const QColor solid = toQColor(tabs_.bagValue("MySolidColor"));
        tabFaces = bar_->palette();
        tabFaces.setColor(QPalette::Button, solid);
        tabFaces.setColor(QPalette::Window, solid);
    }
    bar_->setPalette(tabFaces);
    // The bar takes its hinted size at the top left and stays above the pane.
    bar_->adjustSize();
    bar_->move(0, 0);
    bar_->raise();
    update();
}

void TabWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only a change of width refreshes, because the shares depend on the width; a change of height
    // just keeps the bar at the origin.
    if (e->size().width() != e->oldSize().width()) refresh();
    bar_->move(0, 0);
}

bool TabWidget::paintsSolid() const { return tabs_.bagValue("Hooked") != 0 && tabs_.bagValue("MyStyle") == 0; }

void TabWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pane starts one pixel up inside the bar so that its border meets the tabs.
    QRect pane = rect().adjusted(0, bar_->height() - 1, -1, -1);
    // A hooked tab control in the solid style paints in its own colour
    // (black when none was given) all it would paint in the button face:
    // the strip behind and beside the tabs, the tabs and the pane.
    // Otherwise the pane takes the control's back colour.
    if (paintsSolid()) p.fillRect(rect(), toQColor(tabs_.bagValue("MySolidColor")));
    else p.fillRect(pane, toQColor(tabs_.BackColor));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(pane);
}

// Replaces the edit's contents with paragraphs read from RTF, with Tahoma 10 as the default font.
// The paragraph measures are divided by 20 on the way in, so an indent of 720 becomes 36.
void showRichText(QTextEdit& edit, const std::string& rtf) {
    edit.clear();
    QTextCursor cursor(edit.document());
    bool first = true;
    for (const RtfParagraph& p : ReadRtf(rtf, Font{"Tahoma", 10})) {
        QTextBlockFormat block;
        block.setAlignment(p.align == RtfParagraph::Align::Center  ? Qt::AlignHCenter
                           : p.align == RtfParagraph::Align::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft);
        constexpr double twipsPerPoint = 20;
        block.setLeftMargin(p.leftIndent / twipsPerPoint);
        block.setRightMargin(p.rightIndent / twipsPerPoint);
        block.setTextIndent(p.firstIndent / twipsPerPoint);
        block.setTopMargin(p.spaceBefore / twipsPerPoint);
        block.setBottomMargin(p.spaceAfter / twipsPerPoint);
        // A cleared document still holds one empty block, so the first paragraph formats that
        // block instead of inserting another, which would leave a blank first line.
        if (first) cursor.setBlockFormat(block);
        else cursor.insertBlock(block);
        first = false;
        for (const RtfRun& run : p.runs) {
            QTextCharFormat format;
            format.setFont(toQFont(run.font));
            format.setForeground(toQColor(run.color));
            QString text = qs(run.text);
            // Line breaks inside a run become line separators, so they stay within the paragraph
            // instead of starting new blocks.
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(text, format);
        }
    }
    // The caret goes back to the start, so the view opens at the top.
    edit.moveCursor(QTextCursor::Start);
}

}  // namespace q::desktop
