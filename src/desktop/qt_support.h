#pragma once
// Conversions between the forms model and Qt: colours, fonts, the fonts
// shipped outside fontconfig's folders, and the screen.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/host.h"

namespace q::desktop {

// The program's name: the application name and the title of a box the
// model gives none.
inline constexpr const char* kProgramName = "Quorell Maryland";

// &H00BBGGRR as it is, &H800000nn through a fixed table of system colours.
QColor toQColor(Color c);
// Back to &H00BBGGRR.
Color fromQColor(const QColor& c);

QString qs(const std::string& s);
std::string us(const QString& s);

// The Qt font for a model font on the screen; unhinted, so that measurement
// and painting agree on every screen, its text never wider nor its lines
// taller than at the size asked for.
QFont toQFont(const Font& f);

// Appends all a font holds (name, size, bold, italic, underline) to `key`:
// two fonts append the same bytes exactly when they are equal.  A key for
// the caches of measures and laid-out texts kept per font.
void appendFontKey(std::string& key, const Font& f);

// The font of menu bars and menus: the platform's menu font, Tahoma 8.25,
// whatever the display scaling does to the windows' own fonts.
QFont menuFont();

// Where Debian's fonts-wine keeps Tahoma and its companions, which
// fontconfig does not scan.  QUORELL_FONT_DIR overrides it.
QString defaultFontFolder();
// Registers every TrueType and OpenType file of the folder with Qt; the
// number registered.  Wine's Tahoma Bold is left out: it is lighter and
// wider than a bold and spaces "7/1/22" as "7/ 1/ 22"; Tahoma in bold is then
// drawn as a bold of the regular face.
int registerFonts(const QString& folder);
// True for Wine's own Tahoma Bold file.
bool isWineTahomaBold(const QString& path);

// The primary screen: logical pixels, twips per pixel = round(1440 / dpi).
ScreenMetrics screenMetrics();

}  // namespace q::desktop
