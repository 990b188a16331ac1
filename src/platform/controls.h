#pragma once
// The control types of the forms model.  Each type has exactly the
// properties listed in it (plus Tag, Visible and Enabled of Control), so
// setting by name fails for a property the type lacks: a line has no Left,
// a menu item no font, an ordinary button no ThemeColor.
//
// Events are std::function members, named as the forms runtime names them;
// a window wires its handlers to them in its constructor.  Which events run
// when code changes a property:
//   TextBox.Change       every change of Text, by the user or by code
//   TextBox.Edited       after Change, for the user's edits only
//   ComboBox.Change      every change of Text
//   ComboBox.Click       only a pick from the list by the user (code calls
//                        the handler itself)
//   CheckBox.Click       every change of Value
//   OptionButton.Click   Value becoming True; setting False runs nothing,
//                        and the others of its container are cleared silently
//   TabControl.Click     every change of Tab
//   VScrollBar.Change    every change of Value
//   key, focus, button and menu events run only for the user.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace q {

// Left of a control on a tab that is not current: its own Left minus this.
inline constexpr double kHiddenTabOffset = 75000;

class Label : public Control, public Geometry, public Colors, public FontProps {
public:
    Label(Place place, std::string name, int index = -1);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<bool> WordWrap{*this, "WordWrap"};
    Prop<bool> AutoSize{*this, "AutoSize"};
    Prop<std::int32_t> Alignment{*this, "Alignment"};    // 0 left, 1 right, 2 centre
    Prop<std::int32_t> BackStyle{*this, "BackStyle", 1};  // 0 transparent, 1 opaque
    Prop<std::int32_t> BorderStyle{*this, "BorderStyle"};
    std::function<void()> Click;
};

class TextBox : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    TextBox(Place place, std::string name, int index = -1);
    Prop<std::string> Text{*this, "Text"};
    Prop<std::int32_t> SelStart{*this, "SelStart"};
    Prop<std::int32_t> SelLength{*this, "SelLength"};
    Prop<bool> Locked{*this, "Locked"};
    Prop<std::int32_t> MaxLength{*this, "MaxLength"};  // 0: no limit; limits typing and pasting only
    Prop<bool> MultiLine{*this, "MultiLine"};
    Prop<std::int32_t> ScrollBars{*this, "ScrollBars"};
    Prop<std::int32_t> Alignment{*this, "Alignment"};
    Prop<std::int32_t> BorderStyle{*this, "BorderStyle", 1};
    std::function<void()> Change;
    // After Change, when the user's own edit changed the text (typing,
    // deleting, cutting, pasting); never for text set by code.
    std::function<void()> Edited;
    std::function<void()> Click;
    bool canTakeFocus() const override { return true; }
};

// Caption and Click of both button kinds.
class ButtonBase : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    ButtonBase(ControlType type, Place place, std::string name, int index);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<bool> Default{*this, "Default"};
    Prop<bool> Cancel{*this, "Cancel"};
    std::function<void()> Click;
    bool canTakeFocus() const override { return true; }
};

// The styled command button: theme colour, visual styles and border style
// besides the colours; a press raises Click and the press notification.
class CommandButton : public ButtonBase {
public:
    CommandButton(Place place, std::string name, int index = -1);
    Prop<Color> ThemeColor{*this, "ThemeColor", 8421504};
    Prop<bool> UseVisualStyles{*this, "UseVisualStyles"};
    Prop<std::int32_t> BorderStyle;  // 0 to 6
    std::function<void(int unused)> Press;
};

// An ordinary command button, without theme properties.
class PlainButton : public ButtonBase {
public:
    PlainButton(Place place, std::string name, int index = -1);
};

class CheckBox : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    CheckBox(Place place, std::string name, int index = -1);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<std::int32_t> Value;  // 0 unticked, 1 ticked, 2 grey; others are refused
    Prop<std::int32_t> Alignment{*this, "Alignment"};
    std::function<void()> Click;
    bool canTakeFocus() const override { return true; }
};

