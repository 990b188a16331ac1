#include "desktop/qt_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>

namespace q::desktop {

QColor toQColor(Color c) {
    auto u = static_cast<std::uint32_t>(c);
    if (u & 0x80000000u) u = static_cast<std::uint32_t>(rgbOf(c));
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

Color fromQColor(const QColor& c) {
    return static_cast<Color>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                              (static_cast<std::uint32_t>(c.blue()) << 16));
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string us(const QString& s) { return s.toUtf8().toStdString(); }

QFont toQFont(const Font& f) {
    QFont font(qs(f.name));
    const double points = f.size > 0 ? f.size : 8.25;
    font.setPointSizeF(points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt draws a scalable font at the whole pixel size nearest to the size
    // asked for.  Where that is larger (7.425 points, 9.9 pixels, would be
    // drawn at 10), its text would be wider and its lines taller than at
    // the size asked for, and a caption scaled down with its box would no
    // longer fit it.  The font is then drawn at the whole pixel size below
    // (9) with its letters set apart by the ratio of the two sizes: its
    // text as wide as at the size asked for, its lines no taller.  Sizes
    // drawn at or below the size asked for are left alone; their spacing is
    // still set, so that none is taken over from the window's font.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In hundredths of a pixel, as Qt reckons the size asked for.
        const double asked = std::round(points * screen->logicalDotsPerInchY() / 72.0 * 100.0) / 100.0;
        const int drawn = QFontInfo(font).pixelSize();
        if (drawn > asked && drawn - 1 < asked && drawn > 1) {  // rounded up, not a bitmap font's own size
            font.setPixelSize(drawn - 1);
            font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * asked / (drawn - 1));
        }
    }
    return font;
}

void appendFontKey(std::string& key, const Font& f) {
    key += f.name;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
    key += static_cast<char>(f.bold | f.italic << 1 | f.underline << 2);
}

QFont menuFont() { return toQFont(Font{"Tahoma", 8.25}); }

QString defaultFontFolder() {
    QByteArray dir = qgetenv("QUORELL_FONT_DIR");
    return dir.isEmpty() ? QStringLiteral("/usr/share/wine/fonts") : QString::fromLocal8Bit(dir);
}

bool isWineTahomaBold(const QString& path) {
    if (QFileInfo(path).fileName().compare(QLatin1String("tahomabd.ttf"), Qt::CaseInsensitive) != 0) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("Wine Tahoma Bold");
}

int registerFonts(const QString& folder) {
    int count = 0;
    QDir dir(folder);
    const QStringList files = dir.entryList({"*.ttf", "*.TTF", "*.otf", "*.OTF"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (isWineTahomaBold(dir.filePath(file))) continue;
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) ++count;
    }
    return count;
}

ScreenMetrics screenMetrics() {
    ScreenMetrics m;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return m;
    QRect g = screen->geometry();
    m.widthPx = g.width();
    m.heightPx = g.height();
    double dpiX = screen->logicalDotsPerInchX();
    double dpiY = screen->logicalDotsPerInchY();
    if (dpiX > 0) m.twipsPerPixelX = std::round(1440.0 / dpiX);
    if (dpiY > 0) m.twipsPerPixelY = std::round(1440.0 / dpiY);
    return m;
}

}  // namespace q::desktop
