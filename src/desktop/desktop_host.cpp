#include "desktop/desktop_host.h"

#include <cmath>

#include <QApplication>
#include <QBuffer>
#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "desktop/page_painter.h"
#include "desktop/qt_support.h"
#include "desktop/renderer.h"
#include "platform/errors.h"
#include "platform/start_program.h"
#include "platform/whole_file.h"
#include "platform/window.h"

namespace q::desktop {

std::int64_t SystemClock::nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct DesktopHost::Measures {
    struct PerFont {
        QFontMetricsF metrics;
        // Looked up by the text as given, without a copy of it.
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        std::unordered_map<std::string, qreal, Hash, std::equal_to<>> widths;
    };
    PerFont& of(const Font& f) {
        // A box prints its texts in one font: the font of the last call
        // is found without building its key.
        if (last && f == lastFont) return *last;
        // Fonts compared by all they hold: name, size, bold, italic, underline.
        std::string k;
        appendFontKey(k, f);
        auto it = fonts.find(k);
        if (it == fonts.end()) it = fonts.emplace(std::move(k), PerFont{QFontMetricsF(toQFont(f)), {}}).first;
        lastFont = f;
        last = &it->second;
        return it->second;
    }
    qreal width(PerFont& p, std::string_view text) {
        // Bounded: amounts that change from run to run would pile up.
        if (p.widths.size() > 4096) p.widths.clear();
        auto it = p.widths.find(text);
        if (it != p.widths.end()) return it->second;
        const qreal w = p.metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        p.widths.emplace(std::string(text), w);
        return w;
    }
    // Forgets every font's measures (the installed fonts changed).
    void forget() {
        fonts.clear();
        last = nullptr;
    }
    std::unordered_map<std::string, PerFont> fonts;
    Font lastFont;
    PerFont* last = nullptr;  // the measures of lastFont, in fonts
    QMetaObject::Connection fontsChanged;
};

DesktopHost::DesktopHost(Renderer& renderer)
    : renderer_(renderer), previous_(installedHost()), measures_(std::make_unique<Measures>()) {
    setHost(this);
    ScreenMetrics s = screen();
    renderer_.setTwipsPerPixel(s.twipsPerPixelX, s.twipsPerPixelY);
    Measures* m = measures_.get();
    measures_->fontsChanged = QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [m] { m->forget(); });
}

DesktopHost::~DesktopHost() {
    QObject::disconnect(measures_->fontsChanged);
    if (installedHost() == this) setHost(previous_);
}

void DesktopHost::beep() { QApplication::beep(); }

