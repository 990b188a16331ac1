// A PDF file chosen in Qt's print dialog ("Print to File (PDF)") from the
// preview's "Print This Document": checked on Print as Save As PDF checks
// its file, then made in memory and saved whole, so the file is replaced
// or refused exactly as Save As PDF and the case save do it, and a save
// that fails keeps the old file and says why.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "common/save_targets.h"
#include "common/temp_folder.h"
#include "desktop/desktop_host.h"
#include "desktop/widget_fixture.h"
#include "platform/forms.h"
#include "reports/pdf_notice_window.h"
#include "reports/print_preview_window.h"

namespace fs = std::filesystem;

namespace {

// The real host, its message boxes recorded and answered OK, or
// `toQuestions` to a question, on a system without a printer.
class AnsweringHost : public q::desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;
    int messageBox(const q::MessageBoxRequest& r) override {
        messages.push_back(r);
        return (r.style & 7) == q::vbYesNo ? toQuestions : q::vbOK;
    }
    std::optional<std::string> fileDialog(const q::FileDialogRequest&) override { return answer; }
    bool hasPrinter() override { return false; }
    std::vector<q::MessageBoxRequest> messages;
    int toQuestions = q::vbYes;
    std::optional<std::string> answer;  // of the save dialog
};

// While it lives: should the program still wait on the named pipe `pipe`
// after a few seconds, a reader opens it and drains it, so that a save
// that waits on a pipe fails the test instead of hanging it.  Only what
// the program wrote into the pipe counts: a save that merely took that
// long on a busy machine did not wait on it.
class PipeReader {
public:
    explicit PipeReader(fs::path pipe)
        : thread_([this, pipe] {
              using namespace std::chrono_literals;
              for (int waited = 0; waited < 300; ++waited) {
                  if (done_) return;
                  std::this_thread::sleep_for(10ms);
              }
              const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
              auto drain = [this, fd] {
                  char buffer[4096];
                  while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) opened_ = true;
              };
              while (!done_) {
                  drain();
                  std::this_thread::sleep_for(5ms);
              }
              drain();  // what was written just before the end
              if (fd >= 0) ::close(fd);
          }) {}
    ~PipeReader() {
        done_ = true;
        thread_.join();
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    // Whether the program waited on the pipe until it was opened, and
    // wrote into it.
    bool opened() const { return opened_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

class PrintToFileTest : public WidgetFixture {
protected:
    // Three pages in the preview, each with its title.
    q::DocumentView& buildDocument() {
        q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 720, 720});
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) d.NewPage();
            d.FontName = "Tahoma";
            d.FontSize = 12;
            d.Paragraph("Child Support Report page " + std::to_string(page));
        }
        d.EndDoc();
        return d;
    }

    // "Print This Document", `act` called on Qt's print dialog every 10 ms
    // while it is shown, until it closes the dialog.
    void withPrintDialog(const std::function<void(QPrintDialog&)>& act) {
        bool shown = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                act(*dialog);
            }
        });
        poll.start();
        q::ui::menu(q::forms().instance<PrintPreviewWindow>().PrintDocument);
        poll.stop();
        EXPECT_TRUE(shown) << "no print dialog was shown";
    }

    // "Print This Document" with "Print to File (PDF)" chosen in Qt's
    // dialog, `path` typed as the file and Print pressed; a dialog still
    // open after that (the file refused, or the replace declined) is
    // cancelled.  The messages shown come into `messages`.
    void printToFile(const std::string& path) {
        bool pressed = false;
        withPrintDialog([&](QPrintDialog& dialog) {
            if (pressed) {
                dialog.reject();
                return;
            }
            pressed = true;
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            if (!printers || !file || !buttons) {
                ADD_FAILURE() << "the print dialog's controls were not found";
                dialog.reject();
                return;
            }
            printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
            file->setText(QString::fromStdString(path));
            buttons->button(QDialogButtonBox::Ok)->click();
        });
    }

    AnsweringHost answering{renderer};  // installed over the fixture's host
    test_support::WorkingFolder folder{"quorell-print-file"};
};

const std::string kCouldNotSave = "The PDF file could not be saved:\r\n";

// The reason at the end of the last message, or "" when none was shown
// but questions.
std::string reasonShown(const std::vector<q::MessageBoxRequest>& messages) {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m) {
        if ((m->style & 7) == q::vbYesNo) continue;
        return m->prompt.substr(m->prompt.rfind("\r\n") + 2);
    }
    return "";
}

