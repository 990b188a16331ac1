#pragma once
// The few widgets the renderer draws itself: the window frame that turns
// the close box into the model's close command, the group frame, the
// picture box and image surface, the line, and the tab control.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QStaticText>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QTextEdit;

#include "platform/forms.h"

namespace q::desktop {

class Renderer;

// A window of the model.  Qt's own close is always refused; the close box
// asks the model, whose close handling decides.
class FormWidget : public QWidget {
public:
    FormWidget(Renderer& r, Window& w, Qt::WindowFlags flags);
    Window& window() const { return window_; }
    // A hidden window lets go of its window-system window; showing it makes
    // a new one.
    void dropNativeWindow();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Renderer& renderer_;
    Window& window_;
};

// Buttons, boxes and lists that show the focus as the platform does, with a
// dotted rectangle: inside a button, around the caption of a check box or
// option button, inside the field of a list that takes no typing.  Styled
// buttons and the colour schemes would otherwise leave no visible mark.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Runs when a press of the left button is released off the button, so
    // that the press ends without a click.
    std::function<void()> releasedOff;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A one-line text box.  A locked one shows no caret, so with the focus it
// shows the dotted rectangle in its text colour, clear on any background.
class EditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The caption broken at blanks into lines no wider than `room` pixels (a
// word wider than that keeps a line of its own); the caption as it is when
// it fits.
QString wrapAtBlanks(const QString& caption, const QFontMetrics& fm, int room);

// Marks the focus around the caption `text` of a check box or option
// button whose caption area is `contents`.
void markCaptionFocus(QWidget* box, QStyle::SubElement contents, const QStyleOptionButton& option, const QString& text);

template <class Box, QStyle::SubElement Contents>
class MarkedBox : public Box {
public:
    using Box::Box;

protected:
    void paintEvent(QPaintEvent* e) override {
        Box::paintEvent(e);
        if (!this->hasFocus() || this->text().isEmpty()) return;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        markCaptionFocus(this, Contents, option, this->text());
    }
};
using CheckWidget = MarkedBox<QCheckBox, QStyle::SE_CheckBoxContents>;
using OptionWidget = MarkedBox<QRadioButton, QStyle::SE_RadioButtonContents>;

class ListWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The dropped list is as wide as its widest item, never narrower than
    // the box: an item is never cut.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A group frame drawn as the platform draws one: an etched rectangle from
// the middle of the caption down and the caption on the frame's own colour,
// the inside left unshaded so that the controls in it, which paint the
// same colour, show no edges.  A borderless frame draws nothing.
class FrameWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The caption's width, measured again only when the caption or the
    // font changed (a child's repaint paints the frame again).
    int captionWidth(const QFontMetrics& fm, const QString& caption);
    QString measuredCaption_;
    QFont measuredFont_;
    int captionWidth_ = 0;
};

// A picture box: its picture, then its persistent drawing; or an image.
class SurfaceWidget : public QFrame {
public:
    SurfaceWidget(Renderer& r, Control& c, QWidget* parent);

    // The drawing changed: one look when the event loop next turns, and a
    // repaint only if it differs from the drawing of the last look (a
    // summary printed again line by line with the same texts needs none).
    void surfaceChanged();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void repaintIfChanged();
    // Where a text item is drawn, in the widget whose contents start at
    // `origin`, with a margin.
    QRect bounds(const SurfaceItem& text, QPoint origin) const;
    // A text laid out once in its font, drawn again without being shaped.
    const QStaticText& laidOut(const SurfaceItem& item, const QFont& font);
    std::unordered_map<std::string, QStaticText> laidOut_;
    std::string key_;  // the key of the text looked up last
    Renderer& renderer_;
    Control& control_;
    // The drawing at the last look, which the screen shows once the repaint
    // asked for then is done; not to be trusted once a paint (an exposure,
    // a grab) drew another.
    std::vector<SurfaceItem> looked_;
    bool lookedTrusted_ = false;
    bool lookPending_ = false;
};

// A line control, drawn over its bounding rectangle; it takes no input.
class LineWidget : public QWidget {
public:
    LineWidget(Renderer& r, Line& line, QWidget* parent);
    // Moves the widget over the line's two points.
    void place();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Renderer& renderer_;
    Line& line_;
    QPointF a_, b_;
};

// A tab control: the tab strip on top and a pane below; the controls of
// every tab sit on the widget itself, those of the tabs that are not
// current far to the left, as the model places them.
class TabWidget : public QWidget {
public:
    TabWidget(TabControl& t, QWidget* parent);
    QTabBar* bar() const { return bar_; }
    // Tabs, captions, the current tab and the painting colour from the model.
    void refresh();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Hooked in the solid style: the button face gives way to its colour.
    bool paintsSolid() const;
    TabControl& tabs_;
    QTabBar* bar_;
};

// Shows a rich-text document in the box with its fonts, sizes, styles,
// colours, alignment and indents.
void showRichText(QTextEdit& edit, const std::string& rtf);

}  // namespace q::desktop
