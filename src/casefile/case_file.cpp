// Saving and opening a case file.
//
// Save:  1. both income dialogs to yearly amounts;
//        2. every field of the table from its control (the worksheet font's
//           from the worksheet display), the line rendered in memory;
//        3. the file replaced whole; a failure is reported and the old file
//           stays.
// Open:  1. the file read and every field checked against its control's
//           property; a failure is reported and nothing is applied;
//        2. the case and the worksheet cleared, both income dialogs to
//           yearly amounts;
//        3. the worksheet font, then the fields in the table's order, the
//           oldest layout's worksheet rows moved after field 354;
//        4. the rebuild of the records the dialogs keep from the controls.

#include "casefile/case_file.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "case_entry/main_window.h"
#include "casefile/case_file_table.h"
#include "income/amount_box.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/case_record.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "shell/folders.h"
#include "state/app_state.h"
#include "state/case_data.h"
#include "state/records.h"
#include "state/worksheet_display.h"
#include "windows/message_box.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_values.h"

namespace case_file {

namespace {

constexpr std::size_t kLargestFile = 16u << 20;

bool isWorksheetFont(const FieldDescriptor& d) { return std::string_view(d.window) == "WorksheetDisplay"; }

q::Window& windowNamed(std::string_view name) {
    struct Entry {
        std::string_view name;
        q::Window& (*window)();
    };
    static const Entry kWindows[] = {
        {"MainWindow", [] () -> q::Window& { return mainWindow(); }},
        {"ClaimIncomeDialog", [] () -> q::Window& { return claimIncomeDialog(); }},
        {"PayerIncomeDialog", [] () -> q::Window& { return payerIncomeDialog(); }},
        {"ParentingTimeDialog", [] () -> q::Window& { return parentingTimeDialog(); }},
        {"ClaimBusinessDialog", [] () -> q::Window& { return claimBusinessDialog(); }},
        {"PayerBusinessDialog", [] () -> q::Window& { return payerBusinessDialog(); }},
        {"ClaimPensionDialog", [] () -> q::Window& { return claimPensionDialog(); }},
        {"PayerPensionDialog", [] () -> q::Window& { return payerPensionDialog(); }},
        {"WorksheetPageWindow", [] () -> q::Window& { return worksheetPageWindow(); }},
    };
    for (const Entry& e : kWindows)
        if (e.name == name) return e.window();
    throw std::logic_error("case file table: no window " + std::string(name));
}

// The controls of the table's fields, found in one walk through each
// window's controls while a save or an open runs (a window finds one
// control by walking all of them, and the worksheet page has many).
class FieldControls {
public:
    FieldControls() : outer_(current_), controls_(kFieldCount) {
        // Each window's controls by name, with their indexes and fields.
        using Named = std::unordered_map<std::string_view, std::vector<std::pair<short, short>>>;
        static const std::vector<std::pair<std::string_view, Named>> kByWindow = [] {
            std::vector<std::pair<std::string_view, Named>> all;
            for (const FieldDescriptor& d : kFields) {
                if (d.use == FieldUse::None || isWorksheetFont(d)) continue;
                auto w = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.first == d.window; });
                if (w == all.end()) w = all.insert(all.end(), {d.window, {}});
                w->second[d.control].emplace_back(d.index, d.field);
            }
            return all;
        }();
        for (const auto& [window, named] : kByWindow)
            for (q::Control* c : windowNamed(window).Controls())
                if (auto it = named.find(c->Name()); it != named.end())
                    for (const auto& [index, field] : it->second)
                        if (index == c->Index()) controls_[std::size_t(field - 1)] = c;
        current_ = this;
    }
    ~FieldControls() { current_ = outer_; }
    FieldControls(const FieldControls&) = delete;
    FieldControls& operator=(const FieldControls&) = delete;

    // The field's control while a save or an open runs, else nullptr.
    static q::Control* of(const FieldDescriptor& d) {
        return current_ ? current_->controls_[std::size_t(d.field - 1)] : nullptr;
    }

private:
    static inline FieldControls* current_ = nullptr;
    FieldControls* outer_;
    std::vector<q::Control*> controls_;
};

q::Control& controlOf(const FieldDescriptor& d) {
    q::Control* c = FieldControls::of(d);
    if (!c) c = windowNamed(d.window).findControl(d.control, d.index);
    if (!c) throw std::logic_error("case file table: no control " + std::string(d.control));
    return *c;
}

// The text of a text box or a combo box.
q::Prop<std::string>& textOf(q::Control& c) {
    if (auto* t = dynamic_cast<q::TextBox*>(&c)) return t->Text;
    if (auto* b = dynamic_cast<q::ComboBox*>(&c)) return b->Text;
    throw std::logic_error("case file table: " + c.Name() + " holds no text");
}

