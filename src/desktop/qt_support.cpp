#include "desktop/qt_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>

namespace q::desktop {

namespace {

// The classic system colours, by index (&H800000nn).
constexpr std::uint32_t kSystemColors[] = {
    0xC8C8C8,  //  0 scroll bar
    0x3A6EA5,  //  1 desktop
    0x0A246A,  //  2 active title bar
    0x7A96DF,  //  3 inactive title bar
    0xF0F0F0,  //  4 menu
    0xFFFFFF,  //  5 window
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 title bar text
    0xD4D0C8,  // 10 active border
    0xD4D0C8,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x316AC5,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x000000,  // 19 inactive title bar text
    0xFFFFFF,  // 20 button highlight
    0x696969,  // 21 dark shadow
    0xE3E3E3,  // 22 light
    0x000000,  // 23 tool-tip text
    0xFFFFE1,  // 24 tool-tip back
};

}  // namespace

QColor toQColor(Color c) {
    auto u = static_cast<std::uint32_t>(c);
    if (u & 0x80000000u) {
        std::uint32_t index = u & 0xFFu;
        std::uint32_t rgb = index < std::size(kSystemColors) ? kSystemColors[index] : 0;
        return QColor::fromRgb(static_cast<QRgb>(rgb));
    }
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
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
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
