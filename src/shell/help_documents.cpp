/*
 * Turns the program's plain-text help markup into RTF for the print preview, or into an HTML page
 * opened in the browser. parse splits the markup into title, section, item and paragraph blocks.
 * ToRtf and ToHtml render that same block list, escaping text with rtfText or htmlText.
 * ViewDocument reads a file from the program folder and shows it in the preview. OpenHelpPage
 * turns the user manual into HTML, writes it to the cache folder through writeWhole, then opens
 * it. A file that cannot be read or written produces a message box instead of an exception.
 */
#include "shell/help_documents.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/host.h"
#include "reports/print_preview_window.h"
#include "shell/folders.h"
#include "shell/startup.h"
#include "windows/message_box.h"

namespace help {

namespace {

struct Block {
    // kind decides how a block is rendered; text is already trimmed and joined from its lines.
    enum class Kind { Title, Section, Item, Paragraph } kind;
    std::string text;
};

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::vector<Block> parse(const std::string& markup) {
    std::vector<Block> blocks;
    // This starts false, so blocks.back() below is only reached after a block has been pushed.
    bool open = false;  // the last block takes continuation lines
    std::istringstream in(markup);
    std::string line;
    while (std::getline(in, line)) {
        // A CRLF file read in binary mode keeps its "\r", which would otherwise stay in the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = trimmed(line);
        if (text.empty()) {
            open = false;
            continue;
        }
        // Indentation and the markers are judged on the raw line, so an indented "# x" is not a
        // title.
        const bool indented = line[0] == ' ' || line[0] == '\t';
        if (line.rfind("## ", 0) == 0) {
            blocks.push_back({Block::Kind::Section, trimmed(line.substr(3))});
            open = false;
        } else if (line.rfind("# ", 0) == 0) {
            blocks.push_back({Block::Kind::Title, trimmed(line.substr(2))});
            open = false;
        } else if (line.rfind("- ", 0) == 0) {
            blocks.push_back({Block::Kind::Item, trimmed(line.substr(2))});
            open = true;
        } else if (open && (indented || blocks.back().kind == Block::Kind::Paragraph)) {
            blocks.back().text += ' ' + text;
        } else {
            blocks.push_back({Block::Kind::Paragraph, text});
            open = true;
        }
    }
    return blocks;
}

// The next code point of UTF-8 text; a byte that starts no valid sequence
// stands for itself.
char32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    // A lead byte gives the count of continuation bytes. Bytes below 0xC0, including stray
    // continuation bytes, give 0 and stand for themselves.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // This also catches a sequence that would run past the end: it needs i + extra to be at most
    // size - 1.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For example, C3 A9
    // gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

std::string rtfText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        // These three are RTF control characters and must be escaped to appear as text.
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp >= 0xA0 && cp <= 0xFF) {
            // Windows-1252 agrees with Latin-1 here.
            static const char* hex = "0123456789abcdef";
            out += "\\'";
            out += hex[cp >> 4];
            out += hex[cp & 15];
        } else {
            // \uN takes a signed 16-bit number, followed by a stand-in for
            // readers without Unicode.
            const auto unit = static_cast<std::int16_t>(cp <= 0xFFFF ? cp : U'?');
            out += "\\u" + std::to_string(unit) + '?';
        }
    }
    return out;
}

std::string htmlText(const std::string& text) {
    std::string out;
    // This works byte by byte: UTF-8 passes through unchanged, which the page's utf-8 charset
    // relies on.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void reportUnreadable(const std::string& path) {
    messages::ShowMessage("The document \"" + path + "\" could not be read.", 0, "Document Not Found");
}

// Writes the file whole or not at all: a temporary file beside it, renamed
// over it.  Answers the reason of a failure, "" on success.
std::string writeWhole(const std::filesystem::path& target, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // This creates the cache folder path the first time a page is written.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return ec.message();
    fs::path temp = target;
    // A random suffix keeps two writers from sharing one temporary file.
    temp += ".tmp" + std::to_string(std::random_device{}());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // The state is checked after flush, inside the scope, so the stream is closed before the
        // rename.
        if (!out) {
            fs::remove(temp, ec);
            return "the file could not be written";
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // The reason is kept before ec is reused by remove.
        const std::string reason = ec.message();
        fs::remove(temp, ec);
        return reason;
    }
    return {};
}

}  // namespace

std::string DocumentPath(const std::string& fileName) {
    // While ProgramFolder is still "", this gives a path relative to the working folder.
    return (std::filesystem::path(shell::ProgramFolder()) / fileName).string();
}