namespace {

// A message box at least as wide as its title, which the window manager
// would otherwise cut: the title, in the application's bold font, with room
// for the title bar's buttons.
void widenToTitle(QMessageBox& box) {
    QFont caption = QApplication::font();
    caption.setBold(true);
    constexpr int kTitleBarRoom = 90;  // pixels: icon, buttons and margins
    const int least = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(least, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

int DesktopHost::messageBox(const MessageBoxRequest& r) {
    QMessageBox box;
    box.setWindowTitle(qs(r.title.empty() ? std::string(kProgramName) : r.title));
    box.setText(qs(r.prompt));
    box.setTextFormat(Qt::PlainText);
    switch (r.style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (r.style & 7) {
        case 1: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case 2: choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
        case 3: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
        case 4: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case 5: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (auto& c : choices) buttons |= c.button;
    const bool help = (r.style & vbMsgBoxHelpButton) != 0;
    if (help) buttons |= QMessageBox::Help;
    box.setStandardButtons(buttons);
    widenToTitle(box);
    box.setDefaultButton(choices.front().button);
    for (;;) {
        box.exec();
        renderer_.throwIfEnding();
        auto clicked = box.standardButton(box.clickedButton());
        if (help && clicked == QMessageBox::Help) {
            showHelp(r.helpFile, r.helpContext);
            continue;  // the box stays until a real answer
        }
        for (auto& c : choices)
            if (c.button == clicked) return c.answer;
        // Closed with the close box or Escape: Cancel where there is one,
        // else the only answer.
        for (auto& c : choices)
            if (c.answer == vbCancel) return vbCancel;
        return choices.size() == 1 ? choices.front().answer : vbCancel;
    }
}

std::string DesktopHost::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    QInputDialog dialog;
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue(qs(defaultText));
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput, false);
    int result = dialog.exec();
    renderer_.throwIfEnding();
    return result == QDialog::Accepted ? us(dialog.textValue()) : std::string();
}

QString qtNameFilters(const std::string& filter) {
    QStringList parts = qs(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns.replace("*.*", "*");
        out << QString("%1 (%2)").arg(parts[i], patterns);
    }
    return out.join(";;");
}

std::optional<std::string> DesktopHost::fileDialog(const FileDialogRequest& r) {
    constexpr std::int32_t overwritePrompt = 2;
    QFileDialog dialog(nullptr, qs(r.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(r.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (r.kind == FileDialogKind::Save && !(r.flags & overwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.filter.empty()) dialog.setNameFilters(qtNameFilters(r.filter).split(";;"));
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(qs(r.defaultExt));
    if (!r.initDir.empty() && QFileInfo(qs(r.initDir)).isDir()) dialog.setDirectory(qs(r.initDir));
    if (!r.fileName.empty()) dialog.selectFile(qs(r.fileName));
    int result = dialog.exec();
    renderer_.throwIfEnding();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return us(dialog.selectedFiles().front());
}

QPrinter& DesktopHost::printer() {
    if (!printer_) {
        // The printed forms are laid out for US Letter: the dialogs start on
        // Letter, in inches, whatever the locale would choose.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                            printer_->pageLayout().margins(QPageLayout::Inch), QPageLayout::Inch));
    }
    return *printer_;
}

QPrinter& DesktopHost::printerInInches() {
    // The dialogs show the page in the unit of the printer's layout; a
    // printout sets a layout of its own, so inches are set again each time.
    QPrinter& p = printer();
    QPageLayout layout = p.pageLayout();
    if (layout.units() != QPageLayout::Inch) {
        layout.setUnits(QPageLayout::Inch);
        p.setPageLayout(layout);
    }
    return p;
}

bool DesktopHost::printerDialog(PrinterDialogRequest& r) {
    constexpr std::int32_t noSelection = 0x4, noPageNumbers = 0x8, hidePrintToFile = 0x80000;
    QPrintDialog dialog(&printerInInches());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (!(r.flags & noSelection)) options |= QAbstractPrintDialog::PrintSelection;
    if (!(r.flags & noPageNumbers)) options |= QAbstractPrintDialog::PrintPageRange;
    if (!(r.flags & hidePrintToFile)) options |= QAbstractPrintDialog::PrintToFile;
    options |= QAbstractPrintDialog::PrintCollateCopies;
    // Without the program's own check of the file, Qt's would open it in
    // place: the dialog then offers no file, and Save As PDF saves one.
    if (options.testFlag(QAbstractPrintDialog::PrintToFile)) {
        if (const std::string why = checkPrintFileOnPrint(dialog); !why.empty()) {
            options.setFlag(QAbstractPrintDialog::PrintToFile, false);
            qWarning("The print dialog offers no printing to a file: %s", why.c_str());
        }
    }
    dialog.setOptions(options);
    dialog.setMinMax(r.min, r.max);
    dialog.setFromTo(r.fromPage, r.toPage);
    int result = dialog.exec();
    renderer_.throwIfEnding();
    if (result != QDialog::Accepted) return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        r.fromPage = dialog.fromPage();
        r.toPage = dialog.toPage();
    }
    r.copies = printer().copyCount();
    r.pdfFile = printer().outputFormat() == QPrinter::PdfFormat ? us(printer().outputFileName()) : "";
    return true;
}

std::string DesktopHost::checkPrintFileOnPrint(QPrintDialog& dialog) {
    // On Print, Qt's dialog opens the file chosen for "Print to File (PDF)"
    // to see that it may be written: a named pipe holds the program there
    // for good, a device is opened, and a link to no file leaves an empty
    // file where it points and is itself removed.  The file is checked here
    // instead, opening nothing but a regular file, and the dialog accepted
    // without Qt's check; printDocument then saves the file whole.  The
    // box of the file's name is enabled only while the PDF file is chosen.
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons) return "its buttons were not found";
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!name) return "its box of the file's name was not found";
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return "its own check of the file could not be taken over";
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, name] {
        if (!name->isEnabled()) {
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
            return;
        }
        // A relative name is taken from the home folder, as the dialog
        // takes it.
        QString path = name->text();
        if (QDir::isRelativePath(path)) path = QDir::homePath() + QDir::separator() + path;
        bool print = false;
        try {
            print = q::ConfirmPdfFile(*this, us(path), us(dialog.windowTitle()));
        } catch (...) {
            // The program is ending: the dialog closes, and its caller ends
            // the program.
            dialog.reject();
            return;
        }
        if (print) dialog.accept();
    });
    return "";
}

namespace {

// Qt's page set-up dialog works for the PDF printer that stands in when no
// printer is installed, but warns on the console that it "cannot be used on
// non-native printers".  That one message is dropped while the dialog is
// made; every other goes on as before.
QtMessageHandler previousHandler = nullptr;

void dropNonNativeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("Cannot be used on non-native printers"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool DesktopHost::printSetupDialog() {
    QPrinter& p = printerInInches();
    previousHandler = qInstallMessageHandler(dropNonNativeWarning);
    QPageSetupDialog dialog(&p);
    qInstallMessageHandler(previousHandler);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // The printer is chosen above the page's settings: the choice takes
    // effect at once, so that OK sets the page of the printer chosen, and
    // Cancel goes back to the printer before.
    const QString before = p.printerName();
    QComboBox* printers = nullptr;
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout())) {
        auto* row = new QHBoxLayout;
        printers = new QComboBox(&dialog);
        printers->setObjectName(QStringLiteral("printerCombo"));
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty()) {
            printers->addItem(QStringLiteral("No printer is installed"));
            printers->setEnabled(false);
        } else {
            printers->addItems(names);
            const QString current = before.isEmpty() ? QPrinterInfo::defaultPrinterName() : before;
            if (names.contains(current)) printers->setCurrentText(current);
            QObject::connect(printers, &QComboBox::currentTextChanged, [&p](const QString& name) { p.setPrinterName(name); });
        }
        auto* label = new QLabel(QStringLiteral("&Printer:"), &dialog);
        label->setBuddy(printers);
        row->addWidget(label);
        row->addWidget(printers, 1);
        layout->insertLayout(0, row);
    }
    int result = dialog.exec();
    renderer_.throwIfEnding();
    if (result == QDialog::Accepted) {
        if (printers && printers->isEnabled() && p.printerName() != printers->currentText())
            p.setPrinterName(printers->currentText());
        return true;
    }
    if (p.printerName() != before) p.setPrinterName(before);
    return false;
}

std::optional<Font> DesktopHost::fontDialog(const FontDialogRequest& r) {
    // Only the face can be chosen: the size stays the one asked for.
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* faces = new QFontComboBox(&dialog);
    faces->setCurrentFont(toQFont(r.font));
    layout->addWidget(faces);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    int result = dialog.exec();
    renderer_.throwIfEnding();
    if (result != QDialog::Accepted) return std::nullopt;
    Font f = r.font;
    f.name = us(faces->currentFont().family());
    if (r.minSize > 0 && r.minSize == r.maxSize) f.size = r.minSize;
    f.bold = false;
    f.italic = false;
    return f;
}

std::optional<Color> DesktopHost::colorDialog(Color initial, std::int32_t flags) {
    constexpr std::int32_t startAtColor = 1;
    QColorDialog dialog((flags & startAtColor) ? toQColor(initial) : QColor(Qt::black));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    int result = dialog.exec();
    renderer_.throwIfEnding();
    if (result != QDialog::Accepted) return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::string DesktopHost::folderDialog(const std::string& title, const std::string& startFolder) {
    // The prompt stands whole above the folders, in its lines: a window
    // title would cut it (and a bare X server shows no title at all).
    QString prompt = qs(title);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QDialog outer;
    outer.setWindowTitle(QString(prompt).replace(QLatin1Char('\n'), QStringLiteral("  ")));
    auto* layout = new QVBoxLayout(&outer);
    auto* label = new QLabel(prompt, &outer);
    label->setObjectName(QStringLiteral("folderPrompt"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* picker = new QFileDialog(&outer);
    picker->setWindowFlags(Qt::Widget);
    picker->setFileMode(QFileDialog::Directory);
    picker->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!startFolder.empty() && QFileInfo(qs(startFolder)).isDir()) picker->setDirectory(qs(startFolder));
    layout->addWidget(picker);
    QObject::connect(picker, &QFileDialog::finished, &outer, &QDialog::done);
    QString dir;
    if (outer.exec() == QDialog::Accepted && !picker->selectedFiles().isEmpty()) dir = picker->selectedFiles().front();
    renderer_.throwIfEnding();
    return us(dir);
}

void DesktopHost::runModal(Window& window) { renderer_.runModal(window); }

void DesktopHost::doEvents(bool includeUserInput) {
    QCoreApplication::processEvents(includeUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    renderer_.throwIfEnding();
}

void DesktopHost::waitEvents(double deadline, bool includeUserInput) {
    // The event loop sleeps until a timer ends it; a timer may fire a
    // little early, so the clock is read again.
    for (double left = deadline - clock_.steadySeconds(); left > 0; left = deadline - clock_.steadySeconds()) {
        renderer_.waitEvents(static_cast<int>(std::ceil(left * 1000)), includeUserInput);
        renderer_.throwIfEnding();
    }
}

namespace {

// Qt starts the program that opens `target` itself, out of reach: it
// inherits this program's signals as they are during the call.
bool openThroughQt(const QUrl& target) {
    q::InheritedSignalsDefault during;
    return QDesktopServices::openUrl(target);
}

}  // namespace

OpenUrlResult DesktopHost::openUrl(const std::string& url) {
    // The address goes to the browser as one argument, unchanged, with no
    // shell and no file written on the way.  An address that is a path (a
    // page the program wrote, such as the help) opens in the program that
    // shows web pages.
    const QString address = qs(url);
    const bool page = address.startsWith(QLatin1Char('/'));
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const QUrl target = page ? QUrl::fromLocalFile(address) : QUrl(address);
        return openThroughQt(target) ? OpenUrlResult::Opened : OpenUrlResult::NoBrowser;
    }
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!mime.isEmpty()) {
        QString scheme = address.section(':', 0, 0).toLower();
        if (scheme.isEmpty() || scheme.contains('/')) scheme = QStringLiteral("https");
        const QString handler = page ? QStringLiteral("text/html") : "x-scheme-handler/" + scheme;
        QProcess query;
        query.setChildProcessModifier(q::DefaultInheritedSignals);
        query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), handler});
        if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
            query.readAllStandardOutput().trimmed().isEmpty())
            return OpenUrlResult::NoBrowser;
    }
    return q::StartProgram(us(opener), {url}) ? OpenUrlResult::Opened : OpenUrlResult::StartFailed;
}

