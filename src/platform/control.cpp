/*
 * Implements the parts of the base control that every control type shares: a printable name for
 * each control type, the three ways a Place is formed, and the constructor that registers each
 * control with its window. Whether a control is shown or enabled is found by walking up its
 * container chain to the window. Focus changes go through the window and the forms registry.
 * Property and state changes reach the registry's observer only while the window's events are
 * live. It also holds the thrower that control arrays use for an index they don't hold.
 */
#include "platform/control.h"

#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/window.h"

namespace q {

const char* controlTypeName(ControlType type) {
    switch (type) {
        case ControlType::TextBox: return "TextBox";
        case ControlType::Label: return "Label";
        case ControlType::CommandButton: return "CommandButton";
        case ControlType::PlainButton: return "PlainButton";
        case ControlType::CheckBox: return "CheckBox";
        case ControlType::OptionButton: return "OptionButton";
        case ControlType::Frame: return "Frame";
        case ControlType::PictureBox: return "PictureBox";
        case ControlType::ComboBox: return "ComboBox";
        case ControlType::Line: return "Line";
        case ControlType::Image: return "Image";
        case ControlType::TabControl: return "TabControl";
        case ControlType::RichTextBox: return "RichTextBox";
        case ControlType::Menu: return "Menu";
        case ControlType::VScrollBar: return "VScrollBar";
        case ControlType::CommonDialog: return "CommonDialog";
        case ControlType::DocumentView: return "DocumentView";
    }
    // Reached only by a value outside the listed enumerators, since each enumerator has its own
    // case.
    return "Control";
}

// A control placed directly on a window has no container and tab -1, so the walks in isShown and
// isEnabledInEffect stop at the window itself.
Place::Place(Window* w) : window(w), container(nullptr), tab(-1) {}
Place::Place(Control& c) : window(&c.window()), container(&c), tab(-1) {}
Place::Place(TabControl& tabs, int t) : window(&tabs.window()), container(&tabs), tab(t) {}

Control::Control(ControlType type, Place place, std::string name, int index)
    : type_(type), name_(std::move(name)), index_(index), window_(place.window), container_(place.container),
      tab_(place.tab) {
    // The window learns of the control here in the base constructor, so every control type is
    // registered whatever its own constructor does.
    window_->registerControl(this);
}

Control::~Control() = default;

bool Control::isShown() const {
    if (!Visible) return false;
    // Recursive: a hidden frame hides everything it contains, whatever their own Visible says.
    // Only the top of the chain consults the window.
    if (container_) return container_->isShown();
    return window_->isLoaded() && window_->Visible;
}

bool Control::isEnabledInEffect() const {
    if (!Enabled) return false;
    if (container_) return container_->isEnabledInEffect();
    return window_->Enabled;
}

bool Control::eventsLive() const { return window_->eventsLive(); }

bool Control::SetFocus() {
    // canTakeFocus is asked first, so types without focus (labels, frames, lines) answer false
    // without walking their containers.
    if (!canTakeFocus() || !isShown() || !isEnabledInEffect()) return false;
    DispatchScope scope;
    window_->setActiveControl(this);
    // Activates the window only when it is not already the active one, so focusing a control on
    // another window also makes that window active.
    if (forms().active() != window_) forms().activate(window_);
    return true;
}

void Control::propertyChanged(PropBase& p) {
    // Changes made while the window is unloaded or being built reach no observer; with no observer
    // set, nothing is reported either.
    if (!window_->eventsLive()) return;
    if (auto* o = forms().observer()) o->controlChanged(*this, p.name());
}

void Control::notify(std::string_view what) {
    if (!window_->eventsLive()) return;
    if (auto* o = forms().observer()) o->controlChanged(*this, what);
}

void Geometry::place(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

Font FontProps::font() const {
    return Font{FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline()};
}

void FontProps::setFont(const std::string& name, double size, bool bold) {
    FontName = name;
    FontSize = size;
    FontBold = bold;
}

// operator[] passes an empty name when the array has no elements. For index 7 of array "t" the
// message reads "no element 7 of t".
void throwNoSuchElement(const std::string& name, int index) {
    throw RuntimeError(ErrorKind::IndexOutOfRange, "no element " + std::to_string(index) + " of " + name);
}

}  // namespace q
