#include "desktop/window_place.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace q::desktop {

WindowPlace::WindowPlace(QWidget* top, std::function<void()> dropNative)
    : QObject(top), top_(top), dropNative_(std::move(dropNative)) {
    top_->installEventFilter(this);
}

void WindowPlace::beforeShow(std::optional<QPoint> frame) {
    if (top_->isVisible()) return;
    exposed_ = false;
    if (top_->testAttribute(Qt::WA_WState_Created) && (place_ || frame)) dropNative_();
    // Until the window-system window is made, the widget keeps a corner
    // given by move() as the frame's and one given by setGeometry() as the
    // client area's, and the new window is placed by that one rule.
    if (place_) top_->setGeometry(QRect(*place_, top_->size()));
    else if (frame) top_->move(*frame);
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
    if (client == top_->geometry().topLeft()) place_ = client;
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
