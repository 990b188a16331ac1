#include "desktop/renderer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <set>

#include "desktop/control_widgets.h"
#include "desktop/document_view_widget.h"
#include "desktop/qt_support.h"
#include "desktop/window_place.h"
#include "platform/errors.h"

namespace q::desktop {

struct Renderer::View {
    Window* window = nullptr;
    FormWidget* top = nullptr;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    // A view is a page or a window of its own.  A page's scroll area in its
    // frame's client area (nullptr for a window of its own); the page's menu
    // bar sits in the frame, over its client.  A page goes with its frame.
    QScrollArea* scroll = nullptr;
    std::map<const Control*, Item> items;
    // Controls changed while the window was hidden: their widgets catch up
    // with the model, every property at once, before anyone sees them.
    std::set<Control*> stale;
    // A window of its own: where it is on the screen (nullptr for a page,
    // which its frame places).
    WindowPlace* place = nullptr;
};

namespace {

int px(double twips, double tpp) { return static_cast<int>(std::lround(twips / tpp)); }

Qt::WindowFlags flagsFor(const Window& w) {
    Qt::WindowFlags f = Qt::Window;
    switch (static_cast<int>(w.BorderStyle)) {
        case bsNone: return f | Qt::FramelessWindowHint;
        case bsFixedDialog:
        case bsFixedToolWindow: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
        default: f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    }
    if (w.ControlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (w.MinButton && w.BorderStyle != bsFixedDialog) f |= Qt::WindowMinimizeButtonHint;
        if (w.MaxButton && w.BorderStyle != bsFixedDialog) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

bool fixedBorder(const Window& w) { return w.BorderStyle != bsSizable && w.BorderStyle != bsSizableToolWindow; }

// The palette roles a control's colours go to.
void setColors(QWidget* w, Color back, Color fore, bool fill) {
    QPalette pal = w->palette();
    QColor b = toQColor(back), f = toQColor(fore);
    pal.setColor(QPalette::Window, b);
    pal.setColor(QPalette::Base, b);
    pal.setColor(QPalette::Button, b);
    pal.setColor(QPalette::WindowText, f);
    pal.setColor(QPalette::Text, f);
    pal.setColor(QPalette::ButtonText, f);
    // A disabled control's text is grey whatever its own colour, as on the
    // platform.
    const QColor grey(128, 128, 128);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(QPalette::Disabled, role, grey);
    w->setPalette(pal);
    w->setAutoFillBackground(fill);
}

// A button's caption breaks at blanks into centred lines when it is wider
// than the button and the button is tall enough for more than one line,
// as the platform's command buttons do.
QString buttonText(const QString& caption, const QFont& font, QSize size) {
    constexpr int kPadding = 8;  // border and padding on both sides, in pixels
    QFontMetrics fm(font);
    if (size.height() - kPadding / 2 < 2 * fm.height()) return caption;
    return wrapAtBlanks(caption, fm, size.width() - kPadding);
}

// The caption of a check box or option button, in lines beside its mark
// when the control is tall enough, as on the platform.
QString markedText(const QString& caption, const QAbstractButton& b) {
    const int mark = b.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     b.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    return buttonText(caption, b.font(), b.size() - QSize(mark, 0));
}

QString cssColor(Color c) { return toQColor(c).name(); }

// The styled button: back, fore and theme colour with the stored border
// style; with visual styles on, the platform's own look.
QString buttonStyleSheet(const CommandButton& b) {
    if (b.UseVisualStyles) return {};
    QString back = cssColor(b.BackColor), fore = cssColor(b.ForeColor), theme = cssColor(b.ThemeColor);
    QString shape;
    switch (static_cast<int>(b.BorderStyle)) {
        case 0: shape = "border: none;"; break;
        case 3: shape = QString("border: 2px outset %1; border-radius: 0px;").arg(theme); break;
        case 5: shape = QString("border: 2px solid %1; border-radius: 6px;").arg(theme); break;
        default: shape = QString("border: 1px solid %1; border-radius: 3px;").arg(theme); break;
    }
    return QString("QPushButton { background-color: %1; color: %2; %3 padding: 1px; }"
                   "QPushButton:pressed { background-color: %4; }"
                   "QPushButton:focus { border-color: %5; }"
                   "QPushButton:disabled { color: #808080; }")
        .arg(back, fore, shape, toQColor(b.BackColor).darker(115).name(), toQColor(b.ThemeColor).darker(140).name());
}

Qt::Alignment textAlignment(std::int32_t a) {
    switch (a) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// A model text shown in a multi-line box: CR LF shown as one line break.
// Positions map between the model's code points and the widget's text.
struct ShownText {
    QString text;
    std::vector<int> toShown;  // model position -> widget position (size length + 1)
};

ShownText shownText(const std::string& model, bool multiLine) {
    ShownText s;
    QString all = qs(model);
    int pos = 0;
    for (int i = 0; i < all.size();) {
        char32_t cp = all.at(i).isHighSurrogate() && i + 1 < all.size() ? QChar::surrogateToUcs4(all[i], all[i + 1])
                                                                         : all.at(i).unicode();
        int units = cp > 0xFFFF ? 2 : 1;
        s.toShown.push_back(pos);
        bool crBeforeLf = multiLine && cp == '\r' && i + 1 < all.size() && all.at(i + 1) == '\n';
        if (!crBeforeLf) {
            s.text += all.mid(i, units);
            pos += units;
        }
        i += units;
    }
    s.toShown.push_back(pos);
    return s;
}

int toModelPos(const ShownText& s, int widgetPos) {
    auto it = std::lower_bound(s.toShown.begin(), s.toShown.end(), widgetPos);
    return it == s.toShown.end() ? static_cast<int>(s.toShown.size()) - 1 : static_cast<int>(it - s.toShown.begin());
}

int shownPos(const ShownText& s, int modelPos) {
    modelPos = std::clamp(modelPos, 0, static_cast<int>(s.toShown.size()) - 1);
    return s.toShown[modelPos];
}

// The key code of the forms runtime for a Qt key without text, 0 for none.
int keyCodeOf(int key) {
    switch (key) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return vbKeyDelete;
        default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    return 0;
}

// Clipboard text as pasted into a box: a one-line box takes the text up to
// the first line break; a multi-line box takes every line, with the CR LF
// line ends the model's text uses.
QString pastedText(QString text, bool multiLine) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!multiLine) return text.left(text.indexOf(QLatin1Char('\n')));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Pastes through the model at the selection the model was given last.
void paste(Renderer& r, Control& c, const QString& clip) {
    Control* cp = &c;
    auto* t = dynamic_cast<TextBox*>(cp);
    std::string s = us(pastedText(clip, t && t->MultiLine));
    if (t) r.dispatch([t, s] { ui::paste(*t, s); });
    else r.dispatch([cp, s] { ui::type(*cp, s); });  // a combo box's edit field has no paste of its own
}

int shiftOf(Qt::KeyboardModifiers m) {
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// Raises and activates a window (the offscreen platform has no stacking).
void bringToFront(QWidget* top) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) top->raise();
    top->activateWindow();
}

// The frame of a label or picture box: a sunken panel when bordered.
int panelStyle(std::int32_t borderStyle) { return borderStyle != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame; }

// Shows a window in the model's window state.
void showInState(QWidget* top, std::int32_t state) {
    if (state == vbMaximized) top->showMaximized();
    else if (state == vbMinimized) top->showMinimized();
    else top->showNormal();
}

// The model's selection in a one-line edit field.
void showSelection(QLineEdit* e, const ShownText& shown, int selStart, int selLength) {
    int start = shownPos(shown, selStart), end = shownPos(shown, selStart + selLength);
    if (end > start) e->setSelection(start, end - start);
    else e->setCursorPosition(start);
}

// The edit widget behind a watched widget: a multi-line box is watched on
// its viewport.
QWidget* editOf(QWidget* watched) {
    auto* p = qobject_cast<QPlainTextEdit*>(watched->parentWidget());
    return p && p->viewport() == watched ? p : watched;
}

// Opens the first menu of the bar, shown and enabled, whose caption
// `matches`; false when none does.
bool openMenuWhere(QMenuBar& bar, const std::function<bool(const QString&)>& matches) {
    for (QAction* a : bar.actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && matches(a->text())) {
            bar.setActiveAction(a);
            return true;
        }
    }
    return false;
}

// The letter or digit an Alt key combination names: the one its text
// carries (the key code of Alt itself, an arrow or a function key is no
// character), or on a platform that gives no text with Alt the key of a
// letter or digit; a null character for any other key.
QChar altLetter(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.size() == 1 && text.at(0).isLetterOrNumber()) return text.at(0).toUpper();
    const int key = e.key();
    if (text.isEmpty() && ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return QChar(key);
    return {};
}

// Alt+letter: the menu whose access key is the letter (the letter after "&"
// in its caption, else its first letter) opens.
void openMenuByLetter(QMenuBar& bar, const QKeyEvent& e) {
    const QChar letter = altLetter(e);
    if (letter.isNull()) return;
    openMenuWhere(bar, [letter](const QString& text) {
        const int amp = text.indexOf(QLatin1Char('&'));
        const QString trimmed = text.trimmed();
        const QChar access = amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1) : trimmed.isEmpty() ? QChar() : trimmed.at(0);
        return access.toUpper() == letter;
    });
}

// F10: the menu bar takes the keyboard with its first menu open; the arrow
// keys walk the menus, Escape leaves them.
void enterMenuBar(QMenuBar& bar) {
    openMenuWhere(bar, [](const QString&) { return true; });
}

// A menu item's caption as the menu shows it: a separator ("-") is drawn as
// a line, without text.
QString menuText(const MenuItem& m) { return m.Caption() == "-" ? QString() : qs(m.Caption); }

bool isEditable(const Control& c) {
    if (c.type() == ControlType::TextBox) return true;
    if (auto* b = dynamic_cast<const ComboBox*>(&c)) return b->Style != 2;
    return false;
}

}  // namespace