// ---- Saving: each field from its control -------------------------------

// `amount` as a text that reads back as the amount held: with the "$" of
// the dialogs' amounts when `dollar`, "$ 1,234.50" with 2 to 15 decimals,
// else "1234.5" with up to 14; the digits are at most the 15 significant
// ones every display pattern rounds to.  Where that text would read as
// another single-precision amount (one too small for the decimals, as
// 1e-20), the amount's shortest exact text instead.
std::string heldAmountText(double amount, bool dollar) {
    std::string text = q::Format(amount, dollar ? "$ ###,###.#0#############" : "0.##############");
    double back = 0;
    if (q::ReadAmount(text, back) && static_cast<float>(back) == static_cast<float>(amount)) return text;
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, amount);
    text.assign(shortest, written.ptr);
    return dollar ? "$ " + text : text;
}

// The text a box gives its field.  A box of the income, business and
// pension dialogs gives the amount the program reads from it, which its
// text may show rounded (a box that shows whole dollars shows 1,234.56 as
// "$ 1,235", an item shows 1,234.567 as "$ 1,234.57", and a yearly amount
// converted from another period may hold a fraction of a cent), so that
// the opened case computes with what the saved one did; its own text when
// that reads as the same amount, as it does for an amount typed to the
// cent.  Any other box gives its text as shown.
std::string savedText(q::Control& c) {
    const std::string text = textOf(c);
    auto* box = dynamic_cast<q::TextBox*>(&c);
    auto* dialog = box ? dynamic_cast<PartyDialog*>(&box->window()) : nullptr;
    if (!dialog) return text;
    const std::optional<double> taken = dialog->takenAmount(*box);
    if (!taken || q::AmountValue(text) == taken) return text;
    return heldAmountText(*taken, text.find('$') != std::string::npos);
}

q::RecordField savedValue(const FieldDescriptor& d) {
    if (d.use == FieldUse::None) return {};
    if (isWorksheetFont(d)) {
        const WorksheetDisplay& ws = worksheetDisplay();
        if (d.property == FieldProperty::Name) return q::RecordField::Text(ws.WSFont.name);
        if (d.property == FieldProperty::Size) return q::RecordField::Number(float(ws.WSFont.size));
        return q::RecordField::Integer(ws.WSFontSize);
    }
    q::Control& c = controlOf(d);
    switch (d.property) {
        case FieldProperty::Text: return q::RecordField::Text(savedText(c));
        case FieldProperty::Visible: return q::RecordField::Boolean(c.Visible);
        case FieldProperty::Value:
            if (auto* o = dynamic_cast<q::OptionButton*>(&c)) return q::RecordField::Boolean(o->Value);
            return q::RecordField::Integer(dynamic_cast<q::CheckBox&>(c).Value);
        default: return {};
    }
}

// ---- Opening: each field checked and converted for its property --------

// A field made ready for its control.
struct Ready {
    std::string text;
    bool truth = false;
    int number = 0;
    float size = 0;
    bool read = false;  // its group is in the file
};

std::optional<double> numberIn(const q::RecordField& f) {
    if (f.form == q::FieldForm::Integer || f.form == q::FieldForm::Number) return f.number;
    if (f.form != q::FieldForm::Text) return std::nullopt;
    std::string_view t = f.text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string asText(const q::RecordField& f) {
    switch (f.form) {
        case q::FieldForm::Text: return f.text;
        case q::FieldForm::Boolean: return f.truth ? "True" : "False";
        case q::FieldForm::Integer:
        case q::FieldForm::Number: {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, f.number);
            return std::string(buf, r.ptr);
        }
        case q::FieldForm::Empty: break;
    }
    return "";
}

std::optional<bool> asTruth(const q::RecordField& f) {
    if (f.form == q::FieldForm::Empty) return false;
    if (f.form == q::FieldForm::Boolean) return f.truth;
    if (f.form == q::FieldForm::Text) {
        const std::string u = q::UCase(f.text);
        if (u == "TRUE") return true;
        if (u == "FALSE") return false;
    }
    if (std::optional<double> v = numberIn(f)) return *v != 0;
    return std::nullopt;
}

// A whole number from lo to hi; empty and #FALSE# read as 0.
std::optional<int> asWhole(const q::RecordField& f, int lo, int hi) {
    if (f.form == q::FieldForm::Empty || (f.form == q::FieldForm::Boolean && !f.truth)) {
        if (lo <= 0 && 0 <= hi) return 0;
        return std::nullopt;
    }
    std::optional<double> v = numberIn(f);
    if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
    return int(*v);
}

