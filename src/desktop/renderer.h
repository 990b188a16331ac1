#pragma once
// The generic renderer: every window of the forms model drawn with Qt
// widgets, one mapping per control type, and the user's input fed back
// through q::ui.
//
// The model holds all state.  Model to widget: the ModelObserver notices
// update the one widget concerned, with its signals blocked.  Widget to
// model: only user events (keys, clicks, picks, tab clicks, menu commands,
// the close box, mouse focus) reach the model, as q::ui actions; the model
// edits the text, raises the handlers and pushes the result back.  No
// textChanged/toggled/currentIndexChanged ever writes the model.
//
// Geometry: twips / twips per pixel, in logical pixels, relative to the
// container; a window's client area has the model's ScaleWidth and
// ScaleHeight.  Qt windows are built at their first show and discarded at
// unload (the next load starts from the design).  A window hidden and shown
// again comes back where it was on the screen, where the user can still
// reach it (window_place.h).

#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms.h"

class QAction;
class QEvent;
class QEventLoop;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace q::desktop {

// True while a window of the model is shown.
bool anyWindowShown();

class Renderer : public QObject, public ModelObserver {
public:
    // Installs itself as the forms model's observer.
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Twips per pixel used for every conversion (the host's screen).
    void setTwipsPerPixel(double x, double y);
    // A point in twips, in pixels.
    QPointF toPixels(double x, double y) const { return {x / tppX_, y / tppY_}; }

    // Runs the model's handling of a user action.  Nothing may cross Qt's
    // event loop: the end of the program is turned into requestEnd, any
    // other failure is reported.
    void dispatch(const std::function<void()>& action);
    // Who hears of a failure that escaped a handler (a message box unless
    // replaced).
    void setFailureReporter(std::function<void(const std::string&)> report) { reportFailure_ = std::move(report); }

    // A nested event loop until the window is hidden or unloaded.
    void runModal(Window& window);
    // Runs an event loop for `ms` milliseconds (user input left waiting
    // unless `includeUserInput`); the end of the program ends it early.
    void waitEvents(int ms, bool includeUserInput);
    // Ends every event loop; code that resumes after a modal run or a
    // dialog throws EndProgram through throwIfEnding.
    void requestEnd(int exitCode);
    bool ending() const { return ending_; }
    int exitCode() const { return exitCode_; }
    void throwIfEnding() const;
    // When on, the program ends once no window of the model is shown.
    void setQuitWhenNothingShown(bool on) { quitWhenNothingShown_ = on; }

    // The widgets of a window and of a control (nullptr while not built).
    QWidget* windowWidget(const Window& w) const;
    QWidget* clientWidget(const Window& w) const;
    // The lines of a multi-line box as its widget wraps them at its present
    // width and font; nothing when the box has no widget.
    std::optional<std::vector<std::string>> shownLines(const TextBox& box);
    QWidget* controlWidget(const Control& c) const;
    QAction* menuAction(const Control& c) const;
    // Builds the window's widgets if needed, without showing them.
    QWidget* build(Window& w);

    // Bitmaps by Picture::source: captures, and files read on first use.
    QPixmap pixmapFor(const Picture& p);
    Picture keepCapture(const QPixmap& pixmap, const std::string& description);

    // ModelObserver
    void windowLoaded(Window&) override {}
    void windowUnloaded(Window& w) override;
    void windowShown(Window& w, bool modal) override;
    void windowHidden(Window& w) override;
    void windowActivated(Window& w) override;
    void windowChanged(Window& w, std::string_view property) override;
    void controlChanged(Control& c, std::string_view what) override;
    void focusChanged(Control* c) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct View;
    struct Item {
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        QMenu* menu = nullptr;
    };
    View* viewOf(const Window& w) const;
    void forgetView(View& v);
    // The built pages of a frame window.
    std::vector<View*> pagesOf(const Window& frame) const;
    Item* itemOf(const Control& c) const;
    void buildControl(View& v, Control& c, bool hasChildren);
    QWidget* parentFor(View& v, Control& c);
    void watch(QWidget* widget, Control& c);
    void apply(Control& c, std::string_view what);
    void applyWindow(View& v, std::string_view what);
    void layoutWindow(View& v);
    void showView(View& v, bool modal);
    // Applies the changes a hidden window took meanwhile.
    void catchUp(View& v);
    void giveFocus(Control* c);
    void scheduleQuitCheck();
    // User input: a click of a button or box, a key, the widget's selection
    // handed to the model before an edit.
    void click(Control& c);
    bool handleKey(Control& c, QWidget* widget, QKeyEvent* e);
    // Keys of the window rather than the control: Alt combinations (the
    // menu bar), Alt+F4 (the close command), F4 and Alt+Down (a list
    // opens).  True when the key was used up.
    bool handleWindowKey(Control& c, QWidget* widget, QKeyEvent* e);
    // F10 and a tap of Alt in any widget of a window: its first menu opens;
    // Alt with a letter in a widget of no control (a blank part of the
    // window clicked): the menu of that letter.  True when the key was used
    // up.
    bool menuKey(QWidget* widget, QKeyEvent* e);
    QMenuBar* shownMenuBar(QWidget* widget) const;
    void syncSelection(Control& c, QWidget* widget);

    double tppX_ = 15, tppY_ = 15;
    std::map<const Window*, std::unique_ptr<View>> views_;
    std::map<const QObject*, Control*> controlOf_;
    struct ModalLoop {
        Window* window;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> loops_;
    std::map<std::string, QPixmap> pixmaps_;
    int captures_ = 0;
    bool applying_ = false;
    bool ending_ = false;
    bool quitWhenNothingShown_ = false;
    bool quitCheckPending_ = false;
    int exitCode_ = 0;
    quint64 lastMouseStamp_ = 0;
    int lastMouseType_ = 0;
    // A text box that a mouse press has just entered and whose GotFocus
    // placed the selection: that press leaves the selection as placed.
    const Control* selectedOnEntry_ = nullptr;
    // A control a mouse press gave the focus to, while the control left
    // kept the focus (its LostFocus refused what it holds and took the
    // focus back): the rest of that press goes no further, so that it
    // clicks, ticks, picks or changes tab nothing.
    const Control* refusedPress_ = nullptr;
    // Alt went down with no key after it yet: its release opens the menu.
    bool altTapped_ = false;
    std::function<void(const std::string&)> reportFailure_;
};

}  // namespace q::desktop
