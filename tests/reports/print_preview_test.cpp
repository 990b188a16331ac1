// The print-preview window driven as a user would: the opener protocol and
// the ways out, find with its dialog, printing, and "Save As PDF" with its
// notice, its failures, the missing data folder and the overwrite question.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "common/scripted_fixture.h"
#include "common/temp_folder.h"
#include "parenting/parenting_time_dialog.h"
#include "reports/find_text_dialog.h"
#include "reports/pdf_notice_window.h"
#include "reports/print_preview_window.h"
#include "shell/display_scaling.h"
#include "shell/folders.h"
#include "shell/help_documents.h"
#include "state/app_state.h"
#include "state/display_state.h"
#include "windows/message_box.h"

namespace fs = std::filesystem;

namespace {

// An opener of the tests' own, whose way back counts the returns.
constexpr const char* kOpener = "PreviewTestOpener";

// Reads the whole file in binary mode, so PDF bytes and the case file's text are compared exactly
// as written.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fixture that opens reports through kOpener on a 1024 by 768 screen and gives each test a fresh
// temporary folder for the files it saves.
class PrintPreviewTest : public ScriptedFixture<> {
protected:
    void SetUp() override {
        ScriptedFixture::SetUp();
        screen(1024, 768, 15);
        folder = tmp.emplace("quorell-preview").path();
        // Registers kOpener's way back: each return from the preview to this opener adds one to
        // sourceShown, which the exit tests count.
        preview::SetReturn(kOpener, [this] { ++sourceShown; });
        // Each test starts from the "WindowsDefault" save setting; one test switches it to
        // "UserDefault".
        put("Quorell_Md", "FileSaveDefault", "WindowsDefault");
    }
    void TearDown() override {
        // The folder is removed before the base fixture tears down.
        tmp.reset();
        ScriptedFixture::TearDown();
    }
    void put(const char* app, const char* key, const std::string& value) { q::SaveSetting(app, "UserPrefs", key, value); }

    // A report of `pages` pages with "needle" on the pages listed, and page
    // numbers on the overlays as the court forms write them.
    q::DocumentView& openReport(int pages, std::initializer_list<int> needlePages) {
        // With these margins the left and right margins come out as 700 and 360, and the first
        // line starts 720 down, as the first test checks.
        q::DocumentView& d = preview::Begin(kOpener, preview::Margins{720, 720, 700, 360});
        for (int p = 1; p <= pages; ++p) {
            // Every page after the first needs its own NewPage; page 1 is the one the document
            // starts on.
            if (p > 1) d.NewPage();
            d.Paragraph("Page body " + std::to_string(p));
            for (int n : needlePages)
                if (n == p) d.Paragraph("a needle in the text");
        }
        // The body is ended before the overlays are added page by page, so the page count is known
        // for "Page p of n".
        d.EndDoc();
        for (int p = 1; p <= pages; ++p) {
            d.StartOverlay(p);
            d.CurrentY = 14760;
            d.Text("Page " + std::to_string(p) + " of " + std::to_string(pages));
            d.EndOverlay();
        }
        return d;
    }
    PrintPreviewWindow& window() { return q::forms().instance<PrintPreviewWindow>(); }