// Every place the case save and Save As PDF are given, given to the print
// dialog as its PDF file: a regular file is replaced, through a link too,
// keeping its permissions and owner; a pipe, a socket, a device or a
// folder is refused on Print, at once and before any question, and stays
// what it was; a link to no file makes the file it points to and stays.
TEST_F(PrintToFileTest, APdfFileChosenInThePrintDialogIsReplacedOrRefusedAsSaveAsPdfDoes) {
    buildDocument();
    const fs::path targets = folder / "targets";
    fs::create_directory(targets);
    bool waitedOnThePipe = false;
    save_targets::CheckEveryTarget(targets, [&](const std::string& path) {
        answering.messages.clear();
        {
            const PipeReader reader(targets / "Pipe");
            printToFile(path);
            waitedOnThePipe = waitedOnThePipe || reader.opened();
        }
        const std::string why = reasonShown(answering.messages);
        if (!why.empty()) {
            EXPECT_EQ(answering.messages.size(), 1u)
                << "a question before the refusal: " << answering.messages.front().prompt;
            EXPECT_EQ(answering.messages.back().prompt, kCouldNotSave + path + "\r\n" + why);
        } else if (std::error_code ec; fs::is_regular_file(path, ec)) {
            const std::string saved = save_targets::read(path);
            EXPECT_EQ(saved.substr(0, 5), "%PDF-") << path;
            EXPECT_TRUE(saved.ends_with("%%EOF\n")) << path << " ends without its end-of-file line";
        }
        return why;
    });
    EXPECT_FALSE(waitedOnThePipe) << "the program waited on a named pipe";
    EXPECT_TRUE(failures.empty());
}

