/*
 * Turns RTF text, or plain text, into paragraphs made of runs that share one font and colour.
 * ReadRtf sends plain text down a line-splitting path and hands RTF to Reader. Reader walks the
 * characters one at a time: a '{' pushes the group's State and a '}' pops it. A control word goes
 * to apply, which changes the state or the paragraph format. Text goes by destination to the font
 * table, the colour table, nowhere, or the current paragraph's runs, and a paragraph mark moves
 * that paragraph into the output.
 */
#include "platform/rtf.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/text.h"

namespace q {

namespace {

// One byte of Windows-1252 as UTF-8; '?' where the code page has no character.
std::string cp1252Char(unsigned char c) {
    std::string out;
    const char32_t cp = Cp1252CodePoint(c);
    AppendUtf8(out, cp ? cp : '?');
    return out;
}

// Destinations whose content is not text.
bool skippedDestination(std::string_view word) {
    static const char* const kSkipped[] = {"stylesheet", "info",     "pict",       "header",    "footer",
                                           "headerl",    "headerr",  "headerf",    "footerl",   "footerr",
                                           "footerf",    "listtable", "listoverridetable", "rsidtbl",
                                           "generator",  "xmlnstbl", "themedata",  "colorschememapping",
                                           "latentstyles", "datastore", "object",  "field",     "fldinst",
                                           "bkmkstart",  "bkmkend",  "filetbl",    "revtbl",    "pgdsctbl"};
    // The match is exact and case-sensitive, and apply consults this list only for the first
    // control word of a group.
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}

// The formatting of one group, copied onto the stack at '{' and restored at '}', so a change made
// inside a group ends with it.
struct State {
    Font font;
    Color color = 0;
    int fontIndex = -1;
    int skipCount = 1;  // \uc: fallback characters after \u
    enum class Dest { Text, FontTable, ColorTable, Skip } dest = Dest::Text;
};

class Reader {
public:
    // The base font is both the starting font and the one that \plain goes back to.
    Reader(std::string_view src, const Font& base) : src_(src) {
        state_.font = base;
        base_ = base;
    }

    std::vector<RtfParagraph> read() {
        while (pos_ < src_.size()) {
            char c = src_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(state_);
                // Only the first control word after '{' may open a skipped destination such as
                // \info.
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                closeGroup();
                continue;
            }
            if (c == '\\') {
                controlWord();
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            ++pos_;
            // Raw line breaks in RTF are layout only and never text.
            if (c == '\r' || c == '\n') continue;
            if (pendingSkip_ > 0) {
                --pendingSkip_;
                continue;
            }
            text(std::string(1, c));
        }
        // A final paragraph that has no \par is kept only if it holds text.
        if (!para_.runs.empty()) endParagraph();
        return std::move(out_);
    }

private:
    void closeGroup() {
        if (state_.dest == State::Dest::FontTable) finishFontEntry();
        // An unmatched '}' leaves the current state as it is.
        if (stack_.empty()) return;
        state_ = stack_.back();
        stack_.pop_back();
    }