bool anyWindowShown() {
    const auto& windows = forms().loaded();
    return std::any_of(windows.begin(), windows.end(), [](const Window* w) { return w->Visible(); });
}

Renderer::Renderer() {
    forms().setObserver(this);
    qApp->installEventFilter(this);
    reportFailure_ = [](const std::string& what) {
        QMessageBox::critical(nullptr, QString::fromUtf8(kProgramName),
                              QStringLiteral("The command could not be completed:\n") + qs(what));
    };
}

Renderer::~Renderer() {
    if (forms().observer() == this) forms().setObserver(nullptr);
    if (qApp) qApp->removeEventFilter(this);
    // Pages first: a frame's widgets hold its pages'.
    for (auto& [w, v] : views_)
        if (v->scroll) delete v->top;
    for (auto& [w, v] : views_)
        if (!v->scroll) delete v->top;
}

void Renderer::setTwipsPerPixel(double x, double y) {
    tppX_ = x > 0 ? x : 15;
    tppY_ = y > 0 ? y : 15;
}

// ---------------------------------------------------------------------------
// Dispatch, modal runs and the end of the program

void Renderer::dispatch(const std::function<void()>& action) {
    if (ending_) return;
    try {
        action();
    } catch (const EndProgram& e) {
        requestEnd(e.exitCode);
    } catch (const std::exception& e) {
        if (reportFailure_) reportFailure_(e.what());
    } catch (...) {
        if (reportFailure_) reportFailure_("unexpected failure");
    }
    scheduleQuitCheck();
}

void Renderer::runModal(Window& w) {
    if (ending_ || !w.isLoaded() || !w.Visible) {
        throwIfEnding();
        return;
    }
    QEventLoop loop;
    loops_.push_back({&w, &loop});
    loop.exec(QEventLoop::DialogExec);
    loops_.pop_back();
    throwIfEnding();
}

void Renderer::waitEvents(int ms, bool includeUserInput) {
    if (ending_) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loops_.push_back({nullptr, &loop});
    loop.exec(includeUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    loops_.pop_back();
}

void Renderer::requestEnd(int exitCode) {
    if (!ending_) exitCode_ = exitCode;
    ending_ = true;
    for (auto& l : loops_) l.loop->exit(exitCode);
    QCoreApplication::exit(exitCode);
}

void Renderer::throwIfEnding() const {
    if (ending_) throw EndProgram{exitCode_};
}

void Renderer::scheduleQuitCheck() {
    if (!quitWhenNothingShown_ || quitCheckPending_) return;
    quitCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        quitCheckPending_ = false;
        if (loops_.empty() && !ending_ && !anyWindowShown()) requestEnd(0);
    });
}

// ---------------------------------------------------------------------------
// Building

Renderer::View* Renderer::viewOf(const Window& w) const {
    auto it = views_.find(&w);
    return it == views_.end() ? nullptr : it->second.get();
}

Renderer::Item* Renderer::itemOf(const Control& c) const {
    View* v = viewOf(c.window());
    if (!v) return nullptr;
    auto it = v->items.find(&c);
    return it == v->items.end() ? nullptr : &it->second;
}

