#pragma once
// Named, typed properties of windows and controls.
//
// A property is a member object that reads like a plain value and assigns
// like one:
//
//     AcceptButton.Caption = "Yes";
//     if (AcceptButton.Caption == "Yes") ...
//     PromptText.Height = H * n + 100;
//     NightsLabel.Left *= ScaleX;
//
// Every property also has a name, so code that walks the controls of a
// window can set or read it by name and fail silently on a control that
// lacks it (trySet / tryGet).  A value assigned by name is converted by the
// property the way the forms runtime converts it ("5" becomes the number 5,
// "False" the Boolean false, "" converts to nothing and fails).
//
// Assigning a property a value it already has changes nothing and raises
// nothing.  A real change is reported to the owner, which raises the
// control's events and tells the front end.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace q {

// A colour: &H00BBGGRR (red in the low byte), or &H800000nn for the system
// colour nn; stored as the signed 32-bit value the settings store holds.
using Color = std::int32_t;

constexpr Color systemColor(int index) {
    return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index));
}
inline constexpr Color SysActiveCaption = systemColor(2);
inline constexpr Color SysWindow = systemColor(5);
inline constexpr Color SysWindowText = systemColor(8);
inline constexpr Color SysButtonFace = systemColor(15);
inline constexpr Color SysButtonShadow = systemColor(16);
inline constexpr Color SysButtonText = systemColor(18);
inline constexpr Color SysButtonHighlight = systemColor(20);
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Red = 0x0000FF;

// The colour a value stands for: a system colour becomes its current
// red-green-blue value (the classic scheme; an unknown index gives black),
// any other colour is returned unchanged.
Color rgbOf(Color c);

// A value given to or read from a property by name.  Numbers of every kind
// (sizes, counts, colours) travel as double.
using PropValue = std::variant<bool, double, std::string>;

// Conversions as the forms runtime makes them; nullopt when the value
// cannot be converted.  Text converts to a number only when the whole text
// is numeric; True is -1; "True"/"False" (any case) are Booleans.
std::optional<double> numberOf(const PropValue& v);
std::optional<bool> booleanOf(const PropValue& v);
std::string textOf(const PropValue& v);
// A whole number in the signed 32-bit range, rounded half to even;
// 2^31..2^32-1 wrap to the negative values (so &H8000000F may be given as
// 2147483663).  nullopt otherwise.
std::optional<std::int32_t> integerOf(const PropValue& v);

class PropertyOwner;

// What a property holds, the type of its Prop<T>: Prop<double>,
// Prop<std::int32_t> (colours among them), Prop<bool>, Prop<std::string>.
enum class PropType : std::uint8_t { Number, Integer, Boolean, Text };

// Names that the display scaling and the colour schemes look up on every
// control of a window.  An owner finds the property of such a name as
// findProperty does (the first of that name, letter case ignored), once,
// when the property is added.
enum class KnownProp : std::uint8_t {
    Left,
    Top,
    Width,
    Height,
    FontSize,
    BackColor,
    ForeColor,
    ThemeColor,
    UseVisualStyles,
    BorderStyle,
    Count
};

class PropBase {
public:
    PropBase(PropertyOwner& owner, const char* name);
    PropBase(const PropBase&) = delete;
    PropBase& operator=(const PropBase&) = delete;
    virtual ~PropBase() = default;

    const char* name() const { return name_; }
    std::string_view nameView() const { return {name_, nameSize_}; }
    PropertyOwner& owner() const { return owner_; }
    PropType type() const { return type_; }

    virtual PropValue value() const = 0;
    // Converts and assigns; throws RuntimeError(TypeMismatch) for a value
    // that does not convert, RuntimeError(InvalidValue) for one the property
    // does not accept.
    virtual void assign(const PropValue& v) = 0;
    // Back to the default of the control type, or to the value kept by
    // keepAsDesigned, silently.
    virtual void resetToDefault() = 0;
    // Keeps the present value as the one resetToDefault restores.
    virtual void keepAsDesigned() = 0;

protected:
    void changed();
    // Called before the value is written: the owner's reset then restores
    // this property (see PropertyOwner::resetProperties).
    void written();
    PropType type_ = PropType::Number;  // set by Prop<T>
    bool written_ = false;  // since the last reset
    friend class PropertyOwner;

private:
    PropertyOwner& owner_;
    const char* name_;
    std::size_t nameSize_;  // looked up by name often: measured once
};

template <class T>
struct PropConv;

template <>
struct PropConv<double> {
    static constexpr PropType type = PropType::Number;
    static std::optional<double> from(const PropValue& v) { return numberOf(v); }
    static PropValue to(double v) { return v; }
};
template <>
struct PropConv<std::int32_t> {
    static constexpr PropType type = PropType::Integer;
    static std::optional<std::int32_t> from(const PropValue& v) { return integerOf(v); }
    static PropValue to(std::int32_t v) { return static_cast<double>(v); }
};
template <>
struct PropConv<bool> {
    static constexpr PropType type = PropType::Boolean;
    static std::optional<bool> from(const PropValue& v) { return booleanOf(v); }
    static PropValue to(bool v) { return v; }
};
template <>
struct PropConv<std::string> {
    static constexpr PropType type = PropType::Text;
    static std::optional<std::string> from(const PropValue& v) { return textOf(v); }
    static PropValue to(const std::string& v) { return v; }
};

void throwInvalidValue(const PropBase& p);
void throwTypeMismatch(const PropBase& p);

