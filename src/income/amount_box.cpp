#include "income/amount_box.h"


#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "tax/income_bases.h"
#include "windows/message_box.h"
#include "windows/quote_filter.h"

std::optional<double> AmountOf(const std::string& text) {
    try {
        return income_bases::BoxAmount(text);
    } catch (const q::RuntimeError& e) {
        if (e.kind() != q::ErrorKind::Overflow) throw;
        return std::nullopt;
    }
}

namespace amount_box {

void selectAmount(q::TextBox& box) {
    const std::string text = box.Text;
    const int start = text.starts_with("$") ? 1 : 0;
    box.SelStart = start;
    box.SelLength = q::Len(text) - start;
}

bool RefuseTooLarge(q::TextBox& box, const std::string& name, double stored, const char* pattern) {
    double typed = 0;
    if (!q::ReadAmount(box.Text(), typed) || std::fabs(typed) <= kLargestAmount) return false;
    box.Text = q::Format(stored, pattern);
    selectAmount(box);
    messages::ShowMessage(name + " is too large", 0, "Entry Error");
    return true;
}

bool IsNoAmount(const std::string& text) { return q::MayHoldDigit(text) && !AmountOf(text); }

void ReportNoAmount(q::TextBox& box, const std::string& name) {
    if (q::forms().active() == &box.window()) box.SetFocus();
    selectAmount(box);
    messages::ShowMessage(name + " is not a number", 0, "Entry Error");
}

void TakeTyped(q::TextBox& box, const std::string& name, float& field, const char* pattern) {
    if (RefuseTooLarge(box, name, exact_amounts::Exact(field), pattern)) return;
    if (const auto amount = AmountOf(box.Text)) exact_amounts::Hold(field, *amount);
}

std::optional<double> ShownAmountOf(const q::TextBox& box, const float& field, const char* pattern) {
    const double held = exact_amounts::Exact(field);
    if (box.Text() == q::Format(held, pattern)) return held;
    return AmountOf(box.Text());
}

void SelectOnEntry(std::initializer_list<q::TextBox*> boxes) {
    for (q::TextBox* box : boxes) box->GotFocus = [box] { selectAmount(*box); };
}

void wire(q::TextBox& box, const std::string& name, Field field, q::TextBox* next, std::function<void()> leave) {
    SelectOnEntry({&box});
    box.KeyPress = [](int& keyAscii) {
        if (keyAscii == q::vbKeyReturn) keyAscii = 0;
        quote_filter::quoteKeyToApostrophe(keyAscii);
    };
    // A key that leaves the text as it was (Tab, an arrow, Shift) stores
    // nothing: the box shows its amount to the cent, and the field may hold
    // more (a yearly amount shown for the month).
    auto textAtKeyDown = std::make_shared<std::optional<std::string>>();
    box.KeyDown = [&box, textAtKeyDown](int&, int&) { *textAtKeyDown = box.Text(); };
    box.KeyUp = [&box, name, field, next, textAtKeyDown](int& keyCode, int&) {
        const bool changed = !*textAtKeyDown || **textAtKeyDown != box.Text();
        textAtKeyDown->reset();
        if (changed) TakeTyped(box, name, field());
        if (keyCode == q::vbKeyReturn && next) next->SetFocus();
    };
    // Any edit of the user's own, a paste too: a pasted quote is replaced
    // like a typed one and a number stored.
    box.Edited = [&box, name, field] {
        quote_filter::quoteToApostrophe(box);
        TakeTyped(box, name, field());
    };
    // A dialog's close recomputes from the fields before it hides; the
    // focus leaves with the hidden window only afterwards, when the income
    // dialog below may already hold its amounts in another period, so a
    // hidden dialog's box recomputes nothing.
    box.LostFocus = [&box, leave = std::move(leave)] {
        if (box.window().Visible) leave();
    };
}

}  // namespace amount_box