std::optional<std::vector<std::string>> Renderer::shownLines(const TextBox& box) {
    Item* item = itemOf(box);
    auto* edit = item ? qobject_cast<QPlainTextEdit*>(item->widget) : nullptr;
    if (!edit) return std::nullopt;
    // Each paragraph laid out as the box lays it out on screen, at its text
    // width, in its font and wrap mode: the box's lines whether it is shown
    // or hidden (a hidden box does not lay its text out itself).
    QTextDocument* doc = edit->document();
    qreal width = edit->contentsRect().width() - 2 * doc->documentMargin();
    if (edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= edit->verticalScrollBar()->sizeHint().width();
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(edit->wordWrapMode());
    std::vector<std::string> lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        QTextLayout layout(text, doc->defaultFont());
        layout.setTextOption(option);
        layout.beginLayout();
        int before = static_cast<int>(lines.size());
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(width, 1));
            lines.push_back(us(text.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
        if (static_cast<int>(lines.size()) == before) lines.emplace_back();
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

QWidget* Renderer::windowWidget(const Window& w) const {
    View* v = viewOf(w);
    return v ? v->top : nullptr;
}

QWidget* Renderer::clientWidget(const Window& w) const {
    View* v = viewOf(w);
    return v ? v->client : nullptr;
}

QWidget* Renderer::controlWidget(const Control& c) const {
    Item* i = itemOf(c);
    if (i && i->widget) const_cast<Renderer*>(this)->catchUp(*viewOf(c.window()));
    return i ? i->widget : nullptr;
}

QAction* Renderer::menuAction(const Control& c) const {
    Item* i = itemOf(c);
    return i ? i->action : nullptr;
}

QWidget* Renderer::build(Window& w) {
    if (View* existing = viewOf(w)) return existing->top;
    auto view = std::make_unique<View>();
    View& v = *view;
    views_[&w] = std::move(view);
    v.window = &w;
    v.top = new FormWidget(*this, w, w.frameWindow() ? Qt::Widget : flagsFor(w));
    v.top->setObjectName(qs(w.Name()));
    if (Window* frame = w.frameWindow()) {
        build(*frame);
        v.scroll = new QScrollArea(clientWidget(*frame));
        v.scroll->setObjectName(qs(w.Name() + "Scroll"));
        v.scroll->setFrameShape(QFrame::NoFrame);
        v.scroll->setWidget(v.top);
        v.scroll->hide();
    } else {
        v.place = new WindowPlace(v.top);
    }
    v.client = new QWidget(v.top);
    v.client->setObjectName(QStringLiteral("client"));
    v.client->setFont(toQFont(Font{w.FontName, w.FontSize}));

    std::vector<const Control*> containers;
    for (Control* c : w.Controls())
        if (c->Container()) containers.push_back(c->Container());
    QScopedValueRollback<bool> guard(applying_, true);
    for (Control* c : w.Controls())
        buildControl(v, *c, std::find(containers.begin(), containers.end(), c) != containers.end());
    for (Control* c : w.Controls()) apply(*c, {});
    applyWindow(v, {});
    return v.top;
}

QWidget* Renderer::parentFor(View& v, Control& c) {
    if (!c.Container()) return v.client;
    Item* parent = itemOf(*c.Container());
    return parent && parent->widget ? parent->widget : v.client;
}

void Renderer::watch(QWidget* widget, Control& c) { controlOf_[widget] = &c; }

void Renderer::buildControl(View& v, Control& c, bool hasChildren) {
    Item item;
    Control* cp = &c;
    QWidget* parent = parentFor(v, c);
    switch (c.type()) {
        case ControlType::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            QWidget* edit;
            if (t.MultiLine) {
                auto* e = new QPlainTextEdit(parent);
                e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                e->setTabChangesFocus(true);
                e->document()->setDocumentMargin(1);
                watch(e->viewport(), c);
                edit = e;
            } else {
                edit = new EditWidget(parent);
            }
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setAcceptDrops(false);
            item.widget = edit;
            break;
        }
        case ControlType::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            item.widget = l;
            break;
        }
        case ControlType::CommandButton:
        case ControlType::PlainButton: {
            auto* b = new ButtonWidget(parent);
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, this, [this, cp] { dispatch([cp] { ui::click(*cp); }); });
            b->releasedOff = [this, cp] { dispatch([cp] { ui::release(*cp); }); };
            item.widget = b;
            break;
        }
        case ControlType::CheckBox: {
            auto* b = new CheckWidget(parent);
            QObject::connect(b, &QCheckBox::clicked, this, [this, cp] { click(*cp); });
            item.widget = b;
            break;
        }
        case ControlType::OptionButton: {
            auto* b = new OptionWidget(parent);
            b->setAutoExclusive(false);
            QObject::connect(b, &QRadioButton::clicked, this, [this, cp] { click(*cp); });
            item.widget = b;
            break;
        }
        case ControlType::Frame: item.widget = new FrameWidget(parent); break;
        case ControlType::PictureBox:
        case ControlType::Image: item.widget = new SurfaceWidget(*this, c, parent); break;
        case ControlType::ComboBox: {
            auto& k = static_cast<ComboBox&>(c);
            auto* b = new ListWidget(parent);
            b->setEditable(k.Style != 2);
            b->setInsertPolicy(QComboBox::NoInsert);
            if (b->lineEdit()) {
                b->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
                b->lineEdit()->setAcceptDrops(false);
                watch(b->lineEdit(), c);
            }
            QObject::connect(b, &QComboBox::activated, this, [this, cp](int index) {
                dispatch([cp, index] { ui::pick(static_cast<ComboBox&>(*cp), index); });
                apply(*cp, "Text");
            });
            item.widget = b;
            break;
        }
        case ControlType::Line: item.widget = new LineWidget(*this, static_cast<Line&>(c), parent); break;
        case ControlType::TabControl: {
            auto* t = new TabWidget(static_cast<TabControl&>(c), parent);
            watch(t->bar(), c);
            item.widget = t;
            break;
        }
        case ControlType::RichTextBox: {
            auto* e = new QTextEdit(parent);
            e->setReadOnly(true);
            e->setContextMenuPolicy(Qt::NoContextMenu);
            item.widget = e;
            break;
        }
        case ControlType::VScrollBar: {
            auto* s = new QScrollBar(Qt::Vertical, parent);
            QObject::connect(s, &QScrollBar::actionTriggered, this, [this, cp, s](int) {
                int value = s->sliderPosition();
                dispatch([cp, value] { ui::scroll(static_cast<VScrollBar&>(*cp), value); });
            });
            item.widget = s;
            break;
        }
        case ControlType::Menu: {
            auto& m = static_cast<MenuItem&>(c);
            QMenu* parentMenu = nullptr;
            if (c.Container())
                if (Item* p = itemOf(*c.Container())) parentMenu = p->menu;
            if (!c.Container() && !v.menuBar) {
                v.menuBar = new QMenuBar(v.scroll ? windowWidget(*v.window->frameWindow()) : v.top);
                v.menuBar->setFont(menuFont());
            }
            if (hasChildren) {
                item.menu = new QMenu(menuText(m), v.top);
                item.menu->setFont(menuFont());
                item.action = item.menu->menuAction();
            } else {
                item.action = new QAction(menuText(m), v.top);
                QObject::connect(item.action, &QAction::triggered, this, [this, cp] {
                    dispatch([cp] { ui::menu(static_cast<MenuItem&>(*cp)); });
                    apply(*cp, "Checked");
                });
            }
            if (m.Caption() == "-") item.action->setSeparator(true);
            if (parentMenu) parentMenu->addAction(item.action);
            else if (!c.Container()) v.menuBar->addAction(item.action);
            break;
        }
        case ControlType::CommonDialog: break;
        case ControlType::DocumentView:
            item.widget = new DocumentViewWidget(*this, static_cast<DocumentView&>(c), parent);
            break;
    }
    if (item.widget) {
        item.widget->setObjectName(qs(c.Name()) + (c.Index() >= 0 ? QString("_%1").arg(c.Index()) : QString()));
        watch(item.widget, c);
        auto* f = dynamic_cast<Focusable*>(&c);
        item.widget->setFocusPolicy(f && c.canTakeFocus() ? Qt::StrongFocus : Qt::NoFocus);
    }
    v.items[&c] = item;
}