void DesktopHost::showHelp(const std::string& file, int context) {
    (void)context;
    if (file.empty() || !QFileInfo::exists(qs(file))) return;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && q::StartProgram(us(opener), {file})) return;
    openThroughQt(QUrl::fromLocalFile(qs(file)));
}

ResolvedFont DesktopHost::resolveFont(const std::string& name) {
    QFont f(qs(name));
    f.setPointSizeF(10);
    QFontInfo info(f);
    return {us(info.family()), info.bold()};
}

TextExtent DesktopHost::measureText(const Font& font, std::string_view text) {
    Measures::PerFont& f = measures_->of(font);
    ScreenMetrics s = screen();
    return {measures_->width(f, text) * s.twipsPerPixelX, f.metrics.height() * s.twipsPerPixelY};
}

TextExtent DesktopHost::measurePageText(const Font& font, std::string_view text) { return measureOnPage(font, text); }

std::vector<std::string> DesktopHost::textBoxLines(const TextBox& box) {
    renderer_.build(box.window());
    if (auto lines = renderer_.shownLines(box)) return *lines;
    return Host::textBoxLines(box);
}

ScreenMetrics DesktopHost::screen() { return screenMetrics(); }

Picture DesktopHost::captureWindow(Window& window) {
    renderer_.build(window);
    QWidget* client = renderer_.clientWidget(window);
    if (!client) return {};
    return renderer_.keepCapture(client->grab(), window.Name());
}

