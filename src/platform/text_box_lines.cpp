#include "platform/text_box_lines.h"

#include "platform/controls.h"
#include "platform/host.h"

namespace q {

namespace {

// Length in bytes of the UTF-8 character starting at `text[i]`.
std::size_t charLength(std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return i + n > text.size() ? text.size() - i : n;
}

std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// One paragraph (no line breaks) into `out`.
void wrapParagraph(std::string_view para, double room, const std::function<double(std::string_view)>& width,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
        // The next word with the blanks after it.
        std::size_t end = i;
        while (end < para.size() && para[end] != ' ') ++end;
        while (end < para.size() && para[end] == ' ') ++end;
        const std::string_view word = para.substr(i, end - i);
        const std::string longer = line + std::string(word);
        if (width(withoutTrailingBlanks(longer)) <= room) {
            line = longer;
            i = end;
            continue;
        }
        if (!line.empty()) {  // the word starts the next line
            out.push_back(std::move(line));
            line.clear();
            continue;
        }
        // A word wider than the box: as many characters as fit, at least one.
        std::size_t cut = charLength(para, i);
        while (i + cut < end) {
            const std::size_t next = cut + charLength(para, i + cut);
            if (width(withoutTrailingBlanks(para.substr(i, next))) > room) break;
            cut = next;
        }
        // Blanks after the words that fit stay on their line.
        while (i + cut < end && para[i + cut] == ' ') ++cut;
        out.emplace_back(para.substr(i, cut));
        i += cut;
    }
    if (!line.empty() || out.empty()) out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double room,
                                  const std::function<double(std::string_view)>& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t lf = text.find('\n', start);
        std::string_view para = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        std::vector<std::string> paragraph;
        wrapParagraph(para, room, width, paragraph);
        for (std::string& l : paragraph) lines.push_back(std::move(l));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

double TextRoom(const TextBox& box) {
    // A 2-pixel border and a 1-pixel inner margin on either side.
    const double tpp = host().screen().twipsPerPixelX;
    const double room = box.Width - 6 * tpp;
    return room > 0 ? room : 0;
}

std::vector<std::string> Host::textBoxLines(const TextBox& box) {
    const Font font = box.font();
    return WrapText(box.Text(), TextRoom(box), [this, &font](std::string_view s) { return measureText(font, s).width; });
}

}  // namespace q