// ---------------------------------------------------------------------------
// Model to widget

void Renderer::applyWindow(View& v, std::string_view what) {
    Window& w = *v.window;
    QScopedValueRollback<bool> guard(applying_, true);
    bool all = what.empty();
    if (all || what == "Caption") v.top->setWindowTitle(qs(w.Caption));
    if (all || what == "BackColor" || what == "ForeColor") setColors(v.client, w.BackColor, w.ForeColor, true);
    if (all || what == "Enabled") v.top->setEnabled(w.Enabled);
    if (all || what == "Width" || what == "Height" || what == "BorderStyle") layoutWindow(v);
    if (v.scroll) {
        // A page's Top is its place in the frame: 0 brings its top into view.
        if (what == "Top") v.scroll->verticalScrollBar()->setValue(std::max(0, -px(w.Top, tppY_)));
    } else if (what == "Left" || what == "Top") {
        v.place->moveFrameTo(QPoint(px(w.Left, tppX_), px(w.Top, tppY_)));
    }
    if (what == "WindowState" && v.top->isVisible()) showInState(v.top, w.WindowState);
}

std::vector<Renderer::View*> Renderer::pagesOf(const Window& frame) const {
    std::vector<View*> pages;
    for (const auto& [w, view] : views_)
        if (w->frameWindow() == &frame && view->scroll) pages.push_back(view.get());
    return pages;
}

void Renderer::layoutWindow(View& v) {
    Window& w = *v.window;
    int cw = std::max(1, px(w.ScaleWidth(), tppX_));
    int ch = std::max(1, px(w.ScaleHeight(), tppY_));
    if (v.scroll) {
        // A page: its own size; the frame places it and its menu bar.
        v.top->setFixedSize(cw, ch);
        v.client->setGeometry(0, 0, cw, ch);
        if (View* frame = viewOf(*w.frameWindow())) layoutWindow(*frame);
        return;
    }
    const std::vector<View*> pages = pagesOf(w);
    int mh = 0;
    // A menu bar shows when it has a visible menu; a page's only while the
    // page is shown.
    auto measureBar = [&mh](QMenuBar* bar, bool shown) {
        bool anyVisible = false;
        for (QAction* a : bar->actions()) anyVisible = anyVisible || a->isVisible();
        bar->setVisible(shown && anyVisible);
        if (shown && anyVisible) mh = std::max(mh, bar->sizeHint().height());
    };
    if (v.menuBar) measureBar(v.menuBar, true);
    for (View* p : pages)
        if (p->menuBar) measureBar(p->menuBar, p->window->Visible);
    if (v.menuBar) v.menuBar->setGeometry(0, 0, cw, mh);
    v.client->setGeometry(0, mh, cw, ch);
    const int pagesTop = std::clamp(px(w.pageAreaTop(), tppY_), 0, ch);
    for (View* p : pages) {
        if (p->menuBar) p->menuBar->setGeometry(0, 0, cw, mh);
        p->scroll->setGeometry(0, pagesTop, cw, ch - pagesTop);
        p->scroll->setVisible(p->window->Visible);
    }
    if (fixedBorder(w)) {
        v.top->setFixedSize(cw, ch + mh);
    } else {
        v.top->setMinimumSize(0, 0);
        v.top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A hidden window takes its size whatever its state: it is the size
        // it comes back to from maximized or minimized.
        if (w.WindowState == vbNormal || !v.top->isVisible()) v.top->resize(cw, ch + mh);
    }
}