std::optional<std::string> ReadDocument(const std::string& path) {
    // Binary mode keeps the bytes exactly as stored; parse strips the "\r" itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // bad() after the copy catches a read that failed partway.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string ToRtf(const std::string& markup) {
    // Tahoma 10 points; headings bold; items hang on a bullet, their text
    // at the first default tab stop (720 twips), where their next lines start.
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}\n\\f0\\fs20\n";
    for (const Block& b : parse(markup)) {
        const std::string text = rtfText(b.text);
        switch (b.kind) {
            case Block::Kind::Title: out += "\\pard\\qc\\sa240\\b\\fs32 " + text + "\\b0\\fs20\\par\n"; break;
            case Block::Kind::Section: out += "\\pard\\sb240\\sa120\\b\\fs24 " + text + "\\b0\\fs20\\par\n"; break;
            // \fi-360 pulls the first line back 360 twips from \li720, so the bullet (\'95) hangs
            // and \tab brings the text to 720.
            case Block::Kind::Item: out += "\\pard\\li720\\fi-360\\sa60 \\'95\\tab " + text + "\\par\n"; break;
            case Block::Kind::Paragraph: out += "\\pard\\sa120 " + text + "\\par\n"; break;
        }
    }
    return out + "}\n";
}

std::string ToHtml(const std::string& markup) {
    const std::vector<Block> blocks = parse(markup);
    std::string title;
    // If there are several titles, the last one names the page.
    for (const Block& b : blocks)
        if (b.kind == Block::Kind::Title) title = b.text;
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + htmlText(title) +
        "</title>\n<style>\nbody { font-family: Tahoma, Verdana, sans-serif; font-size: 11pt; line-height: 1.45;"
        " max-width: 46em; margin: 2em auto; padding: 0 1em; }\nh1 { text-align: center; }\n"
        "h2 { margin-top: 1.6em; border-bottom: 1px solid #ccc; }\n</style>\n</head>\n<body>\n";
    bool inList = false;
    for (const Block& b : blocks) {
        const bool item = b.kind == Block::Kind::Item;
        if (item && !inList) out += "<ul>\n";
        if (!item && inList) out += "</ul>\n";
        // This tracks whether a <ul> is open, so consecutive items share one list and any other
        // block closes it.
        inList = item;
        const std::string text = htmlText(b.text);
        switch (b.kind) {
            case Block::Kind::Title: out += "<h1>" + text + "</h1>\n"; break;
            case Block::Kind::Section: out += "<h2>" + text + "</h2>\n"; break;
            case Block::Kind::Item: out += "<li>" + text + "</li>\n"; break;
            case Block::Kind::Paragraph: out += "<p>" + text + "</p>\n"; break;
        }
    }
    // This closes a list that runs to the end of the document.
    if (inList) out += "</ul>\n";
    return out + "</body>\n</html>\n";
}

}  // namespace help

namespace help {

void ViewDocument(const std::string& fileName, const std::string& source) {
    const std::string path = DocumentPath(fileName);
    std::optional<std::string> text = ReadDocument(path);
    // reportUnreadable returns void, so this both reports the problem and leaves.
    if (!text) return reportUnreadable(path);
    ShowInPreview(ToRtf(*text), source);
}

// A new document in the preview with the reference documents' margins.
void ShowInPreview(const std::string& rtf, const std::string& source) {
    // An empty source is treated as a call from the main window.
    q::DocumentView& d =
        preview::Begin(source.empty() ? preview::kFromMainWindow : source, preview::kDocumentMargins);
    d.TextRTF(rtf);
    d.EndDoc();
}

std::string HelpPagePath() {
    std::string cache = env("XDG_CACHE_HOME");
    // A relative folder in the variable is to be ignored.
    if (cache.empty() || cache[0] != '/') cache = (std::filesystem::path(env("HOME")) / ".cache").string();
    return (std::filesystem::path(cache) / "Quorell" / "Maryland_User_Manual.html").string();
}

void OpenHelpPage() {
    const std::string manual = DocumentPath(kUserManual);
    std::optional<std::string> text = ReadDocument(manual);
    if (!text) return reportUnreadable(manual);
    const std::string page = HelpPagePath();
    // The HTML is regenerated from the manual on every call, so the page always matches the
    // current document.
    const std::string failure = writeWhole(page, ToHtml(*text));
    if (!failure.empty()) {
        messages::ShowMessage("The help page \"" + page + "\" could not be written: " + failure + ".", 0,
                              "Help Not Opened");
        return;
    }
    // This opens only after a complete write, so the browser never sees a half-written page.
    browser::OpenWebPage(page);
}

}  // namespace help
