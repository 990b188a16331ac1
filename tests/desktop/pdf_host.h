#pragma once
// The real front end's host with the save and printer dialogs answered,
// for tests that write PDF files and read them back with the poppler tools.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/desktop_host.h"

namespace pdf_test {

// The real host with the save and printer dialogs answered; the printer is
// the PDF file `printed`, as "Print to File (PDF)" chosen in the print
// dialog gives it, there on any machine.
class PdfHost : public q::desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;
    std::optional<std::string> fileDialog(const q::FileDialogRequest&) override { return answer; }
    bool printerDialog(q::PrinterDialogRequest&) override {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(printed));
        return true;
    }
    bool hasPrinter() override { return true; }
    std::optional<std::string> answer;
    std::string printed;
};

inline QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether the poppler tools that read the files back are installed.
inline bool popplerInstalled() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// A saved file checked to be there with `pages` letter pages, and kept in
// QUORELL_SHOT_DIR when that is set; its text, laid out.
inline std::string letterPagesText(const std::filesystem::path& file, int pages) {
    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::exists(file)) << file;
    const QString name = QString::fromStdString(file.string());
    const std::string info = run("pdfinfo", {name}).toStdString();
    EXPECT_THAT(info, ::testing::MatchesRegex("(.|\n)*Pages: +" + std::to_string(pages) + "\n(.|\n)*"));
    EXPECT_THAT(info, ::testing::HasSubstr("612 x 792 pts (letter)"));
    if (const char* keep = std::getenv("QUORELL_SHOT_DIR"))
        fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing);
    return run("pdftotext", {"-layout", name, "-"}).toStdString();
}

}  // namespace pdf_test
