#pragma once
// A case file field cannot hold a double quote, so the windows whose boxes
// reach the case file turn one into an apostrophe: a typed quote through
// the window's key preview (quoteKeyToApostrophe in Form_KeyPress), a
// pasted one, or one written by code, in the box's change handling
// (quoteToApostrophe first, the box's own handling only when it answers
// false).

#include <cstdint>
#include <string>

namespace quote_filter {

inline constexpr int kDoubleQuote = 34;
inline constexpr int kApostrophe = 39;

// A typed double quote becomes an apostrophe.
inline void quoteKeyToApostrophe(int& keyAscii) {
    if (keyAscii == kDoubleQuote) keyAscii = kApostrophe;
}

// Rewrites every double quote of the box's text as an apostrophe, keeping
// the caret.  Answers true when the text was rewritten; the rewrite ran the
// box's change handling again.
template <class Box>
bool quoteToApostrophe(Box& box) {
    std::string text = box.Text;
    if (text.find('"') == std::string::npos) return false;
    const std::int32_t caret = box.SelStart;
    for (char& c : text)
        if (c == '"') c = '\'';
    box.Text = text;
    box.SelStart = caret;
    return true;
}

}  // namespace quote_filter
