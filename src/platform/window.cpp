#include "platform/window.h"

#include <algorithm>
#include <exception>

#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/tab_order.h"
#include "platform/text.h"

namespace q {

Window::Window(std::string name)
    : BorderStyle(*this, "BorderStyle", bsSizable, [](const std::int32_t& v) { return v >= 0 && v <= 5; }),
      WindowState(*this, "WindowState", vbNormal, [](const std::int32_t& v) { return v >= 0 && v <= 2; }),
      Visible(*this, "Visible", false),
      name_(std::move(name)) {
    Width.setHook([this](const double& v) {
        Width.store(v);
        raiseResizeIfChanged();
    });
    Height.setHook([this](const double& v) {
        Height.store(v);
        raiseResizeIfChanged();
    });
    WindowState.setHook([this](const std::int32_t& v) {
        WindowState.store(v);
        raiseResizeIfChanged();
    });
    Visible.setHook([this](const bool& v) {
        if (v) Show();
        else Hide();
    });
}

Window::~Window() = default;

bool Window::hasMenuBar() const {
    for (Control* c : controls_)
        if (c->type() == ControlType::Menu && !c->Container() && c->Visible) return true;
    return false;
}

namespace {

struct Chrome {
    double border, top;
};

}  // namespace

static Chrome frameOf(const Window& w, bool menuBar) {
    if (w.BorderStyle == bsNone) return {0, 0};
    bool titleBar = !(w.Caption().empty() && !w.ControlBox && !w.MinButton && !w.MaxButton);
    return {NonClient::border, (titleBar ? NonClient::caption : 0) + (menuBar ? NonClient::menuBar : 0)};
}

double Window::ScaleWidth() const { return Width - 2 * frameOf(*this, hasMenuBar()).border; }

double Window::ScaleHeight() const {
    Chrome f = frameOf(*this, hasMenuBar());
    return Height - 2 * f.border - f.top;
}

void Window::setClientSize(double width, double height) {
    Chrome f = frameOf(*this, hasMenuBar());
    Width = width + 2 * f.border;
    Height = height + 2 * f.border + f.top;
}

Control* Window::findControl(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

void Window::propertyChanged(PropBase& p) {
    if (!eventsLive()) return;
    if (auto* o = forms().observer()) o->windowChanged(*this, p.name());
}

void Window::raiseResizeIfChanged() {
    bool changed = Width != lastWidth_ || Height != lastHeight_ || WindowState != lastState_;
    lastWidth_ = Width;
    lastHeight_ = Height;
    lastState_ = WindowState;
    if (changed && eventsLive() && Visible && shownSinceLoad_) Form_Resize();
}

void Window::Load() {
    if (loaded_) return;
    building_ = true;
    resetProperties();
    for (Control* c : controls_) c->resetState();
    activeControl_ = nullptr;
    if (!designKept_) {
        design();
        if (designIsFixed()) {
            keepAsDesigned();
            for (Control* c : controls_) c->keepAsDesigned();
            designKept_ = true;
        }
    }
    for (Control* c : controls_) c->afterDesign();
    loaded_ = true;
    scaled_ = false;
    shownSinceLoad_ = false;
    lastWidth_ = Width;
    lastHeight_ = Height;
    lastState_ = WindowState;
    hwnd_ = forms().nextHandle();
    building_ = false;
    forms().windowLoaded(*this);
    Form_Load();
}

void Window::Unload() {
    if (!loaded_ || unloading_) return;
    DispatchScope scope;  // the focus moves on to the window that becomes active
    unloading_ = true;
    int cancel = 0;
    try {
        Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        throw;
    }
    if (cancel != 0) {
        unloading_ = false;
        return;
    }
    hideNow();
    loaded_ = false;
    unloading_ = false;
    hwnd_ = 0;
    forms().windowUnloaded(*this);
}

void Window::Show(ShowMode mode) {
    if (forms().quitting()) return;
    Load();
    if (!loaded_) return;  // its Form_Load unloaded it
    if (mode == vbModal && modal_) throw RuntimeError(ErrorKind::InvalidValue, name_ + " is already shown modally");
    {
        DispatchScope scope;
        showNow(mode == vbModal);
        if (mode == vbModal) forms().flushFocus();
    }
    if (mode != vbModal || !loaded_ || !Visible) return;

    // The modal run: nested user actions are outermost dispatches of their own.
    struct ModalRun {
        Window& w;
        Forms::ModalState saved;
        explicit ModalRun(Window& win) : w(win), saved(forms().enterModal(win)) { w.modal_ = true; }
        ~ModalRun() {
            w.modal_ = false;
            forms().leaveModal(saved);
        }
    } run(*this);
    if (auto* o = forms().observer()) o->windowShown(*this, true);
    host().runModal(*this);
}

void Window::showNow(bool modal) {
    if (!Visible) {
        Visible.store(true);
        if (auto* o = forms().observer(); o && !modal_) o->windowShown(*this, modal);
    }
    if (!shownSinceLoad_) {
        shownSinceLoad_ = true;
        lastWidth_ = Width;
        lastHeight_ = Height;
        lastState_ = WindowState;
        Form_Resize();
    }
    if (!loaded_ || !Visible) return;  // the resize handling closed it
    forms().activate(this);
    focusFirstControl();
}

void Window::Hide() {
    DispatchScope scope;
    hideNow();
}

void Window::hideNow() {
    if (!Visible) return;
    Visible.store(false);
    if (auto* o = forms().observer()) o->windowHidden(*this);
    forms().windowHidden(*this);
}

void Window::focusFirstControl() {
    if (activeControl_ && activeControl_->isShown() && activeControl_->isEnabledInEffect()) return;
    activeControl_ = firstTabStop(*this);
}

// ---------------------------------------------------------------------------

Forms& Forms::make() {
    static Forms instance;
    // The settings store looks at its files once per user action.
    setUserActionSource([] { return forms().currentAction(); });
    return instance;
}

std::size_t Forms::slotIndex(std::type_index t) {
    // The same type information object first (the usual case, and a cheap
    // test), then equal types described elsewhere; each type has one slot.
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (instances_[i].first.name() == t.name()) return i;
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (instances_[i].first == t) return i;
    instances_.emplace_back(t, nullptr);
    return instances_.size() - 1;
}

Window* Forms::find(std::string_view name) const {
    for (Window* w : loaded_)
        if (w->Name() == name) return w;
    return nullptr;
}

Control* Forms::focused() const { return active_ ? active_->ActiveControl() : nullptr; }

bool Forms::acceptsInput(const Window& w) const { return modal_.empty() || modal_.back() == &w; }

void Forms::unloadAll() {
    quitting_ = true;
    std::vector<Window*> snapshot = loaded_;
    for (Window* w : snapshot)
        if (w->isLoaded()) w->Unload();
}

void Forms::discardAll() {
    instances_.clear();
    ++generation_;
    loaded_.clear();
    zOrder_.clear();
    modal_.clear();
    active_ = nullptr;
    quitting_ = false;
    depth_ = 0;
    focusAtStart_ = nullptr;
    tabbedTo_.clear();
}

void Forms::windowLoaded(Window& w) {
    loaded_.push_back(&w);
    if (observer_) observer_->windowLoaded(w);
}

void Forms::windowUnloaded(Window& w) {
    std::erase(loaded_, &w);
    if (focusAtStart_ && &focusAtStart_->window() == &w) focusAtStart_ = nullptr;
    forgetTabbedTo(w);
    if (observer_) observer_->windowUnloaded(w);
}

void Forms::activate(Window* w) {
    if (w) {
        std::erase(zOrder_, w);
        zOrder_.push_back(w);
    }
    if (active_ == w) return;
    Window* old = active_;
    active_ = w;
    if (old && old->isLoaded()) old->Form_Deactivate();
    if (w && active_ == w) {
        if (observer_) observer_->windowActivated(*w);
        w->Form_Activate();
    }
}

void Forms::windowHidden(Window& w) {
    forgetTabbedTo(w);
    std::erase(zOrder_, &w);
    if (active_ == &w) activate(zOrder_.empty() ? nullptr : zOrder_.back());
}

void Forms::beginDispatch() {
    if (depth_++ == 0) {
        ++action_;
        focusAtStart_ = focused();
    }
}

void Forms::endDispatch() {
    if (depth_ > 0 && --depth_ == 0) flushFocus();
}

Forms::ModalState Forms::enterModal(Window& w) {
    ModalState s{depth_};
    modal_.push_back(&w);
    depth_ = 0;
    return s;
}

void Forms::leaveModal(const ModalState& s) {
    modal_.pop_back();
    depth_ = s.depth;
    // The modal run's own actions raised the focus events of its changes;
    // the dispatch that showed the window goes on from where they left it.
    if (focusAtStart_ && !focusAtStart_->window().isLoaded()) focusAtStart_ = nullptr;
}

void Forms::focusMovedByTab(Control& c) {
    forgetTabbedTo(c.window());
    tabbedTo_.push_back(&c);
}

void Forms::forgetTabbedTo(const Window& w) {
    std::erase_if(tabbedTo_, [&w](const Control* c) { return &c->window() == &w; });
}

namespace {

template <class Box>
void selectWholeText(Box& box) {
    box.SelStart = 0;
    box.SelLength = Len(box.Text());
}

// What the Tab key does to the box it enters, a one-line text box or a list
// that takes typing: selects the whole text, so that what the user types
// replaces it.  A multi-line box keeps its caret.
void selectEnteredByTab(Control& c) {
    if (auto* box = dynamic_cast<TextBox*>(&c); box && !box->MultiLine) selectWholeText(*box);
    else if (auto* list = dynamic_cast<ComboBox*>(&c); list && list->Style != 2) selectWholeText(*list);
}

}  // namespace

bool Forms::focusInPlaceOf(Control& from, Control& to) {
    const bool tabbed = std::find(tabbedTo_.begin(), tabbedTo_.end(), &from) != tabbedTo_.end();
    if (!to.SetFocus()) return false;
    // However the focus was on its way to `from` (a Tab, a click, code),
    // `to` is entered with its whole text selected: the caret of a click
    // fell on a control no longer there.
    selectEnteredByTab(to);
    if (tabbed) focusMovedByTab(to);
    return true;
}

void Forms::flushFocus() {
    struct Depth {
        int& d;
        int saved;
        ~Depth() { d = saved; }
    } keep{depth_, depth_};
    depth_ = 1;  // focus handlers that move the focus again are settled by the loop
    for (int round = 0; round < 16; ++round) {
        Control* was = focusAtStart_;
        Control* now = focused();
        if (was == now) break;
        focusAtStart_ = now;
        if (was && was->window().isLoaded()) {
            if (auto* f = was->focusable(); f && f->LostFocus && was->eventsLive()) f->LostFocus();
        }
        // A LostFocus that showed a modal window (a message that sends the
        // focus back to the box left) has had the modal run raise the focus
        // events up to where the focus is now: `now` is no longer where the
        // focus goes, and entering it would leave the screen's focus there.
        if (focusAtStart_ != now) continue;
        if (now) {
            // After the control left has had its LostFocus, which may have
            // rewritten this box's text.
            if (auto t = std::find(tabbedTo_.begin(), tabbedTo_.end(), now); t != tabbedTo_.end()) {
                tabbedTo_.erase(t);
                selectEnteredByTab(*now);
            }
            if (auto* f = now->focusable(); f && f->GotFocus && now->eventsLive()) f->GotFocus();
        }
        if (observer_) observer_->focusChanged(now);
    }
    // A Tab whose focus went on elsewhere in its window before it arrived
    // selects nothing later.  One whose window is no longer the active one
    // (a message shown as the focus left the box before) still waits for
    // the focus to come back to its box.
    const Window* settled = active_;
    std::erase_if(tabbedTo_, [settled](const Control* c) { return !settled || &c->window() == settled; });
}

DispatchScope::~DispatchScope() noexcept(false) {
    if (std::uncaught_exceptions() > 0) {
        forms().setDispatchDepth(std::max(0, forms().dispatchDepth() - 1));
        return;
    }
    forms().endDispatch();
}

}  // namespace q