void Renderer::apply(Control& c, std::string_view what) {
    Item* item = itemOf(c);
    if (!item) return;
    QScopedValueRollback<bool> guard(applying_, true);
    const bool all = what.empty();
    auto is = [&](std::initializer_list<std::string_view> names) {
        if (all) return true;
        for (auto n : names)
            if (n == what) return true;
        return false;
    };

    if (c.type() == ControlType::Menu) {
        auto& m = static_cast<MenuItem&>(c);
        QAction* a = item->action;
        if (!a) return;
        QSignalBlocker block(a);
        if (is({"Caption"})) {
            a->setText(menuText(m));
            a->setSeparator(m.Caption() == "-");
        }
        if (is({"Checked"})) {
            a->setCheckable(m.Checked || a->isCheckable());
            a->setChecked(m.Checked);
        }
        if (is({"Enabled"})) a->setEnabled(m.Enabled);
        if (is({"Visible"})) {
            a->setVisible(m.Visible);
            if (!c.Container())
                if (View* v = viewOf(c.window())) layoutWindow(*v);
        }
        return;
    }
    QWidget* w = item->widget;
    if (!w) return;
    QSignalBlocker block(w);

    if (c.type() == ControlType::Line) {
        if (is({"X1", "Y1", "X2", "Y2", "BorderWidth"})) static_cast<LineWidget*>(w)->place();
        if (is({"Visible"})) w->setVisible(c.Visible);
        w->update();
        return;
    }
    if (auto* g = dynamic_cast<Geometry*>(&c); g && is({"Left", "Top", "Width", "Height"})) {
        w->setGeometry(px(g->Left, tppX_), px(g->Top, tppY_), std::max(0, px(g->Width, tppX_)),
                       std::max(0, px(g->Height, tppY_)));
    }
    if (is({"Visible"})) w->setVisible(c.Visible);
    if (is({"Enabled"})) w->setEnabled(c.Enabled);
    auto* fp = dynamic_cast<FontProps*>(&c);
    if (fp && is({"FontName", "FontSize", "FontBold", "FontItalic", "FontUnderline"})) w->setFont(toQFont(fp->font()));
    bool colorChange = is({"BackColor", "ForeColor", "BackStyle", "ThemeColor", "UseVisualStyles", "BorderStyle"});

    switch (c.type()) {
        case ControlType::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            if (colorChange) setColors(w, t.BackColor, t.ForeColor, false);
            ShownText shown = shownText(t.Text, t.MultiLine);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (is({"Locked"})) e->setReadOnly(t.Locked);
                if (is({"BorderStyle"})) e->setFrame(t.BorderStyle != 0);
                if (is({"Alignment"})) e->setAlignment(textAlignment(t.Alignment) | Qt::AlignVCenter);
                if (is({"Text", "SelStart", "SelLength"})) {
                    if (e->text() != shown.text) e->setText(shown.text);
                    showSelection(e, shown, t.SelStart, t.SelLength);
                }
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (is({"Locked"})) p->setReadOnly(t.Locked);
                if (is({"BorderStyle"})) p->setFrameShape(t.BorderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
                if (is({"ScrollBars"})) {  // 0 none, 1 horizontal, 2 vertical, 3 both
                    p->setHorizontalScrollBarPolicy(t.ScrollBars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                    p->setVerticalScrollBarPolicy(t.ScrollBars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                    p->setLineWrapMode(t.ScrollBars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                }
                if (is({"Text", "SelStart", "SelLength"})) {
                    if (p->toPlainText() != shown.text) p->setPlainText(shown.text);
                    QTextCursor cur = p->textCursor();
                    cur.setPosition(shownPos(shown, t.SelStart));
                    cur.setPosition(shownPos(shown, t.SelStart + t.SelLength), QTextCursor::KeepAnchor);
                    p->setTextCursor(cur);
                }
            }
            break;
        }
        case ControlType::Label: {
            auto& l = static_cast<Label&>(c);
            auto* q = static_cast<QLabel*>(w);
            if (colorChange) setColors(w, l.BackColor, l.ForeColor, l.BackStyle != 0);
            if (is({"Caption"})) q->setText(qs(l.Caption));
            if (is({"Alignment"})) q->setAlignment(textAlignment(l.Alignment) | Qt::AlignTop);
            // A label less than two lines high keeps its text on one line:
            // a last word that would wrap out of sight stays in view.
            if (is({"WordWrap", "AutoSize", "Height", "FontName", "FontSize", "FontBold"}))
                q->setWordWrap(!(l.AutoSize && !l.WordWrap) && w->height() >= 2 * QFontMetrics(w->font()).height());
            if (is({"BorderStyle"})) q->setFrameStyle(panelStyle(l.BorderStyle));
            break;
        }
        case ControlType::CommandButton:
        case ControlType::PlainButton: {
            auto& b = static_cast<ButtonBase&>(c);
            if (is({"Caption", "Width", "Height", "FontName", "FontSize", "FontBold"}))
                static_cast<QPushButton*>(w)->setText(buttonText(qs(b.Caption), w->font(), w->size()));
            if (is({"Default"})) static_cast<QPushButton*>(w)->setDefault(b.Default);
            if (colorChange) {
                setColors(w, b.BackColor, b.ForeColor, false);
                if (c.type() == ControlType::CommandButton)
                    w->setStyleSheet(buttonStyleSheet(static_cast<CommandButton&>(c)));
            }
            break;
        }
        case ControlType::CheckBox: {
            auto& k = static_cast<CheckBox&>(c);
            auto* q = static_cast<QCheckBox*>(w);
            if (colorChange) setColors(w, k.BackColor, k.ForeColor, true);
            if (is({"Caption", "Width", "Height", "FontName", "FontSize", "FontBold"}))
                q->setText(markedText(qs(k.Caption), *q));
            if (is({"Value"})) {
                q->setTristate(k.Value == 2);
                q->setCheckState(k.Value == 2 ? Qt::PartiallyChecked : k.Value == 1 ? Qt::Checked : Qt::Unchecked);
            }
            break;
        }
        case ControlType::OptionButton: {
            auto& o = static_cast<OptionButton&>(c);
            auto* q = static_cast<QRadioButton*>(w);
            if (colorChange) setColors(w, o.BackColor, o.ForeColor, true);
            if (is({"Caption", "Width", "Height", "FontName", "FontSize", "FontBold"}))
                q->setText(markedText(qs(o.Caption), *q));
            if (is({"Value"})) q->setChecked(o.Value);
            break;
        }
        case ControlType::Frame: {
            auto& f = static_cast<Frame&>(c);
            auto* q = static_cast<QGroupBox*>(w);
            if (colorChange) setColors(w, f.BackColor, f.ForeColor, true);
            if (is({"Caption"})) q->setTitle(qs(f.Caption));
            if (is({"BorderStyle"})) q->setFlat(f.BorderStyle == 0);
            break;
        }
        case ControlType::PictureBox: {
            auto& p = static_cast<PictureBox&>(c);
            auto* q = static_cast<QFrame*>(w);
            if (colorChange) setColors(w, p.BackColor, p.ForeColor, true);
            if (is({"BorderStyle"})) q->setFrameStyle(panelStyle(p.BorderStyle));
            w->update();
            break;
        }
        case ControlType::Image: w->update(); break;
        case ControlType::ComboBox: {
            auto& k = static_cast<ComboBox&>(c);
            auto* q = static_cast<QComboBox*>(w);
            if (colorChange) setColors(w, k.BackColor, k.ForeColor, false);
            if (is({"List"})) {
                q->clear();
                for (const auto& s : k.items()) q->addItem(qs(s));
            }
            if (is({"List", "Text", "ListIndex", "SelStart", "SelLength"})) {
                if (k.ListIndex >= 0 && k.ListIndex < q->count()) q->setCurrentIndex(k.ListIndex);
                else q->setCurrentIndex(-1);
                if (q->isEditable()) {
                    ShownText shown = shownText(k.Text, false);
                    q->setEditText(shown.text);
                    showSelection(q->lineEdit(), shown, k.SelStart, k.SelLength);
                }
            }
            break;
        }
        case ControlType::TabControl: {
            auto& t = static_cast<TabControl&>(c);
            if (colorChange) setColors(w, t.BackColor, t.ForeColor, false);
            static_cast<TabWidget*>(w)->refresh();
            break;
        }
        case ControlType::RichTextBox: {
            auto& r = static_cast<RichTextBox&>(c);
            if (colorChange) setColors(w, r.BackColor, r.ForeColor, false);
            if (is({"TextRTF"})) showRichText(*static_cast<QTextEdit*>(w), r.TextRTF);
            break;
        }
        case ControlType::DocumentView: static_cast<DocumentViewWidget*>(w)->refresh(what); break;
        case ControlType::VScrollBar: {
            auto& s = static_cast<VScrollBar&>(c);
            auto* q = static_cast<QScrollBar*>(w);
            q->setRange(std::min<int>(s.Min, s.Max), std::max<int>(s.Min, s.Max));
            q->setSingleStep(s.SmallChange);
            q->setPageStep(s.LargeChange);
            q->setValue(s.Value);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------------------
// ModelObserver

void Renderer::windowShown(Window& w, bool modal) {
    build(w);
    showView(*viewOf(w), modal);
}

void Renderer::showView(View& v, bool modal) {
    Window& w = *v.window;
    QScopedValueRollback<bool> guard(applying_, true);
    if (v.scroll) {
        catchUp(v);
        v.top->show();
        // The page shown last lies over the frame's other pages, its menu
        // bar over theirs.
        v.scroll->raise();
        if (v.menuBar) v.menuBar->raise();
        layoutWindow(v);
        v.scroll->verticalScrollBar()->setValue(std::max(0, -px(w.Top, tppY_)));
        if (View* frame = viewOf(*w.frameWindow()); frame && frame->top->isVisible()) bringToFront(frame->top);
        giveFocus(w.ActiveControl());
        return;
    }
    for (View* p : pagesOf(w)) catchUp(*p);
    Qt::WindowModality wanted = modal ? Qt::ApplicationModal : v.top->windowModality();
    if (v.top->windowModality() != wanted) {
        if (v.top->isVisible()) {
            v.place->beforeHide();
            v.top->hide();
        }
        v.top->setWindowModality(wanted);
    }
    if (!v.top->isVisible()) {
        catchUp(v);
        layoutWindow(v);
        // A window shown again comes back where it was; the first time, or
        // where the user could not reach it there, it goes where its
        // start-up position puts it.
        std::optional<QPoint> frame;
        QScreen* screen = QGuiApplication::primaryScreen();
        if (w.StartUpPosition == spCenterScreen && screen) {
            QRect area = screen->availableGeometry();
            QSize size = v.top->size();
            frame = area.center() - QPoint(size.width() / 2, size.height() / 2);
        } else if (w.StartUpPosition == spManual) {
            frame = QPoint(px(w.Left, tppX_), px(w.Top, tppY_));
        }
        v.place->beforeShow(frame);
        showInState(v.top, w.WindowState);
    }
    bringToFront(v.top);
    giveFocus(w.ActiveControl());
}

void Renderer::windowHidden(Window& w) {
    if (View* v = viewOf(w)) {
        if (!v->scroll) v->place->beforeHide();
        v->top->hide();
        v->top->setWindowModality(Qt::NonModal);
        if (v->scroll) layoutWindow(*v);
    }
    for (auto& l : loops_)
        if (l.window == &w) l.loop->quit();
    scheduleQuitCheck();
}

void Renderer::windowUnloaded(Window& w) {
    for (auto& l : loops_)
        if (l.window == &w) l.loop->quit();
    View* v = viewOf(w);
    if (!v) return;
    // A frame's pages go with it, their widgets among its own: a page shown
    // again is built anew in its frame.
    for (View* p : pagesOf(w)) forgetView(*p);
    if (v->scroll) v->scroll->deleteLater();
    v->top->hide();
    v->top->deleteLater();  // a handler of one of its widgets may still be running
    forgetView(*v);
    scheduleQuitCheck();
}

// The renderer lets go of a view whose widgets are about to go.
void Renderer::forgetView(View& v) {
    const Window* w = v.window;
    for (auto& [c, item] : v.items) {
        if (item.widget) controlOf_.erase(item.widget);
    }
    for (auto i = controlOf_.begin(); i != controlOf_.end();) {
        if (&i->second->window() == w) i = controlOf_.erase(i);
        else ++i;
    }
    views_.erase(w);
}

void Renderer::windowActivated(Window& w) {
    View* v = viewOf(w);
    if (!v || !v->top->isVisible()) return;
    bringToFront(v->top);
}

void Renderer::windowChanged(Window& w, std::string_view property) {
    if (View* v = viewOf(w)) applyWindow(*v, property);
}

// A hidden window's widgets are brought up to date when it is shown again:
// the income dialogs, hidden for the whole computation, take many changes
// that nobody would see.
void Renderer::controlChanged(Control& c, std::string_view what) {
    const bool pictureBox = c.type() == ControlType::PictureBox;
    // A picture box's print position is not drawn.
    if (pictureBox && (what == "CurrentX" || what == "CurrentY")) return;
    View* v = viewOf(c.window());
    if (v && !v->top->isVisible()) {
        v->stale.insert(&c);
        return;
    }
    if (pictureBox) {
        // A drawing printed item by item is looked at once per turn of the
        // event loop.
        if (what == "Surface") {
            if (Item* item = itemOf(c); item && item->widget) static_cast<SurfaceWidget*>(item->widget)->surfaceChanged();
            return;
        }
    }
    apply(c, what);
}

void Renderer::catchUp(View& v) {
    std::set<Control*> stale;
    stale.swap(v.stale);
    for (Control* c : stale) apply(*c, {});
}

void Renderer::focusChanged(Control* c) { giveFocus(c); }

void Renderer::giveFocus(Control* c) {
    if (!c) return;
    QWidget* w = controlWidget(*c);
    if (!w || !w->window()->isVisible()) return;
    QScopedValueRollback<bool> guard(applying_, true);
    // A box of a page below the fold comes into view.
    if (View* v = viewOf(c->window()); v && v->scroll) v->scroll->ensureWidgetVisible(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    QLineEdit* listEdit = combo ? combo->lineEdit() : nullptr;
    (listEdit ? listEdit : w)->setFocus(Qt::OtherFocusReason);
    // The edit widget, a box's or a list's that takes typing, dropped its
    // selection when it last lost the focus; the model's selection, which
    // the Tab key or a GotFocus may set again to the same values without a
    // change to report, is shown again.
    if (c->type() == ControlType::TextBox || listEdit) apply(*c, "SelStart");
}

// ---------------------------------------------------------------------------
// Pictures

QPixmap Renderer::pixmapFor(const Picture& p) {
    if (p.source.empty()) return {};
    auto it = pixmaps_.find(p.source);
    if (it != pixmaps_.end()) return it->second;
    QPixmap pm;
    if (QFileInfo::exists(qs(p.source))) pm.load(qs(p.source));
    pixmaps_[p.source] = pm;
    return pm;
}

Picture Renderer::keepCapture(const QPixmap& pixmap, const std::string& description) {
    std::string key = "capture " + std::to_string(++captures_) + ": " + description;
    pixmaps_[key] = pixmap;
    return Picture{pixmap.width(), pixmap.height(), key};
}

// ---------------------------------------------------------------------------
// Widget to model

void Renderer::click(Control& c) {
    Control* cp = &c;
    dispatch([cp] { ui::click(*cp); });
    apply(c, "Value");  // a box the widget ticked by itself shows the model's value again
}

void Renderer::syncSelection(Control& c, QWidget* widget) {
    auto* t = dynamic_cast<TextBox*>(&c);
    auto* k = dynamic_cast<ComboBox*>(&c);
    if (!t && !k) return;
    const std::string& text = t ? t->Text() : k->Text();
    ShownText shown = shownText(text, t && t->MultiLine);
    int start = 0, end = 0;
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        end = e->hasSelectedText() ? e->selectionEnd() : start;
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        start = p->textCursor().selectionStart();
        end = p->textCursor().selectionEnd();
    } else if (auto* b = qobject_cast<QComboBox*>(widget); b && b->lineEdit()) {
        return syncSelection(c, b->lineEdit());
    } else {
        return;
    }
    int ms = toModelPos(shown, start), me = toModelPos(shown, end);
    QScopedValueRollback<bool> guard(applying_, true);
    tryStep([&] {
        if (t) {
            t->SelStart = ms;
            t->SelLength = me - ms;
        } else {
            k->SelStart = ms;
            k->SelLength = me - ms;
        }
    });
}

bool Renderer::handleWindowKey(Control& c, QWidget* widget, QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    auto* list = dynamic_cast<ListWidget*>(widget);
    if (!list && widget->parentWidget()) list = dynamic_cast<ListWidget*>(widget->parentWidget());  // an edit field's list
    // Ctrl+Alt and AltGr type characters; Alt alone never types.
    const bool alt = (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::GroupSwitchModifier));
    if ((list && key == Qt::Key_F4 && mods == Qt::NoModifier) || (list && alt && key == Qt::Key_Down)) {
        list->showPopup();
        return true;
    }
    if (!alt) return false;
    if (key == Qt::Key_F4) {  // the close command, as the close box
        Window* w = &c.window();
        if (w->ControlBox) dispatch([w] { ui::closeBox(*w); });
        return true;
    }
    if (QMenuBar* bar = shownMenuBar(widget)) openMenuByLetter(*bar, *e);
    return true;
}

bool Renderer::handleKey(Control& c, QWidget* widget, QKeyEvent* e) {
    const int key = e->key();
    const int shift = shiftOf(e->modifiers());
    Control* cp = &c;
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) return true;
    if (handleWindowKey(c, widget, e)) return true;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        int s = key == Qt::Key_Backtab ? (shift | 1) : shift;
        dispatch([cp, s] { ui::key(*cp, vbKeyTab, s); });
        return true;
    }
    if (!isEditable(c)) {
        bool clickable = c.type() == ControlType::CommandButton || c.type() == ControlType::PlainButton ||
                         c.type() == ControlType::CheckBox || c.type() == ControlType::OptionButton;
        bool listStep = c.type() == ControlType::ComboBox && (key == Qt::Key_Up || key == Qt::Key_Down);
        if (int code = keyCodeOf(key)) {
            dispatch([cp, code, shift] { ui::key(*cp, code, shift); });
            if (clickable) apply(c, "Value");  // a box the widget ticked by itself shows the model's value again
        }
        if (c.type() == ControlType::ComboBox && !listStep) {
            return false;  // a list without typing: Qt finds an item by its first letters, a pick is reported
        }
        return clickable || listStep;
    }

    syncSelection(c, widget);
    // Ctrl+Alt is AltGr on some keyboards: it types.
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier);
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) return false;
    if (e->matches(QKeySequence::Paste)) {
        paste(*this, c, QGuiApplication::clipboard()->text());
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (auto* ed = qobject_cast<QLineEdit*>(widget)) ed->copy();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) p->copy();
        else if (auto* b = qobject_cast<QComboBox*>(widget); b && b->lineEdit()) b->lineEdit()->copy();
        dispatch([cp] { ui::key(*cp, vbKeyDelete, 0); });
        return true;
    }
    // Selecting with the shift key stays in the widget; the selection is
    // handed to the model before the next key.
    bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
                      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (navigation && (shift & 1)) return false;
    const QString text = e->text();
    if (!ctrl && !text.isEmpty() && text.at(0).isPrint()) {
        std::string s = us(text);
        dispatch([cp, s] { ui::type(*cp, s); });
        return true;
    }
    if (int code = keyCodeOf(key)) {
        dispatch([cp, code, shift] { ui::key(*cp, code, shift); });
        // Lines of a multi-line box are walked in the widget.
        bool vertical = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        if (vertical && qobject_cast<QPlainTextEdit*>(widget)) return false;
    }
    return true;
}