// Option buttons form one group per container: selecting one clears the
// others of the same container.  All of a group may be cleared by code.
class OptionButton : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    OptionButton(Place place, std::string name, int index = -1);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<bool> Value;  // True (-1) when selected
    Prop<std::int32_t> Alignment{*this, "Alignment"};
    std::function<void()> Click;
    bool canTakeFocus() const override { return true; }
};

class Frame : public Control, public Geometry, public Colors, public FontProps {
public:
    Frame(Place place, std::string name, int index = -1);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<std::int32_t> BorderStyle{*this, "BorderStyle", 1};
    std::function<void()> Click;
};

// One item of a picture box's persistent drawing.
struct SurfaceItem {
    enum class Kind { Text, Line, Box, Picture } kind = Kind::Text;
    // text: top-left x1,y1, right end x2 and bottom y2; picture: x1,y1 and
    // size x2,y2
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Font font;
    Color color = 0;
    double width = 1;  // line width in pixels
    Picture picture;
    bool operator==(const SurfaceItem&) const = default;
};

// The items of a picture box's drawing, in the order drawn.  Erased items
// stay behind the drawing's end, so that the items drawn next reuse their
// storage (a summary printed again needs no new text buffers).
class Surface {
public:
    const SurfaceItem* begin() const { return items_.data(); }
    const SurfaceItem* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const SurfaceItem& operator[](std::size_t i) const { return items_[i]; }
    friend bool operator==(const Surface& a, const std::vector<SurfaceItem>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    friend class PictureBox;
    // The next place at the end, an erased item or a new one, as it is.
    SurfaceItem& reuse();
    // Every field of `item` written, as a default item would have them but
    // for those given.
    static void set(SurfaceItem& item, SurfaceItem::Kind kind, double x1, double y1, double x2, double y2,
                    std::string_view text, const Font& font, Color color);
    // A new item at the end in `font`, every other field as a default item
    // has it.
    SurfaceItem& add(SurfaceItem::Kind kind, const Font& font);
    // A new text item: a line of text from (x1, y1) to (x2, y2).
    void addText(double x1, double y1, double x2, double y2, std::string_view text, const Font& font, Color color);
    void clear() { size_ = 0; }
    std::vector<SurfaceItem> items_;  // the drawing, then erased items kept for reuse
    std::size_t size_ = 0;
};

// A text and drawing surface that measures text in its font.  What is drawn
// is kept (it survives hiding and can be drawn while the window is hidden)
// as a list of items that the front end paints and tests read.
class PictureBox : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    PictureBox(Place place, std::string name, int index = -1);
    Prop<std::int32_t> BorderStyle{*this, "BorderStyle", 1};
    Prop<bool> AutoRedraw{*this, "AutoRedraw"};
    Prop<std::int32_t> ScaleMode{*this, "ScaleMode", 1};  // twips
    Prop<double> CurrentX{*this, "CurrentX"};
    Prop<double> CurrentY{*this, "CurrentY"};
    Prop<std::int32_t> DrawWidth{*this, "DrawWidth", 1};
    std::function<void()> Click;

    // Width of the widest line and height of all lines of `text` (lines end
    // at CR LF), in the box's font, in twips.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // Erases the drawing and moves to (0, 0).
    void Cls();
    // Prints `text` at (CurrentX, CurrentY): `Print s;` (endLine false)
    // leaves CurrentX after the text; `Print s` ends the line: CurrentX 0,
    // CurrentY down by the tallest font used on the line.  CR LF inside the
    // text starts a new line.
    void Print(std::string_view text = {}, bool endLine = true);
    // Prints `text` so that it ends at `rightEdge`: CurrentX is set to the
    // edge less the width of that very text first.
    void PrintRight(std::string_view text, double rightEdge, bool endLine = true);
    void DrawLine(double x1, double y1, double x2, double y2, Color color);
    void DrawBox(double x1, double y1, double x2, double y2, Color color);
    void PaintPicture(const q::Picture& picture, double x, double y, double width, double height);

