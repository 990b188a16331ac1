#pragma once
// Keeps a window of its own where it was each time it is hidden and shown
// again, under a window manager, as long as the user can reach it there.
//
// A window manager puts a frame (title bar and border) around a window and
// takes it off again when the window is hidden.  Qt places a window by its
// frame or by its client area, and turns the one into the other with the
// frame's size as it last heard of it: a size the window manager may have
// reported as nothing while the window was off the screen, or not yet at
// all when the window was hidden and shown again quickly.  A window shown
// again then comes back a title bar higher or lower than it was.
//
// Here a window keeps the place of its client area as the window system
// reports it while the window is on the screen, the user's moves included.
// Shown again, it is a new window of the window system placed by its client
// area at that place; a window shown for the first time, or hidden before
// the window system showed it, is a new window placed by its frame where it
// is asked to go.  A new window is placed by the one rule it was made with,
// so the frame's size never enters into it.
//
// A window goes back to its place only where its title strip (the frame
// above its client area, or the top of a window without one) meets the
// available area of the screens there are when it is shown, at least a
// quarter of it: after a monitor is unplugged or the resolution shrinks, or
// a move past the screen's edge, it takes its start-up position instead, as
// at its first showing.
//
//     WindowPlace place(top);
//     place.beforeShow(centre);   // or std::nullopt: the window system's choice
//     top->show();
//     ...
//     place.beforeHide();
//     top->hide();

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>

class QWindow;

namespace q::desktop {

class FormWidget;

class WindowPlace : public QObject {
public:
    explicit WindowPlace(FormWidget* top);

    // Before the window is shown: it goes back to its place, or, without one
    // or where the user could not reach it, with its frame's top-left corner
    // at `frame` (where the window system chooses when nothing is given).  A
    // window shown maximized or minimized takes its normal place the same
    // way.
    void beforeShow(std::optional<QPoint> frame);
    // Before the window is hidden: notes its place.
    void beforeHide();
    // Moves the window's frame to `frame`, shown or not; the place noted
    // before is forgotten.
    void moveFrameTo(QPoint frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shown on the screen since it was last sent there: its place can be read.
    bool shownOnScreen() const;
    // Notes where the window system has the client area, unless the window
    // is maximized or minimized.
    void notePlace();
    // At least a quarter of the title strip lies in the screens' available
    // area with the client area at the place noted.
    bool placeOnAScreen() const;

    FormWidget* top_;
    QPointer<QWindow> handle_;  // the window-system window watched for its showing
    std::optional<QPoint> place_;  // the client area's, once the window system showed the window
    QRect titleStrip_;  // as noted with the place, from the client area's top-left corner
    bool exposed_ = false;
};

}  // namespace q::desktop
