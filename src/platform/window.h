#pragma once
// Windows, the registry of program-wide window instances, and the observer
// through which the front end follows the model.  See platform/forms.h for
// how a window is declared, wired and driven.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/control.h"

namespace q {

enum WindowBorder : std::int32_t {
    bsNone = 0,
    bsFixedSingle = 1,
    bsSizable = 2,
    bsFixedDialog = 3,
    bsFixedToolWindow = 4,
    bsSizableToolWindow = 5,
};
enum WindowStateValue : std::int32_t { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum StartPosition : std::int32_t { spManual = 0, spCenterOwner = 1, spCenterScreen = 2, spWindowsDefault = 3 };
enum ShowMode { vbModeless = 0, vbModal = 1 };

// Non-client sizes in twips from which the client area follows.  The front
// end sizes its client area from the model, so a real frame of another
// size changes no result.
struct NonClient {
    static constexpr double border = 60;    // each side, every border but none
    static constexpr double caption = 345;  // windows with a title bar
    static constexpr double menuBar = 300;  // windows with a visible top-level menu
};

class Window : public PropertyOwner {
public:
    explicit Window(std::string name);
    ~Window() override;

    const std::string& Name() const { return name_; }

    Prop<std::string> Caption{*this, "Caption"};
    Prop<double> Left{*this, "Left"};
    Prop<double> Top{*this, "Top"};
    Prop<double> Width{*this, "Width", 4800};
    Prop<double> Height{*this, "Height", 3600};
    Prop<Color> BackColor{*this, "BackColor", SysButtonFace};
    Prop<Color> ForeColor{*this, "ForeColor", SysButtonText};
    Prop<std::string> FontName{*this, "FontName", "MS Sans Serif"};
    Prop<double> FontSize{*this, "FontSize", 8.25};
    Prop<bool> Enabled{*this, "Enabled", true};
    Prop<bool> KeyPreview{*this, "KeyPreview"};
    Prop<std::int32_t> BorderStyle;
    Prop<std::int32_t> StartUpPosition{*this, "StartUpPosition", spWindowsDefault};
    Prop<std::int32_t> WindowState;
    Prop<bool> ControlBox{*this, "ControlBox", true};
    Prop<bool> MinButton{*this, "MinButton", true};
    Prop<bool> MaxButton{*this, "MaxButton", true};
    // Shown or hidden; setting True shows the window modeless, False hides it.
    Prop<bool> Visible;

    // The client area, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sets the outer size from a client size (design helper).
    void setClientSize(double width, double height);

    // Load: builds the controls from the design and runs Form_Load; nothing
    // when loaded already.  The window stays hidden and unscaled.
    void Load();
    // Runs the close handling (Form_Unload, which may cancel); then hides
    // the window and discards its controls' state: the next load starts from
    // the design.  Data members of the window class survive.  Nothing when
    // the window is not loaded or already unloading.
    void Unload();
    // Loads if needed, shows and activates.  Modal: returns when the window
    // is hidden or unloaded.  Nothing while the program quits.
    void Show(ShowMode mode = vbModeless);
    void Hide();

    bool isLoaded() const { return loaded_; }
    bool isUnloading() const { return unloading_; }
    // True between the load's design and its Form_Load.
    bool isBuilding() const { return building_; }
    bool isModal() const { return modal_; }

    // Every control once, nested controls and menu items included, in
    // declaration order (the window's control order).
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* findControl(std::string_view name, int index = -1) const;
    // The control with the focus in this window (nullptr when none).
    Control* ActiveControl() const { return activeControl_; }

    // A page: a window shown inside the client area of a frame window, under
    // the frame's own controls, and scrolled there when it does not fit; or
    // nullptr for a window of its own.  Set once, by the page's constructor.
    Window* frameWindow() const { return frame_; }
    void setFrameWindow(Window& frame) { frame_ = &frame; }
    // For a frame window: where the area of its pages begins, in twips from
    // the top of its client area (below a button bar along its top edge).
    virtual double pageAreaTop() const { return 0; }

