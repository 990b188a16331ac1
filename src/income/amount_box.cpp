#include "income/amount_box.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/text.h"
#include "tax/income_bases.h"

namespace {

constexpr int kEnter = 13;
constexpr int kDoubleQuote = 34;
constexpr int kApostrophe = 39;

}  // namespace

std::optional<float> AmountOf(const std::string& text) {
    try {
        return income_bases::BoxAmount(text);
    } catch (const q::RuntimeError& e) {
        if (e.kind() != q::ErrorKind::Overflow) throw;
        return std::nullopt;
    }
}

void AmountBoxes::wire(q::TextBox& box, Store store, q::TextBox* next, std::function<void()> leave) {
    box.GotFocus = [&box] { box.SelStart = std::min(1, q::Len(box.Text())); };
    box.KeyPress = [](int& keyAscii) {
        if (keyAscii == kEnter) keyAscii = 0;
        if (keyAscii == kDoubleQuote) keyAscii = kApostrophe;
    };
    box.KeyUp = [&box, store, next](int& keyCode, int&) {
        if (const auto amount = AmountOf(box.Text)) store(*amount);
        if (keyCode == kEnter && next) next->SetFocus();
    };
    box.Change = [this, &box, store] { changed(box, store); };
    // A dialog's close recomputes from the fields before it hides; the
    // focus leaves with the hidden window only afterwards, when the income
    // dialog below may already hold its amounts in another period, so a
    // hidden dialog's box recomputes nothing.
    box.LostFocus = [&box, leave = std::move(leave)] {
        if (box.window().Visible) leave();
    };
}

// A change of the focused box that no code of the dialog made is the
// user's own edit.
void AmountBoxes::changed(q::TextBox& box, const Store& store) {
    if (writing_ || q::forms().focused() != &box) return;
    std::string text = box.Text;
    if (text.find('"') != std::string::npos) {
        const std::int32_t caret = box.SelStart;
        std::replace(text.begin(), text.end(), '"', '\'');
        show(box, text);
        box.SelStart = caret;
    }
    if (const auto amount = AmountOf(text)) store(*amount);
}

void AmountBoxes::show(q::TextBox& box, const std::string& text) {
    const bool was = writing_;
    writing_ = true;
    try {
        box.Text = text;
    } catch (...) {
        writing_ = was;
        throw;
    }
    writing_ = was;
}
