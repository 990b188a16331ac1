#pragma once
// The real front end's host with the save and printer dialogs answered,
// for tests that write PDF files and read them back with the poppler tools.

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "desktop/desktop_host.h"

namespace pdf_test {

// The real host with the save and printer dialogs answered; the printer is
// Qt's PDF output into `printed`.
class PdfHost : public q::desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;
    std::optional<std::string> fileDialog(const q::FileDialogRequest&) override { return answer; }
    bool printerDialog(q::PrinterDialogRequest&) override {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(printed));
        return true;
    }
    std::optional<std::string> answer;
    std::string printed;
};

inline QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace pdf_test