    void controlWord() {
        ++pos_;  // the backslash
        if (pos_ >= src_.size()) return;
        char c = src_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
                case '\\':
                case '{':
                case '}': text(std::string(1, c)); break;
                case '~': text("\xC2\xA0"); break;
                case '_': text("-"); break;
                case '-': break;  // optional hyphen
                case '*': state_.dest = State::Dest::Skip; break;
                case '\'': hexChar(); break;
                case '\r':
                case '\n': paragraphMark(); break;  // "\" before a line end is \par
                default: break;
            }
            return;
        }
        size_t start = pos_;
        while (pos_ < src_.size() && std::isalpha(static_cast<unsigned char>(src_[pos_]))) ++pos_;
        std::string word(src_.substr(start, pos_ - start));
        std::optional<int> param;
        // The parameter may be negative; a lone '-' without digits parses as 0. For example, \fs24
        // yields the word "fs" with the parameter 24.
        if (pos_ < src_.size() && (src_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(src_[pos_])))) {
            size_t numStart = pos_;
            ++pos_;
            while (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_]))) ++pos_;
            param = std::atoi(std::string(src_.substr(numStart, pos_ - numStart)).c_str());
        }
        // Exactly one space after a control word is its delimiter; any further spaces are text.
        if (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;  // the delimiter
        apply(word, param);
    }

    void hexChar() {
        // A \' cut short at the end of the input stops the reading.
        if (pos_ + 2 > src_.size()) {
            pos_ = src_.size();
            return;
        }
        unsigned value = static_cast<unsigned>(std::strtoul(std::string(src_.substr(pos_, 2)).c_str(), nullptr, 16));
        pos_ += 2;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        text(cp1252Char(static_cast<unsigned char>(value)));
    }

    void apply(const std::string& w, std::optional<int> param) {
        // A missing parameter means 1, so \b turns bold on and \b0 turns it off.
        const int n = param.value_or(1);
        // Inside a skipped group every control word is ignored until the group closes and its
        // saved state returns.
        if (state_.dest == State::Dest::Skip) return;
        if (groupStart_ && skippedDestination(w)) {
            state_.dest = State::Dest::Skip;
            return;
        }
        if (w == "fonttbl") {
            state_.dest = State::Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            state_.dest = State::Dest::ColorTable;
            colors_.clear();
            red_ = green_ = blue_ = 0;
            return;
        }
        // In the font table only \f matters: it closes the previous entry and opens entry n, whose
        // name text() then collects.
        if (state_.dest == State::Dest::FontTable) {
            if (w == "f") {
                finishFontEntry();
                fontEntry_ = n;
                fontName_.clear();
            }
            return;
        }
        if (state_.dest == State::Dest::ColorTable) {
            if (w == "red") red_ = n;
            else if (w == "green") green_ = n;
            else if (w == "blue") blue_ = n;
            return;
        }
        if (w == "par") paragraphMark();
        else if (w == "line") text("\n");
        else if (w == "tab") text("\t");
        else if (w == "page") {
            paragraphMark();
            para_.pageBreakBefore = true;
        } else if (w == "pard") {
            para_.align = RtfParagraph::Align::Left;
            para_.leftIndent = para_.rightIndent = para_.firstIndent = 0;
            para_.spaceBefore = para_.spaceAfter = 0;
        } else if (w == "plain") {
            Font f = base_;
            if (state_.fontIndex >= 0 && fonts_.count(state_.fontIndex)) f.name = fonts_[state_.fontIndex];
            f.size = 12;
            state_.font = f;
            state_.color = 0;
        } else if (w == "b") state_.font.bold = n != 0;
        else if (w == "i") state_.font.italic = n != 0;
        else if (w == "ul") state_.font.underline = n != 0;
        else if (w == "ulnone") state_.font.underline = false;
        else if (w == "fs") state_.font.size = n / 2.0;
        else if (w == "f") {
            state_.fontIndex = n;
            auto it = fonts_.find(n);
            if (it != fonts_.end()) state_.font.name = it->second;
        } else if (w == "cf") {
            // An index outside the colour table gives colour 0.
            state_.color = (n >= 0 && n < static_cast<int>(colors_.size())) ? colors_[n] : 0;
        } else if (w == "ql" || w == "qj") para_.align = RtfParagraph::Align::Left;
        else if (w == "qc") para_.align = RtfParagraph::Align::Center;
        else if (w == "qr") para_.align = RtfParagraph::Align::Right;
        else if (w == "li") para_.leftIndent = n;
        else if (w == "ri") para_.rightIndent = n;
        else if (w == "fi") para_.firstIndent = n;
        else if (w == "sb") para_.spaceBefore = n;
        else if (w == "sa") para_.spaceAfter = n;
        else if (w == "uc") state_.skipCount = n;
        else if (w == "u") {
            int cp = n < 0 ? n + 65536 : n;
            std::string s;
            AppendUtf8(s, static_cast<char32_t>(cp));
            text(s);
            pendingSkip_ = state_.skipCount;
        } else if (w == "emdash") text("\xE2\x80\x94");
        else if (w == "endash") text("\xE2\x80\x93");
        else if (w == "bullet") text("\xE2\x80\xA2");
        else if (w == "lquote") text("\xE2\x80\x98");
        else if (w == "rquote") text("\xE2\x80\x99");
        else if (w == "ldblquote") text("\xE2\x80\x9C");
        else if (w == "rdblquote") text("\xE2\x80\x9D");
        // Any other control word is skipped.
    }

    void text(const std::string& s) {
        switch (state_.dest) {
            case State::Dest::Skip: return;
            case State::Dest::FontTable:
                for (char c : s) {
                    if (c == ';') finishFontEntry();
                    else fontName_ += c;
                }
                return;
            case State::Dest::ColorTable:
                for (char c : s)
                    if (c == ';') {
                        // Red goes in the low byte: \red255\green0\blue0; stores 0x0000FF, and a
                        // bare ';' stores 0.
                        colors_.push_back(static_cast<Color>(red_ | (green_ << 8) | (blue_ << 16)));
                        red_ = green_ = blue_ = 0;
                    }
                return;
            case State::Dest::Text: break;
        }
        if (!para_.runs.empty()) {
            RtfRun& last = para_.runs.back();
            // Text in the same font and colour as the last run extends that run rather than
            // starting a new one.
            if (last.font == state_.font && last.color == state_.color) {
                last.text += s;
                return;
            }
        }
        para_.runs.push_back({s, state_.font, state_.color});
    }

    void finishFontEntry() {
        // A negative index means no entry is open, so a second ';' or a closing '}' does nothing;
        // an empty name leaves any earlier name for that index in place.
        if (fontEntry_ < 0) return;
        // The ';' that ends an entry never reaches its name.
        std::string name = Trim(fontName_);
        if (!name.empty()) fonts_[fontEntry_] = name;
        fontEntry_ = -1;
        fontName_.clear();
    }

    void paragraphMark() {
        // Paragraph marks inside the font table, the colour table or a skipped group are ignored.
        if (state_.dest != State::Dest::Text) return;
        endParagraph();
    }

    void endParagraph() {
        // Only the runs and the page break are reset; alignment, indents and spacing carry over to
        // the next paragraph until \pard.
        RtfParagraph done = para_;
        out_.push_back(std::move(done));
        para_.runs.clear();
        para_.pageBreakBefore = false;
    }

    std::string_view src_;
    size_t pos_ = 0;
    Font base_;
    State state_;
    std::vector<State> stack_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    std::map<int, std::string> fonts_;
    int fontEntry_ = -1;
    std::string fontName_;
    std::vector<Color> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    RtfParagraph para_;
    std::vector<RtfParagraph> out_;
};

}  // namespace