std::string fieldLabel(const FieldDescriptor& d) { return "field " + std::to_string(d.field); }

// A number box's text read as its box's handlers read it: the number it
// begins with, as it stands and without currency characters; nullopt when
// either lies beyond the double range.
std::optional<double> largestReading(const std::string& text) {
    std::string cleaned = text;
    q::RemoveCurrencyChars(cleaned);
    try {
        return std::max(std::abs(q::Val(text)), std::abs(q::Val(cleaned)));
    } catch (const q::RuntimeError&) {
        return std::nullopt;
    }
}

// A box of the income, business and pension dialogs: the rebuild reads its
// text as an amount, and the dialog refuses one that may hold a digit but
// is no amount ("1500$0", "0x10", digits of another script).
bool inAmountDialog(const FieldDescriptor& d) {
    const std::string_view window = d.window;
    return window.ends_with("IncomeDialog") || window.ends_with("BusinessDialog") ||
           window.ends_with("PensionDialog");
}

std::string noAmountReason(const FieldDescriptor& d) { return fieldLabel(d) + " is not a number"; }

// "" when the text fits its box, the table's largest number (a box that
// holds any text has none), else why not.  A dialog's box must hold an
// amount as the rebuild reads it, or no digit at all (it then reads as 0).
std::string numberFits(const FieldDescriptor& d, const std::string& text) {
    if (d.largest == 0) return "";
    const std::optional<double> v = largestReading(text);
    if (v && *v <= d.largest) return inAmountDialog(d) && amount_box::IsNoAmount(text) ? noAmountReason(d) : "";
    if (d.largest == 99) return fieldLabel(d) + " should be a count from -99 to 99";
    if (d.largest == FLT_MAX) return fieldLabel(d) + " should be a number from -3.4E+38 to 3.4E+38";
    return fieldLabel(d) + " should be an amount from -" + d.largestText + " to " + d.largestText;
}

// "" and the ready value, or why the field does not fit its property.
std::string prepare(const FieldDescriptor& d, const q::RecordField& f, Ready& out) {
    if (isWorksheetFont(d)) {
        if (d.property == FieldProperty::Name) {
            if (f.form != q::FieldForm::Text || !HoldsFontName(f.text))
                return fieldLabel(d) + " should name the worksheet font";
            out.text = f.text;
            return "";
        }
        const std::optional<double> v = numberIn(f);
        if (d.property == FieldProperty::Size) {
            if (!v || *v < 1 || *v > 72) return fieldLabel(d) + " should be a font size from 1 to 72 points";
            out.size = float(*v);
            return "";
        }
        const std::optional<int> w = f.form == q::FieldForm::Empty ? std::nullopt : asWhole(f, 1, 72);
        if (!w) return fieldLabel(d) + " should be a font size from 1 to 72 points";
        out.number = *w;
        return "";
    }
    switch (d.kind) {
        case FieldKind::Boolean: {
            const std::optional<bool> b = asTruth(f);
            if (!b) return fieldLabel(d) + " should be #TRUE# or #FALSE#";
            out.truth = *b;
            return "";
        }
        case FieldKind::Integer: {
            const std::optional<int> n = asWhole(f, 0, 2);
            if (!n) return fieldLabel(d) + " should be a check box state, 0, 1 or 2";
            out.number = *n;
            return "";
        }
        default: {
            out.text = asText(f);
            return numberFits(d, out.text);
        }
    }
}

void apply(const FieldDescriptor& d, const Ready& r) {
    if (isWorksheetFont(d)) {
        WorksheetDisplay& ws = worksheetDisplay();
        if (d.property == FieldProperty::Name) ws.WSFont.name = r.text;
        else if (d.property == FieldProperty::Size) ws.WSFont.size = r.size;
        else ws.WSFontSize = std::int16_t(r.number);
        return;
    }
    q::Control& c = controlOf(d);
    switch (d.property) {
        case FieldProperty::Text: textOf(c) = r.text; break;
        case FieldProperty::Visible: c.Visible = r.truth; break;
        case FieldProperty::Value:
            if (auto* o = dynamic_cast<q::OptionButton*>(&c)) {
                // A selected option's click runs also when the option was
                // selected already (as the cleared case selects the
                // standard deductions), so that what it shows and hides
                // follows the file.
                if (r.truth && o->Value && o->Click && o->eventsLive())
                    o->Click();
                else
                    o->Value = r.truth;
            } else
                dynamic_cast<q::CheckBox&>(c).Value = r.number;
            break;
        default: break;
    }
}