    const q::Picture& picture() const { return picture_; }
    void setPicture(const q::Picture& p);
    const Surface& surface() const { return surface_; }
    // The printed text, line by line from the top: the texts of one line
    // in order of position, a tab where a text does not start where the
    // one before it ended (a column or a right-aligned amount), and an
    // empty line for each line height skipped without text.
    std::vector<std::string> textLines() const;
    bool canTakeFocus() const override { return true; }
    void resetState() override;

private:
    // Prints one line of text, of extent `e`, in the font `f`; unless it
    // stays on the line, the line ends after it.
    // `report`: whether anyone hears of the change (reportsChanges()).
    void printLine(const Font& f, std::string_view line, const TextExtent& e, bool staysOnLine, bool report);
    // A line or an outline box from (x1, y1) to (x2, y2), which becomes the
    // current point.
    void drawSegment(SurfaceItem::Kind kind, double x1, double y1, double x2, double y2, Color color);
    // The box's font as the font properties give it now, kept so that each
    // print need not build one (its name a string) afresh.
    const Font& currentFont() const;
    // Whether a change of a property would reach anyone: the window live
    // and an observer set.
    bool reportsChanges() const;
    // Stores a print position as Prop::store does; without `report` nobody
    // listens, and the call that would find so is left out.
    void storePosition(Prop<double>& position, double v, bool report);
    // Reports a change of the drawing where anyone listens (`report`,
    // reportsChanges() asked once per print).
    void surfaceChanged(bool report);
    double lineHeight_ = 0;  // tallest font used on the current line
    Surface surface_;
    mutable Font font_;
    q::Picture picture_;
};

class ComboBox : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    ComboBox(Place place, std::string name, int index = -1);
    Prop<std::string> Text{*this, "Text"};
    Prop<std::int32_t> ListIndex;  // -1 when the text is no item; setting it sets Text
    Prop<std::int32_t> SelStart{*this, "SelStart"};
    Prop<std::int32_t> SelLength{*this, "SelLength"};
    Prop<std::int32_t> Style{*this, "Style"};
    std::function<void()> Click;
    std::function<void()> Change;

    void AddItem(const std::string& item);
    void RemoveItem(int index);
    void Clear();
    const std::string& List(int index) const;
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    bool canTakeFocus() const override { return true; }
    void resetState() override;

private:
    std::vector<std::string> items_;
};

// A line between two points; it has no position or size of its own.
class Line : public Control {
public:
    Line(Place place, std::string name, int index = -1);
    Prop<double> X1{*this, "X1"};
    Prop<double> Y1{*this, "Y1"};
    Prop<double> X2{*this, "X2"};
    Prop<double> Y2{*this, "Y2"};
    Prop<Color> BorderColor{*this, "BorderColor", SysWindowText};
    Prop<std::int32_t> BorderWidth{*this, "BorderWidth", 1};
    Prop<std::int32_t> BorderStyle{*this, "BorderStyle", 1};
};

class Image : public Control, public Geometry {
public:
    Image(Place place, std::string name, int index = -1);
    Prop<bool> Stretch{*this, "Stretch"};
    std::function<void()> Click;
    const q::Picture& picture() const { return picture_; }
    void setPicture(const q::Picture& p);
    void resetState() override;

private:
    q::Picture picture_;
};

// A tab control.  The controls placed on a tab record it; while their tab
// is not current their Left reads kHiddenTabOffset less than their real
// position (the windows test `Left < -10000`), and setting Left stores that
// shifted value.  Making a tab that does not exist current fails.
class TabControl : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    TabControl(Place place, std::string name, int index = -1);
    Prop<std::int32_t> Tabs;  // number of tabs
    Prop<std::int32_t> Tab;   // the current tab, 0 for the first
    Prop<double> TabMaxWidth{*this, "TabMaxWidth"};
    Prop<double> TabHeight{*this, "TabHeight"};
    std::function<void(int previousTab)> Click;

    // Makes `tab` current without running Click (the display scaling's tab
    // walk); throws RuntimeError(InvalidValue) for a tab that does not exist.
    void selectTab(int tab);

    const std::string& TabCaption(int tab) const;
    void setTabCaption(int tab, const std::string& caption);

    // Named values kept with the control (the tab painting's "MyStyle",
    // "MySolidColor", "Hooked"); a missing one reads 0.
    std::int32_t bagValue(const std::string& name) const;
    void setBagValue(const std::string& name, std::int32_t value);

    void resetState() override;
    void afterDesign() override;
    bool canTakeFocus() const override { return true; }

