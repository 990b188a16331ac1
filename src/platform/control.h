#pragma once
// The base of every control, the property groups the control types share,
// and control arrays.  The control types themselves are in
// platform/controls.h; the windows in platform/window.h.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/properties.h"

namespace q {

class Window;
class Control;
class Focusable;
class TabControl;

enum class ControlType {
    TextBox,
    Label,
    CommandButton,  // the styled button with theme properties
    PlainButton,    // an ordinary command button
    CheckBox,
    OptionButton,
    Frame,
    PictureBox,
    ComboBox,
    Line,
    Image,
    TabControl,
    RichTextBox,
    Menu,
    VScrollBar,
    CommonDialog,
    DocumentView,
};
const char* controlTypeName(ControlType type);

// Where a control sits: directly on a window, inside a container control
// (frame, picture box, tab control, or the parent menu of a menu item), or
// on one tab of a tab control.
struct Place {
    Place(Window* w);  // NOLINT: implicit on purpose, `{this, "Name"}`
    Place(Control& container);
    Place(TabControl& tabs, int tab);
    Window* window;
    Control* container;
    int tab;
};
inline Place onTab(TabControl& tabs, int tab) { return Place(tabs, tab); }

class Control : public PropertyOwner {
public:
    Control(ControlType type, Place place, std::string name, int index);
    ~Control() override;

    ControlType type() const { return type_; }
    const std::string& Name() const { return name_; }
    // The index within its control array, -1 for a single control.
    int Index() const { return index_; }
    Window& window() const { return *window_; }
    Control* Container() const { return container_; }
    // The tab of the tab control it sits on, -1 when not on a tab.
    int tabNumber() const { return tab_; }

    Prop<std::string> Tag{*this, "Tag"};
    Prop<bool> Visible{*this, "Visible", true};
    Prop<bool> Enabled{*this, "Enabled", true};

    // The control's own Visible and that of every container and the window:
    // whether it is on screen.
    bool isShown() const;
    // The control's own Enabled and that of every container.
    bool isEnabledInEffect() const;

    // Gives the control the focus.  Harmless for a control that cannot take
    // the focus, is hidden or disabled, or whose window is not shown:
    // answers false and changes nothing.
    bool SetFocus();
    virtual bool canTakeFocus() const { return false; }
    // Its tab and focus part, nullptr for a type that has none.
    Focusable* focusable() const { return focusable_; }

    // Back to the type's defaults before the design is applied at a load:
    // properties, and what a type keeps besides (list items, drawing).
    virtual void resetState() { resetProperties(); }
    // Called by the window after its design has been applied at a load.
    virtual void afterDesign() {}

    void propertyChanged(PropBase& p) override;
    // Reports a change of state that is not a property (list items, the
    // drawing surface, tab captions) to the front end.
    void notify(std::string_view what);

    // Events run only while the window is loaded and not being built.
    bool eventsLive() const;

protected:
    template <class F, class... A>
    void raise(const F& handler, A&&... args) {
        if (handler && eventsLive()) handler(std::forward<A>(args)...);
    }

private:
    ControlType type_;
    std::string name_;
    int index_;
    Window* window_;
    Control* container_;
    int tab_;
    Focusable* focusable_ = nullptr;  // set by Focusable
    friend class Focusable;
};

// Position and size in twips, relative to the container, unrounded.
class Geometry {
public:
    explicit Geometry(PropertyOwner* o)
        : Left(*o, "Left"), Top(*o, "Top"), Width(*o, "Width"), Height(*o, "Height") {}
    Prop<double> Left;
    Prop<double> Top;
    Prop<double> Width;
    Prop<double> Height;
    // Design helper: all four at once.
    void place(double left, double top, double width, double height);
};

class Colors {
public:
    Colors(PropertyOwner* o, Color back, Color fore) : BackColor(*o, "BackColor", back), ForeColor(*o, "ForeColor", fore) {}
    Prop<Color> BackColor;
    Prop<Color> ForeColor;
};

class FontProps {
public:
    explicit FontProps(PropertyOwner* o, double size = 8.25, bool bold = false)
        : FontName(*o, "FontName", "MS Sans Serif"),
          FontSize(*o, "FontSize", size),
          FontBold(*o, "FontBold", bold),
          FontItalic(*o, "FontItalic"),
          FontUnderline(*o, "FontUnderline") {}
    Prop<std::string> FontName;
    Prop<double> FontSize;
    Prop<bool> FontBold;
    Prop<bool> FontItalic;
    Prop<bool> FontUnderline;
    Font font() const;
    // Design helper: name, size and bold at once.
    void setFont(const std::string& name, double size, bool bold = false);
};

// Controls that can take the focus and receive keys.
class Focusable {
public:
    explicit Focusable(Control* o, bool tabStop = true)
        : TabIndex(*o, "TabIndex"), TabStop(*o, "TabStop", tabStop) {
        o->focusable_ = this;
    }
    Prop<std::int32_t> TabIndex;
    Prop<bool> TabStop;

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& keyCode, int& shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int& shift)> KeyUp;
};

// A control array: controls of one name addressed by index; the indices
// need not be contiguous (`t` holds 0 to 51 and 81).  Elements are created
// with the window and kept in index order.
template <class T>
class ControlArray {
public:
    ControlArray(Place place, std::string name, std::initializer_list<int> indices) {
        for (int i : indices) add(place, name, i);
    }
    ControlArray(Place place, std::string name, int first, int last) {
        for (int i = first; i <= last; ++i) add(place, name, i);
    }
    // Several places: element i on the place given with it.
    ControlArray(std::string name, std::initializer_list<std::pair<int, Place>> elements) {
        for (auto& [i, place] : elements) add(place, name, i);
    }

    T& operator[](int index) const;
    bool exists(int index) const { return items_.count(index) != 0; }
    int LBound() const { return items_.begin()->first; }
    int UBound() const { return items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }

    // In index order.
    struct Iter {
        typename std::map<int, std::unique_ptr<T>>::const_iterator it;
        T& operator*() const { return *it->second; }
        Iter& operator++() { ++it; return *this; }
        bool operator!=(const Iter& o) const { return it != o.it; }
    };
    Iter begin() const { return {items_.begin()}; }
    Iter end() const { return {items_.end()}; }

private:
    void add(Place place, const std::string& name, int index) {
        items_.emplace(index, std::make_unique<T>(place, name, index));
    }
    std::map<int, std::unique_ptr<T>> items_;
};

[[noreturn]] void throwNoSuchElement(const std::string& name, int index);

template <class T>
T& ControlArray<T>::operator[](int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) throwNoSuchElement(items_.empty() ? std::string() : items_.begin()->second->Name(), index);
    return *it->second;
}

}  // namespace q