bool sameTarget(const FieldDescriptor& a, const FieldDescriptor& b) {
    return std::string_view(a.window) == b.window && std::string_view(a.control) == b.control &&
           a.index == b.index && a.property == b.property;
}

// Whether a field of a group the file lacks would empty what a field of the
// file gave the same control: such a field is passed over.
bool shadowsReadField(const FieldDescriptor& d, const std::vector<Ready>& ready) {
    for (const FieldDescriptor& other : kFields)
        if (other.field != d.field && other.use == FieldUse::Both && ready[std::size_t(other.field - 1)].read &&
            sameTarget(d, other))
            return true;
    return false;
}

// `field` names the field being applied, for a failure's report.
void applyRanges(std::span<const FieldRange> ranges, const std::vector<Ready>& ready, int& field) {
    for (const FieldRange& r : ranges)
        for (int n = r.first; n <= r.last; ++n) {
            const FieldDescriptor& d = Field(n);
            const Ready& v = ready[std::size_t(n - 1)];
            if (d.use != FieldUse::Both) continue;
            if (!v.read && shadowsReadField(d, ready)) continue;
            field = n;
            apply(d, v);
        }
    field = 0;
}

// ---- The worksheet rows of the oldest layout -----------------------------

// A move of a line's boxes: the target line's columns take the texts the
// source line's held when the file was read (an empty source empties them).
// Lines named "Line..." have a box on every sheet (indexed by sheet); the
// lines of Worksheets B and C are single boxes.
struct Move {
    const char* target;
    const char* source;
    const char* columns;  // "12": Parent 1 and 2, "123" with Combined, "3": Combined
};

// Worksheet A of either family.
constexpr Move kSheetAMoves[] = {{"Line4b", "Line1b", "12"}, {"Line1b", "Line1c", "12"}, {"Line1c", "Line2", "12"},
                                 {"Line2", "Line3", "123"},  {"Line3", "Line4", "12"},   {"Line4", "Line4a", "3"}};
// Worksheets B and C; line B13a takes the texts line B13b held in the file.
constexpr Move kSheetBMoves[] = {
    {"BLine13b", "Line1b", "12"},   {"Line1b", "Line1c", "12"},   {"Line1c", "Line2", "12"},
    {"Line2", "Line3", "123"},      {"Line3", "Line4", "12"},     {"Line4", "BLine5", "3"},
    {"BLine5", "BLine6", "3"},      {"BLine7", "BLine7Note", "12"}, {"BLine8", "BLine11", "12"},
    {"BLine11", "BLine12", "12"},   {"BLine12", "BLine13a", "12"}, {"BLine13a", "BLine13b", "12"},
    {"CLineK", "CLineG", "12"},     {"CLineL", "CLineH", "12"},   {"CLineG", nullptr, "12"},
    {"CLineH", nullptr, "12"}};

q::TextBox& worksheetBox(const std::string& line, char column, int sheet) {
    static const char* const kColumns[] = {"Parent1", "Parent2", "Combined"};
    const std::string name = line + kColumns[column - '1'];
    q::Control* c = worksheetPageWindow().findControl(name, line.starts_with("Line") ? sheet : -1);
    if (!c) throw std::logic_error("worksheet: no box " + name);
    return dynamic_cast<q::TextBox&>(*c);
}

void moveRows(std::span<const Move> moves, int sheet) {
    std::vector<std::pair<q::TextBox*, std::string>> writes;
    for (const Move& m : moves)
        for (const char* c = m.columns; *c; ++c)
            writes.emplace_back(&worksheetBox(m.target, *c, sheet),
                                m.source ? std::string(worksheetBox(m.source, *c, sheet).Text) : std::string());
    for (auto& [box, text] : writes) box->Text = text;
}

void moveOlderWorksheetRows() {
    moveRows(kSheetAMoves, 0);
    moveRows(kSheetAMoves, 1);
    moveRows(kSheetBMoves, 2);
}

// ---- The rebuild ---------------------------------------------------------

void businessPass(BusinessDialog& b, bool split) {
    b.AssignBusinessVars(0);
    b.AssignBusinessVars(1);
    b.AddBusinessVars(0);
    b.AddBusinessVars(1);
    if (split) b.AssignNewVars();
}

// Each step of the parenting-time rebuild on its own: one that fails leaves
// the others to run.
template <class Fn>
void passOver(Fn fn) {
    try {
        fn();
    } catch (const q::RuntimeError&) {
    }
}