std::string RtfParagraph::text() const {
    std::string s;
    for (const auto& r : runs) s += r.text;
    return s;
}

std::vector<RtfParagraph> ReadRtf(std::string_view rtf, const Font& base) {
    size_t first = rtf.find_first_not_of(" \t\r\n");
    // Leading whitespace is allowed before "{\rtf"; anything else is treated as plain text.
    if (first == std::string_view::npos || rtf.substr(first, 5) != "{\\rtf") {
        std::vector<RtfParagraph> out;
        size_t start = 0;
        // Each line becomes one paragraph in the base font with colour 0, and a trailing CR is
        // removed. Empty input gives one empty paragraph, and a final '\n' adds an empty paragraph
        // at the end.
        while (start <= rtf.size()) {
            size_t end = rtf.find('\n', start);
            std::string_view line = rtf.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            RtfParagraph p;
            if (!line.empty()) p.runs.push_back({std::string(line), base, 0});
            out.push_back(std::move(p));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return out;
    }
    return Reader(rtf, base).read();
}

std::string RtfPlainText(std::string_view rtf) {
    std::string out;
    auto paragraphs = ReadRtf(rtf, Font{});
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // The paragraphs are joined with CR LF, with no separator after the last one.
        if (i) out += "\r\n";
        out += paragraphs[i].text();
    }
    return out;
}

}  // namespace q