    std::optional<test_support::WorkingFolder> tmp;
    fs::path folder;
    int sourceShown = 0;
};

TEST_F(PrintPreviewTest, OpenerBuildsTheDocumentAndExitPutsBackTheMonitorAdjustment) {
    struct Case {
        const char* monAdj;
        double factor;
    };
    // A MonAdj of 0.75 or 0.5 scales the display by that factor on exit; 0.4 and 1.2 leave it as
    // it was.
    for (const Case& c : {Case{"0.75", 0.75}, Case{"0.5", 0.5}, Case{"0.4", 1}, Case{"1.2", 1}}) {
        SCOPED_TRACE(c.monAdj);
        put("Quorell_Md", "MonAdj", c.monAdj);
        q::DocumentView& d = openReport(2, {});
        EXPECT_EQ(appState().PreviewSource, kOpener);
        EXPECT_TRUE(window().Visible);
        EXPECT_DOUBLE_EQ(d.MarginLeft, 700);
        EXPECT_DOUBLE_EQ(d.MarginRight, 360);
        EXPECT_DOUBLE_EQ(d.page(1).body.front().x1, 700);
        EXPECT_DOUBLE_EQ(d.page(1).body.front().y1, 720);
        const DisplayState before = displayState();
        const int shown = sourceShown;
        q::ui::menu(window().Exit);
        EXPECT_FALSE(window().isLoaded());
        EXPECT_GT(sourceShown, shown);
        // Exit multiplies the X, Y and font scales by the factor: at 0.75, a ScaleX of 1.2 becomes
        // 0.9.
        EXPECT_DOUBLE_EQ(displayState().ScaleX, before.ScaleX * c.factor);
        EXPECT_DOUBLE_EQ(displayState().ScaleY, before.ScaleY * c.factor);
        EXPECT_DOUBLE_EQ(displayState().FontScale, before.FontScale * c.factor);
    }

    // The close box returns to the opener exactly once but does not apply MonAdj, even at 0.75.
    put("Quorell_Md", "MonAdj", "0.75");
    openReport(1, {});
    const DisplayState before = displayState();
    const int shown = sourceShown;
    q::ui::closeBox(window());
    EXPECT_FALSE(window().isLoaded());
    EXPECT_EQ(sourceShown, shown + 1);
    EXPECT_DOUBLE_EQ(displayState().ScaleX, before.ScaleX);
}

TEST_F(PrintPreviewTest, APreviewOpenedWhileOneIsOpenIsNotScaledAgain) {
    openReport(1, {});
    // The page shows white on screen.
    EXPECT_EQ(window().Document.BackColor, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(window().Document.FontSize, 10);  // the page's type, whatever the screen
    const double width = window().Width, height = window().Height;
    // Opening a report while the window is up leaves the window's size alone.
    q::DocumentView& d = openReport(3, {});
    d.PreviewPage = 3;
    openReport(3, {});  // a new document starts on its first page
    // Begin hands back the same document view, so d sees the reset to page 1.
    EXPECT_EQ(d.PreviewPage, 1);
    EXPECT_DOUBLE_EQ(window().Width, width);
    EXPECT_DOUBLE_EQ(window().Height, height);
    EXPECT_EQ(window().Document.PageCount(), 3);
}

TEST_F(PrintPreviewTest, FindWalksTheHitsMarksThemOnScreenAndStartsOverAfterAMiss) {
    q::DocumentView& d = openReport(5, {2, 5});
    struct Seen {
        int page, markPage, shown;
    };
    std::vector<Seen> seen;
    // Records, after each button, the page the find state holds, the page carrying the mark and
    // the page shown.
    auto note = [&] { seen.push_back({findTextDialog().FindPage, d.findMarkPage(), d.PreviewPage}); };
    host.onModal("FindTextDialog", [&](q::Window&) {
        FindTextDialog& f = findTextDialog();
        q::ui::type(f.txtFind, "needle");
        // btnFind[0] is the first "Find"; btnFind[1] is "Find Next", which carries on after the
        // last hit.
        q::ui::click(f.btnFind[0]);
        note();
        q::ui::click(f.btnFind[1]);
        note();
        q::ui::click(f.btnFind[1]);  // no more: "Not Found"
        note();
        q::ui::click(f.btnFind[1]);  // from the start again
        note();
        q::ui::click(f.Exit);
    });
    // Answers the one "Not Found" box.
    host.answerMessageBox(q::vbOK);
    q::ui::menu(window().Findtxt);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].page, 2);
    EXPECT_EQ(seen[0].markPage, 2);
    EXPECT_EQ(seen[0].shown, 2);
    EXPECT_EQ(seen[1].page, 5);
    EXPECT_EQ(seen[1].markPage, 5);
    // A miss sets the find page to 0 and takes the mark off, so the next "Find Next" starts over
    // and finds page 2 again.
    EXPECT_EQ(seen[2].page, 0);
    EXPECT_EQ(seen[2].markPage, 0);
    EXPECT_EQ(seen[3].page, 2);
    ASSERT_EQ(host.messages.size(), 1u);
    // The prompt puts a space on each side of the search text.
    EXPECT_EQ(host.messages[0].prompt, "Cannot find the string ' needle ' in the document. ");
    EXPECT_EQ(host.messages[0].title, "Not Found");
    EXPECT_EQ(host.messages[0].style, q::vbOKOnly | q::vbInformation);
    // "Exit" removed the mark and nothing else: the page numbers stay.
    EXPECT_EQ(d.findMarkPage(), 0);
    // The page text holds the body paragraphs and the overlay line.
    EXPECT_EQ(d.pageText(2), "Page body 2\na needle in the text\nPage 2 of 5");