namespace {

// Letter paper in the document's orientation, without margins: the
// document places everything itself from the sheet's corner.
QPageLayout letterLayout(const PrintDocument& document) {
    return QPageLayout(QPageSize(QPageSize::Letter),
                       document.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

std::string DesktopHost::printDocument(const PrintDocument& document, int fromPage, int toPage) {
    QPrinter& p = printer();
    // A PDF file chosen in the printer dialog is saved as Save As PDF saves
    // one, with the pages and copies asked for: the printer never writes
    // it in place.
    if (p.outputFormat() == QPrinter::PdfFormat) {
        const std::string path = us(p.outputFileName());
        if (path.empty()) return "no file was chosen for the PDF file";
        const std::string why = writePdf(document, fromPage, toPage, p.copyCount(), p.collateCopies(), path);
        return why.empty() ? why : q::PdfNotSaved(path, why);
    }
    p.setFullPage(true);
    if (!p.setPageLayout(letterLayout(document))) return "the printer does not take Letter paper";
    if (!p.isValid()) return "no printer is available";
    // A printer that makes the copies asked for in its dialog gets the
    // pages once; else each copy's pages come in turn.
    const int copies = p.supportsMultipleCopies() ? 1 : p.copyCount();
    std::string failure = paintPages(
        p, document, fromPage, toPage, [this](const Picture& pic) { return renderer_.pixmapFor(pic); }, copies,
        p.collateCopies());
    if (failure.empty() && p.printerState() == QPrinter::Error) failure = "the printer reported an error";
    if (!failure.empty()) p.abort();
    return failure;
}

std::string DesktopHost::savePdf(const PrintDocument& document, const std::string& path) {
    return writePdf(document, 1, document.PageCount(), 1, true, path);
}

std::string DesktopHost::writePdf(const PrintDocument& document, int fromPage, int toPage, int copies, bool collate,
                                  const std::string& path) {
    // The file is made in memory and saved as the case file is: written
    // beside the target and renamed over it when complete, so a failed
    // save leaves any earlier file whole.  Pages that cannot be painted
    // save nothing.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    std::string failure;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(letterLayout(document));
        writer.setCreator(QString::fromLatin1(kProgramName));
        failure = paintPages(
            writer, document, fromPage, toPage, [this](const Picture& pic) { return renderer_.pixmapFor(pic); },
            copies, collate);
    }
    if (!failure.empty()) return failure;
    return q::ReplaceFileWhole(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
}

int DesktopHost::printerResolution() { return printer().resolution(); }

bool DesktopHost::hasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void DesktopHost::endProgram(int exitCode) { throw EndProgram{exitCode}; }

}  // namespace q::desktop