// F10, and a tap of Alt (pressed and released with no key between), open
// the first menu of the window's menu bar, wherever the focus is in the
// window: in any control, or in none (the window itself).  Qt's own
// keyboard mode of the menu bar after a tap of Alt marks nothing that the
// style draws, so the tap does what F10 does.
// The menu bar the keys of `widget` reach: that of the nearest window
// around it that shows one, else the one shown on top in its top-level
// window (a frame shows its pages' menus in its own bar's place).
QMenuBar* Renderer::shownMenuBar(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<FormWidget*>(w)) {
            View* v = viewOf(form->window());
            if (v && v->menuBar && v->menuBar->isVisible()) return v->menuBar;
        }
    QMenuBar* shown = nullptr;  // the last one is drawn over the others
    for (QObject* o : widget->window()->children())
        if (auto* bar = qobject_cast<QMenuBar*>(o); bar && bar->isVisible()) shown = bar;
    return shown;
}

bool Renderer::menuKey(QWidget* widget, QKeyEvent* e) {
    if (!dynamic_cast<FormWidget*>(widget->window()) || e->isAutoRepeat()) return false;
    QMenuBar* bar = shownMenuBar(widget);
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->type() == QEvent::KeyPress) {
        altTapped_ = e->key() == Qt::Key_Alt && (mods & ~Qt::AltModifier) == 0;
        // Alt with a letter where no control has the focus (a click on a
        // blank part of a window): a control's own keys open the menu in
        // handleWindowKey.
        if (mods == Qt::AltModifier && bar && !controlOf_.count(widget) && !qobject_cast<QMenuBar*>(widget) &&
            !altLetter(*e).isNull()) {
            openMenuByLetter(*bar, *e);
            return true;
        }
        if (e->key() != Qt::Key_F10 || mods != Qt::NoModifier) return false;
        if (bar) enterMenuBar(*bar);
        return true;
    }
    if (e->key() != Qt::Key_Alt || !altTapped_) return false;
    altTapped_ = false;
    if (bar && !QApplication::activePopupWidget()) enterMenuBar(*bar);
    return false;
}

