#pragma once
// The text a box shows for an amount, remembered per box: q::Format makes
// it again only when the value or the pattern differs from the last time.
// A command shows the same amounts several times over (each income box is
// read, converted and shown again at each step); the remembered text
// spares the formatting, and the box compares the text it holds with a
// text that is not new.  Setting a box to the text it holds raises no
// event, as before.
//
//     ShownAmount<float> earnedText;
//     earnedText.show(Earned, in.Earned, "$ ###,###.#0");
//
// A pattern is told by where it lies: pass constant patterns only (a copy
// of the same pattern elsewhere only formats again).

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/format.h"
#include "platform/forms.h"
#include "platform/text.h"

// A box set to a text, unless it holds that text already.
inline void ShowText(q::TextBox& box, const std::string& text) {
    if (!q::SameText(box.Text(), text)) box.Text = text;
}

template <class T>
class ShownAmount {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
    using Bits = std::conditional_t<std::is_same_v<T, float>, std::uint32_t, std::uint64_t>;

public:
    // Format(value, pattern), made now or the last time.
    const std::string& text(T value, const char* pattern) {
        const Bits bits = std::bit_cast<Bits>(value);
        if (pattern != pattern_ || bits != bits_ || !pattern_) {
            text_ = q::Format(value, pattern);
            bits_ = bits;
            pattern_ = pattern;
        }
        return text_;
    }
    // The box set to that text (a box holding it already is left alone:
    // setting the text it holds raises nothing either).
    void show(q::TextBox& box, T value, const char* pattern) { ShowText(box, text(value, pattern)); }

private:
    const char* pattern_ = nullptr;  // nothing made yet
    Bits bits_ = 0;
    std::string text_;
};
