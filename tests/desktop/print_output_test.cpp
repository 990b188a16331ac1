// Printed output through the real front end: a document of several fonts,
// a wrapped paragraph, lines, boxes, a picture and three pages, saved by
// the preview's "Save As PDF" and looked at with the poppler tools; the
// preview on screen shows the find mark, the saved file never does.  With
// QUORELL_SHOT_DIR set, the saved file is kept there to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <optional>

#include "desktop/desktop_host.h"
#include "desktop/page_painter.h"
#include "desktop/pdf_host.h"
#include "desktop/modal_watchdog.h"
#include "desktop/renderer.h"
#include "common/save_targets.h"
#include "common/temp_folder.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "reports/pdf_notice_window.h"
#include "reports/print_preview_window.h"
#include "reports/printing.h"
#include "windows/message_box.h"

namespace fs = std::filesystem;

namespace {

// The real host with the save dialog answered and the message boxes
// recorded, answered OK, or Yes to a question, on a system without a
// printer.
class SavingHost : public q::desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;
    std::optional<std::string> fileDialog(const q::FileDialogRequest&) override { return answer; }
    int messageBox(const q::MessageBoxRequest& r) override {
        messages.push_back(r);
        return (r.style & 7) == q::vbYesNo ? q::vbYes : q::vbOK;
    }
    bool hasPrinter() override { return false; }
    std::optional<std::string> answer;
    std::vector<q::MessageBoxRequest> messages;
};

// While it lives: `look` runs on each modal dialog shown, which is then
// closed without OK.
class DialogWatch {
public:
    explicit DialogWatch(std::function<void(QWidget&)> look) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [look] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                look(*dialog);
                dialog->reject();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool hasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
        }
    return false;
}

class PrintOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        q::setSettings(&store);
        q::SaveSetting("Quorell_Md", "UserPrefs", "FileSaveDefault", "WindowsDefault");
        renderer.setFailureReporter([this](const std::string& what) { failures.push_back(what); });
        // An empty folder of the test's own, also the working folder, so
        // that a relative name the code gets wrong lands in it.
        work.emplace("quorell-print");
        folder = work->path();
    }
    void TearDown() override {
        q::forms().discardAll();
        q::setSettings(nullptr);
        work.reset();
    }

    // Three pages: a bold title, a wrapped paragraph, italic and underlined
    // text in other fonts, rules, an outlined and a shaded box, a picture
    // and page numbers on the overlays.
    q::DocumentView& buildDocument() {
        QImage emblem(38, 43, QImage::Format_RGB32);
        emblem.fill(Qt::gray);
        QPainter(&emblem).fillRect(8, 8, 22, 27, Qt::darkBlue);
        const std::string picture = (folder / "emblem.png").string();
        emblem.save(QString::fromStdString(picture));

        q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 720, 720});
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) d.NewPage();
            d.FontName = "Tahoma";
            d.FontSize = 16;
            d.FontBold = true;
            d.Paragraph("Child Support Report page " + std::to_string(page));
            d.FontBold = false;
            d.FontSize = 10;
            d.FontName = "Arial";
            std::string words;
            for (int i = 0; i < 40; ++i) words += "wrapped ";
            d.Paragraph(words + "end.");
            d.FontName = "Times New Roman";
            d.FontItalic = true;
            d.Text("Italic serif  ");
            d.FontItalic = false;
            d.FontUnderline = true;
            d.Paragraph("underlined");
            d.FontUnderline = false;
            d.PenWidth = 15;
            d.DrawLine(720, 4000, 11520, 4000);
            d.BrushStyle = 1;
            d.DrawRectangle(720, 4200, 6000, 5200);
            d.BrushStyle = 0;
            d.BrushColor = 9474192;
            d.DrawRectangle(6200, 4200, 11520, 5200);
            d.DrawPicture(q::Picture{38, 43, picture}, 720, 5400);
        }
        d.EndDoc();
        for (int page = 1; page <= 3; ++page) {
            d.StartOverlay(page);
            d.FontSize = 8;
            d.CurrentX = 6440;
            d.CurrentY = 14760;
            d.Text("Page " + std::to_string(page) + " of 3");
            d.EndOverlay();
        }
        return d;
    }

    q::MemorySettings store;
    q::desktop::Renderer renderer;
    ModalWatchdog watchdog{renderer};
    SavingHost host{renderer};
    std::vector<std::string> failures;
    std::optional<test_support::WorkingFolder> work;
    fs::path folder;
};

