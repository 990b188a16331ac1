// The help documents: the markup read whole and written as RTF and HTML,
// and the Help menu's commands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <vector>

#include "case_entry/main_window.h"
#include "reports/find_text_dialog.h"
#include "reports/print_preview_window.h"
#include "common/environment.h"
#include "common/scripted_fixture.h"
#include "common/temp_folder.h"
#include "shell/folders.h"
#include "shell/help_documents.h"
#include "state/app_state.h"
#include "windows/message_box.h"

namespace fs = std::filesystem;

namespace {

// The lines of a paragraph end in CR LF and in LF; a line read on its own
// and joined with nothing would run "ends" into "here".
const char* const kSample =
    "# Title & \"Quotes\"\r\n"
    "\r\n"
    "First paragraph ends\r\n"
    "here {with} a \\ backslash, 50% and $5.\n"
    "\n"
    "## Section § 12-204\n"
    "- one item\n"
    "  continued\n"
    "- two <items>\n"
    "After the list.\n";

// The sample is written in binary mode so that its CR LF endings reach the file unchanged.
// ReadDocument must then hand back the exact bytes, line endings included. The RTF checks confirm
// five things: the text starts with the RTF header, and a paragraph's lines are joined with one
// space. Braces and backslashes are escaped. "§" becomes the hex escape \'a7 and a list item
// starts with \'95 and a tab. The document ends with "}" and a newline.
TEST(HelpMarkupTest, ADocumentReadFromItsFileKeepsWordsApartInRtf) {
    const test_support::TempFolder tmp("quorell-doc");
    const fs::path file = tmp / "document.txt";
    std::ofstream(file, std::ios::binary) << kSample;
    const std::optional<std::string> text = help::ReadDocument(file.string());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, kSample);

    const std::string rtf = help::ToRtf(*text);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("First paragraph ends here \\{with\\} a \\\\ backslash, 50% and $5.\\par"), std::string::npos);
    EXPECT_NE(rtf.find("\\b\\fs24 Section \\'a7 12-204\\b0"), std::string::npos);
    EXPECT_NE(rtf.find("\\'95\\tab one item continued\\par"), std::string::npos);
    EXPECT_NE(rtf.find("\\pard\\sa120 After the list.\\par"), std::string::npos);
    EXPECT_EQ(rtf.back(), '\n');
    EXPECT_EQ(rtf[rtf.size() - 2], '}');
}

// The same blocks come out as HTML. The first heading becomes the title, with & and " escaped.
// Braces and the backslash stay as typed, since HTML gives them no meaning. "<" and ">" in an item
// are escaped, and the item's indented second line joins it with a space.
TEST(HelpMarkupTest, HtmlHasTheSameBlocksEscaped) {
    const std::string html = help::ToHtml(kSample);
    EXPECT_NE(html.find("<title>Title &amp; &quot;Quotes&quot;</title>"), std::string::npos);
    EXPECT_NE(html.find("<p>First paragraph ends here {with} a \\ backslash, 50% and $5.</p>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Section § 12-204</h2>"), std::string::npos);
    EXPECT_NE(html.find("<ul>\n<li>one item continued</li>\n<li>two &lt;items&gt;</li>\n</ul>\n<p>After the list.</p>"),
              std::string::npos);
}

// A fresh folder of its own under the temporary folder, and environment
// variables set for one test; both are put back as they were when the test
// ends, whether it passed or not.
class TestEnvironment {
public:
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder. On failure it returns
    // null and `folder` stays empty, which callers assert against.
    explicit TestEnvironment(const char* prefix) {
        std::string tmpl = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(tmpl.data())) folder = tmpl;
    }
    // Only a folder that was actually made is removed, and its contents go with it.
    ~TestEnvironment() {
        if (!folder.empty()) fs::remove_all(folder);
    }
    // Copying is refused because each copy's destructor would remove the same folder and restore
    // the same variables.
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // Sets the variable, or removes it when `value` is nullopt.
    void set(const char* name, std::optional<std::string> value) { variables_.set(name, value); }

    std::string folder;  // "" when it could not be made

private:
    test_support::Environment variables_;
};

