#include "platform/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/decimal.h"
#include "platform/text.h"

namespace q {
namespace {

struct Pattern {
    std::string prefix;   // literals before the first placeholder or point
    std::vector<std::string> intLiterals;  // literal text after whole-part placeholder i
    int intPlaces = 0;    // whole-part placeholders
    int intMin = 0;       // whole-part digits always shown
    bool group = false;   // thousands separators
    bool point = false;
    int fracPlaces = 0;   // fraction placeholders
    int fracMin = 0;      // fraction digits always shown
    std::string afterPoint;  // literals between point and fraction placeholders
    std::string suffix;   // literals after the last placeholder
    bool percent = false;
    std::size_t literalSize = 0;  // all literals together
};

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

Pattern parse(std::string_view p) {
    Pattern pat;
    std::size_t pointAt = p.find('.');
    std::size_t intEnd = pointAt == std::string_view::npos ? p.size() : pointAt;
    int firstZero = -1;
    std::string* literals = &pat.prefix;
    for (std::size_t i = 0; i < intEnd; ++i) {
        char c = p[i];
        if (isPlaceholder(c)) {
            if (c == '0' && firstZero < 0) firstZero = pat.intPlaces;
            ++pat.intPlaces;
            pat.intLiterals.emplace_back();
            literals = &pat.intLiterals.back();
        } else if (c == ',' && pat.intPlaces > 0 && i + 1 < intEnd && isPlaceholder(p[i + 1])) {
            pat.group = true;
        } else {
            if (c == '%') pat.percent = true;
            *literals += c;
        }
    }
    if (firstZero >= 0) pat.intMin = pat.intPlaces - firstZero;
    if (pointAt != std::string_view::npos) {
        pat.point = true;
        std::string* tail = &pat.afterPoint;
        for (std::size_t i = pointAt + 1; i < p.size(); ++i) {
            char c = p[i];
            if (isPlaceholder(c)) {
                ++pat.fracPlaces;
                if (c == '0') pat.fracMin = pat.fracPlaces;
                tail = &pat.suffix;
            } else {
                if (c == '%') pat.percent = true;
                *tail += c;
            }
        }
    } else if (pat.intPlaces > 0) {
        // Literals after the last whole-part placeholder are the suffix.
        pat.suffix = std::move(pat.intLiterals.back());
        pat.intLiterals.back().clear();
    }
    pat.literalSize = pat.prefix.size() + pat.afterPoint.size() + pat.suffix.size();
    for (const std::string& literal : pat.intLiterals) pat.literalSize += literal.size();
    return pat;
}

// Patterns are few and used over and over (every amount of every run):
// each text is parsed once, and the few patterns used last are found
// without a lookup.
struct PatternHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const Pattern& parsed(std::string_view text) {
    using Entry = std::pair<const std::string, Pattern>;
    static std::unordered_map<std::string, Pattern, PatternHash, std::equal_to<>> cache;
    static const Entry* recent[4] = {};  // most recent first
    for (std::size_t i = 0; i < std::size(recent) && recent[i]; ++i) {
        if (!SameText(recent[i]->first, text)) continue;
        const Entry* found = recent[i];
        std::copy_backward(recent, recent + i, recent + i + 1);
        recent[0] = found;
        return found->second;
    }
    auto it = cache.find(text);
    if (it == cache.end()) it = cache.emplace(std::string(text), parse(text)).first;
    std::copy_backward(recent, recent + std::size(recent) - 1, recent + std::size(recent));
    recent[0] = &*it;
    return it->second;
}

std::string render(DecimalText d, std::string_view patternText) {
    const Pattern& pat = parsed(patternText);
    if (pat.percent && !d.isZero()) d.point += 2;
    d = roundDecimal(std::move(d), pat.fracPlaces, HalfRule::AwayFromZero);

    // Digit `at` of the number counted from its first digit (the point
    // lies after d.point digits); zeros beyond the digits held.
    const std::string& digits = d.digits;
    const long size = static_cast<long>(digits.size());
    auto digitAt = [&](long at) { return at >= 0 && at < size ? digits[static_cast<std::size_t>(at)] : '0'; };
    // Whole-part digits, padded with zeros in front up to the digits the
    // pattern always shows.
    const int intDigits = std::max(d.point, 0);
    const int padding = std::max(pat.intMin - intDigits, 0);
    const int n = intDigits + padding;
    auto wholeDigit = [&](int k) { return k < padding ? '0' : digitAt(k - padding); };
    // Fraction digits, trailing zeros dropped down to those always shown.
    int fracShown = pat.fracPlaces;
    while (fracShown > pat.fracMin && digitAt(static_cast<long>(d.point) + fracShown - 1) == '0') --fracShown;

    // The text is written into a buffer of its largest size, then copied
    // once into the result.
    const std::size_t most = pat.literalSize + static_cast<std::size_t>(n + n / 3 + fracShown) + 2;
    char small[128];
    std::string large;
    char* const start = most <= sizeof small ? small : (large.resize(most), large.data());
    char* out = start;
    auto put = [&](const std::string& literal) {
        out = std::copy(literal.begin(), literal.end(), out);
    };
    if (d.negative && !d.isZero()) *out++ = '-';
    put(pat.prefix);
    // Whole-part digits fill the placeholders from the right; digits beyond
    // the placeholders go with the first one.
    const int extra = n - pat.intPlaces;
    int next = 0;  // next whole-part digit
    for (int i = 0; i < pat.intPlaces; ++i) {
        int take = (i == 0 ? std::max(extra, 0) : 0) + (i + extra >= 0 ? 1 : 0);
        for (int k = 0; k < take; ++k, ++next) {
            *out++ = wholeDigit(next);
            int fromRight = n - 1 - next;
            if (pat.group && fromRight > 0 && fromRight % 3 == 0) *out++ = ',';
        }
        put(pat.intLiterals[static_cast<std::size_t>(i)]);
    }
    if (pat.intPlaces == 0)
        for (int k = 0; k < n; ++k) *out++ = wholeDigit(k);
    if (pat.point) {
        *out++ = '.';
        put(pat.afterPoint);
        for (int i = 0; i < fracShown; ++i) *out++ = digitAt(static_cast<long>(d.point) + i);
    }
    put(pat.suffix);
    if (start == small) return std::string(small, out);
    large.resize(static_cast<std::size_t>(out - start));
    return large;
}

// The texts made last, by value and pattern: a command shows the same
// amounts again and again (each income box is read, converted and shown
// several times, the result window prints the figures of the run), and a
// text is a pure function of the value's bits and the pattern text.
class RecentTexts {
public:
    template <class Make>
    std::string get(std::uint64_t bits, bool isFloat, std::string_view pattern, Make make) {
        Set& set = sets_[setOf(bits, isFloat, pattern)];
        for (int way = 0; way < kWays; ++way) {
            const Slot& slot = set.slots[way];
            if (slot.used && slot.bits == bits && slot.isFloat == isFloat && SameText(slot.pattern, pattern)) {
                set.older = 1 - way;
                return slot.text;
            }
        }
        std::string text = make();
        Slot& slot = set.slots[set.older];
        set.older = 1 - set.older;
        slot.used = true;
        slot.bits = bits;
        slot.isFloat = isFloat;
        slot.pattern.assign(pattern);
        slot.text = text;
        return text;
    }

private:
    struct Slot {
        bool used = false;
        bool isFloat = false;
        std::uint64_t bits = 0;
        std::string pattern, text;
    };
    // Two texts for each place, the one used less recently replaced: the
    // amounts of one summary rarely push each other out.
    static constexpr int kWays = 2;
    struct Set {
        Slot slots[kWays];
        int older = 0;  // the way to replace next
    };
    // Patterns are mostly constants: where the text lies stands for it here
    // (another copy of a pattern only finds another place).
    static std::size_t setOf(std::uint64_t bits, bool isFloat, std::string_view pattern) {
        const auto where = reinterpret_cast<std::uintptr_t>(pattern.data()) ^ pattern.size();
        const std::uint64_t h = (bits ^ (isFloat ? 0x51ull : 0) ^ (where << 20) ^ (where >> 4)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 56) % kSets;
    }
    static constexpr std::size_t kSets = 256;
    std::array<Set, kSets> sets_;
};

RecentTexts& recentTexts() {
    static RecentTexts texts;
    return texts;
}

}  // namespace

std::string Format(float v, std::string_view pattern) {
    return recentTexts().get(std::bit_cast<std::uint32_t>(v), true, pattern,
                             [&] { return render(decimalOf(v), pattern); });
}
std::string Format(double v, std::string_view pattern) {
    return recentTexts().get(std::bit_cast<std::uint64_t>(v), false, pattern,
                             [&] { return render(decimalOf(v, 15), pattern); });
}
std::string Format(int v, std::string_view pattern) { return Format(static_cast<double>(v), pattern); }

double RoundTo(double v, int places) {
    return toDouble(roundDecimal(decimalOf(v, 15), places, HalfRule::ToEven));
}

double RoundTo(float v, int places) {
    return toDouble(roundDecimal(decimalOf(v), places, HalfRule::ToEven));
}

double RoundShown(float v, int places) {
    return toDouble(roundDecimal(decimalOf(v), places, HalfRule::AwayFromZero));
}

double RoundShown(double v, int places) {
    return toDouble(roundDecimal(decimalOf(v, 15), places, HalfRule::AwayFromZero));
}

}  // namespace q