// The worksheet is brought back to full size unless `keepWorksheetSize`.
void rebuild(const std::string& claimStateTax, const std::string& payerStateTax, bool keepWorksheetSize) {
    ClaimBusinessDialog& claimBusiness = claimBusinessDialog();
    PayerBusinessDialog& payerBusiness = payerBusinessDialog();
    businessPass(claimBusiness, false);
    businessPass(payerBusiness, false);

    ClaimIncomeDialog& claimIncome = claimIncomeDialog();
    PayerIncomeDialog& payerIncome = payerIncomeDialog();
    claimIncome.AssignPopUpVars();
    payerIncome.AssignPopUpVars();
    claimIncome.AddIncomeVars();
    claimIncome.AssignDeductVars();
    payerIncome.AddIncomeVars();
    payerIncome.AssignDeductVars();

    for (PensionDialog* p : {static_cast<PensionDialog*>(&claimPensionDialog()),
                             static_cast<PensionDialog*>(&payerPensionDialog())}) {
        p->AssignPensionVars();
        p->AddPensionVars();
        p->GetPensionDeduction();
    }

    businessPass(claimBusiness, true);
    businessPass(payerBusiness, true);

    // The state choice shows the county list or the amount box and resets
    // the amount; the file's amounts are put back after it.
    MainWindow& m = mainWindow();
    m.ClaimStateTax.Text = claimStateTax;
    m.PayerStateTax.Text = payerStateTax;
    m.ClaimStateTaxCombo_Click();
    m.PayerStateTaxCombo_Click();
    m.ClaimLocalTaxCombo_Click();
    m.PayerLocalTaxCombo_Click();
    m.ClaimStateTax.Text = claimStateTax;
    m.PayerStateTax.Text = payerStateTax;

    // The worksheet at full size, in its font, labelled for the opened
    // case's custody.  From here on a step that fails is passed over.
    WorksheetPageWindow& page = worksheetPageWindow();
    WorksheetDisplay& ws = worksheetDisplay();
    if (ws.WSSize == "Small" && !keepWorksheetSize) {
        // The restoring shows the page; a case opened from the main window
        // leaves the worksheet hidden.
        const bool shown = page.Visible;
        ws.WSSize = "Large";
        page.WSZoomOutOK();
        if (!shown) page.Hide();
    }
    for (q::Control* c : page.Controls())
        if (auto* font = dynamic_cast<q::FontProps*>(c)) passOver([&] { font->FontName = ws.WSFont.name; });
    passOver([&] { m.LabelWorksheetPage("Md. Rule 9-206(d)"); });

    // The averages by number of children follow the opened case's minors.
    caseData().MinChild = 0;
    passOver([&] {
        const double minors = q::Val(std::string(m.MinChild.Text));
        if (minors >= 0 && minors <= 6) caseData().MinChild = std::int16_t(minors);
    });
    ParentingTimeDialog& time = parentingTimeDialog();
    passOver([&] { time.AssignTierVars(); });
    passOver([&] { time.CalculateAvTime(); });
    passOver([&] { time.CalculateTierTotal(); });

    // The comment boxes wrap their text anew in the worksheet font.
    passOver([&] { page.rewrapComments(); });
}

// ---- The file dialog -----------------------------------------------------