private:
    void shiftTab(int tab, double by);
    std::vector<std::string> captions_;
    std::map<std::string, std::int32_t> bag_;
};

// A read-only rich-text box showing a document stored with the window.
class RichTextBox : public Control, public Geometry, public Colors, public FontProps, public Focusable {
public:
    RichTextBox(Place place, std::string name, int index = -1);
    Prop<std::string> TextRTF{*this, "TextRTF"};
    Prop<std::int32_t> SelStart{*this, "SelStart"};
    Prop<std::int32_t> SelLength{*this, "SelLength"};
    Prop<double> SelFontSize{*this, "SelFontSize"};
    Prop<bool> Locked{*this, "Locked", true};
    Prop<std::int32_t> ScrollBars{*this, "ScrollBars", 2};
    bool canTakeFocus() const override { return true; }
};

// A menu item: a top-level menu, a command inside one, a sub-menu or a
// separator (Caption "-").  Captions keep their blanks.  Setting Checked
// runs nothing.
class MenuItem : public Control {
public:
    MenuItem(Place place, std::string name, int index = -1);
    Prop<std::string> Caption{*this, "Caption"};
    Prop<bool> Checked{*this, "Checked"};
    std::function<void()> Click;
};

class VScrollBar : public Control, public Geometry, public Focusable {
public:
    VScrollBar(Place place, std::string name, int index = -1);
    Prop<std::int32_t> Value;
    Prop<std::int32_t> Min{*this, "Min"};
    Prop<std::int32_t> Max{*this, "Max", 32767};
    Prop<std::int32_t> SmallChange{*this, "SmallChange", 1};
    Prop<std::int32_t> LargeChange{*this, "LargeChange", 1};
    std::function<void()> Change;
    bool canTakeFocus() const override { return true; }
};

// The non-visual common dialog of a window.  The Show operations ask the
// host; Cancel raises RuntimeError(DialogCancelled) only when CancelError is
// True.  Its values (the colour last chosen included) last while the window
// stays loaded.
class CommonDialog : public Control {
public:
    CommonDialog(Place place, std::string name, int index = -1);
    Prop<bool> CancelError{*this, "CancelError"};
    Prop<std::int32_t> Flags{*this, "Flags"};
    Prop<std::string> DialogTitle{*this, "DialogTitle"};
    Prop<std::string> FileName{*this, "FileName"};
    Prop<std::string> InitDir{*this, "InitDir"};
    Prop<std::string> DefaultExt{*this, "DefaultExt"};
    Prop<std::string> Filter{*this, "Filter"};
    Prop<std::int32_t> FromPage{*this, "FromPage"};
    Prop<std::int32_t> ToPage{*this, "ToPage"};
    Prop<std::int32_t> Min{*this, "Min"};
    Prop<std::int32_t> Max{*this, "Max"};
    Prop<std::int32_t> Copies{*this, "Copies", 1};
    Prop<q::Color> Color{*this, "Color"};
    Prop<std::string> FontName{*this, "FontName"};
    Prop<double> FontSize{*this, "FontSize"};
    Prop<bool> FontBold{*this, "FontBold"};
    Prop<bool> FontItalic{*this, "FontItalic"};
    Prop<std::string> HelpFile{*this, "HelpFile"};
    Prop<std::int32_t> HelpContext{*this, "HelpContext"};

    void ShowOpen();
    void ShowSave();
    void ShowPrinter();
    void ShowColor();
    void ShowFont();
    void ShowHelp();

private:
    void fileDialog(FileDialogKind kind);
    void cancelled();
};

}  // namespace q
