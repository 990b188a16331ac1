#include "desktop/control_widgets.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <string>

#include "desktop/qt_support.h"
#include "desktop/renderer.h"

namespace q::desktop {

FormWidget::FormWidget(Renderer& r, Window& w, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), renderer_(r), window_(w) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    Window* w = &window_;
    renderer_.dispatch([w] { ui::closeBox(*w); });
}

void FrameWidget::paintEvent(QPaintEvent*) {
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
    text &= rect().adjusted(0, 0, -kGap, 0);
    p.fillRect(text, back);
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
    p.drawText(text.adjusted(kGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

int FrameWidget::captionWidth(const QFontMetrics& fm, const QString& caption) {
    if (caption != measuredCaption_ || font() != measuredFont_) {
        measuredCaption_ = caption;
        measuredFont_ = font();
        captionWidth_ = fm.horizontalAdvance(caption);
    }
    return captionWidth_;
}

SurfaceWidget::SurfaceWidget(Renderer& r, Control& c, QWidget* parent) : QFrame(parent), renderer_(r), control_(c) {}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    if (auto* image = dynamic_cast<Image*>(&control_)) {
        QPixmap pm = renderer_.pixmapFor(image->picture());
        if (pm.isNull()) return;
        if (image->Stretch) p.drawPixmap(rect(), pm);
        else p.drawPixmap(0, 0, pm);
        return;
    }
    auto* box = dynamic_cast<PictureBox*>(&control_);
    if (!box) return;
    p.translate(contentsRect().topLeft());
    if (!box->picture().empty()) {
        QPixmap pm = renderer_.pixmapFor(box->picture());
        if (!pm.isNull()) p.drawPixmap(0, 0, pm);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const SurfaceItem& item : box->surface()) {
        QColor color = toQColor(item.color);
        switch (item.kind) {
            case SurfaceItem::Kind::Text: {
                QFont f = toQFont(item.font);
                p.setFont(f);
                p.setPen(color);
                QFontMetricsF fm(f);
                p.drawText(renderer_.toPixels(item.x1, item.y1) + QPointF(0, fm.ascent()), qs(item.text));
                break;
            }
            case SurfaceItem::Kind::Line:
                p.setPen(QPen(color, item.width));
                p.drawLine(renderer_.toPixels(item.x1, item.y1), renderer_.toPixels(item.x2, item.y2));
                break;
            case SurfaceItem::Kind::Box:
                p.setPen(QPen(color, item.width));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(renderer_.toPixels(item.x1, item.y1), renderer_.toPixels(item.x2, item.y2)));
                break;
            case SurfaceItem::Kind::Picture: {
                QPixmap pm = renderer_.pixmapFor(item.picture);
                const QPointF size = renderer_.toPixels(item.x2, item.y2);
                if (!pm.isNull()) p.drawPixmap(QRectF(renderer_.toPixels(item.x1, item.y1), QSizeF(size.x(), size.y())), pm, pm.rect());
                break;
            }
        }
    }
}

LineWidget::LineWidget(Renderer& r, Line& line, QWidget* parent) : QWidget(parent), renderer_(r), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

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
    if (line_.BorderStyle == 2) pen.setStyle(Qt::DashLine);
    else if (line_.BorderStyle == 3) pen.setStyle(Qt::DotLine);
    else if (line_.BorderStyle == 0) pen.setStyle(Qt::NoPen);
    p.setPen(pen);
    p.drawLine(a_, b_);
}

TabWidget::TabWidget(TabControl& t, QWidget* parent) : QWidget(parent), tabs_(t), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    refresh();
}

void TabWidget::refresh() {
    QSignalBlocker block(bar_);
    while (bar_->count() > tabs_.Tabs) bar_->removeTab(bar_->count() - 1);
    while (bar_->count() < tabs_.Tabs) bar_->addTab(QString());
    for (int i = 0; i < tabs_.Tabs; ++i) bar_->setTabText(i, qs(tabs_.TabCaption(i)));
    bar_->setCurrentIndex(tabs_.Tab);
    bar_->setFont(toQFont(tabs_.font()));
    bar_->adjustSize();
    bar_->move(0, 0);
    bar_->raise();
    update();
}

void TabWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    bar_->move(0, 0);
}

void TabWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect pane = rect().adjusted(0, bar_->height() - 1, -1, -1);
    // A hooked tab control in the solid style paints its pane in its own
    // colour (black when none was given); otherwise its back colour.
    QColor fill = toQColor(tabs_.BackColor);
    if (tabs_.bagValue("Hooked") != 0 && tabs_.bagValue("MyStyle") == 0) fill = toQColor(tabs_.bagValue("MySolidColor"));
    p.fillRect(pane, fill);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(pane);
}

QString plainTextOfRtf(const std::string& rtf) {
    if (rtf.rfind("{\\rtf", 0) != 0) return qs(rtf);
    std::string out;
    int depth = 0, skipDepth = -1;
    for (size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        if (c == '{') {
            ++depth;
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*' && skipDepth < 0) skipDepth = depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth) skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\\') {
            size_t j = i + 1;
            if (j < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[j]))) {
                if (rtf[j] == '\'' && j + 2 < rtf.size()) {
                    if (skipDepth < 0) out += static_cast<char>(std::stoi(rtf.substr(j + 1, 2), nullptr, 16));
                    i = j + 2;
                } else {
                    if (skipDepth < 0 && rtf[j] != '*') out += rtf[j];
                    i = j;
                }
                continue;
            }
            std::string word;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) word += rtf[j++];
            while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
            if (j < rtf.size() && rtf[j] == ' ') ++j;
            i = j - 1;
            static const char* const destinations[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict"};
            if (std::find(std::begin(destinations), std::end(destinations), word) != std::end(destinations) && skipDepth < 0)
                skipDepth = depth;
            if (skipDepth < 0 && (word == "par" || word == "line")) out += '\n';
            if (skipDepth < 0 && word == "tab") out += '\t';
            continue;
        }
        if (skipDepth >= 0 || c == '\r' || c == '\n') continue;
        out += c;
    }
    // Windows-1252 bytes from \'hh escapes become their Latin-1 characters.
    QString s;
    for (unsigned char ch : out) s += QChar(ch);
    return s;
}

}  // namespace q::desktop