    // An opaque handle, new at every load (0 while not loaded).
    std::uint64_t hWnd() const { return hwnd_; }
    // True once the display scaling has run since the last load.
    bool scaledSinceLoad() const { return scaled_; }
    void markScaled() { scaled_ = true; }

    // The window's own events, overridden by the window under these names.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyDown(int& keyCode, int& shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyUp(int& keyCode, int& shift) { (void)keyCode, (void)shift; }

    void propertyChanged(PropBase& p) override;
    // Called by controls: registration and focus.
    void registerControl(Control* c) { controls_.push_back(c); }
    void setActiveControl(Control* c) { activeControl_ = c; }
    bool eventsLive() const { return loaded_ && !building_; }
    void raiseResizeIfChanged();

protected:
    // The window as designed: every property of the window and its controls
    // that differs from the type's default.  Runs at every load (the first
    // only for a fixed design), after the controls were reset to their
    // defaults, with no events.
    virtual void design() {}
    // True for a window whose design() gives the same properties at every
    // load and does nothing but set properties (no list items, tab
    // captions, pictures or window variables).  Its design runs at the
    // first load only; the properties it set are kept and every later load
    // resets to them.
    virtual bool designIsFixed() const { return false; }

private:
    friend class Forms;
    // Shows the window; `modal` tells the front end that a modal run follows,
    // so that the window is put on screen once, already modal.
    void showNow(bool modal = false);
    void hideNow();
    void focusFirstControl();
    bool hasMenuBar() const;

    std::string name_;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    Window* frame_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
    bool building_ = false;
    bool modal_ = false;
    bool scaled_ = false;
    bool shownSinceLoad_ = false;
    bool designKept_ = false;  // see designIsFixed
    double lastWidth_ = 0, lastHeight_ = 0;
    std::int32_t lastState_ = 0;
    std::uint64_t hwnd_ = 0;
};

// What the front end hears of the model.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    virtual void windowLoaded(Window&) {}
    virtual void windowUnloaded(Window&) {}
    // The window is shown; `modal` when a modal run of it follows or runs.
    // A window shown modally is shown modal from the first: a front end
    // that puts a shown window on screen and then takes it off again to
    // make it modal races the window manager, which may never map it.
    virtual void windowShown(Window&, bool modal) { (void)modal; }
    virtual void windowHidden(Window&) {}
    virtual void windowActivated(Window&) {}
    // A property of the window changed.
    virtual void windowChanged(Window&, std::string_view /*property*/) {}
    // A property of a control changed, or its list, drawing surface or tab
    // captions ("List", "Surface", "Picture", "TabCaption").
    virtual void controlChanged(Control&, std::string_view /*what*/) {}
    virtual void focusChanged(Control*) {}
};

// The program-wide window instances, the loaded windows in load order, the
// active window and the focus.
class Forms {
public:
    // The instance of window class W, created on first use; not loaded.
    template <class W>
    W& instance() {
        // Where the slot of W is, found once per generation of instances.
        static SlotPlace place;
        if (place.forms != this || place.generation != generation_) place = {this, generation_, slotIndex(typeid(W))};
        if (!instances_[place.index].second) {
            auto made = std::make_unique<W>();  // may make other windows first
            instances_[place.index].second = std::move(made);
        }
        return static_cast<W&>(*instances_[place.index].second);
    }
    // The accessor every window offers: the instance, loaded.
    template <class W>
    W& open() {
        W& w = instance<W>();
        w.Load();
        return w;
    }

    // Loaded windows only, in load order.
    const std::vector<Window*>& loaded() const { return loaded_; }
    Window* find(std::string_view name) const;  // a loaded window by exact name
    // Whether the instance of window class W exists and is loaded.
    template <class W>
    bool isLoaded() const {
        for (const auto& [type, w] : instances_)
            if (type == typeid(W)) return w && w->isLoaded();
        return false;
    }
    Window* active() const { return active_; }
    Control* focused() const;
    // The innermost modal window running, or nullptr.
    Window* modalTop() const { return modal_.empty() ? nullptr : modal_.back(); }
    // False when a modal window runs and `w` is not it: the other windows
    // take no input.
    bool acceptsInput(const Window& w) const;