bool Renderer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) altTapped_ = false;
    // A mouse press in another window of the model makes it the active one.
    if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* top = dynamic_cast<FormWidget*>(static_cast<QWidget*>(watched)->window());
        if (top && forms().active() != &top->window()) {
            Window* w = &top->window();
            dispatch([w] { ui::activate(*w); });
        }
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
        menuKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    auto it = controlOf_.find(watched);
    if (it == controlOf_.end()) return QObject::eventFilter(watched, event);
    // A mouse event a child ignored comes again for its parent: one click
    // is one action.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        auto stamp = static_cast<QMouseEvent*>(event)->timestamp();
        if (stamp != 0 && stamp == lastMouseStamp_ && type == lastMouseType_) return false;
        lastMouseStamp_ = stamp;
        lastMouseType_ = type;
    }
    Control& c = *it->second;
    // The button events of a press whose focus step was refused
    // (refusedPress_) reach neither the widget nor the model; a press on
    // another control is a press of its own.
    if (refusedPress_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                          type == QEvent::MouseButtonDblClick)) {
        if (refusedPress_ == &c) {
            if (type == QEvent::MouseButtonRelease) refusedPress_ = nullptr;
            return true;
        }
        if (type == QEvent::MouseButtonPress) refusedPress_ = nullptr;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // The middle button pastes the X11 primary selection straight into an
    // edit widget; here it is a paste through the model at the place clicked.
    bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                 type == QEvent::MouseButtonDblClick;
    if (mouse && isEditable(c) && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (type == QEvent::MouseButtonRelease && !selection.isEmpty()) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            QWidget* edit = editOf(widget);
            {
                QScopedValueRollback<bool> guard(applying_, true);
                if (auto* e = qobject_cast<QLineEdit*>(edit)) e->setCursorPosition(e->cursorPositionAt(at));
                else if (auto* p = qobject_cast<QPlainTextEdit*>(edit)) p->setTextCursor(p->cursorForPosition(at));
            }
            syncSelection(c, edit);
            paste(*this, c, selection);
        }
        return true;
    }
    switch (type) {
        case QEvent::KeyPress:
            if (c.type() == ControlType::TabControl) {
                // The tab strip takes the window's own keys, Tab to move on
                // and the arrows to change tabs; it types nothing.
                auto* k = static_cast<QKeyEvent*>(event);
                if (handleWindowKey(c, widget, k)) return true;
                const int key = k->key();
                const int shift = key == Qt::Key_Backtab ? (shiftOf(k->modifiers()) | 1) : shiftOf(k->modifiers());
                const int code = key == Qt::Key_Tab || key == Qt::Key_Backtab ? vbKeyTab
                                 : key == Qt::Key_Left                         ? vbKeyLeft
                                 : key == Qt::Key_Right                        ? vbKeyRight
                                                                               : 0;
                Control* cp = &c;
                if (code) dispatch([cp, code, shift] { ui::key(*cp, code, shift); });
                return true;
            }
            return handleKey(c, widget, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (isEditable(c) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) k->accept();
            return false;
        }
        case QEvent::InputMethod: {
            // Composed text (dead keys, compose sequences, input methods) is
            // typed into the model like keys; the widget edits nothing itself.
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            if (isEditable(c) && !commit.isEmpty()) {
                syncSelection(c, widget);
                Control* cp = &c;
                std::string s = us(commit);
                dispatch([cp, s] { ui::type(*cp, s); });
            }
            return true;
        }
        case QEvent::FocusIn: {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (refusedPress_ == &c) refusedPress_ = nullptr;  // it has the focus at last
            if (!applying_ && (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)) {
                Control* cp = &c;
                // A box with an entering rule of its own (GotFocus) that the
                // press enters keeps the selection the rule places.
                auto* box = dynamic_cast<TextBox*>(cp);
                const bool entering = box && box->GotFocus && forms().focused() != box;
                Control* const left = forms().focused();
                dispatch([cp] { ui::focus(*cp); });
                if (entering && reason == Qt::MouseFocusReason && forms().focused() == box) selectedOnEntry_ = box;
                // The press is this focus step and no more when the control
                // left kept the focus: a box refused, its message answered,
                // the tab, the button or the box pressed does nothing.
                if (reason == Qt::MouseFocusReason && left && left != cp && forms().focused() == left)
                    refusedPress_ = cp;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
            // The press that entered a box whose GotFocus selected its
            // amount leaves that selection (typing then replaces it); the
            // widget would put the caret where the press fell.  The next
            // press places the caret as usual.
            if (selectedOnEntry_ == &c) {
                selectedOnEntry_ = nullptr;
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) return true;
            }
            selectedOnEntry_ = nullptr;
            if (c.type() == ControlType::TabControl) {
                auto* bar = qobject_cast<QTabBar*>(widget);
                if (!bar) return false;
                int tab = bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (tab >= 0) {
                    Control* cp = &c;
                    dispatch([cp, tab] { ui::selectTab(static_cast<TabControl&>(*cp), tab); });
                    apply(c, "Tab");
                }
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease: {
            auto t = c.type();
            bool clicks = t == ControlType::Label || t == ControlType::Frame || t == ControlType::Image ||
                          t == ControlType::PictureBox || t == ControlType::TextBox;
            if (clicks && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                Control* cp = &c;
                if (t == ControlType::TextBox) syncSelection(c, editOf(widget));
                dispatch([cp] { ui::click(*cp); });
            }
            return false;
        }
        default: return false;
    }
}

}  // namespace q::desktop