TEST_F(PrintOutputTest, SaveAsPdfWritesTheLetterPagesWithTheirTextAndFonts) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "the poppler tools are not installed";
    q::DocumentView& d = buildDocument();
    ASSERT_EQ(d.FindText("underlined", 1, 0), 1);
    d.setFindMark(1, {d.FoundLeft(), d.FoundTop(), d.FoundRight(), d.FoundBottom()});

    const fs::path pdf = folder / "report.pdf";
    host.answer = pdf.string();
    PrintPreviewWindow& w = q::forms().instance<PrintPreviewWindow>();
    q::ui::menu(w.SaveAsPDF);
    EXPECT_TRUE(failures.empty());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(q::forms().instance<PdfNoticeWindow>().OK.Visible);
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
        fs::copy_file(pdf, fs::path(dir.toStdString()) / "report.pdf", fs::copy_options::overwrite_existing);

    const QString file = QString::fromStdString(pdf.string());
    const QString info = run("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts \\(letter\\)"))) << info.toStdString();

    const QString text = run("pdftotext", {"-layout", file, "-"});
    for (const char* expected : {"Child Support Report page 1", "Child Support Report page 3", "wrapped wrapped",
                                 "end.", "Italic serif", "underlined", "Page 2 of 3"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The paragraph wrapped: no single line holds all 40 words.
    EXPECT_FALSE(text.contains(QString("wrapped ").repeated(40).trimmed()));

    if (!QStandardPaths::findExecutable("pdffonts").isEmpty()) {
        const QString fonts = run("pdffonts", {file});
        EXPECT_TRUE(fonts.contains("Tahoma-Bold") || fonts.contains("Tahoma")) << fonts.toStdString();
    }

    // The mark is on the screen only.
    QImage screen(612, 792, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter p(&screen);
        q::desktop::paintPage(p, d, 1, QRectF(0, 0, 612, 792), {}, true);
    }
    EXPECT_TRUE(hasRed(screen));
    if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        run("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-png", file, QString::fromStdString((folder / "page").string())});
        QImage printed(QString::fromStdString((folder / "page-1.png").string()));
        ASSERT_FALSE(printed.isNull());
        EXPECT_FALSE(hasRed(printed));
    }
}

// Without a printer, Qt's print dialog still prints to a PDF file: the
// preview's Print shows it, and the file takes the pages and copies asked
// for in it, all the pages in turn when the copies are collated, else each
// page its copies over.
TEST_F(PrintOutputTest, PrintWithoutAPrinterPrintsToAPdfFileWithItsPagesAndCopies) {
    if (!pdf_test::popplerInstalled()) GTEST_SKIP() << "the poppler tools are not installed";
    buildDocument();
    const struct {
        bool collate;
        std::vector<std::string> pages;
    } rounds[] = {
        {true, {"2", "3", "2", "3"}},
        {false, {"2", "2", "3", "3"}},
    };
    for (const auto& round : rounds) {
    SCOPED_TRACE(round.collate ? "collated" : "not collated");
    const fs::path printed = folder / "printed.pdf";
    fs::remove(printed);
    QStringList offered;
    bool rangeOffered = false, copiesOffered = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !range || !from || !to || !copies || !collate || !file) {
            ADD_FAILURE() << "the print dialog's controls were not found";
            dialog->reject();
            return;
        }
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        file->setText(QString::fromStdString(printed.string()));
        rangeOffered = range->isEnabled() && !range->isHidden();
        copiesOffered = copies->isEnabled();
        range->setChecked(true);
        from->setValue(2);
        to->setValue(3);
        copies->setValue(2);
        collate->setChecked(round.collate);
        dialog->accept();
    });
    answer.start();
    q::ui::menu(q::forms().instance<PrintPreviewWindow>().PrintDocument);
    answer.stop();

    EXPECT_TRUE(offered.contains(QStringLiteral("Print to File (PDF)"))) << offered.join('|').toStdString();
    EXPECT_TRUE(rangeOffered);
    EXPECT_TRUE(copiesOffered);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(failures.empty());
    // Pages 2 and 3, twice over.
    const std::string text = pdf_test::letterPagesText(printed, 4);
    std::vector<std::string> titles;
    for (std::size_t at = text.find("Report page "); at != std::string::npos; at = text.find("Report page ", at + 1))
        titles.push_back(text.substr(at + 12, 1));
    EXPECT_EQ(titles, round.pages);
    }
}

