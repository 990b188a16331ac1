#pragma once
// The program's own documents: the user manual and the note on the family
// law article.  Each is one text file of the program folder, written in a
// small markup that becomes an RTF document for the print preview and an
// HTML page for the browser:
//
//     # Title                 the document's title (one)
//     ## Section              a section heading
//     - item                  a bulleted item; indented lines continue it
//     plain lines             a paragraph; a blank line ends it
//
// Lines of one paragraph or item are joined with a blank.  Text is UTF-8;
// nothing inside a line is markup, so quotes, "$" and "%" stand as typed.
//
//     std::string rtf = help::ToRtf(help::ReadDocument(help::DocumentPath(help::kUserManual)));

#include <optional>
#include <string>

namespace help {

// File names in the program folder.
inline constexpr const char* kUserManual = "Maryland_User_Manual.txt";
inline constexpr const char* kFamilyLawArticle = "MDFamLawArticle.txt";
// Notes on the two senate bills the worksheet's Help menu names.
inline constexpr const char* kSenateBill847 = "Senate Bill 847.txt";
inline constexpr const char* kSenateBill579 = "Senate Bill 579.txt";

// The program folder followed by the file name.
std::string DocumentPath(const std::string& fileName);

// The whole file, line ends included (a document read line by line and
// joined with nothing would run the last word of a line into the first of
// the next); nullopt when it cannot be read.
std::optional<std::string> ReadDocument(const std::string& path);

std::string ToRtf(const std::string& markup);
std::string ToHtml(const std::string& markup);

// The Help menu's documents in the print preview: the document of the
// program folder as RTF, handed to ShowInPreview.  A document that cannot
// be read is reported and nothing is shown.  `source` is the opener word
// of the window that leaving the preview shows again (the main window's
// unless given).
void ViewDocument(const std::string& fileName, const std::string& source = "");

// Shows an RTF document in the print preview, margins 720 twips (400 at
// the bottom); closing the preview shows the opener again (the main window
// unless given).
void ShowInPreview(const std::string& rtf, const std::string& source = "");

// The user manual as a web page: written as HTML to the user's cache
// folder (HelpPagePath) and opened in the browser.  A manual that cannot be
// read or a page that cannot be written is reported.
void OpenHelpPage();

// `${XDG_CACHE_HOME:-$HOME/.cache}/Quorell/Maryland_User_Manual.html`.
std::string HelpPagePath();

}  // namespace help