    // The state outlives the dialog; its close box leaves the mark.
    host.onModal("FindTextDialog", [&](q::Window&) {
        q::ui::type(findTextDialog().txtFind, "needle");
        q::ui::click(findTextDialog().btnFind[1]);
        note();
        q::ui::closeBox(findTextDialog());
    });
    q::ui::menu(window().Findtxt);
    EXPECT_EQ(seen.back().page, 5);
    EXPECT_EQ(d.findMarkPage(), 5);
}

// Hits on the first and the third page: after the miss "Find Next" starts
// again on page 1, the first hit included.
TEST_F(PrintPreviewTest, FindNextAfterAMissFindsTheHitOnTheFirstPage) {
    openReport(4, {1, 3});
    std::vector<int> pages;
    host.onModal("FindTextDialog", [&](q::Window&) {
        FindTextDialog& f = findTextDialog();
        q::ui::type(f.txtFind, "needle");
        // One "Find" and then three "Find Next" clicks: the hits on pages 1 and 3, the miss, then
        // page 1 again.
        for (int button : {0, 1, 1, 1}) {
            q::ui::click(f.btnFind[button]);
            pages.push_back(f.FindPage);
        }
        q::ui::click(f.Exit);
    });
    host.answerMessageBox(q::vbOK);
    q::ui::menu(window().Findtxt);

    // Had the start-over skipped the first page, the last entry would be 3.
    EXPECT_EQ(pages, (std::vector<int>{1, 3, 0, 1}));
    EXPECT_EQ(host.messages.size(), 1u);
}

// The find dialog's buttons, the notice's OK and the parenting-time copy
// button take the stored button style; the find dialog, shown at its
// design size, also takes the colour scheme.
TEST_F(PrintPreviewTest, DialogButtonsTakeTheStoredButtonStyle) {
    // The button back colour, the border style and the screen scheme are read from the
    // "Brovendale2026" application's settings; the value 255 is compared just as it is stored.
    put("Brovendale2026", "BackColor", "255");
    put("Brovendale2026", "BorderStyle", "3");
    put("Brovendale2026", "ScreenDefault", "MS");
    openReport(1, {});
    FindTextDialog& f = findTextDialog();
    host.onModal("FindTextDialog", [&](q::Window&) {
        for (q::CommandButton* b : {&f.btnFind[0], &f.btnFind[1], &f.Exit}) {
            EXPECT_EQ(b->BackColor(), 255) << b->Name();
            EXPECT_EQ(b->BorderStyle(), 3) << b->Name();
        }
        // The find dialog's frame takes the beige of the colour scheme.
        EXPECT_EQ(f.FindFrame.BackColor(), display::kBeige);
        q::ui::click(f.Exit);
    });
    q::ui::menu(window().Findtxt);

    // A save is run only so that the notice, with its OK button, is loaded.
    host.answerFileDialog((folder / "styled.pdf").string());
    q::ui::menu(window().SaveAsPDF);
    EXPECT_EQ(q::forms().instance<PdfNoticeWindow>().OK.BackColor(), 255);

    ParentingTimeDialog& parenting = q::forms().instance<ParentingTimeDialog>();
    // ScaleForm is what gives the parenting dialog its button style here.
    display::ScaleForm(parenting);
    EXPECT_EQ(parenting.CopyTime.BackColor(), 255);
}