// The real host answers whether there is a printer from the printers the
// system lists: where it lists none, a page printed directly says that no
// printer is available and shows no dialog; where it lists one, the
// printer dialog is shown.
TEST_F(PrintOutputTest, TheRealHostHasAPrinterOnlyWhereTheSystemListsOne) {
    class SystemPrinters : public q::desktop::DesktopHost {
    public:
        using DesktopHost::DesktopHost;  // hasPrinter() as the program has it
    } real{renderer};
    const bool listed = !QPrinterInfo::availablePrinterNames().isEmpty();
    std::vector<std::string> shown;
    int printerDialogs = 0;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (q::forms().isLoaded<MessageDialog>() && modal == renderer.windowWidget(messageDialog())) {
            shown.push_back(messageDialog().PromptText.Text());
            renderer.dispatch([] { q::ui::click(messageDialog().AcceptButton); });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            ++printerDialogs;
            dialog->reject();
        }
    });
    answer.start();
    bool drawn = false;
    const bool printed = printing::PrinterCommand(q::forms().instance<PrintPreviewWindow>().SaveDialog,
                                                  printing::kPageDialogFlags, [&] { drawn = true; });
    answer.stop();
    EXPECT_FALSE(printed);
    EXPECT_FALSE(drawn);
    if (listed) {
        EXPECT_EQ(printerDialogs, 1);
        EXPECT_TRUE(shown.empty());
    } else {
        EXPECT_EQ(printerDialogs, 0);
        EXPECT_EQ(shown, std::vector<std::string>{"No printer is available, so this page cannot be printed."});
    }
    EXPECT_TRUE(failures.empty());
}

// "Save As PDF" is given every place the case save is given (one table for
// both): a regular file is replaced, through a link too, keeping its
// permissions and, for the administrator, its owner; a pipe, a socket, a
// device or a folder is refused and stays; nothing is left behind.  The
// command itself names the reason at once, without asking to replace.
TEST_F(PrintOutputTest, SaveAsPdfReplacesOrRefusesEverySaveTargetAsTheCaseSaveDoes) {
    q::DocumentView& d = buildDocument();
    fs::create_directory(folder / "targets");
    save_targets::CheckEveryTarget(folder / "targets", [&](const std::string& path) {
        const std::string why = host.savePdf(d, path);
        if (why.empty()) {
            const std::string saved = save_targets::read(path);
            EXPECT_EQ(saved.substr(0, 5), "%PDF-") << path;
            EXPECT_TRUE(saved.ends_with("%%EOF\n")) << path << " ends without its end-of-file line";
        }
        return why;
    });

    const fs::path pipe = folder / "Pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    host.answer = pipe.string();
    q::ui::menu(q::forms().instance<PrintPreviewWindow>().SaveAsPDF);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "The PDF file could not be saved:\r\n" + pipe.string() +
                                           "\r\nit is not a regular file");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(failures.empty());
}

// A read-only PDF file of an ordinary user is refused, not replaced.
TEST_F(PrintOutputTest, SaveAsPdfRefusesAReadOnlyFileToAnOrdinaryUser) {
    q::DocumentView& d = buildDocument();
    save_targets::CheckReadOnlyFileOfAUser(folder, [&](const std::string& path) { return host.savePdf(d, path); });
    EXPECT_TRUE(failures.empty());
}