// Whether anything stands at `file` (a file, a link, or what a save
// refuses in a file's place); false where that cannot be told.
bool standsThere(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// A save that failed leaves what stood at `file` as it was, and says so
// only where something stood there.
void reportNotSaved(const std::string& file, const std::string& why, bool wasThere) {
    messages::ShowMessage("The Case Could Not Be Saved To " + file + " (" + why + ")." +
                              (wasThere ? " A File Already There Was Left As It Was." : ""),
                          0, "Save Error");
}

enum class Replacing { Go, Refused, Declined };

// Whether the save may go on to `file`.  A file the save could not replace
// is refused before any question, in the words the save itself would
// refuse it with; replacing a file that is there is asked only once it can
// be done, and anything but Yes declines it.
Replacing mayReplace(const std::string& file) {
    if (const std::string why = q::WhyNotReplaceable(file); !why.empty()) {
        reportNotSaved(file, why, standsThere(file));
        return Replacing::Refused;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return Replacing::Go;
    return messages::ShowMessage(file + " Already Exists. Do You Want To Replace It?", 4,
                                 "Save Client Data To File") == 6
               ? Replacing::Go
               : Replacing::Declined;
}

// The dialog shown once: the name chosen, or nullopt on Cancel.
std::optional<std::string> showDialog(q::CommonDialog& dialog, bool save) {
    dialog.CancelError = true;
    std::optional<std::string> file;
    try {
        if (save)
            dialog.ShowSave();
        else
            dialog.ShowOpen();
        file = std::string(dialog.FileName);
    } catch (const q::RuntimeError& e) {
        if (e.kind() != q::ErrorKind::DialogCancelled) {
            dialog.CancelError = false;
            throw;
        }
    }
    dialog.CancelError = false;
    if (file && file->empty()) file.reset();
    return file;
}

// The chosen file, or nullopt on Cancel.  With the preference "UserDefault"
// the dialog opens in the data folder (created when missing; without a
// folder when it cannot be).
std::optional<std::string> chooseFile(q::CommonDialog& dialog, bool save) {
    dialog.FileName = "";
    dialog.InitDir = "";
    if (q::GetSetting("Quorell_Md", "UserPrefs", "FileSaveDefault") == "UserDefault") {
        appState().DataFolder = q::GetSetting("Quorell_2026_Md", "UserPrefs", "DataLoc");
        dialog.InitDir = shell::UseDataFolder();
    }
    if (save) dialog.FileName = q::RemoveChars(std::string(mainWindow().ClaimantName.Text), "\\/:*?<>|");
    // The dialog asks nothing about a file that is there: the save asks
    // itself, once it knows the file can be replaced.
    dialog.Flags = 0;
    dialog.DefaultExt = "ALM";
    dialog.Filter = "Quorell_2026 Files|*.ALM";
    for (;;) {
        const std::optional<std::string> chosen = showDialog(dialog, save);
        if (!save || !chosen) return chosen;
        // A case name such as "Doe v. Doe" ends in no extension of its own:
        // the file gets ".ALM", as a name typed without a dot does.
        std::string file = *chosen;
        const std::string ext = std::filesystem::path(file).extension().string();
        if (ext.empty() || ext.find(' ') != std::string::npos) file += ".ALM";
        switch (mayReplace(file)) {
            case Replacing::Go: return file;
            case Replacing::Refused: return std::nullopt;
            case Replacing::Declined: break;
        }
        // Not replaced: the dialog again, with the name chosen in it, for
        // another name or Cancel.
        dialog.FileName = *chosen;
    }
}

}  // namespace

std::string RenderCase() {
    const FieldControls controls;
    claimIncomeDialog().Yearly_Click();
    payerIncomeDialog().Yearly_Click();
    std::vector<q::RecordField> fields;
    fields.reserve(kFieldCount);
    for (const FieldDescriptor& d : kFields) fields.push_back(savedValue(d));
    return q::RenderRecord(fields);
}

namespace {

// The file's fields made ready for their controls, or the reason the bytes
// are not a readable case file.
struct CheckedCase {
    std::string why;
    const FieldDescriptor* noAmount = nullptr;  // the dialog's box `why` names
    int count = 0;
    std::vector<Ready> ready;
};

// With `keepUnfit`, a field that does not fit its control is taken as it
// is and the rest are read on: the case now open rendered to be put back
// may hold what no file may bring to its boxes.
CheckedCase check(std::string_view bytes, bool keepUnfit = false) {
    CheckedCase c;
    q::ParsedRecord record = q::ParseRecord(bytes, kFieldCount);
    if (!record.error.empty()) {
        c.why = record.error;
        return c;
    }
    c.count = int(record.fields.size());
    if (c.count < kGroupEnds[0]) {
        c.why = "it holds " + std::to_string(c.count) + " fields where a case file holds at least " +
                std::to_string(kGroupEnds[0]);
        return c;
    }
    if (std::find(std::begin(kGroupEnds), std::end(kGroupEnds), c.count) == std::end(kGroupEnds)) {
        c.why = "it ends after field " + std::to_string(c.count) + ", inside a group of fields";
        return c;
    }
    c.ready.resize(kFieldCount);
    for (const FieldDescriptor& d : kFields) {
        if (d.use != FieldUse::Both) continue;
        const std::size_t i = std::size_t(d.field - 1);
        const bool read = d.field <= c.count;
        std::string why = prepare(d, read ? record.fields[i] : q::RecordField{}, c.ready[i]);
        if (!why.empty() && read && !keepUnfit) {
            c.why = std::move(why);
            if (c.why == noAmountReason(d)) c.noAmount = &d;
            return c;
        }
        c.ready[i].read = read;
    }
    return c;
}

}  // namespace

std::string CheckCase(std::string_view bytes) { return check(bytes).why; }

bool HoldsFontName(std::string_view name) {
    constexpr std::size_t kLongestFontName = 255;
    const std::string bytes = q::Utf8ToCp1252(name);
    if (bytes.empty() || bytes.size() > kLongestFontName || q::Cp1252ToUtf8(bytes) != name) return false;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F || b == '"' || (b >= 0x80 && q::Cp1252CodePoint(b) == 0);
    });
}