class HelpMenuTest : public ScriptedFixture<> {
protected:
    // The base fixture is set up first, so the host and windows exist before the main window is
    // shown and handlers are registered.
    void SetUp() override {
        ScriptedFixture::SetUp();
        // Every help command writes its web page into the test's own folder.
        ASSERT_FALSE(env.folder.empty());
        // Pointing the cache variable at the test's folder is what makes HelpPagePath land under
        // env.folder in the web page test.
        env.set("XDG_CACHE_HOME", env.folder);
        // The program folder is where DocumentPath looks for the manual and the article, so it
        // must be set before any help command runs.
        shell::SetProgramFolder(QUORELL_DOCS_DIR);
        mainWindow().Show();
        // Every message box is recorded as "caption: prompt" and accepted at once, so no command
        // blocks. A test can then compare `shown` with what it expects, or check that it is empty.
        host.onEveryModal("MessageDialog", [this](q::Window&) {
            shown.push_back(messageDialog().Caption() + ": " + messageDialog().PromptText.Text());
            q::ui::click(messageDialog().AcceptButton);
        });
    }
    // The program folder is cleared before the base teardown, so a later test does not inherit the
    // docs folder.
    void TearDown() override {
        shell::SetProgramFolder("");
        ScriptedFixture::TearDown();
    }
    std::vector<std::string> shown;
    // Built with the fixture and before SetUp runs, so SetUp's assertion sees whether the folder
    // could be made.
    TestEnvironment env{"quorell-cache"};
};

TEST_F(HelpMenuTest, TheManualAndTheArticleAreDocumentsForThePreview) {
    for (const char* name : {help::kUserManual, help::kFamilyLawArticle}) {
        auto text = help::ReadDocument(help::DocumentPath(name));
        ASSERT_TRUE(text) << name;
        const std::string rtf = help::ToRtf(*text);
        EXPECT_EQ(rtf.find("\\u"), std::string::npos) << name << ": only Windows-1252 characters";
    }
    const std::string manual = help::ToRtf(*help::ReadDocument(help::DocumentPath(help::kUserManual)));
    EXPECT_NE(manual.find("\"Clear All Data\" asks"), std::string::npos);

    // Clearing PreviewSource first shows that the View Manual command itself sets it to "Manual".
    appState().PreviewSource = "";
    q::ui::menu(mainWindow().ViewManual);
    EXPECT_EQ(appState().PreviewSource, "Manual");
    // The worksheet instructions command must open without any message box.
    q::ui::menu(mainWindow().WSInstructions);
    EXPECT_TRUE(shown.empty());
}

// The manual fills at least two pages in the preview, so a find can land on a page other than the
// first.
TEST_F(HelpMenuTest, TheManualOpensInThePreviewAndAWordIsFoundInIt) {
    q::ui::menu(mainWindow().ViewManual);
    PrintPreviewWindow& preview = printPreviewWindow();
    ASSERT_TRUE(preview.Visible);
    EXPECT_GE(preview.Document.PageCount(), 2);

    int foundOn = 0;
    // The find dialog is modal, so the search is scripted inside its handler. It types the word,
    // presses the first find button, reads the page found and exits.
    host.onModal("FindTextDialog", [&](q::Window&) {
        q::ui::type(findTextDialog().txtFind, "Worksheets");
        q::ui::click(findTextDialog().btnFind[0]);
        foundOn = findTextDialog().FindPage;
        q::ui::click(findTextDialog().Exit);
    });
    q::ui::menu(preview.Findtxt);
    EXPECT_GT(foundOn, 0);
    // The preview must have moved to the page the dialog reported.
    EXPECT_EQ(preview.Document.PreviewPage, foundOn);
    EXPECT_TRUE(shown.empty());

    // Leaving the preview shows the main window again.
    q::ui::menu(preview.Exit);
    EXPECT_FALSE(q::forms().isLoaded<PrintPreviewWindow>());
    EXPECT_TRUE(mainWindow().Visible);
}