// The printer set-up offers the system's printers above the page's
// settings, and shows the Letter page in inches, also after a printout has
// given the printer a layout of its own (in points).  A printer chosen in
// it is followed at once, and Cancel goes back to the printer before (a
// choice there is only where the system has two printers or more).
TEST_F(PrintOutputTest, PrinterSetupOffersThePrintersAndCancelGoesBackToThePrinterBefore) {
    host.printer().setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ASSERT_EQ(host.printer().pageLayout().units(), QPageLayout::Point);
    const QString before = host.printer().printerName();
    QString unit = "(no unit box)";
    QStringList printers{"(no printer box)"};
    QString chosen, followed;
    DialogWatch watch([&](QWidget& dialog) {
        if (auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"))) unit = units->currentText();
        if (auto* names = dialog.findChild<QComboBox*>(QStringLiteral("printerCombo"))) {
            printers.clear();
            for (int i = 0; i < names->count(); ++i) printers << names->itemText(i);
            if (names->isEnabled() && names->count() > 1) {
                names->setCurrentIndex(names->currentIndex() == 0 ? 1 : 0);
                chosen = names->currentText();
                followed = host.printer().printerName();
            }
        }
    });
    EXPECT_FALSE(host.printSetupDialog());  // closed without OK
    EXPECT_TRUE(unit.contains(QLatin1String("Inch"))) << unit.toStdString();
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    EXPECT_EQ(printers.join('|').toStdString(),
              installed.isEmpty() ? std::string("No printer is installed") : installed.join('|').toStdString());
    if (installed.size() > 1) {
        EXPECT_EQ(followed.toStdString(), chosen.toStdString());
    }
    EXPECT_EQ(host.printer().printerName().toStdString(), before.toStdString());
}

// The rightmost column of `image` with ink, or -1.
int rightmostInk(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

TEST_F(PrintOutputTest, TextIsPaintedAsWideAsTheLayoutMeasuredIt) {
    // Lines of type set as wide as the line allows: the paragraph wrapped
    // by the layout's measure, and one line ending at a known place.
    q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 720, 720});
    d.FontName = "Tahoma";
    d.FontSize = 10;
    std::string words;
    for (int i = 0; i < 30; ++i) words += "Maryland guideline worksheet ";
    d.Paragraph(words);
    d.EndDoc();
    double measured = 0;
    for (const auto& item : d.page(1).body) measured = std::max(measured, item.x2);

    // Ten twips to the pixel, on the screen's kind of device and in a PDF.
    QImage page(1224, 1584, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        q::desktop::paintPage(p, d, 1, QRectF(0, 0, page.width(), page.height()), {}, false);
    }
    const int ink = rightmostInk(page);
    EXPECT_LE(ink, (12240 - 720) / 10) << "the text runs into the right margin";
    EXPECT_NEAR(ink, measured / 10, 3) << "the text ends where it was measured to end";
}

// Type whose screen size Qt rounds up to a whole pixel is set apart on the
// screen to the size asked for; on paper it is the font's own, at the size
// asked for: the PDF file has it as wide as the layout measured it, and
// both as wide as the type is.
TEST_F(PrintOutputTest, TextAtAFractionalPixelSizeIsAsWideOnThePdfAsMeasured) {
    if (!pdf_test::popplerInstalled()) GTEST_SKIP() << "the poppler tools are not installed";
    const std::string word = "Maryland-Child-Support-Guidelines";
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const std::vector<double> sizes{6.5 * 72 / dpi, 9.5 * 72 / dpi};  // drawn at 7 and 10 pixels on the screen
    q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 720, 720});
    d.FontName = "Tahoma";
    for (double size : sizes) {
        d.FontSize = size;
        d.Paragraph(word);
    }
    d.EndDoc();
    const fs::path pdf = folder / "sizes.pdf";
    ASSERT_EQ(host.savePdf(d, pdf.string()), "");

    // The words' boxes on the page, in points, in the order printed.
    const QString boxes = run("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    const QRegularExpression wordBox(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re");
    std::vector<double> printed;
    for (auto m = wordBox.globalMatch(boxes); m.hasNext();) {
        const auto hit = m.next();
        printed.push_back(hit.captured(2).toDouble() - hit.captured(1).toDouble());
    }
    const auto& body = d.page(1).body;
    ASSERT_EQ(printed.size(), sizes.size()) << boxes.toStdString();
    ASSERT_EQ(body.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The type's width at its size, from the font set 40 times larger
        // (two pixels to the twip), where no rounding is left.
        QFont large(QStringLiteral("Tahoma"));
        large.setHintingPreference(QFont::PreferNoHinting);
        large.setPixelSize(static_cast<int>(std::lround(sizes[i] * 40)));
        const double points = QFontMetricsF(large).horizontalAdvance(QString::fromStdString(word)) / 2 / 20;
        const double measured = (body[i].x2 - body[i].x1) / 20;
        EXPECT_NEAR(measured / points, 1.0, 0.02) << sizes[i] << " points: measured " << measured << ", the type " << points;
        EXPECT_NEAR(printed[i] / points, 1.0, 0.02) << sizes[i] << " points: printed " << printed[i] << ", the type " << points;
    }
}