// A file that is there is replaced only once the user says so: No keeps
// the file as it was.
TEST_F(PrintToFileTest, AFileThatIsThereIsReplacedOnlyWhenTheUserSaysSo) {
    buildDocument();
    const fs::path pdf = folder / "report.pdf";
    save_targets::write(pdf, save_targets::kOld, 0644);
    answering.toQuestions = q::vbNo;
    printToFile(pdf.string());
    ASSERT_EQ(answering.messages.size(), 1u);
    EXPECT_EQ(answering.messages[0].prompt, pdf.string() + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(save_targets::read(pdf), save_targets::kOld);
    EXPECT_TRUE(failures.empty());
}

// Save As PDF asks whether to replace a file only where it may replace
// it: a pipe, a device, a folder, a link to one or a link loop, a file the
// user may not write, and a file the save could not rename over (in a
// folder the user may not write, or another user's file in a sticky
// folder of the administrator's) are refused at once with the reason, and
// stay.
TEST_F(PrintToFileTest, SaveAsPdfRefusesAtOnceWhatItCannotReplace) {
    buildDocument();
    const bool root = ::geteuid() == 0;
    constexpr uid_t kUser = 65534;
    ASSERT_EQ(::mkfifo((folder / "Pipe.pdf").c_str(), 0600), 0);
    fs::create_directory(folder / "Folder.pdf");
    fs::create_symlink("Pipe.pdf", folder / "ToPipe.pdf");
    fs::create_symlink("Loop.pdf", folder / "Loop.pdf");
    const bool device = ::mknod((folder / "Device.pdf").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // An ordinary user's read-only file, in a folder of that user's.
    fs::permissions(folder.path(), fs::perms(0711));
    const fs::path user = folder / "user";
    fs::create_directory(user);
    save_targets::write(user / "ReadOnly.pdf", save_targets::kOld, 0444);
    if (root) {
        ASSERT_EQ(::chown(user.c_str(), kUser, kUser), 0);
        ASSERT_EQ(::chown((user / "ReadOnly.pdf").c_str(), kUser, kUser), 0);
    }
    // A file anyone may write, in a folder the user may not write: the
    // administrator's, or for an ordinary user a folder of its own without
    // the right.  Another user's such file in a sticky folder.
    const fs::path locked = folder / "locked", sticky = folder / "sticky";
    fs::create_directory(locked);
    save_targets::write(locked / "Theirs.pdf", save_targets::kOld, 0666);
    fs::permissions(locked, fs::perms(root ? 0755 : 0555));
    if (root) {
        fs::create_directory(sticky);
        save_targets::write(sticky / "Theirs.pdf", save_targets::kOld, 0666);
        ASSERT_EQ(::chown((sticky / "Theirs.pdf").c_str(), save_targets::kOtherOwner, save_targets::kOtherGroup), 0);
        ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    }
    const struct {
        std::string name;
        std::string why;
        fs::file_type kind;
    } targets[] = {
        {"Pipe.pdf", "it is not a regular file", fs::file_type::fifo},
        {"ToPipe.pdf", "it is not a regular file", fs::file_type::symlink},
        {"Folder.pdf", "it is a folder", fs::file_type::directory},
        {"Loop.pdf", "Too many levels of symbolic links", fs::file_type::symlink},
        {"Device.pdf", "it is not a regular file", fs::file_type::character},
        {"user/ReadOnly.pdf", "Permission denied", fs::file_type::regular},
        {"locked/Theirs.pdf", "Permission denied", fs::file_type::regular},
        {"sticky/Theirs.pdf", "Operation not permitted", fs::file_type::regular},
    };
    int tried = 0;
    for (const auto& t : targets) {
        if (t.name == "Device.pdf" && !device) continue;
        if (t.name.starts_with("sticky/") && !root) continue;
        SCOPED_TRACE(t.name);
        ++tried;
        const std::string path = (folder / t.name).string();
        answering.messages.clear();
        answering.answer = path;
        {
            const save_targets::AsUser asUser(kUser, kUser);
            q::ui::menu(q::forms().instance<PrintPreviewWindow>().SaveAsPDF);
        }
        ASSERT_EQ(answering.messages.size(), 1u) << answering.messages.front().prompt;
        EXPECT_EQ(answering.messages[0].prompt, kCouldNotSave + path + "\r\n" + t.why);
        EXPECT_EQ(answering.messages[0].title, "Save As PDF");
        EXPECT_EQ(fs::symlink_status(path).type(), t.kind);
    }
    EXPECT_GE(tried, 6);
    fs::permissions(locked, fs::perms(0755));
    EXPECT_EQ(save_targets::read(user / "ReadOnly.pdf"), save_targets::kOld);
    EXPECT_EQ(save_targets::read(locked / "Theirs.pdf"), save_targets::kOld);
    if (root) {
        EXPECT_EQ(save_targets::read(sticky / "Theirs.pdf"), save_targets::kOld);
    }
    EXPECT_FALSE(q::forms().isLoaded<PdfNoticeWindow>() && q::forms().instance<PdfNoticeWindow>().Visible);
    EXPECT_TRUE(failures.empty());
}

// A PDF file that cannot be made or saved leaves the old file whole and
// says why: pages that cannot be painted (a document without pages) for
// Save As PDF, a disk that fills (the file size limit) for the print
// dialog's file.
TEST_F(PrintToFileTest, AFailedPdfFileKeepsTheOldFileAndSaysWhy) {
    q::DocumentView& d = buildDocument();
    const fs::path pdf = folder / "report.pdf";
    save_targets::write(pdf, save_targets::kOld, 0644);

    // A disk that fills: the new file is larger than the limit.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    printToFile(pdf.string());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(answering.messages.size(), 2u);
    EXPECT_EQ(answering.messages[0].prompt, pdf.string() + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(answering.messages[1].prompt,
              kCouldNotSave + pdf.string() + "\r\nFile too large");
    EXPECT_EQ(save_targets::read(pdf), save_targets::kOld);

    d.DiscardDocument();
    ASSERT_EQ(d.PageCount(), 0);
    EXPECT_EQ(answering.savePdf(d, pdf.string()), "the document has no pages to print");
    EXPECT_EQ(save_targets::read(pdf), save_targets::kOld);
    EXPECT_EQ(save_targets::names(folder.path()), std::vector<std::string>{"report.pdf"});
    EXPECT_TRUE(failures.empty());
}

// A Qt whose print dialog is made otherwise than the program takes it
// over (the box of the file's name named otherwise, or its check of the
// fields connected otherwise): the dialog offers no PDF file, which Qt's
// own check would open in place, the log says why, and Save As PDF still
// saves the document.
TEST_F(PrintToFileTest, APrintDialogThatCannotBeTakenOverOffersNoFile) {
    buildDocument();
    struct OtherQtHost : AnsweringHost {
        using AnsweringHost::AnsweringHost;
        std::string checkPrintFileOnPrint(QPrintDialog& dialog) override {
            madeOtherwise(dialog);
            return DesktopHost::checkPrintFileOnPrint(dialog);
        }
        std::function<void(QPrintDialog&)> madeOtherwise;
    } other{renderer};
    const struct {
        const char* madeOtherwise;
        std::function<void(QPrintDialog&)> change;
        std::string why;
    } cases[] = {
        {"the box of the file's name",
         [](QPrintDialog& d) { d.findChild<QLineEdit*>(QStringLiteral("filename"))->setObjectName("fileName"); },
         "its box of the file's name was not found"},
        {"the check of the fields",
         [](QPrintDialog& d) {
             auto* buttons = d.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
             QObject::disconnect(buttons, SIGNAL(accepted()), &d, SLOT(_q_checkFields()));
             QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
         },
         "its own check of the file could not be taken over"},
    };
    static std::vector<std::string> logged;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.madeOtherwise);
        other.madeOtherwise = c.change;
        logged.clear();
        QStringList offered;
        bool fileBox = true;
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& m) {
                if (type == QtWarningMsg) logged.push_back(m.toStdString());
            });
        withPrintDialog([&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            for (int i = 0; printers && i < printers->count(); ++i) offered << printers->itemText(i);
            auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!box) box = dialog.findChild<QLineEdit*>(QStringLiteral("fileName"));
            fileBox = box && box->isVisible();
            dialog.reject();
        });
        qInstallMessageHandler(before);
        EXPECT_FALSE(offered.contains(QStringLiteral("Print to File (PDF)"))) << offered.join(", ").toStdString();
        EXPECT_FALSE(fileBox);
        EXPECT_NE(std::find(logged.begin(), logged.end(), "The print dialog offers no printing to a file: " + c.why),
                  logged.end());
        EXPECT_TRUE(other.messages.empty());
    }
    const fs::path pdf = folder / "report.pdf";
    other.answer = pdf.string();
    q::ui::menu(q::forms().instance<PrintPreviewWindow>().SaveAsPDF);
    EXPECT_TRUE(other.messages.empty());
    EXPECT_TRUE(save_targets::read(pdf).ends_with("%%EOF\n"));
    EXPECT_TRUE(failures.empty());
}

}  // namespace
