#include "platform/user_input.h"

#include <algorithm>
#include <string>

#include "platform/tab_order.h"
#include "platform/text.h"

namespace q::ui {

namespace {

bool reachable(Control& c) {
    Window& w = c.window();
    return w.isLoaded() && forms().acceptsInput(w) && c.isShown() && c.isEnabledInEffect();
}

void fire(Control& c, const std::function<void()>& handler) {
    if (handler && c.eventsLive()) handler();
}

// Next code point of a UTF-8 text (an invalid byte stands for itself).
char32_t nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The key a character is typed with.
void keyFor(char32_t ch, int& keyCode, int& shift) {
    shift = 0;
    if (ch >= 'a' && ch <= 'z') {
        keyCode = static_cast<int>(ch - 32);
    } else if ((ch >= 'A' && ch <= 'Z')) {
        keyCode = static_cast<int>(ch);
        shift = 1;
    } else if ((ch >= '0' && ch <= '9') || ch == ' ' || ch == 13 || ch == 8 || ch == 27) {
        keyCode = static_cast<int>(ch);
    } else {
        static const std::string_view plain = ";=,-./`[\\]'";
        static const int plainCodes[] = {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
        static const std::string_view shifted = ":+<_>?~{|}\")!@#$%^&*(";
        static const int shiftedCodes[] = {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222,
                                           48,  49,  50,  51,  52,  53,  54,  55,  56,  57};
        keyCode = 0;
        if (ch < 0x80) {
            if (auto p = plain.find(static_cast<char>(ch)); p != std::string_view::npos) keyCode = plainCodes[p];
            else if (auto q = shifted.find(static_cast<char>(ch)); q != std::string_view::npos) {
                keyCode = shiftedCodes[q];
                shift = 1;
            }
        }
    }
}

// Byte offset of code point `cp` (0-based), clamped to the text.
size_t byteOffset(std::string_view text, int cp) { return Left(text, std::max(cp, 0)).size(); }

struct EditTarget {
    Prop<std::string>* text = nullptr;
    Prop<std::int32_t>* selStart = nullptr;
    Prop<std::int32_t>* selLength = nullptr;
    bool locked = false;
    int maxLength = 0;
    bool multiLine = false;
    TextBox* box = nullptr;
};

EditTarget editTarget(Control& c) {
    if (auto* t = dynamic_cast<TextBox*>(&c))
        return {&t->Text, &t->SelStart, &t->SelLength, t->Locked, t->MaxLength, t->MultiLine, t};
    if (auto* b = dynamic_cast<ComboBox*>(&c)) return {&b->Text, &b->SelStart, &b->SelLength, false, 0, false};
    return {};
}

// Replaces the selection by `insert` (cut to MaxLength), or deletes `before`
// characters before the caret or `after` characters after it when nothing
// is selected, and leaves the caret after the edit with nothing selected.
// Text goes through the property, so Change runs.  An edit that reads as
// the text did ("6" typed over a selected "6") is an edit all the same: the
// caret moves past it and Change runs, so the next key goes after it
// instead of over the old selection.  Only a key that removes and inserts
// nothing (Backspace at the start, Delete at the end, a full box) is none.
void edit(EditTarget& e, std::string insert, int before = 0, int after = 0) {
    if (!e.text || e.locked) return;
    std::string text = e.text->get();
    int len = Len(text);
    int start = std::min<int>(*e.selStart, len);
    int count = std::min<int>(*e.selLength, len - start);
    if (count == 0) {
        start = std::max(0, start - before);
        count = std::min(len - start, before + after);
        if (before > 0 && after == 0) count = std::min(count, *e.selStart - start);
    }
    if (!insert.empty() && e.maxLength > 0) {
        int room = e.maxLength - (len - count);
        if (room <= 0) return;
        int inserted = Len(insert);
        if (inserted > room) insert.resize(byteOffset(insert, room));
    }
    if (count == 0 && insert.empty()) return;
    size_t from = byteOffset(text, start);
    size_t to = byteOffset(text, start + count);
    std::string result = text.substr(0, from) + insert + text.substr(to);
    int caret = start + Len(insert);
    if (e.box) {
        // The caret is after the edit when Change runs.
        e.text->store(result);
        e.selStart->store(caret);
        e.selLength->store(0);
        fire(*e.box, e.box->Change);
        fire(*e.box, e.box->Edited);
    } else {
        *e.text = result;
        *e.selStart = caret;
        *e.selLength = 0;
    }
}

Focusable* keysOf(Control& c) { return c.focusable(); }

bool keyDown(Control& c, int& keyCode, int& shift) {
    Window& w = c.window();
    if (w.KeyPreview && w.eventsLive()) w.Form_KeyDown(keyCode, shift);
    if (auto* f = keysOf(c); f && f->KeyDown && c.eventsLive()) f->KeyDown(keyCode, shift);
    return c.eventsLive();
}

void keyUp(Control& c, int& keyCode, int& shift) {
    Window& w = c.window();
    if (w.KeyPreview && w.eventsLive()) w.Form_KeyUp(keyCode, shift);
    if (auto* f = keysOf(c); f && f->KeyUp && c.eventsLive()) f->KeyUp(keyCode, shift);
}

// KeyPress through the window (key preview) and the control; the character
// that survives, 0 when cancelled.
int keyPress(Control& c, int ascii) {
    Window& w = c.window();
    if (w.KeyPreview && w.eventsLive()) w.Form_KeyPress(ascii);
    if (ascii != 0)
        if (auto* f = keysOf(c); f && f->KeyPress && c.eventsLive()) f->KeyPress(ascii);
    return c.eventsLive() ? ascii : 0;
}

void applyCharacter(Control& c, int ascii) {
    EditTarget e = editTarget(c);
    if (ascii == vbKeyBack) {
        edit(e, {}, 1, 0);
    } else if (ascii == vbKeyReturn) {
        if (e.multiLine) edit(e, "\r\n");
    } else if (ascii >= 32 || ascii == 9) {
        std::string typed;
        AppendUtf8(typed, static_cast<char32_t>(ascii));
        edit(e, typed);
    }
}

bool typeOne(Control& c, char32_t ch) {
    int keyCode = 0, shift = 0;
    keyFor(ch, keyCode, shift);
    if (!keyDown(c, keyCode, shift)) return false;
    int ascii = keyPress(c, static_cast<int>(ch));
    if (ascii != 0) applyCharacter(c, ascii);
    keyUp(c, keyCode, shift);
    return c.eventsLive();
}

// The item after `item` in `order` (before it, backwards), wrapping round;
// nullptr when `item` is not there or is the only one.
template <class T>
T* neighbourOf(const std::vector<T*>& order, const T* item, bool forwards) {
    auto it = std::find(order.begin(), order.end(), item);
    if (order.size() < 2 || it == order.end()) return nullptr;
    const size_t i = static_cast<size_t>(it - order.begin());
    return order[forwards ? (i + 1) % order.size() : (i + order.size() - 1) % order.size()];
}

// The next tab stop after `c` (before it, backwards), nullptr when `c` is
// the only one.
Control* nextInTabOrder(Control& c, bool backwards) {
    return neighbourOf<Control>(tabStops(c.window(), &c), &c, !backwards);
}

bool isButton(const Control& c) { return c.type() == ControlType::CommandButton || c.type() == ControlType::PlainButton; }

// The window's default button (Default) or cancel button (Cancel) that is
// shown and enabled, nullptr when there is none.
ButtonBase* standingButton(Window& w, Prop<bool> ButtonBase::*which) {
    for (Control* k : w.Controls()) {
        if (!isButton(*k) || !k->isShown() || !k->isEnabledInEffect()) continue;
        auto* b = static_cast<ButtonBase*>(k);
        if ((b->*which)()) return b;
    }
    return nullptr;
}

// What a click does to the control, without moving the focus: a button or
// label raises Click (a styled button also its press notification), a
// check box toggles, an option button is selected, a menu item raises Click.
void press(Control& c) {
    switch (c.type()) {
        case ControlType::CommandButton: {
            auto& b = static_cast<CommandButton&>(c);
            fire(c, b.Click);
            if (b.Press && c.eventsLive()) b.Press(0);
            break;
        }
        case ControlType::PlainButton: fire(c, static_cast<PlainButton&>(c).Click); break;
        case ControlType::CheckBox: {
            auto& k = static_cast<CheckBox&>(c);
            k.Value = k.Value == 1 ? 0 : 1;
            break;
        }
        case ControlType::OptionButton: static_cast<OptionButton&>(c).Value = true; break;
        case ControlType::Label: fire(c, static_cast<Label&>(c).Click); break;
        case ControlType::Frame: fire(c, static_cast<Frame&>(c).Click); break;
        case ControlType::Image: fire(c, static_cast<Image&>(c).Click); break;
        case ControlType::PictureBox: fire(c, static_cast<PictureBox&>(c).Click); break;
        case ControlType::TextBox: fire(c, static_cast<TextBox&>(c).Click); break;
        case ControlType::Menu: fire(c, static_cast<MenuItem&>(c).Click); break;
        default: break;
    }
}

// An arrow key on an option button: the previous or next option of its
// group (wrapping round) takes the focus and is selected, as a click would.
void stepOption(OptionButton& o, bool forwards) {
    OptionButton* next = neighbourOf<OptionButton>(optionGroup(o), &o, forwards);
    if (!next) return;
    next->SetFocus();
    next->Value = true;
}

// Up or Down on a combo box: the previous or next item of the list, as a
// pick would; the first item when none is chosen.
void stepList(ComboBox& c, bool forwards) {
    if (c.ListCount() == 0) return;
    int index = c.ListIndex < 0 ? 0 : std::clamp<int>(c.ListIndex + (forwards ? 1 : -1), 0, c.ListCount() - 1);
    if (index == c.ListIndex) return;
    c.ListIndex = index;
    fire(c, c.Click);
}

// The arrow keys on a tab strip: the next or previous tab becomes current
// (its Click runs); there is none past the first or the last.
void stepTab(TabControl& t, bool forwards) {
    const int tab = std::clamp<int>(t.Tab + (forwards ? 1 : -1), 0, t.Tabs - 1);
    if (tab != t.Tab) t.Tab = tab;
}

constexpr int kAlt = 4;  // the Alt bit of a key's shift state

}  // namespace

bool click(Control& c) {
    if (!reachable(c)) return false;
    DispatchScope scope;
    if (c.canTakeFocus()) c.SetFocus();
    if (c.eventsLive()) press(c);
    return true;
}

bool release(Control& c) {
    if (!reachable(c)) return false;
    DispatchScope scope;
    return true;
}

bool type(Control& c, std::string_view text) {
    if (!reachable(c)) return false;
    DispatchScope scope;
    if (!c.SetFocus()) return false;
    for (size_t i = 0; i < text.size();) {
        char32_t ch = nextCodePoint(text, i);
        if (!typeOne(c, ch)) break;
    }
    return true;
}

bool key(Control& c, int keyCode, int shift) {
    if (!reachable(c)) return false;
    DispatchScope scope;
    if (!c.SetFocus()) return false;
    // Enter presses the button that has the focus, else the window's default
    // button; Escape its cancel button.  The key then goes nowhere else.
    if (keyCode == vbKeyReturn && shift == 0) {
        if (isButton(c)) return press(c), true;
        if (ButtonBase* b = standingButton(c.window(), &ButtonBase::Default)) return press(*b), true;
    }
    if (keyCode == vbKeyEscape && shift == 0)
        if (ButtonBase* b = standingButton(c.window(), &ButtonBase::Cancel)) return press(*b), true;
    if (!keyDown(c, keyCode, shift)) return true;
    EditTarget e = editTarget(c);
    switch (keyCode) {
        case vbKeyBack:
        case vbKeyReturn:
        case vbKeyEscape:
            if (int ascii = keyPress(c, keyCode)) applyCharacter(c, ascii);
            break;
        case vbKeyDelete: edit(e, {}, 0, 1); break;
        case vbKeyLeft:
        case vbKeyRight:
        case vbKeyHome:
        case vbKeyEnd:
            if (auto* o = dynamic_cast<OptionButton*>(&c); o && (keyCode == vbKeyLeft || keyCode == vbKeyRight)) {
                stepOption(*o, keyCode == vbKeyRight);
            } else if (auto* t = dynamic_cast<TabControl*>(&c); t && (keyCode == vbKeyLeft || keyCode == vbKeyRight)) {
                stepTab(*t, keyCode == vbKeyRight);
            } else if (e.text) {
                int len = Len(e.text->get());
                int pos = *e.selStart;
                pos = keyCode == vbKeyHome ? 0 : keyCode == vbKeyEnd ? len : keyCode == vbKeyLeft ? std::max(0, pos - 1)
                                                                                                  : std::min(len, pos + 1);
                *e.selLength = 0;
                *e.selStart = pos;
            }
            break;
        case vbKeyTab:
            if (Control* next = nextInTabOrder(c, shift & 1); next && next->SetFocus()) forms().focusMovedByTab(*next);
            break;
        case vbKeySpace:
            if (isButton(c) || c.type() == ControlType::CheckBox || c.type() == ControlType::OptionButton) press(c);
            break;
        case vbKeyUp:
        case vbKeyDown:
            if (auto* o = dynamic_cast<OptionButton*>(&c)) stepOption(*o, keyCode == vbKeyDown);
            else if (auto* b = dynamic_cast<ComboBox*>(&c); b && !(shift & kAlt)) stepList(*b, keyCode == vbKeyDown);
            break;
        default: break;
    }
    keyUp(c, keyCode, shift);
    return true;
}

bool paste(TextBox& t, std::string_view text) {
    if (!reachable(t)) return false;
    DispatchScope scope;
    t.SetFocus();
    EditTarget e = editTarget(t);
    edit(e, std::string(text));
    return true;
}

bool pick(ComboBox& c, int index) {
    if (!reachable(c) || index < 0 || index >= c.ListCount()) return false;
    DispatchScope scope;
    c.SetFocus();
    c.ListIndex = index;
    fire(c, c.Click);
    return true;
}

bool selectTab(TabControl& t, int tab) {
    if (!reachable(t) || tab < 0 || tab >= t.Tabs) return false;
    DispatchScope scope;
    // The press gives the tab control the focus first, a step settled on
    // its own: the control left has its LostFocus before any tab changes,
    // and one that keeps the focus (a box refusing its text) keeps the tab
    // it is on.
    if (forms().focused() != &t) {
        if (!t.SetFocus()) return false;
        forms().flushFocus();
        if (forms().focused() != &t) return true;
    }
    t.Tab = tab;
    return true;
}

bool focus(Control& c) {
    if (!reachable(c)) return false;
    DispatchScope scope;
    return c.SetFocus();
}

bool scroll(VScrollBar& s, int value) {
    if (!reachable(s)) return false;
    DispatchScope scope;
    s.Value = std::clamp(value, std::min<int>(s.Min, s.Max), std::max<int>(s.Min, s.Max));
    return true;
}

bool closeBox(Window& w) {
    if (!w.isLoaded() || !forms().acceptsInput(w)) return false;
    DispatchScope scope;
    w.Unload();
    return true;
}

bool activate(Window& w) {
    if (!w.isLoaded() || !w.Visible || !forms().acceptsInput(w)) return false;
    DispatchScope scope;
    forms().activate(&w);
    return true;
}

}  // namespace q::ui