template <class T>
class Prop : public PropBase {
public:
    using Check = bool (*)(const T&);
    using Hook = std::function<void(const T&)>;

    Prop(PropertyOwner& owner, const char* name, T initial = T{}, Check check = nullptr)
        : PropBase(owner, name), default_(initial), value_(std::move(initial)), check_(check) {
        type_ = PropConv<T>::type;
    }

    operator const T&() const { return value_; }
    const T& operator()() const { return value_; }
    const T& get() const { return value_; }

    Prop& operator=(const T& v) {
        set(v);
        return *this;
    }
    template <class U>
        requires(std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && !std::is_same_v<T, U>)
    Prop& operator=(U v) {
        if constexpr (std::is_integral_v<T> && std::is_floating_point_v<U>) {
            assign(PropValue(static_cast<double>(v)));  // rounds as the runtime does
        } else {
            set(static_cast<T>(v));
        }
        return *this;
    }
    Prop& operator=(const char* v)
        requires std::is_same_v<T, std::string>
    {
        if (check_ || hook_) {
            set(std::string(v));
        } else if (value_ != v) {
            // Stored as set() stores it, without a text made first.
            written();
            value_ = v;
            changed();
        }
        return *this;
    }
    Prop& operator=(const Prop& other) {
        set(other.value_);
        return *this;
    }

    template <class U>
    Prop& operator+=(const U& v) { return *this = static_cast<T>(value_ + v); }
    template <class U>
    Prop& operator-=(const U& v) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(value_ - v); }
    template <class U>
    Prop& operator*=(const U& v) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(value_ * v); }
    template <class U>
    Prop& operator/=(const U& v) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(value_ / v); }

    friend bool operator==(const Prop& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const Prop& a, const char* b) requires std::is_same_v<T, std::string> { return a.value_ == b; }
    friend std::string operator+(const Prop& a, const std::string& b) requires std::is_same_v<T, std::string> { return a.value_ + b; }
    friend std::string operator+(const std::string& a, const Prop& b) requires std::is_same_v<T, std::string> { return a + b.value_; }

    // Validates, then runs the property's own behaviour (the hook) or
    // stores the value.
    void set(const T& v) {
        if (check_ && !check_(v)) throwInvalidValue(*this);
        if (hook_) {
            hook_(v);
        } else {
            store(v);
        }
    }
    // Stores without the property's behaviour; reports a real change.
    void store(const T& v) {
        if (value_ == v) return;
        written();
        value_ = v;
        changed();
    }
    // Stores without reporting anything (design and reset).
    void storeQuietly(const T& v) {
        written();
        value_ = v;
    }

    void setHook(Hook hook) { hook_ = std::move(hook); }
    const T& defaultValue() const { return default_; }

    PropValue value() const override { return PropConv<T>::to(value_); }
    void assign(const PropValue& v) override {
        auto converted = PropConv<T>::from(v);
        if (!converted) throwTypeMismatch(*this);
        set(*converted);
    }
    void resetToDefault() override { value_ = designed_ ? *designed_ : default_; }
    void keepAsDesigned() override {
        if (value_ == default_) designed_.reset();
        else designed_ = std::make_unique<T>(value_);
    }

private:
    T default_;
    T value_;
    std::unique_ptr<T> designed_;  // set only where the kept design differs from the default
    Check check_;
    Hook hook_;
};

// Something with named properties: a window or a control.
class PropertyOwner {
public:
    PropertyOwner() = default;
    PropertyOwner(const PropertyOwner&) = delete;
    PropertyOwner& operator=(const PropertyOwner&) = delete;
    virtual ~PropertyOwner() = default;

    // Every property in declaration order.
    const std::vector<PropBase*>& properties() const { return props_; }
    // The property of that name (letter case ignored), or nullptr.
    PropBase* findProperty(std::string_view name) const;
    // The same for a known name, without a search.
    PropBase* known(KnownProp k) const { return known_[static_cast<std::size_t>(k)]; }

    // Set or read by name.  trySet answers false, changing nothing, when the
    // property is missing, the value does not convert or is not accepted.
    bool trySet(std::string_view name, const PropValue& v);
    std::optional<PropValue> tryGet(std::string_view name) const;
    // The same, throwing RuntimeError(InvalidProperty) for a missing
    // property and the errors of PropBase::assign.
    void setProperty(std::string_view name, const PropValue& v);
    PropValue getProperty(std::string_view name) const;

    // Every property back to its default (or its kept design), silently.
    // Only those written since the last reset (or keeping) differ from it:
    // only those are visited.
    void resetProperties();
    // Every property's present value becomes the one the reset restores:
    // the design of a window whose design never changes, kept once.
    void keepAsDesigned();

    // Called after a property's value really changed.
    virtual void propertyChanged(PropBase& p) = 0;

private:
    friend class PropBase;
    std::vector<PropBase*> props_;
    std::array<PropBase*, static_cast<std::size_t>(KnownProp::Count)> known_{};
    std::vector<PropBase*> written_;  // since the last reset, each once
    // The answer found last for names of each hash: a walk over a window's
    // controls looks the same few names up on each of them.  A PropBase*,
    // or for a name the owner lacks, the address of that name kept for good
    // with the low bit set; 0 for none.  Forgotten when a property is added.
    mutable std::array<std::uintptr_t, 8> found_{};
};

inline void PropBase::written() {
    if (written_) return;
    written_ = true;
    owner_.written_.push_back(this);
}

}  // namespace q
