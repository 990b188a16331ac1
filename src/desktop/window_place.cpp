#include "desktop/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "desktop/control_widgets.h"

namespace q::desktop {

WindowPlace::WindowPlace(FormWidget* top) : QObject(top), top_(top) { top_->installEventFilter(this); }

void WindowPlace::beforeShow(std::optional<QPoint> frame) {
    if (top_->isVisible()) return;
    exposed_ = false;
    const bool lost = place_ && !placeOnAScreen();
    if (lost) place_.reset();
    if (place_ || frame || lost) top_->dropNativeWindow();
    // Until the window-system window is made, the widget keeps a corner
    // given by move() as the frame's and one given by setGeometry() as the
    // client area's, and the new window is placed by that one rule.
    if (place_) {
        top_->setGeometry(QRect(*place_, top_->size()));
    } else if (frame) {
        top_->move(*frame);
    } else if (lost) {
        // The window system's choice, as for a window never moved: the
        // corner of the screen where none chooses.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) top_->move(screen->availableGeometry().topLeft());
        top_->setAttribute(Qt::WA_Moved, false);
    }
}

void WindowPlace::beforeHide() {
    if (shownOnScreen()) notePlace();
}

void WindowPlace::moveFrameTo(QPoint frame) {
    place_.reset();
    if (top_->isVisible()) {
        top_->move(frame);
        return;
    }
    beforeShow(frame);
}

bool WindowPlace::shownOnScreen() const {
    return exposed_ && top_->isVisible() && handle_ && handle_->isExposed();
}

void WindowPlace::notePlace() {
    if (top_->isMaximized() || top_->isMinimized() || top_->isFullScreen()) return;
    // Where the window system has the client area now, which a move Qt
    // reports before the window system made it is not.
    const QPoint client = top_->mapToGlobal(QPoint(0, 0));
    if (client != top_->geometry().topLeft()) return;
    place_ = client;
    // The title strip: the frame above the client area, or, where the
    // window system gives the window no frame, a title bar's height of its
    // own top.
    const QRect frame = top_->frameGeometry();
    if (frame.top() < client.y()) {
        titleStrip_ = QRect(frame.left(), frame.top(), frame.width(), client.y() - frame.top()).translated(-client);
    } else {
        const int height = std::max(1, top_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, top_));
        titleStrip_ = QRect(0, 0, top_->width(), std::min(height, top_->height()));
    }
}

bool WindowPlace::placeOnAScreen() const {
    // At least a quarter of the strip: a window manager that keeps a corner
    // of a window on the screen whatever the move leaves a sliver of it,
    // which meets the screen but is hard to find and to grab.
    const QRect strip = titleStrip_.translated(*place_);
    qint64 shown = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect part = screen->availableGeometry().intersected(strip);
        shown += qint64(part.width()) * part.height();
    }
    return 4 * shown >= qint64(strip.width()) * strip.height();
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == top_) {
        if (type == QEvent::Show && top_->windowHandle() != handle_) {
            handle_ = top_->windowHandle();
            if (handle_) handle_->installEventFilter(this);
        } else if (type == QEvent::Move && shownOnScreen()) {
            notePlace();  // moved on the screen, by the user or the window manager
        }
    } else if (watched == handle_ && type == QEvent::Expose && top_->isVisible() && handle_->isExposed()) {
        exposed_ = true;
        notePlace();
    }
    return false;
}

}  // namespace q::desktop
