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
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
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
