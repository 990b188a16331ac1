/*
 * Builds each control type from the base control plus the shared property groups, and installs
 * setter hooks that refuse bad values, keep dependent properties consistent and raise change
 * events. The picture box keeps its drawing as a Surface of items: Print, PrintRight, DrawLine,
 * DrawBox and PaintPicture append items and move CurrentX and CurrentY, and textLines reads the
 * text items back as lines. The tab control moves the Left of controls on tabs that are not
 * current by kHiddenTabOffset, once after the design and again at each tab change. The common
 * dialog passes requests to the host and copies the answers back into its properties.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/text.h"
#include "platform/window.h"

namespace q {

Label::Label(Place place, std::string name, int index)
    : Control(ControlType::Label, place, std::move(name), index), Geometry(this), Colors(this, SysButtonFace, SysButtonText),
      FontProps(this) {}

TextBox::TextBox(Place place, std::string name, int index)
    : Control(ControlType::TextBox, place, std::move(name), index), Geometry(this), Colors(this, SysWindow, SysWindowText),
      FontProps(this), Focusable(this) {
    // Setting the text it already holds does nothing and raises no Change. A new text puts the
    // selection back at the start without reporting it, then raises Change.
    Text.setHook([this](const std::string& v) {
        if (Text.get() == v) return;
        Text.store(v);
        SelStart.storeQuietly(0);
        SelLength.storeQuietly(0);
        raise(Change);
    });
    SelStart.setHook([this](const std::int32_t& v) {
        if (v < 0) throwInvalidValue(SelStart);
        // SelStart is clamped to the text length, and SelLength shrinks so the selection never
        // runs past the end. With "hello" and SelLength 3, setting SelStart 4 gives SelStart 4 and
        // SelLength 1; setting 9 gives 5 and 0.
        SelStart.store(std::min(v, Len(Text.get())));
        SelLength.store(std::min(SelLength.get(), Len(Text.get()) - SelStart.get()));
    });
    SelLength.setHook([this](const std::int32_t& v) {
        if (v < 0) throwInvalidValue(SelLength);
        // Clamped to what remains after SelStart: with "hello" and SelStart 2, setting 10 stores
        // 3.
        SelLength.store(std::min(v, Len(Text.get()) - SelStart.get()));
    });
    MaxLength.setHook([this](const std::int32_t& v) {
        // Negative values are refused; 0 is kept and means no limit.
        if (v < 0) throwInvalidValue(MaxLength);
        MaxLength.store(v);
    });
}

ButtonBase::ButtonBase(ControlType type, Place place, std::string name, int index)
    : Control(type, place, std::move(name), index), Geometry(this), Colors(this, SysButtonFace, SysButtonText),
      FontProps(this), Focusable(this) {}

CommandButton::CommandButton(Place place, std::string name, int index)
    : ButtonBase(ControlType::CommandButton, place, std::move(name), index),
      BorderStyle(*this, "BorderStyle", 5, [](const std::int32_t& v) { return v >= 0 && v <= 6; }) {}

PlainButton::PlainButton(Place place, std::string name, int index)
    : ButtonBase(ControlType::PlainButton, place, std::move(name), index) {}

CheckBox::CheckBox(Place place, std::string name, int index)
    : Control(ControlType::CheckBox, place, std::move(name), index), Geometry(this), Colors(this, SysButtonFace, SysButtonText),
      FontProps(this), Focusable(this),
      Value(*this, "Value", 0, [](const std::int32_t& v) { return v >= 0 && v <= 2; }) {
    Value.setHook([this](const std::int32_t& v) {
        // Setting the current value raises no Click.
        if (Value.get() == v) return;
        Value.store(v);
        raise(Click);
    });
}

OptionButton::OptionButton(Place place, std::string name, int index)
    : Control(ControlType::OptionButton, place, std::move(name), index), Geometry(this),
      Colors(this, SysButtonFace, SysButtonText), FontProps(this), Focusable(this), Value(*this, "Value") {
    Value.setHook([this](const bool& v) {
        // Clearing is stored without a Click and without touching the rest of the group.
        if (!v) {
            Value.store(false);
            return;
        }
        if (Value.get()) return;
        // The group is decided by Container() alone, not the tab. Buttons placed directly on the
        // window form one group, and buttons on different tabs of one tab control also share a
        // group. The others are cleared with store, bypassing their hooks, so they raise no Click.
        for (Control* c : window().Controls()) {
            auto* other = dynamic_cast<OptionButton*>(c);
            if (other && other != this && other->Container() == Container()) other->Value.store(false);
        }
        Value.store(true);
        raise(Click);
    });
}

Frame::Frame(Place place, std::string name, int index)
    : Control(ControlType::Frame, place, std::move(name), index), Geometry(this), Colors(this, SysButtonFace, SysButtonText),
      FontProps(this) {}

PictureBox::PictureBox(Place place, std::string name, int index)
    : Control(ControlType::PictureBox, place, std::move(name), index), Geometry(this),
      Colors(this, SysButtonFace, SysButtonText), FontProps(this), Focusable(this) {
    // Setting CurrentY starts a fresh line: the next line end advances only by fonts used from
    // here on. Setting CurrentX has no hook and keeps the line height.
    CurrentY.setHook([this](const double& v) {
        CurrentY.store(v);
        lineHeight_ = 0;  // a fresh line
    });
}

namespace {

// Calls f(line, last) for each line of a text: CR LF (or a lone LF) ends a
// line.
template <class F>
void forEachLine(std::string_view text, F&& f) {
    // Always calls f at least once, and the final call has last true. "a\r\nb\n" gives ("a",
    // false), ("b", false), ("", true); an empty text gives ("", true). A lone CR does not end a
    // line.
    size_t start = 0;
    for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', start)) {
        // The i > start test keeps an empty line from looking one character before its own start.
        size_t end = (i > start && text[i - 1] == '\r') ? i - 1 : i;
        f(text.substr(start, end - start), false);
        start = i + 1;
    }
    f(text.substr(start), true);
}

// The font of a line, box or picture item, which has none of its own.
const Font kNoFont;

}  // namespace

const Font& PictureBox::currentFont() const {
    // The name is compared first so that an unchanged name keeps its string storage. The returned
    // reference is the cached member, refreshed on each call.
    if (font_.name != FontName.get()) font_.name = FontName.get();
    font_.size = FontSize;
    font_.bold = FontBold;
    font_.italic = FontItalic;
    font_.underline = FontUnderline;
    return font_;
}

double PictureBox::TextWidth(std::string_view text) const {
    double w = 0;
    const Font& f = currentFont();
    // A trailing CR LF adds an empty last line, which adds nothing to the width but adds its
    // measured height in TextHeight.
    forEachLine(text, [&](std::string_view line, bool) { w = std::max(w, host().measureText(f, line).width); });
    return w;
}

double PictureBox::TextHeight(std::string_view text) const {
    double h = 0;
    const Font& f = currentFont();
    forEachLine(text, [&](std::string_view line, bool) { h += host().measureText(f, line).height; });
    return h;
}

bool PictureBox::reportsChanges() const { return window().eventsLive() && forms().observer(); }

// Called with the report flag worked out once per operation, not once per property store.
void PictureBox::surfaceChanged(bool report) {
    if (report) notify("Surface");
}

void PictureBox::storePosition(Prop<double>& position, double v, bool report) {
    if (report) position.store(v);
    else position.storeQuietly(v);
}

SurfaceItem& Surface::reuse() {
    // When every stored item is in use, a default item is appended. Otherwise the erased item at
    // size_ is handed back with its old contents, which set overwrites.
    if (size_ == items_.size()) items_.emplace_back();
    return items_[size_++];
}

// A reused item keeps the storage of its text and font name.
void Surface::set(SurfaceItem& item, SurfaceItem::Kind kind, double x1, double y1, double x2, double y2,
                  std::string_view text, const Font& font, Color color) {
    item.kind = kind;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.text.assign(text);
    // An equal font is left alone so the item keeps the existing storage of its font name.
    if (!(item.font == font)) item.font = font;
    item.color = color;
    item.width = 1;
    // The picture is reset only when one is present.
    if (!item.picture.empty()) item.picture = Picture{};
}

SurfaceItem& Surface::add(SurfaceItem::Kind kind, const Font& font) {
    SurfaceItem& item = reuse();
    set(item, kind, 0, 0, 0, 0, {}, font, 0);
    return item;
}

void Surface::addText(double x1, double y1, double x2, double y2, std::string_view text, const Font& font,
                      Color color) {
    set(reuse(), SurfaceItem::Kind::Text, x1, y1, x2, y2, text, font, color);
}

void PictureBox::Cls() {
    // Only the count is reset; the items stay for reuse by the next drawing.
    surface_.clear();
    const bool report = reportsChanges();
    storePosition(CurrentX, 0, report);
    storePosition(CurrentY, 0, report);
    lineHeight_ = 0;
    surfaceChanged(report);
}

void PictureBox::Print(std::string_view text, bool endLine) {
    const bool report = reportsChanges();
    const Font& f = currentFont();
    Host& h = host();
    // Only the last piece can stay on the line, and only when endLine is false. Print("a\r\nb",
    // false) ends the line after "a" and leaves CurrentX just after "b".
    forEachLine(text, [&](std::string_view line, bool last) {
        printLine(f, line, h.measureText(f, line), last && !endLine, report);
    });
    surfaceChanged(report);
}

void PictureBox::printLine(const Font& f, std::string_view line, const TextExtent& e, bool staysOnLine, bool report) {
    const double x = CurrentX, y = CurrentY;
    // An empty line adds no item but still ends the line, advancing by at least the height the
    // host measured for the empty text.
    if (!line.empty()) surface_.addText(x, y, x + e.width, y + e.height, line, f, ForeColor);
    storePosition(CurrentX, x + e.width, report);
    // If "x" is printed at height 195 and stays on the line, then "y" at height 285 ends it,
    // CurrentY moves down 285 and CurrentX returns to 0.
    lineHeight_ = std::max(lineHeight_, e.height);
    if (!staysOnLine) {
        const double advance = lineHeight_;
        storePosition(CurrentX, 0, report);
        storePosition(CurrentY, CurrentY + advance, report);
        lineHeight_ = 0;
    }
}

void PictureBox::PrintRight(std::string_view text, double rightEdge, bool endLine) {
    // Several lines: CurrentX is set through the property to the edge less the widest line, so
    // only the first line starts there. Each ended line resets CurrentX to 0. With edge 5000 and
    // widest 1200, the first line starts at 3800.
    if (text.find('\n') != std::string_view::npos) {
        CurrentX = rightEdge - TextWidth(text);
        Print(text, endLine);
        return;
    }
    // One line: measured once, for the position and the print.
    const bool report = reportsChanges();
    const Font& f = currentFont();
    // The text is measured once; printLine reuses that extent rather than measuring again.
    const TextExtent e = host().measureText(f, text);
    storePosition(CurrentX, rightEdge - e.width, report);
    printLine(f, text, e, !endLine, report);
    surfaceChanged(report);
}

std::vector<std::string> PictureBox::textLines() const {
    std::vector<const SurfaceItem*> texts;
    for (const SurfaceItem& item : surface_)
        if (item.kind == SurfaceItem::Kind::Text) texts.push_back(&item);
    // Sorted by top, then left. The sort is stable, so texts at the same point keep their drawing
    // order.
    std::stable_sort(texts.begin(), texts.end(), [](const SurfaceItem* a, const SurfaceItem* b) {
        return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1;
    });
    std::vector<std::string> lines;
    double lineY = 0, lineEnd = 0, lineHeight = 0;
    for (const SurfaceItem* t : texts) {
        // A new line starts whenever the top differs at all; there is no tolerance.
        if (lines.empty() || t->y1 != lineY) {
            if (!lines.empty() && lineHeight > 0) {
                // Lines skipped without text, at the height of the line above.
                const double skipped = std::round((t->y1 - lineY) / lineHeight) - 1;
                for (int i = 0; i < skipped; ++i) lines.emplace_back();
            } else if (lines.empty() && t->y1 > 0) {
                // The first text counts its own height: at 480 with height 240, 2 empty lines come
                // first.
                const double skipped = std::round(t->y1 / (t->y2 - t->y1));
                for (int i = 0; i < skipped; ++i) lines.emplace_back();
            }
            // A line starts with a tab when its first text begins more than half a twip from the
            // left edge.
            lines.emplace_back(t->x1 > 0.5 ? "\t" : "");
            lineY = t->y1;
            lineHeight = t->y2 - t->y1;
        } else if (std::abs(t->x1 - lineEnd) > 0.5) {
            lines.back() += '\t';
        }
        lines.back() += t->text;
        lineEnd = t->x2;
    }
    return lines;
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2, Color color) {
    drawSegment(SurfaceItem::Kind::Line, x1, y1, x2, y2, color);
}

void PictureBox::DrawBox(double x1, double y1, double x2, double y2, Color color) {
    drawSegment(SurfaceItem::Kind::Box, x1, y1, x2, y2, color);
}

void PictureBox::drawSegment(SurfaceItem::Kind kind, double x1, double y1, double x2, double y2, Color color) {
    SurfaceItem& item = surface_.add(kind, kNoFont);
    // The new item is written after add has set its defaults; the line width comes from DrawWidth.
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    item.color = color;
    item.width = DrawWidth;
    // The end point becomes the current point. Plain store is used, so the CurrentY hook does not
    // run and the line height is kept.
    CurrentX.store(x2);
    CurrentY.store(y2);
    surfaceChanged(reportsChanges());
}

void PictureBox::PaintPicture(const q::Picture& picture, double x, double y, double width, double height) {
    SurfaceItem& item = surface_.add(SurfaceItem::Kind::Picture, kNoFont);
    // For pictures, x2 and y2 hold width and height, not a corner.
    item.x1 = x, item.y1 = y, item.x2 = width, item.y2 = height;
    item.picture = picture;
    surfaceChanged(reportsChanges());
}

void PictureBox::setPicture(const q::Picture& p) {
    picture_ = p;
    notify("Picture");
}

void PictureBox::resetState() {
    // Besides the properties, the drawing, the picture and the line height go back to empty.
    resetProperties();
    surface_.clear();
    picture_ = {};
    lineHeight_ = 0;
}

ComboBox::ComboBox(Place place, std::string name, int index)
    : Control(ControlType::ComboBox, place, std::move(name), index), Geometry(this), Colors(this, SysWindow, SysWindowText),
      FontProps(this), Focusable(this), ListIndex(*this, "ListIndex", -1) {
    Text.setHook([this](const std::string& v) {
        if (Text.get() == v) return;
        Text.store(v);
        // The first item equal to the new text becomes ListIndex; with no match it is -1. It is
        // stored directly so the ListIndex hook does not set Text again.
        auto it = std::find(items_.begin(), items_.end(), v);
        ListIndex.store(it == items_.end() ? -1 : static_cast<std::int32_t>(it - items_.begin()));
        raise(Change);
    });
    ListIndex.setHook([this](const std::int32_t& v) {
        // Accepts -1 to ListCount() - 1. A non-negative index sets Text through its hook, which
        // may raise Change. ListIndex is then stored as given, so choosing the second of two equal
        // items keeps its own index. Setting -1 leaves Text as it is.
        if (v < -1 || v >= ListCount()) throwInvalidValue(ListIndex);
        if (v >= 0) Text = items_[v];
        ListIndex.store(v);
    });
}

void ComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    notify("List");
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw RuntimeError(ErrorKind::InvalidValue, "RemoveItem");
    items_.erase(items_.begin() + index);
    // The index keeps following the same item: removing 1 while ListIndex is 3 leaves 2. Removing
    // the selected item gives -1 and keeps Text.
    if (ListIndex == index) ListIndex.store(-1);
    else if (ListIndex > index) ListIndex.store(ListIndex - 1);
    notify("List");
}

void ComboBox::Clear() {
    items_.clear();
    ListIndex.store(-1);
    // Raises Change only when the text was not already empty.
    Text = std::string();
    notify("List");
}

const std::string& ComboBox::List(int index) const {
    static const std::string empty;
    // Out of range gives an empty string rather than an error, unlike RemoveItem.
    if (index < 0 || index >= ListCount()) return empty;
    return items_[index];
}

void ComboBox::resetState() {
    resetProperties();
    items_.clear();
}

Line::Line(Place place, std::string name, int index) : Control(ControlType::Line, place, std::move(name), index) {}

Image::Image(Place place, std::string name, int index)
    : Control(ControlType::Image, place, std::move(name), index), Geometry(this) {}

void Image::setPicture(const q::Picture& p) {
    picture_ = p;
    notify("Picture");
}

void Image::resetState() {
    resetProperties();
    picture_ = {};
}

TabControl::TabControl(Place place, std::string name, int index)
    : Control(ControlType::TabControl, place, std::move(name), index), Geometry(this),
      Colors(this, SysButtonFace, SysButtonText), FontProps(this), Focusable(this),
      Tabs(*this, "Tabs", 3, [](const std::int32_t& v) { return v >= 1; }), Tab(*this, "Tab") {
    // Sized to match the default of three tabs.
    captions_.resize(3);
    // Captions are resized, keeping those that remain and adding empty ones. With Tabs 5 and Tab
    // 4, setting Tabs 2 sets Tab to 1 through its hook, which moves controls and raises Click.
    Tabs.setHook([this](const std::int32_t& v) {
        Tabs.store(v);
        captions_.resize(v);
        if (Tab >= v) Tab = v - 1;
        notify("TabCaption");
    });
    Tab.setHook([this](const std::int32_t& v) {
        // Click receives the previous tab, and runs only when the tab actually changed.
        int previous = Tab;
        selectTab(v);
        if (v != previous) raise(Click, previous);
    });
}

void TabControl::selectTab(int tab) {
    if (tab < 0 || tab >= Tabs) throwInvalidValue(Tab);
    int previous = Tab;
    if (tab == previous) return;
    // While building, only Tab is stored; afterDesign moves the controls once afterwards.
    if (window().isBuilding()) {  // the design's positions are shifted once, after it
        Tab.store(tab);
        return;
    }
    // The old tab's controls move off by the offset, and the new tab's come back. A Left of 120 on
    // tab 1 reads -74880 while hidden and 120 again once tab 1 is current.
    shiftTab(previous, -kHiddenTabOffset);
    shiftTab(tab, kHiddenTabOffset);
    Tab.store(tab);
}

void TabControl::shiftTab(int tab, double by) {
    for (Control* c : window().Controls()) {
        // Only controls whose container is this tab control and whose tab matches are moved. Types
        // without Geometry, such as lines, stay in place.
        if (c->Container() != this || c->tabNumber() != tab) continue;
        // Uses store, unlike the quiet store in afterDesign.
        if (auto* g = dynamic_cast<Geometry*>(c)) g->Left.store(g->Left + by);
    }
}

const std::string& TabControl::TabCaption(int tab) const {
    // captions_ has Tabs entries, because the Tabs hook and resetState resize it.
    if (tab < 0 || tab >= static_cast<int>(captions_.size())) throw RuntimeError(ErrorKind::InvalidValue, "TabCaption");
    return captions_[tab];
}

void TabControl::setTabCaption(int tab, const std::string& caption) {
    if (tab < 0 || tab >= static_cast<int>(captions_.size())) throw RuntimeError(ErrorKind::InvalidValue, "TabCaption");
    captions_[tab] = caption;
    notify("TabCaption");
}

std::int32_t TabControl::bagValue(const std::string& name) const {
    auto it = bag_.find(name);
    // A missing name reads 0 and is not inserted.
    return it == bag_.end() ? 0 : it->second;
}

void TabControl::setBagValue(const std::string& name, std::int32_t value) {
    bag_[name] = value;
    notify("Bag");
}

void TabControl::resetState() {
    resetProperties();
    // Captions are sized to whatever Tabs holds once the properties are reset.
    captions_.assign(Tabs, std::string());
    bag_.clear();
}

void TabControl::afterDesign() {
    for (Control* c : window().Controls()) {
        if (c->Container() != this || c->tabNumber() == Tab) continue;
        // Each control with Geometry on a tab other than the current one is moved left once,
        // quietly, matching what selectTab does later.
        if (auto* g = dynamic_cast<Geometry*>(c)) g->Left.storeQuietly(g->Left - kHiddenTabOffset);
    }
}

RichTextBox::RichTextBox(Place place, std::string name, int index)
    : Control(ControlType::RichTextBox, place, std::move(name), index), Geometry(this), Colors(this, SysWindow, SysWindowText),
      FontProps(this), Focusable(this) {}

MenuItem::MenuItem(Place place, std::string name, int index)
    : Control(ControlType::Menu, place, std::move(name), index) {}

VScrollBar::VScrollBar(Place place, std::string name, int index)
    : Control(ControlType::VScrollBar, place, std::move(name), index), Geometry(this), Focusable(this), Value(*this, "Value") {
    Value.setHook([this](const std::int32_t& v) {
        // The range accepts Min and Max in either order: Min 10 and Max 0 allow 0 to 10. A value
        // outside the range throws before the equality test; an unchanged value raises no Change.
        if (v < std::min(Min(), Max()) || v > std::max(Min(), Max())) throwInvalidValue(Value);
        if (Value.get() == v) return;
        Value.store(v);
        raise(Change);
    });
}

CommonDialog::CommonDialog(Place place, std::string name, int index)
    : Control(ControlType::CommonDialog, place, std::move(name), index) {}

void CommonDialog::cancelled() {
    // Without CancelError the call returns, and the properties keep their values.
    if (CancelError) throw RuntimeError(ErrorKind::DialogCancelled, "Cancel was selected");
}

void CommonDialog::fileDialog(FileDialogKind kind) {
    // The request is built from the current properties; FileName changes only when a file is
    // chosen.
    FileDialogRequest r{kind, DialogTitle, InitDir, FileName, DefaultExt, Filter, Flags};
    auto chosen = host().fileDialog(r);
    if (!chosen) return cancelled();
    FileName = *chosen;
}

void CommonDialog::ShowOpen() { fileDialog(FileDialogKind::Open); }
void CommonDialog::ShowSave() { fileDialog(FileDialogKind::Save); }

void CommonDialog::ShowPrinter() {
    constexpr std::int32_t printSetup = 64;
    // With this flag only the setup dialog is shown, and nothing is copied back.
    if (Flags & printSetup) {
        if (!host().printSetupDialog()) cancelled();
        return;
    }
    PrinterDialogRequest r{.flags = Flags,
                           .fromPage = FromPage,
                           .toPage = ToPage,
                           .min = Min,
                           .max = Max,
                           .copies = Copies,
                           .pdfFile = ""};  // a printer until the dialog says otherwise
    // The host may change the request in place; only the pages and copies are read back.
    if (!host().printerDialog(r)) return cancelled();
    FromPage = r.fromPage;
    ToPage = r.toPage;
    Copies = r.copies;
}

void CommonDialog::ShowColor() {
    auto chosen = host().colorDialog(Color, Flags);
    if (!chosen) return cancelled();
    Color = *chosen;
}

void CommonDialog::ShowFont() {
    // Min and Max are passed as the font size range, and underline is always false. A choice
    // copies back the name, size, bold and italic.
    FontDialogRequest r{Flags, Font{FontName, FontSize, FontBold, FontItalic, false}, static_cast<double>(Min()),
                        static_cast<double>(Max())};
    auto chosen = host().fontDialog(r);
    if (!chosen) return cancelled();
    FontName = chosen->name;
    FontSize = chosen->size;
    FontBold = chosen->bold;
    FontItalic = chosen->italic;
}

// Help has no cancel path, so CancelError has no effect here.
void CommonDialog::ShowHelp() { host().showHelp(HelpFile, HelpContext); }

}  // namespace q