// The last search left the find page at 5, and the next report has a single page. "Find Next" must
// start over from page 1 rather than run past the end, and must show no "Not Found" box.
TEST_F(PrintPreviewTest, FindNextAfterAShorterDocumentStartsAFreshSearch) {
    openReport(5, {5});
    host.onModal("FindTextDialog", [&](q::Window&) {
        q::ui::type(findTextDialog().txtFind, "needle");
        q::ui::click(findTextDialog().btnFind[0]);
        q::ui::click(findTextDialog().Exit);
    });
    q::ui::menu(window().Findtxt);
    ASSERT_EQ(findTextDialog().FindPage, 5);
    q::ui::menu(window().Exit);

    q::DocumentView& d = openReport(1, {1});
    host.onModal("FindTextDialog", [&](q::Window&) {
        q::ui::type(findTextDialog().txtFind, "needle");
        q::ui::click(findTextDialog().btnFind[1]);
        q::ui::closeBox(findTextDialog());
    });
    q::ui::menu(window().Findtxt);
    EXPECT_EQ(findTextDialog().FindPage, 1);
    EXPECT_EQ(d.findMarkPage(), 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PrintPreviewTest, PrintSendsThePagesAndReportsAPrinterFailure) {
    openReport(2, {});
    host.answerPrinterDialog(true);
    // Each printout is the list of pages sent, and both pages go.
    q::ui::menu(window().PrintDocument);
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_EQ(host.printouts[0].size(), 2u);
    // Printing leaves the document's PrePrintFlag cleared.
    EXPECT_FALSE(window().Document.PrePrintFlag);

    host.answerPrinterDialog(false);  // cancelled: nothing, silently
    q::ui::menu(window().PrintDocument);
    EXPECT_EQ(host.printouts.size(), 1u);

    host.answerPrinterDialog(true);
    // The failure's text reaches the one message box shown.
    host.failNextPrint("the printer is offline");
    host.answerMessageBox(q::vbOK);
    q::ui::menu(window().PrintDocument);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].prompt.find("the printer is offline"), std::string::npos);
}