    // The quit sweep: asks every loaded window (a snapshot, hidden ones
    // included) to unload; a window may refuse.  While it runs, Show does
    // nothing and windows loaded meanwhile are not asked.
    void unloadAll();
    bool quitting() const { return quitting_; }
    void setQuitting(bool on) { quitting_ = on; }

    void setObserver(ModelObserver* o) { observer_ = o; }
    ModelObserver* observer() const { return observer_; }

    // For tests: destroys every instance.  Never while a handler runs.
    void discardAll();

    // Used by Window.
    void windowLoaded(Window& w);
    void windowUnloaded(Window& w);
    void activate(Window* w);
    void windowHidden(Window& w);
    struct ModalState {
        int depth;
    };
    ModalState enterModal(Window& w);
    void leaveModal(const ModalState& s);
    std::uint64_t nextHandle() { return ++handles_; }

    // Focus events are held back until the outermost user action (or code
    // step outside one) returns, and then raised once for the net change:
    // LostFocus for the control that had the focus when it began, GotFocus
    // for the one that has it at the end.
    void beginDispatch();
    void endDispatch();
    void flushFocus();
    // The Tab key (or Shift+Tab) moved the focus to `c`.  When the focus
    // events are raised and the focus has arrived there, a one-line text box
    // or a list that takes typing has its whole text selected, as it then
    // stands, before its GotFocus runs; the GotFocus may place a selection
    // of its own.  A focus given by a click or by code selects nothing.  A
    // modal window shown meanwhile (by the LostFocus of the control left)
    // takes the focus and gives it back: the box is selected when the focus
    // comes back to it.
    void focusMovedByTab(Control& c);
    // Code gives the focus to `to` in place of `from`, a control the focus
    // may no longer stay on, and `to` is entered as a Tab enters it: a one-
    // line text box or a list that takes typing has its whole text selected,
    // however the focus came to `from`.  A Tab (or Shift+Tab) still on its
    // way to `from` arrives at `to` instead and selects as it would have.
    // False when `to` cannot take the focus.
    bool focusInPlaceOf(Control& from, Control& to);
    int dispatchDepth() const { return depth_; }
    // The user action being handled (numbered from 1), 0 outside one.
    std::uint64_t currentAction() const { return depth_ > 0 ? action_ : 0; }
    void setDispatchDepth(int d) { depth_ = d; }

    // Makes the program's one Forms; see forms().
    static Forms& make();

private:
    struct SlotPlace {
        const Forms* forms = nullptr;
        std::uint64_t generation = 0;
        std::size_t index = 0;
    };
    std::size_t slotIndex(std::type_index t);
    // Slots are only added, each at its index, until discardAll empties
    // them and starts a new generation.
    std::vector<std::pair<std::type_index, std::unique_ptr<Window>>> instances_;
    std::uint64_t generation_ = 1;
    std::vector<Window*> loaded_;
    std::vector<Window*> zOrder_;  // visible windows, most recently active last
    std::vector<Window*> modal_;
    Window* active_ = nullptr;
    ModelObserver* observer_ = nullptr;
    bool quitting_ = false;
    std::uint64_t handles_ = 0;
    int depth_ = 0;
    std::uint64_t action_ = 0;
    Control* focusAtStart_ = nullptr;
    // See focusMovedByTab: at most one box of each window, waiting for
    // the focus to arrive.
    std::vector<Control*> tabbedTo_;
    void forgetTabbedTo(const Window& w);
};

// The program's one Forms, made at first use.
inline Forms& forms() {
    static Forms& registry = Forms::make();
    return registry;
}

// RAII for Forms::beginDispatch / endDispatch.
class DispatchScope {
public:
    DispatchScope() { forms().beginDispatch(); }
    ~DispatchScope() noexcept(false);
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// VB-style statements.
inline void Unload(Window& w) { w.Unload(); }
inline void Load(Window& w) { w.Load(); }

}  // namespace q
