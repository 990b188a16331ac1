#include "shell/display_scaling.h"

#include <array>
#include <optional>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/settings.h"
#include "state/display_state.h"

namespace display {

namespace {

constexpr q::Color kDarkBlue = 12582913;     // &HC00001
constexpr q::Color kNearBlack = 1;
constexpr q::Color kWhite = 16777215;

const char* const kUserPrefs = "UserPrefs";
const char* const kButtonApp = "Brovendale2026";

using q::KnownProp;

// A stored button preference, given to a property as setting it by name
// gives the text: converted the way that property converts it, and passed
// over when it does not convert or the property refuses it.  The
// conversions to a colour or a whole number and to a Boolean are made once.
class StyleValue {
public:
    explicit StyleValue(std::string text) : text_(std::move(text)) {}

    void applyTo(q::PropBase* p) const {
        if (!p) return;
        try {
            if (p->type() == q::PropType::Integer) {
                if (!integer_) integer_ = q::integerOf(text_);
                if (*integer_) static_cast<q::Prop<std::int32_t>&>(*p).set(**integer_);
            } else if (p->type() == q::PropType::Boolean) {
                if (!boolean_) boolean_ = q::booleanOf(text_);
                if (*boolean_) static_cast<q::Prop<bool>&>(*p).set(**boolean_);
            } else {
                p->assign(text_);
            }
        } catch (const q::RuntimeError&) {
        }
    }

private:
    q::PropValue text_;
    mutable std::optional<std::optional<std::int32_t>> integer_;
    mutable std::optional<std::optional<bool>> boolean_;
};

// The five stored button preferences, in the order they are applied, and
// the stored colour scheme of the screens.
struct ButtonStyle {
    StyleValue backColor, foreColor, themeColor, visualStyle, borderStyle;
    std::string screenScheme;
};

// Read at one look at the file.
ButtonStyle readButtonStyle() {
    std::vector<std::string> v = q::GetSettings(
        kButtonApp, kUserPrefs, {"BackColor", "ForeColor", "ThemeColor", "VisualStyle", "BorderStyle", "ScreenDefault"});
    return {StyleValue(std::move(v[0])), StyleValue(std::move(v[1])), StyleValue(std::move(v[2])),
            StyleValue(std::move(v[3])), StyleValue(std::move(v[4])), std::move(v[5])};
}

// A styled button is a control whose Tag is the number 1000.
bool isStyledButton(const q::Control& c) {
    if (c.Tag().empty()) return false;  // the usual case, and no number
    const std::optional<double> tag = q::NumberValue(c.Tag());
    return tag && *tag == 1000;
}

void applyButtonStyle(q::Control& c, const ButtonStyle& s) {
    if (!isStyledButton(c)) return;
    s.backColor.applyTo(c.known(KnownProp::BackColor));
    s.foreColor.applyTo(c.known(KnownProp::ForeColor));
    s.themeColor.applyTo(c.known(KnownProp::ThemeColor));
    s.visualStyle.applyTo(c.known(KnownProp::UseVisualStyles));
    s.borderStyle.applyTo(c.known(KnownProp::BorderStyle));
}

// Sets a property by name, as PropertyOwner::trySet does: a missing
// property, or a value it refuses, is passed over.
void trySet(q::PropBase* p, const q::PropValue& v) {
    if (!p) return;
    try {
        p->assign(v);
    } catch (const q::RuntimeError&) {
    }
}

// Multiplies a numeric property; a missing one is skipped.
void multiply(q::PropBase* p, double factor) {
    if (!p) return;
    q::tryStep([&] {
        // Sizes and positions are doubles: multiplied with no conversion.
        if (p->type() == q::PropType::Number) {
            auto& d = static_cast<q::Prop<double>&>(*p);
            d.set(d.get() * factor);
        } else if (auto n = q::numberOf(p->value())) {
            p->assign(*n * factor);
        }
    });
}
void multiply(q::PropertyOwner& o, KnownProp k, double factor) { multiply(o.known(k), factor); }
void multiply(q::PropertyOwner& o, std::string_view name, double factor) { multiply(o.findProperty(name), factor); }

// The screen figures and the three factors, before the monitor adjustment.
void measureScreen() {
    DisplayState& d = displayState();
    q::ScreenMetrics s = q::host().screen();
    d.TwipsPerPixelX = static_cast<float>(s.twipsPerPixelX);
    d.TwipsPerPixelY = static_cast<float>(s.twipsPerPixelY);
    d.ScreenHeightPx = q::f32(s.heightTwips() / d.TwipsPerPixelY);
    d.ScreenWidthPx = q::f32(s.widthTwips() / d.TwipsPerPixelX);
    // Start-up and the tabbed scaling compare these factors exactly.
    d.ScaleY = (static_cast<double>(d.ScreenHeightPx) * d.TwipsPerPixelY) / 9000.0;
    d.ScaleX = ScreenFactorX(d.ScreenWidthPx, d.TwipsPerPixelX);
    d.FontScale = d.ScaleX > d.ScaleY ? d.ScaleY : d.ScaleX;
}

void adjustForMonitor() {
    DisplayState& d = displayState();
    double adj = 1;
    q::tryStep([&] { adj = MonitorAdjustment(); });
    d.ScaleX *= adj;
    d.ScaleY *= adj;
    d.FontScale *= adj;
}

void scaleWindowFrame(q::Window& w) {
    const DisplayState& d = displayState();
    multiply(w, KnownProp::Width, d.ScaleX);
    multiply(w, KnownProp::Height, d.ScaleY);
    multiply(w, KnownProp::Top, d.ScaleY);
}

// How a control's Left is scaled: by ScaleX before the rest of the geometry
// (ordinary windows), by FontScale after it (detail windows), or not here
// (tabbed windows, whose tab walk scales it).
enum class LeftStep { ScaleXFirst, FontScaleLast, None };

// Font and geometry of one control: the font before the geometry when the
// font factor is at most 1, after it when above.
void scaleControl(q::Control& c, LeftStep left) {
    const DisplayState& d = displayState();
    if (d.FontScale <= 1) multiply(c, KnownProp::FontSize, d.FontScale);
    if (left == LeftStep::ScaleXFirst) multiply(c, KnownProp::Left, d.ScaleX);
    multiply(c, KnownProp::Top, d.ScaleY);
    multiply(c, KnownProp::Width, d.ScaleX);
    multiply(c, KnownProp::Height, d.ScaleY);
    if (left == LeftStep::FontScaleLast) multiply(c, KnownProp::Left, d.FontScale);
    if (d.FontScale > 1) multiply(c, KnownProp::FontSize, d.FontScale);
}

void setWindowBackColor(q::Window& w, const std::string& scheme) {
    if (scheme == "MS") trySet(w.known(KnownProp::BackColor), static_cast<double>(kBeige));
    else if (scheme == "Sys") trySet(w.known(KnownProp::BackColor), static_cast<double>(q::SysButtonFace));
}

void setControlBackColor(q::Window& w, const char* control, q::Color color) {
    if (q::Control* c = w.findControl(control)) c->trySet("BackColor", static_cast<double>(color));
}

}  // namespace

bool FollowsScheme(const q::Window& w) {
    const std::string& name = w.Name();
    return name == "MessageDialog" || name == "ParentingTimeDialog" || name == "StartScreenWindow" ||
           name == "ClaimPensionDialog" || name == "PayerPensionDialog";
}

double ScreenFactorX(float widthPx, float twipsPerPixelX) {
    // Pixels times twips per pixel is exact in double.
    return (static_cast<double>(widthPx) * twipsPerPixelX) / 12000.0;
}

double MonitorAdjustment() {
    std::string text = q::GetSetting("Quorell_Md", kUserPrefs, "MonAdj");
    if (!q::IsNumeric(text)) return 1;
    double v = q::CDbl(text);
    return (v < 0.5 || v > 1) ? 1 : v;
}

namespace {

// One step of a colour scheme: a property that has the colour `when` gets
// `becomes`.
struct SchemeRow {
    KnownProp prop;
    q::Color when, becomes;
};
using SchemeRows = std::array<SchemeRow, 3>;

// The steps of the scheme of that name, nullptr for an unknown one.
const SchemeRows* schemeRows(const std::string& scheme) {
    static const SchemeRows ms = {{{KnownProp::ForeColor, q::SysActiveCaption, kDarkBlue},
                                   {KnownProp::BackColor, q::SysButtonFace, kBeige},
                                   {KnownProp::ForeColor, q::SysButtonText, kNearBlack}}};
    static const SchemeRows sys = {{{KnownProp::ForeColor, kDarkBlue, q::SysActiveCaption},
                                    {KnownProp::BackColor, kBeige, q::SysButtonFace},
                                    {KnownProp::ForeColor, kNearBlack, q::SysButtonText}}};
    return scheme == "MS" ? &ms : scheme == "Sys" ? &sys : nullptr;
}

void applyScheme(q::Control& c, const SchemeRows* rows) {
    if (!rows) return;
    for (const SchemeRow& row : *rows) {
        q::PropBase* p = c.known(row.prop);
        if (!p) continue;
        q::tryStep([&] {
            if (p->type() == q::PropType::Integer) {
                // A colour property: compared and set with no conversion.
                auto& colour = static_cast<q::Prop<q::Color>&>(*p);
                if (colour.get() == row.when) colour.set(row.becomes);
            } else if (q::integerOf(p->value()) == row.when) {
                p->assign(static_cast<double>(row.becomes));
            }
        });
    }
}

}  // namespace

void ApplyColorScheme(q::Control& c, const std::string& scheme) { applyScheme(c, schemeRows(scheme)); }

namespace {

void scaleForm(q::Window& w, bool schemeColours) {
    DisplayState& d = displayState();
    measureScreen();
    w.Load();
    const double rememberedFontScale = d.FontScale;
    const std::string& name = w.Name();
    // The child support result window keeps its fonts a little smaller on a
    // 1280 by 960 screen.
    if (name == "SupportResultWindow" && d.ScreenWidthPx == 1280 && d.ScreenHeightPx == 960) {
        if (d.TwipsPerPixelX == 12) d.FontScale = 1.24;
        else if (d.TwipsPerPixelX == 15) d.FontScale = 1.58;
    }
    // From here on a failing step is skipped.
    if (name != kPreviewWindow) adjustForMonitor();
    scaleWindowFrame(w);
    // The button style and the stored scheme, read once for the whole
    // window.
    const ButtonStyle style = readButtonStyle();
    const std::string& scheme = style.screenScheme;
    const SchemeRows* rows = schemeColours ? schemeRows(scheme) : nullptr;
    const bool windowFollowsScheme = schemeColours && FollowsScheme(w);
    // The controls are all there once the window is built.
    for (q::Control* c : w.Controls()) {
        scaleControl(*c, LeftStep::ScaleXFirst);
        q::tryStep([&] { applyButtonStyle(*c, style); });
        applyScheme(*c, rows);
        if (windowFollowsScheme) setWindowBackColor(w, scheme);
    }
    q::tryStep([&] {
        if (name == "ColorSchemeDialog") {
            setControlBackColor(w, "BeigeSwatch", kBeige);
            setControlBackColor(w, "SystemSwatch", q::SysButtonFace);
        } else if (name == "SupportResultWindow") {
            d.FontScale = rememberedFontScale;
        } else if (name == kPreviewWindow) {
            setControlBackColor(w, "Document", kWhite);
        } else if (name == "ParentingTimeDialog") {
            w.WindowState = q::vbMaximized;
        }
    });
    w.markScaled();
}

}  // namespace

void ScaleForm(q::Window& w) { scaleForm(w, true); }

void ScaleKeepingColours(q::Window& w) { scaleForm(w, false); }

void ScaleTabbedForm(q::Window& w) {
    DisplayState& d = displayState();
    const ButtonStyle style = readButtonStyle();
    const SchemeRows* rows = schemeRows(style.screenScheme);
    measureScreen();
    w.Load();
    adjustForMonitor();
    scaleWindowFrame(w);
    q::TabControl* tabs = nullptr;
    for (q::Control* c : w.Controls())
        if ((tabs = dynamic_cast<q::TabControl*>(c))) break;
    // Makes a tab current; a tab that does not exist fails and is skipped.
    auto makeCurrent = [&](int tab) {
        if (tabs) q::tryStep([&] { tabs->selectTab(tab); });
    };
    std::vector<q::Control*> controls = w.Controls();
    for (q::Control* c : controls) {
        makeCurrent(0);
        scaleControl(*c, LeftStep::None);
        q::tryStep([&] { applyButtonStyle(*c, style); });
        // Left is scaled on the first tab, 0 to 3, where it is not negative.
        for (int tab = 0;;) {
            q::PropBase* left = c->known(KnownProp::Left);
            if (!left) break;
            auto value = q::numberOf(left->value());
            if (value && *value >= 0) {
                multiply(left, d.FontScale);
                break;
            }
            ++tab;
            makeCurrent(tab);
            if (tab > 3) break;
        }
        applyScheme(*c, rows);
    }
    if (tabs) {
        multiply(*tabs, "TabMaxWidth", d.ScaleX);
        multiply(*tabs, "TabHeight", d.ScaleY);
        multiply(*tabs, KnownProp::FontSize, d.FontScale);
        // A 640-pixel-wide screen narrows the tab control once more.
        if (d.ScaleX == 0.8) multiply(*tabs, KnownProp::Width, 0.8);
        else if (d.ScaleX == 0.64) multiply(*tabs, KnownProp::Width, 0.64);
    }
    if (w.Name() == "ClaimIncomeDialog" || w.Name() == "PayerIncomeDialog") q::tryStep([&] { w.WindowState = q::vbMaximized; });
    w.markScaled();
}

namespace {

// The colour scheme on every control, then the button style: a styled
// button ends with exactly the stored style.
void applyLook(q::Window& w, const ButtonStyle& style) {
    const SchemeRows* rows = schemeRows(style.screenScheme);
    for (q::Control* c : w.Controls()) {
        applyScheme(*c, rows);
        q::tryStep([&] { applyButtonStyle(*c, style); });
    }
    if (FollowsScheme(w)) setWindowBackColor(w, style.screenScheme);
}

}  // namespace

void ScaleDetailForm(q::Window& w) {
    const ButtonStyle style = readButtonStyle();
    measureScreen();
    w.Load();
    adjustForMonitor();
    scaleWindowFrame(w);
    for (q::Control* c : w.Controls()) scaleControl(*c, LeftStep::FontScaleLast);
    applyLook(w, style);
    w.markScaled();
}

void PrepareNote(q::Window& window, q::RichTextBox& note, double points) {
    ScaleForm(window);
    note.SelStart = 0;
    note.SelLength = 40000;
    note.SelFontSize = points * displayState().FontScale;
    note.SelStart = 0;
    note.SelLength = 0;
}

void ShowNote(q::Window& window, q::RichTextBox& note, double points) {
    PrepareNote(window, note, points);
    window.Show(q::vbModal);
}

void ApplyStoredLook(q::Window& w) {
    w.Load();
    applyLook(w, readButtonStyle());
}

}  // namespace display