// Without a printer on the system, a printer dialog that prints to a PDF
// file is still shown and prints there.
TEST_F(PrintPreviewTest, PrintWithoutAPrinterShowsADialogThatPrintsToAFile) {
    openReport(2, {});
    // The printer is taken away after the report opens; the answered dialog still sends both
    // pages, and no message is shown.
    host.printerInstalled = false;
    host.answerPrinterDialog(true);
    q::ui::menu(window().PrintDocument);
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_EQ(host.printouts[0].size(), 2u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PrintPreviewTest, SaveAsPdfWritesTheFileAndOffersOk) {
    openReport(3, {});
    put("Quorell_2026_Md", "DataLoc", folder.string());
    // No extension is given, so the dialog's default "pdf" makes the file report.pdf.
    host.answerFileDialog((folder / "report").string());
    const fs::path before = fs::current_path();
    // From 41.6 on the steady clock, the wait runs to the next whole second, 42.0.
    host.fakeClock.steady = 41.6;
    // Runs while events are let through during the wait: the notice shows its wait label and the
    // file is not written yet.
    host.duringEvents = [&] {
        EXPECT_TRUE(q::forms().instance<PdfNoticeWindow>().WaitLabel.Visible);
        EXPECT_FALSE(fs::exists(folder / "report.pdf"));
    };
    q::ui::menu(window().SaveAsPDF);
    host.duringEvents = nullptr;
    // The pause before the file is written: one wait in the event loop,
    // every event let through, to the next whole second of the steady clock.
    ASSERT_EQ(host.waits.size(), 1u);
    EXPECT_EQ(host.waits[0].deadline, 42.0);
    EXPECT_TRUE(host.waits[0].userInput);
    // The pause is one host wait with user input allowed, not a DoEvents loop.
    EXPECT_EQ(host.doEventsCalls, 0);

    ASSERT_EQ(host.fileDialogs.size(), 1u);
    const q::FileDialogRequest& r = host.fileDialogs[0];
    EXPECT_EQ(r.kind, q::FileDialogKind::Save);
    EXPECT_EQ(r.initDir, folder.string());  // the data folder, also under "WindowsDefault"
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(r.defaultExt, "pdf");
    EXPECT_EQ(r.filter, "Portable Document File (PDF)|*.pdf");
    const std::string saved = readFile(folder / "report.pdf");
    // The file starts with the PDF header and holds the overlay text of the last page.
    EXPECT_EQ(saved.rfind("%PDF", 0), 0u);
    EXPECT_NE(saved.find("Page 3 of 3"), std::string::npos);
    PdfNoticeWindow& notice = q::forms().instance<PdfNoticeWindow>();
    EXPECT_TRUE(notice.isLoaded());
    EXPECT_FALSE(notice.WaitLabel.Visible);
    EXPECT_TRUE(notice.OK.Visible);
    EXPECT_TRUE(host.messages.empty());
    // CancelError stays off, so a cancelled save comes back as no file rather than an error, as
    // the cancel test shows.
    EXPECT_FALSE(window().SaveDialog.CancelError);
    // Saving does not change the process's working folder.
    EXPECT_EQ(fs::current_path(), before);
    q::ui::click(notice.OK);
    EXPECT_FALSE(notice.isLoaded());
}

TEST_F(PrintPreviewTest, SaveAsPdfStartsInTheDataFolderAndStillAsksWhenItIsMissing) {
    openReport(1, {});
    // Under "UserDefault" the dialog still starts in the data folder when that folder exists.
    put("Quorell_Md", "FileSaveDefault", "UserDefault");
    const fs::path before = fs::current_path();

    put("Quorell_2026_Md", "DataLoc", folder.string());
    // Cancelled, so only the starting folder and the recorded data folder are checked.
    host.answerFileDialog(std::nullopt);
    q::ui::menu(window().SaveAsPDF);
    EXPECT_EQ(host.fileDialogs.back().initDir, folder.string());
    EXPECT_EQ(appState().DataFolder, folder.string());

    const std::string missing = (folder / "gone").string();
    // A data folder that does not exist sends the dialog to the Documents folder. DataFolder still
    // keeps the stored path, and the save still goes ahead.
    put("Quorell_2026_Md", "DataLoc", missing);
    host.answerFileDialog((folder / "out.pdf").string());
    q::ui::menu(window().SaveAsPDF);
    ASSERT_EQ(host.fileDialogs.size(), 2u);
    EXPECT_EQ(host.fileDialogs.back().initDir, shell::DocumentsFolder());
    EXPECT_EQ(appState().DataFolder, missing);
    EXPECT_TRUE(fs::exists(folder / "out.pdf"));
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(PrintPreviewTest, CancellingTheSaveDialogDoesNothing) {
    openReport(1, {});
    host.answerFileDialog(std::nullopt);
    q::ui::menu(window().SaveAsPDF);
    EXPECT_FALSE(q::forms().instance<PdfNoticeWindow>().isLoaded());
    EXPECT_TRUE(host.messages.empty());
    // Nothing is written into the test folder.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(window().SaveDialog.CancelError);
}

TEST_F(PrintPreviewTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
    openReport(1, {});
    const fs::path caseFile = folder / "Smith.ALM";
    // An existing file that is not a PDF, under the name the user will pick.
    std::ofstream(caseFile) << "\"Smith\",1,2,3";

    host.answerFileDialog(caseFile.string());
    // Answering "No" leaves the file as it was and loads no notice.
    host.answerMessageBox(q::vbNo);
    q::ui::menu(window().SaveAsPDF);
    ASSERT_EQ(host.messages.size(), 1u);
    // The question names the full path and asks Yes or No with the exclamation icon.
    EXPECT_EQ(host.messages[0].style, q::vbYesNo | q::vbExclamation);
    EXPECT_NE(host.messages[0].prompt.find(caseFile.string()), std::string::npos);
    EXPECT_EQ(readFile(caseFile), "\"Smith\",1,2,3");
    EXPECT_FALSE(q::forms().instance<PdfNoticeWindow>().isLoaded());

    host.answerFileDialog(caseFile.string());
    host.answerMessageBox(q::vbYes);
    q::ui::menu(window().SaveAsPDF);
    // Answering "Yes" writes the PDF under the chosen name, .ALM extension and all.
    EXPECT_EQ(readFile(caseFile).rfind("%PDF", 0), 0u);
}

TEST_F(PrintPreviewTest, AFailedSaveNamesTheFileAndTheReasonAndLeavesNoWaitNotice) {
    openReport(1, {});
    struct Case {
        const char* what;
        fs::path file;
        const char* failure;  // queued on the host, or none
        const char* reason;
    };
    // The full disk is a failure queued on the host; the absent folder fails on the real file
    // system.
    const Case cases[] = {
        {"disk full", folder / "full.pdf", "No space left on device", "No space left on device"},
        {"folder not there", folder / "no-such-folder" / "x.pdf", nullptr, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        // Only the disk-full case queues a failure; the other case relies on the folder not
        // existing.
        if (c.failure) host.failNextPdf(c.failure);
        host.answerFileDialog(c.file.string());
        host.answerMessageBox(q::vbOK);
        q::ui::menu(window().SaveAsPDF);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].prompt.find(c.file.string()), std::string::npos);
        EXPECT_NE(host.messages[0].prompt.find(c.reason), std::string::npos);
        EXPECT_FALSE(q::forms().instance<PdfNoticeWindow>().isLoaded());
        // A failed save leaves no file and no notice, and the window is no longer saving.
        EXPECT_FALSE(fs::exists(c.file));
        EXPECT_FALSE(window().isSaving());
    }
}

TEST_F(PrintPreviewTest, ExitSavePrintAndCloseWaitWhileAFileIsWritten) {
    openReport(1, {});
    int tries = 0;
    host.duringEvents = [&] {
        ++tries;
        // The time of day steps back a day on each pass, so a wait timed by it would never end.
        host.fakeClock.seconds -= 86400;  // the time of day passes midnight
        // Each command is tried while the file is being written and must do nothing: the window
        // stays, no second file dialog opens and nothing prints.
        q::ui::menu(window().Exit);
        q::ui::closeBox(window());
        q::ui::menu(window().SaveAsPDF);      // would ask for a file: none is queued
        q::ui::menu(window().PrintDocument);  // would show the printer dialog
    };
    host.answerFileDialog((folder / "busy.pdf").string());
    q::ui::menu(window().SaveAsPDF);
    host.duringEvents = nullptr;
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(window().isLoaded());
    EXPECT_TRUE(fs::exists(folder / "busy.pdf"));
    EXPECT_EQ(host.fileDialogs.size(), 1u);
    // The wait is a second of the steady clock at most, whatever the time
    // of day does.
    EXPECT_LE(tries, 4);
}

TEST_F(PrintPreviewTest, ReferenceDocumentsAreReadWhole) {
    const fs::path manual = folder / "Maryland_User_Manual.rtf";
    // A two-paragraph RTF file.
    std::ofstream(manual, std::ios::binary) << "{\\rtf1\\ansi One\\par\nTwo\\par\n}";
    const std::optional<std::string> text = help::ReadDocument(manual.string());
    ASSERT_TRUE(text);
    // Shown as the "Manual" preview: the document is ended, with a bottom margin of 400, a left
    // margin of 720 and one line per paragraph.
    help::ShowInPreview(*text);
    q::DocumentView& d = window().Document;
    EXPECT_EQ(appState().PreviewSource, "Manual");
    EXPECT_TRUE(d.isEnded());
    EXPECT_DOUBLE_EQ(d.MarginBottom, 400);
    EXPECT_DOUBLE_EQ(d.MarginLeft, 720);
    EXPECT_EQ(d.pageText(1), "One\nTwo");
    q::ui::closeBox(window());

    // A document that cannot be read is reported, and no preview opens.
    shell::SetProgramFolder(folder.string());
    std::vector<std::string> shown;
    // The failure comes through MessageDialog; the script records its prompt and accepts it.
    host.onModal("MessageDialog", [&](q::Window&) {
        shown.push_back(messageDialog().PromptText.Text());
        q::ui::click(messageDialog().AcceptButton);
    });
    help::ViewDocument("missing.rtf");
    shell::SetProgramFolder("");
    EXPECT_FALSE(window().isLoaded());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("missing.rtf"), std::string::npos);
}

}  // namespace