// Forty extra words make the item too long for one line, so it wraps at least once.
TEST_F(HelpMenuTest, AnItemsNextLinesStartUnderItsFirstWord) {
    std::string words;
    for (int i = 0; i < 40; ++i) words += " word" + std::to_string(i);
    help::ShowInPreview(help::ToRtf("- first" + words + "\n"));
    const std::vector<q::PageItem>& body = printPreviewWindow().Document.page(1).body;
    const q::PageItem* first = nullptr;
    const q::PageItem* nextLine = nullptr;
    // The first text item starting with "first" is the item's opening line. The next text item
    // lower on the page (a larger y1) is its first continuation line.
    for (const q::PageItem& item : body) {
        if (item.kind != q::PageItem::Kind::Text) continue;
        if (!first && item.text.rfind("first", 0) == 0) first = &item;
        else if (first && !nextLine && item.y1 > first->y1) nextLine = &item;
    }
    ASSERT_TRUE(first && nextLine);
    EXPECT_EQ(nextLine->x1, first->x1);
    EXPECT_EQ(first->x1, 720 + 720);  // the margin and the item's indent
}

// With a folder that does not exist, both the manual and the interactive help fail to find their
// document. Each failure shows one message box, and the first box names the full path that was
// tried.
TEST_F(HelpMenuTest, AMissingDocumentIsReportedAndNothingShown) {
    shell::SetProgramFolder("/nonexistent-quorell-folder");
    q::ui::menu(mainWindow().ViewManual);
    q::ui::menu(mainWindow().NewHelp);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Document Not Found: The document \"/nonexistent-quorell-folder/Maryland_User_Manual.txt\" could "
                        "not be read.");
    EXPECT_TRUE(mainWindow().Visible);
    // No log entry starts with "url ", so no browser was asked to open anything.
    for (const std::string& entry : host.log) EXPECT_EQ(entry.rfind("url ", 0), std::string::npos);
}

// The HTML page is written as the manual's name with .html under the cache folder's program
// subfolder, and that path is handed to the browser.
TEST_F(HelpMenuTest, InteractiveHelpOpensTheManualAsAWebPage) {
    const std::string& tmpl = env.folder;

    q::ui::menu(mainWindow().NewHelp);
    const std::string page = tmpl + "/Quorell/Maryland_User_Manual.html";
    EXPECT_EQ(help::HelpPagePath(), page);
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log.back(), "url " + page);
    EXPECT_TRUE(shown.empty());
    std::ifstream in(page);
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<h2>Case files</h2>"), std::string::npos);
    // The subfolder holds exactly one entry, the page itself, so no other file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmpl + "/Quorell"), fs::directory_iterator()), 1);
}

// Without a browser the help says so, as "Check For Update" does (it used
// to say nothing: one line on the standard error).
TEST_F(HelpMenuTest, InteractiveHelpWithoutABrowserSaysSo) {
    // Each scripted result applies to the next open request, so the two runs give the two
    // different boxes, in this order.
    for (q::OpenUrlResult result : {q::OpenUrlResult::NoBrowser, q::OpenUrlResult::StartFailed}) {
        host.answerOpenUrl(result);
        q::ui::menu(mainWindow().NewHelp);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Browser Not Found: Could not find your Browser",
                                               "URL Failed: Web Page Not Opened"}));
}

// HOME points at a fresh folder, and the two XDG variables are removed, so the folders must fall
// back to paths under HOME.
TEST(SpecialFolderTest, XdgFoldersEndInASeparatorAndVirtualOnesHaveNoPath) {
    TestEnvironment env("quorell-home");
    ASSERT_FALSE(env.folder.empty());
    const std::string& tmpl = env.folder;
    // The variables the folders come from.
    env.set("HOME", tmpl);
    env.set("XDG_CONFIG_HOME", std::nullopt);
    env.set("XDG_DATA_HOME", std::nullopt);
    // Only ~/.config is created. App data therefore resolves, while local app data, whose folder
    // is absent, comes back empty.
    fs::create_directories(tmpl + "/.config");

    EXPECT_EQ(shell::GetSpecialFolder(shell::kProfileFolder), tmpl + "/");
    EXPECT_EQ(shell::GetSpecialFolder(shell::kAppDataFolder), tmpl + "/.config/");
    EXPECT_EQ(shell::GetSpecialFolder(shell::kComputerFolder), "");
    EXPECT_EQ(shell::GetSpecialFolder(shell::kLocalAppDataFolder), "");  // ~/.local/share does not exist
    // An unknown folder id gives an empty string, as the virtual Computer folder does.
    EXPECT_EQ(shell::GetSpecialFolder(999), "");
}

}  // namespace
