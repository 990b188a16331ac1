#include "platform/properties.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_set>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace q {

namespace {

// The number when the whole text is numeric.
std::optional<double> numberFromText(std::string_view text) { return NumberValue(text); }

}  // namespace

std::optional<double> numberOf(const PropValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
    if (auto* d = std::get_if<double>(&v)) return *d;
    return numberFromText(std::get<std::string>(v));
}

std::optional<bool> booleanOf(const PropValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* d = std::get_if<double>(&v)) return *d != 0;
    const std::string& s = std::get<std::string>(v);
    if (equalsNoCase(s, "True")) return true;
    if (equalsNoCase(s, "False")) return false;
    if (auto n = numberFromText(s)) return *n != 0;
    return std::nullopt;
}

std::string textOf(const PropValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (auto* d = std::get_if<double>(&v)) return Str(*d);
    return std::get<std::string>(v);
}

std::optional<std::int32_t> integerOf(const PropValue& v) {
    auto n = numberOf(v);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    double r = std::nearbyint(*n);  // halves to even, the default rounding mode
    if (r < -2147483648.0 || r > 4294967295.0) return std::nullopt;
    if (r > 2147483647.0) r -= 4294967296.0;
    return static_cast<std::int32_t>(r);
}

namespace {

// The known names, in the order of KnownProp.
constexpr std::string_view kKnownNames[] = {"Left",      "Top",       "Width",      "Height",          "FontSize",
                                            "BackColor", "ForeColor", "ThemeColor", "UseVisualStyles", "BorderStyle"};
static_assert(std::size(kKnownNames) == static_cast<std::size_t>(KnownProp::Count));

}  // namespace

PropBase::PropBase(PropertyOwner& owner, const char* name)
    : owner_(owner), name_(name), nameSize_(std::char_traits<char>::length(name)) {
    owner.props_.push_back(this);
    owner.found_.fill(0);
    // The first property of a known name is the one findProperty finds.
    for (std::size_t k = 0; k < std::size(kKnownNames); ++k) {
        if (!owner.known_[k] && kKnownNames[k].size() == nameSize_ && equalsNoCase(kKnownNames[k], nameView()))
            owner.known_[k] = this;
    }
}

void PropBase::changed() { owner_.propertyChanged(*this); }

void throwInvalidValue(const PropBase& p) {
    throw RuntimeError(ErrorKind::InvalidValue, std::string("invalid value for ") + p.name());
}

void throwTypeMismatch(const PropBase& p) {
    throw RuntimeError(ErrorKind::TypeMismatch, std::string("cannot convert the value for ") + p.name());
}

namespace {

// The low bit of an address tells a missing name from a property.
static_assert(alignof(PropBase) > 1 && alignof(std::string) > 1);

// A missing name, kept at one address for the rest of the run.
const std::string& keptName(std::string_view name) {
    static std::unordered_set<std::string> names;
    return *names.emplace(name).first;
}

}  // namespace

PropBase* PropertyOwner::findProperty(std::string_view name) const {
    auto scan = [&] {
        for (PropBase* p : props_)
            if (p->nameView().size() == name.size() && equalsNoCase(p->nameView(), name)) return p;
        return static_cast<PropBase*>(nullptr);
    };
    if (name.empty()) return scan();
    // Names equal but for letter case hash alike.  The properties do not
    // change after the owner is built (an added one clears what was found),
    // so a remembered answer for an equal name still holds.
    auto fold = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) | 0x20); };
    const unsigned hash = static_cast<unsigned>(name.size()) + 5 * fold(name.front()) + fold(name.back());
    std::uintptr_t& remembered = found_[hash % found_.size()];
    if (remembered & 1) {
        if (equalsNoCase(*reinterpret_cast<const std::string*>(remembered & ~std::uintptr_t{1}), name)) return nullptr;
    } else if (remembered) {
        auto* p = reinterpret_cast<PropBase*>(remembered);
        if (equalsNoCase(p->nameView(), name)) return p;
    }
    PropBase* p = scan();
    remembered = p ? reinterpret_cast<std::uintptr_t>(p) : reinterpret_cast<std::uintptr_t>(&keptName(name)) | 1;
    return p;
}

bool PropertyOwner::trySet(std::string_view name, const PropValue& v) {
    PropBase* p = findProperty(name);
    if (!p) return false;
    try {
        p->assign(v);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

std::optional<PropValue> PropertyOwner::tryGet(std::string_view name) const {
    if (PropBase* p = findProperty(name)) return p->value();
    return std::nullopt;
}

void PropertyOwner::setProperty(std::string_view name, const PropValue& v) {
    PropBase* p = findProperty(name);
    if (!p) throw RuntimeError(ErrorKind::InvalidProperty, std::string(name));
    p->assign(v);
}

PropValue PropertyOwner::getProperty(std::string_view name) const {
    PropBase* p = findProperty(name);
    if (!p) throw RuntimeError(ErrorKind::InvalidProperty, std::string(name));
    return p->value();
}

void PropertyOwner::resetProperties() {
    // A property that was not written since holds its default already.
    for (PropBase* p : written_) {
        p->resetToDefault();
        p->written_ = false;
    }
    written_.clear();
}

void PropertyOwner::keepAsDesigned() {
    for (PropBase* p : props_) p->keepAsDesigned();
    for (PropBase* p : written_) p->written_ = false;
    written_.clear();
}

Color rgbOf(Color c) {
    const auto u = static_cast<std::uint32_t>(c);
    if (!(u & 0x80000000u)) return c;
    // The classic system colours by index, &H00BBGGRR.
    static constexpr std::uint32_t kSystemColors[] = {
        0xC8C8C8,  //  0 scroll bar
        0xA56E3A,  //  1 desktop
        0x6A240A,  //  2 active title bar
        0xDF967A,  //  3 inactive title bar
        0xF0F0F0,  //  4 menu
        0xFFFFFF,  //  5 window
        0x000000,  //  6 window frame
        0x000000,  //  7 menu text
        0x000000,  //  8 window text
        0xFFFFFF,  //  9 title bar text
        0xC8D0D4,  // 10 active border
        0xC8D0D4,  // 11 inactive border
        0x808080,  // 12 application workspace
        0xC56A31,  // 13 highlight
        0xFFFFFF,  // 14 highlight text
        0xF0F0F0,  // 15 button face
        0xA0A0A0,  // 16 button shadow
        0x6D6D6D,  // 17 grey text
        0x000000,  // 18 button text
        0x000000,  // 19 inactive title bar text
        0xFFFFFF,  // 20 button highlight
        0x696969,  // 21 dark shadow
        0xE3E3E3,  // 22 light
        0x000000,  // 23 tool-tip text
        0xE1FFFF,  // 24 tool-tip back
    };
    const std::uint32_t index = u & 0xFFu;
    return index < std::size(kSystemColors) ? static_cast<Color>(kSystemColors[index]) : 0;
}

}  // namespace q
