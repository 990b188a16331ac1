#pragma once
// How a multi-line text box breaks its text into lines: at each line break
// typed (CR LF, or LF alone), and within a paragraph before the word that
// would pass the box's text width; blanks stay at the end of the line they
// follow, and a word wider than the whole width is broken between
// characters.
//
//   std::vector<std::string> lines = q::host().textBoxLines(box);
//
// answers the lines as the box shows them; q::WrapText is the wrapping
// itself, for any measure.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q {

class TextBox;

// The lines of `text` in a width of `room`, `width` measuring a text in the
// units of `room`.  An empty text is one empty line.
std::vector<std::string> WrapText(std::string_view text, double room,
                                  const std::function<double(std::string_view)>& width);

// The width a text box leaves its text (its width less the border and the
// inner margin), in twips.
double TextRoom(const TextBox& box);

}  // namespace q