namespace {

// Steps 2 to 4 of the open: a checked case made the case.  `field` names
// the field being applied (0 outside the fields).
void applyChecked(const CheckedCase& checked, bool keepWorksheetSize, int& field) {
    const std::vector<Ready>& ready = checked.ready;

    // 2. A cleared case with yearly income dialogs.
    mainWindow().ClearCase();
    WorksheetFrameWindow& worksheet = worksheetFrameWindow();
    worksheet.ClearData1();
    worksheet.ClearData2();
    claimIncomeDialog().Yearly_Click();
    payerIncomeDialog().Yearly_Click();

    // 3. The fields, in order.
    applyRanges(kFontFields, ready, field);
    applyRanges(kApplyBeforeOlderRows, ready, field);
    if (checked.count == kGroupEnds[0]) moveOlderWorksheetRows();
    applyRanges(kApplyAfterOlderRows, ready, field);

    // 4. The records the dialogs keep.
    rebuild(ready[206].text, ready[208].text, keepWorksheetSize);
}

// The income dialog's entry period: the item of its period menu ticked.
q::MenuItem& periodOf(IncomeDialog& d) {
    for (q::MenuItem* item : {&d.Yearly, &d.Monthly, &d.SemiWeekly, &d.Weekly, &d.Hourly})
        if (item->Checked) return *item;
    return d.Yearly;
}

// The case open before an open, to be put back whole when the opened file
// turns out to be one the case cannot take: the case as its file would
// hold it, the income dialogs' entry periods, every property of the
// windows an open changes and of their controls (what no field holds: a
// box no field covers, a total shown, a caret, a worksheet control's font,
// the worksheet page's own size and font when it was reduced), and every
// program-wide record as it stood (the last results included).
class PreviousCase {
public:
    PreviousCase()
        : properties_(controlProperties()),
          claimPeriod_(&periodOf(claimIncomeDialog())),
          payerPeriod_(&periodOf(payerIncomeDialog())),
          caseData_(caseData()),
          income_{partyIncome(Party::Claim), partyIncome(Party::Payer)},
          tax_{partyTax(Party::Claim), partyTax(Party::Payer)},
          business_{partyBusiness(Party::Claim), partyBusiness(Party::Payer)},
          pension_{partyPension(Party::Claim), partyPension(Party::Payer)},
          alimony_(alimonyResult()),
          support_(supportResult()),
          nights_(parentingTime()),
          options_(calcOptions()),
          app_(appState()),
          display_(worksheetDisplay()),
          values_(worksheetValues()),
          listsTaken_(mainWindow().ListsLastTaken()) {
        record_ = check(RenderCase(), true);
        if (!record_.why.empty()) throw std::logic_error("the open case renders as no case file: " + record_.why);
    }

    // The windows as the case file leaves them, the worksheet at the size
    // it had, the periods chosen again, each property that still differs
    // set again (until none does, as one may set another), then the
    // records as they were.  The properties and records come back even if
    // the case's own fields fail to apply again.
    void putBack() const {
        int field = 0;
        q::tryStep([&] { applyChecked(record_, true, field); });
        for (q::MenuItem* period : {claimPeriod_, payerPeriod_})
            if (period->Click) period->Click();
        for (int pass = 0; pass < 3; ++pass) {
            bool differed = false;
            for (const auto& kept : properties_)
                if (kept.first->value() != kept.second) {
                    differed = true;
                    q::tryStep([&] { kept.first->assign(kept.second); });
                }
            if (!differed) break;
        }
        caseData() = caseData_;
        for (Party p : {Party::Claim, Party::Payer}) {
            const int i = p == Party::Claim ? 0 : 1;
            partyIncome(p) = income_[i];
            partyTax(p) = tax_[i];
            partyBusiness(p) = business_[i];
            partyPension(p) = pension_[i];
        }
        alimonyResult() = alimony_;
        supportResult() = support_;
        parentingTime() = nights_;
        calcOptions() = options_;
        appState() = app_;
        worksheetDisplay() = display_;
        worksheetValues() = values_;
        mainWindow().RestoreListsTaken(listsTaken_);
    }

private:
    using Properties = std::vector<std::pair<q::PropBase*, q::PropValue>>;
    static Properties controlProperties() {
        static std::size_t count = 0;
        Properties all;
        all.reserve(count);
        for (q::Window* w : std::initializer_list<q::Window*>{
                 &mainWindow(), &claimIncomeDialog(), &payerIncomeDialog(), &claimBusinessDialog(),
                 &payerBusinessDialog(), &claimPensionDialog(), &payerPensionDialog(), &parentingTimeDialog(),
                 &worksheetPageWindow(), &worksheetFrameWindow()}) {
            // The window's own first: its size lays its controls out.
            for (q::PropBase* p : w->properties()) all.emplace_back(p, p->value());
            for (q::Control* c : w->Controls())
                for (q::PropBase* p : c->properties()) all.emplace_back(p, p->value());
        }
        count = all.size();
        return all;
    }