TEST_F(PrintOutputTest, BoldTypeIsBoldInThePreviewAsOnPaper) {
    // Tahoma's bold is made from its regular face; the page on the screen
    // must show it as the printer and the PDF file do.
    q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 720, 720});
    d.FontName = "Tahoma";
    d.FontSize = 12;
    d.Paragraph("Child Support Report");
    d.FontBold = true;
    d.Paragraph("Child Support Report");
    d.EndDoc();
    QImage page(1224, 1584, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        q::desktop::paintPage(p, d, 1, QRectF(0, 0, page.width(), page.height()), {}, false);
    }
    auto inkOf = [&](const q::PageItem& line) {
        int n = 0;
        for (int y = static_cast<int>(line.y1 / 10); y < static_cast<int>(line.y2 / 10); ++y)
            for (int x = 0; x < page.width(); ++x) n += qGray(page.pixel(x, y)) < 128;
        return n;
    };
    const auto& body = d.page(1).body;
    ASSERT_EQ(body.size(), 2u);
    EXPECT_GT(inkOf(body[1]), inkOf(body[0]) * 1.3);
}

}  // namespace

namespace {

class NoteWindow : public q::Window {
public:
    NoteWindow() : q::Window("NoteWindow") {}
    q::RichTextBox Note{this, "Note"};

protected:
    void design() override {
        setClientSize(6000, 3000);
        Note.place(0, 0, 6000, 3000);
    }
};

TEST_F(PrintOutputTest, NotesShowTheirRichText) {
    NoteWindow& w = q::forms().open<NoteWindow>();
    w.Note.TextRTF = "{\\rtf1{\\fonttbl{\\f0 Tahoma;}}{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs20 Plain "
                     "\\b bold\\b0  \\cf1 red\\cf0\\par\\qc\\i centred\\i0\\unknownword\\par}";
    w.Show();
    auto* edit = qobject_cast<QTextEdit*>(renderer.controlWidget(w.Note));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QString("Plain bold red\ncentred"));
    QTextCursor at(edit->document());
    at.setPosition(8);  // inside "bold"
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(13);  // inside "red"
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(edit->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}  // namespace

namespace {

TEST_F(PrintOutputTest, TheBarPagesThroughTheDocumentAndZooms) {
    q::DocumentView& d = buildDocument();
    PrintPreviewWindow& w = q::forms().instance<PrintPreviewWindow>();
    QWidget* view = renderer.controlWidget(w.Document);
    ASSERT_NE(view, nullptr);
    auto button = [&](const char* tip) {
        for (auto* b : view->findChildren<QToolButton*>())
            if (b->toolTip() == QLatin1String(tip)) return b;
        return static_cast<QToolButton*>(nullptr);
    };
    button("Next page")->click();
    EXPECT_EQ(d.PreviewPage, 2);
    button("Last page")->click();
    EXPECT_EQ(d.PreviewPage, 3);
    EXPECT_FALSE(button("Next page")->isEnabled());
    EXPECT_EQ(view->findChild<QLabel*>()->text(), QString("Page 3 of 3"));
    button("First page")->click();
    EXPECT_EQ(d.PreviewPage, 1);

    auto* zoom = view->findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    const int whole = zoom->findText("Whole Page");
    zoom->setCurrentIndex(whole);
    emit zoom->activated(whole);
    EXPECT_EQ(d.ZoomMode, q::zmWholePage);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