    Properties properties_;
    q::MenuItem* claimPeriod_;
    q::MenuItem* payerPeriod_;
    CaseData caseData_;
    PartyIncome income_[2];
    PartyTax tax_[2];
    PartyBusiness business_[2];
    PartyPension pension_[2];
    AlimonyResult alimony_;
    SupportResult support_;
    ParentingTime nights_;
    CalcOptions options_;
    AppState app_;
    WorksheetDisplay display_;
    WorksheetValues values_;
    MainWindow::ListsTaken listsTaken_;
    CheckedCase record_;
};

}  // namespace

namespace {

// A dialog's box that holds no amount, named as the dialog's own message
// names it, with its party: "field 95, the claimant's Wages and Salaries,
// is not a number".
std::string noAmountNamed(const FieldDescriptor& d) {
    auto& box = dynamic_cast<q::TextBox&>(controlOf(d));
    auto& dialog = dynamic_cast<PartyDialog&>(box.window());
    const char* party = dialog.party() == Party::Claim ? "the claimant's " : "the other party's ";
    return fieldLabel(d) + ", " + party + dialog.amountName(box) + ", is not a number";
}

}  // namespace

std::string ApplyCase(std::string_view bytes) {
    // 1. Read and check everything before any control changes.
    const CheckedCase checked = check(bytes);
    if (checked.noAmount) return noAmountNamed(*checked.noAmount);
    if (!checked.why.empty()) return checked.why;

    // 2 to 4, all or nothing: a field a control's own handling cannot
    // take, or a rebuild that fails on the case, puts the previous case
    // back.
    const FieldControls controls;
    const PreviousCase previous;
    int field = 0;
    try {
        applyChecked(checked, false, field);
    } catch (const std::exception& e) {
        previous.putBack();
        if (field) return fieldLabel(Field(field)) + " cannot be taken by its box: " + e.what();
        return std::string("the case cannot be rebuilt from its fields: ") + e.what();
    }
    return "";
}

std::string SaveCase(const std::string& path) {
    // Both dialogs yearly before the fields are read, as RenderCase takes
    // them: a box of theirs that holds no amount (its message shown, the
    // amounts converted all the same) saves nothing.
    IncomeDialog* const dialogs[] = {&claimIncomeDialog(), &payerIncomeDialog()};
    std::string refused;
    for (IncomeDialog* d : dialogs)
        if (!d->Yearly_Click() && refused.empty()) refused = d->Caption();
    if (!refused.empty()) return "an amount in \"" + refused + "\" is not a number";
    return q::ReplaceFileWhole(path, RenderCase());
}

std::string OpenCase(const std::string& path) {
    std::string bytes;
    std::string why = q::ReadWholeFile(path, bytes, kLargestFile);
    if (why.empty()) why = ApplyCase(bytes);
    return why;
}

void SaveCommand(q::CommonDialog& dialog, Ending ending) {
    // Text still typed in the state and county lists (a menu leaves the
    // focus where it is) is taken as leaving the list takes it, so that the
    // file holds what the screen shows.
    mainWindow().TakeTypedTaxResidence();
    if (const std::optional<std::string> file = chooseFile(dialog, true)) {
        const bool wasThere = standsThere(*file);
        if (const std::string why = SaveCase(*file); !why.empty()) reportNotSaved(*file, why, wasThere);
    }
    if (ending == Ending::ShowMainWindow) mainWindow().Show();
}

void OpenCommand(q::CommonDialog& dialog, Ending ending) {
    // Text still typed in the state and county lists stays untaken, for the
    // command or the list's leaving to take: a file opened replaces it, an
    // open cancelled leaves it as it was, and a file refused puts it back
    // (its message then takes the focus from the list, as any message does).
    if (const std::optional<std::string> file = chooseFile(dialog, false)) {
        const std::string why = OpenCase(*file);
        if (!why.empty())
            messages::ShowMessage("The Case File " + *file + " Cannot Be Opened (" + why +
                                      "). Nothing Of It Was Applied.",
                                  0, "Open Error");
    }
    if (ending == Ending::ShowMainWindow) mainWindow().Show();
}

}  // namespace case_file
