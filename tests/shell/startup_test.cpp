// Start-up, the start screen's buttons and the web page opener, headless.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include "case_entry/main_window.h"
#include "casefile/case_file.h"
#include "common/scripted_fixture.h"
#include "common/temp_folder.h"
#include "windows/message_box.h"
#include "income/income_dialog.h"
#include "income/business_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/errors.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "platform/start_program.h"
#include "shell/folders.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"
#include "state/app_state.h"
#include "state/calc_options.h"
#include "state/display_state.h"
#include "platform/printer_object.h"
#include "state/worksheet_display.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace fs = std::filesystem;

namespace {

// Remembers every save, so a value rewritten with itself shows.
class RecordingSettings : public q::MemorySettings {
public:
    // Every save is recorded as "key=value" before being passed on, so a write of an unchanged
    // value still appears in `saves`.
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override {
        saves.push_back(key + "=" + value);
        q::MemorySettings::SaveSetting(app, section, key, value);
    }
    std::vector<std::string> saves;
};

// The fixture's settings store is a RecordingSettings, which the tests read through `store.saves`.
class StartupTest : public ScriptedFixture<RecordingSettings> {
protected:
    // The low-income amount and period factor are zeroed, so a test can see start-up set them to
    // 20 and 1.
    void SetUp() override {
        ScriptedFixture::SetUp();
        appState() = {};
        calcOptions() = {};
        calcOptions().LowIncomeAmount = 0;
        appState().PeriodFactor = 0;
        // The documents folder points at the test's temporary folder, so the default data folder
        // is made from it.
        docs = tmp.path();
        ::setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    }
    void TearDown() override {
        ScriptedFixture::TearDown();
        ::unsetenv("XDG_DOCUMENTS_DIR");
    }
    std::string get(const char* app, const char* key) { return q::GetSetting(app, "UserPrefs", key); }
    void put(const char* app, const char* key, const char* value) { q::SaveSetting(app, "UserPrefs", key, value); }
    // Runs start-up; true when it ended the program.
    bool start() {
        try {
            startup::Main();
            return false;
        } catch (const q::EndProgram&) {
            return true;
        }
    }
    // Every message box shown later in the test is accepted with its OK button.
    void answerBoxWithOk() {
        host.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().AcceptButton); });
    }

    test_support::TempFolder tmp{"quorell-startup"};
    fs::path docs;
};

TEST_F(StartupTest, EmptySettingsGetAllThirteenDefaultsAndTheStartScreenEndsReady) {
    // With the steady clock at 7.25, the start screen's pause lasts until 8.0. During that wait
    // the screen is visible and the Enter button is still hidden.
    host.fakeClock.steady = 7.25;
    host.duringEvents = [] {
        EXPECT_TRUE(startScreenWindow().Visible);
        EXPECT_FALSE(startScreenWindow().EnterButton.Visible);
    };
    EXPECT_FALSE(start());
    host.duringEvents = nullptr;
    const struct {
        const char *app, *key, *value;
    } defaults[] = {
        {"Brovendale2026", "ThemeColor", "8421504"}, {"Brovendale2026", "BackColor", "12632319"},
        {"Brovendale2026", "ForeColor", "0"},        {"Brovendale2026", "VisualStyle", "False"},
        {"Brovendale2026", "BorderStyle", "5"},      {"Brovendale2026", "ScreenDefault", "MS"},
        {"Quorell_Md", "MonAdj", "1"},               {"Quorell_Md", "FileSaveDefault", "WindowsDefault"},
        {"Quorell_Md", "TimeDefault", "Yearly"},     {"Quorell_2026_Md", "Formula", "Proposed"},
        {"Quorell_Md", "WSRounding", "NoCents"},     {"Quorell_Md", "UpdateUrl", "https://quorell.example/version"},
    };
    // The twelve listed values plus DataLoc make the thirteen saves counted below. Each default is
    // written once.
    for (const auto& d : defaults) EXPECT_EQ(get(d.app, d.key), d.value) << d.key;
    const std::string dataFolder = (docs / "Alm Data").string();
    EXPECT_EQ(get("Quorell_2026_Md", "DataLoc"), dataFolder);
    EXPECT_FALSE(fs::exists(dataFolder));  // created when first used
    EXPECT_EQ(store.saves.size(), 13u);

    StartScreenWindow& splash = startScreenWindow();
    EXPECT_TRUE(splash.Visible);
    EXPECT_TRUE(splash.ExitButton.Visible && splash.UpdateButton.Visible && splash.EnterButton.Visible);
    EXPECT_FALSE(splash.LoadLabel.Visible);
    // The start screen's pause: one wait in the event loop, user input held
    // back, to the next whole second of the steady clock.
    ASSERT_EQ(host.waits.size(), 1u);
    EXPECT_EQ(host.waits[0].deadline, 8.0);
    EXPECT_FALSE(host.waits[0].userInput);
    EXPECT_EQ(host.doEventsCalls, 0);

    // Every window case entry needs at once is loaded, hidden and scaled.
    for (const char* name : {"MainWindow", "ClaimIncomeDialog", "PayerIncomeDialog", "ParentingTimeDialog", "ClaimBusinessDialog", "PayerBusinessDialog", "ClaimPensionDialog", "PayerPensionDialog", "WorksheetPageWindow", "WorksheetFrameWindow"}) {
        const q::Window* w = q::forms().find(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isLoaded() && w->scaledSinceLoad()) << name;
        EXPECT_FALSE(w->Visible) << name;
    }
    // The income dialogs by the tabbed scaling, which maximises them.
    EXPECT_EQ(claimIncomeDialog().WindowState, q::vbMaximized);
    EXPECT_EQ(payerIncomeDialog().WindowState, q::vbMaximized);
    // Their tab strips follow the beige scheme.
    EXPECT_EQ(claimIncomeDialog().Tabs.bagValue("Hooked"), -1);
    EXPECT_EQ(payerIncomeDialog().Tabs.bagValue("MySolidColor"), 14215661);

    MainWindow& main = mainWindow();
    EXPECT_TRUE(main.YearlyData.Checked && !main.MonthlyData.Checked);
    EXPECT_TRUE(main.LastLocation.Checked && !main.USerDefault.Checked);
    EXPECT_TRUE(main.ProposedTables.Checked);
    EXPECT_EQ(main.CalculationFrame.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_TRUE(worksheetPageWindow().NoCents.Checked && !worksheetPageWindow().ShowCents.Checked);
    EXPECT_EQ(calcOptions().LowIncomeAmount, 20);
    EXPECT_EQ(appState().PeriodFactor, 1);
    EXPECT_EQ(displayState().ScreenColor, 14215661);
    // The worksheet: its font, full size, the comment boxes as wide as the
    // sample line and a margin, the printer's font.
    const WorksheetDisplay& ws = worksheetDisplay();
    EXPECT_EQ(ws.WSFont.name, "Tahoma");
    EXPECT_EQ(ws.WSFont.size, 9.75);
    EXPECT_EQ(ws.WSFontSize, 10);
    EXPECT_EQ(ws.WSSize, "Large");
    WorksheetPageWindow& page = worksheetPageWindow();
    EXPECT_EQ(page.Comments[0].Width(),
              page.MeasureBox.TextWidth("The quick Red Fox jumped over the lazy Brown Dog. The quick Red Fox jumped "
                                        "over the lazy Brown Dog. Bad Doggy.") +
                  340);
    EXPECT_EQ(page.Comments[2].Width(), page.Comments[0].Width());
    EXPECT_EQ(q::printer().FontName(), "Tahoma");
    EXPECT_EQ(q::printer().FontSize(), 10);
    EXPECT_EQ(worksheetFrameWindow().Clear.Tag(), "1000");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.leftovers().empty());
}

// `saves` is cleared after the puts, so only start-up's own writes are counted.
TEST_F(StartupTest, StoredValuesAreComparedExactlyAndOnlyEmptyKeysGetDefaults) {
    put("Quorell_Md", "TimeDefault", "monthly");
    put("Quorell_2026_Md", "Formula", "Prior");
    put("Brovendale2026", "ScreenDefault", "Blue");
    put("Quorell_Md", "WSRounding", "showcents");
    put("Quorell_Md", "FileSaveDefault", "UserDefault");
    const std::string stored = (docs / "stored cases").string();
    put("Quorell_2026_Md", "DataLoc", stored.c_str());
    store.saves.clear();
    EXPECT_FALSE(start());

    // Only "Monthly" selects monthly and any other value leaves yearly ticked. Likewise, a
    // rounding value other than "NoCents" ticks ShowCents, and "UserDefault" selects the user
    // folder.
    EXPECT_TRUE(mainWindow().YearlyData.Checked && !mainWindow().MonthlyData.Checked);  // "monthly" is not "Monthly"
    EXPECT_EQ(get("Quorell_2026_Md", "Formula"), "Proposed");
    EXPECT_EQ(get("Brovendale2026", "ScreenDefault"), "Blue");
    EXPECT_EQ(displayState().ScreenColor, q::SysButtonFace);
    EXPECT_EQ(claimIncomeDialog().Tabs.bagValue("Hooked"), 0);  // an unknown scheme paints as designed
    EXPECT_TRUE(worksheetPageWindow().ShowCents.Checked && !worksheetPageWindow().NoCents.Checked);
    EXPECT_TRUE(mainWindow().USerDefault.Checked && !mainWindow().LastLocation.Checked);
    EXPECT_EQ(get("Quorell_2026_Md", "DataLoc"), stored);
    // "Prior" is replaced by "Proposed", and that replacement is the one write start-up made.
    EXPECT_EQ(std::count(store.saves.begin(), store.saves.end(), "Formula=Proposed"), 1);

    // Next start: "Proposed" is not written again, and "Monthly" ticks monthly.
    q::forms().discardAll();
    put("Quorell_Md", "TimeDefault", "Monthly");
    store.saves.clear();
    EXPECT_FALSE(start());
    EXPECT_TRUE(store.saves.empty());
    EXPECT_TRUE(mainWindow().MonthlyData.Checked && !mainWindow().YearlyData.Checked);
}

// The worksheet window's button bar is scaled with its buttons in the
// stored button style, but the colour scheme leaves the bar and the buttons
// as they are: the stored colours below are ones the scheme would remap.
TEST_F(StartupTest, TheWorksheetButtonBarKeepsItsDesignAndButtonColoursUnderEitherScheme) {
    struct Row {
        const char* scheme;
        q::Color back, fore;  // the stored button colours
    };
    // The same screen is used for both schemes, so the scale factor checked at the end is the same
    // in both rows.
    screen(1024, 768, 15);
    for (const Row& r : {Row{"MS", q::SysButtonFace, q::SysButtonText}, Row{"Sys", 14215661, 1}}) {
        q::forms().discardAll();
        put("Brovendale2026", "ScreenDefault", r.scheme);
        // Colours are stored as the decimal text of their unsigned 32-bit value, the form start-up
        // reads back.
        put("Brovendale2026", "BackColor", std::to_string(std::uint32_t(r.back)).c_str());
        put("Brovendale2026", "ForeColor", std::to_string(std::uint32_t(r.fore)).c_str());
        EXPECT_FALSE(start());
        WorksheetFrameWindow& frame = worksheetFrameWindow();
        EXPECT_EQ(frame.ButtonBar.BackColor(), q::SysButtonFace) << r.scheme;
        EXPECT_EQ(frame.ButtonBar.ForeColor(), q::SysButtonText) << r.scheme;
        for (q::CommandButton* b : {&frame.Clear, &frame.GetDataFromCommand, &frame.Return, &frame.CalculateWSCommand}) {
            EXPECT_EQ(b->BackColor(), r.back) << r.scheme << " " << b->Name();
            EXPECT_EQ(b->ForeColor(), r.fore) << r.scheme << " " << b->Name();
        }
        // Scaled like every window: a screen 1024 pixels wide makes the bar
        // and its fonts 1.28 times their design size.
        EXPECT_DOUBLE_EQ(frame.ButtonBar.Width, 11880 * 1.28) << r.scheme;
        EXPECT_DOUBLE_EQ(frame.Clear.FontSize, 8.25 * 1.28) << r.scheme;
    }
}

// A 640 by 480 screen at 12 is refused whatever MonAdj says. The same screen at 15 is accepted, as
// are larger screens with small adjustments such as 0.64 or 0.5.
TEST_F(StartupTest, ASixForty480ScreenWithLargeFontsIsRefusedWhateverTheMonitorAdjustment) {
    struct Case {
        double width, height, tpp;
        const char* monAdj;
        bool refused;
    } cases[] = {
        {640, 480, 12, "1", true},
        {640, 480, 12, "0.8", true},   // the screen is refused, not the product
        {640, 480, 15, "1", false},
        {800, 600, 15, "0.64", false},  // an adjustment of 0.64 no longer locks the user out
        {1024, 768, 15, "0.5", false},
    };
    for (const Case& c : cases) {
        q::forms().discardAll();
        screen(c.width, c.height, c.tpp);
        put("Quorell_Md", "MonAdj", c.monAdj);
        // The OK handler is registered only for a refused case, where a box is expected. An unused
        // handler would otherwise show up as a leftover.
        if (c.refused) answerBoxWithOk();
        // The records of the previous case are cleared, so each case is judged on its own start.
        host.messages.clear();
        host.log.clear();
        host.endedWith.reset();
        EXPECT_EQ(start(), c.refused) << c.width << " at " << c.tpp << ", adjustment " << c.monAdj;
        if (c.refused) {
            EXPECT_EQ(host.endedWith, 0);
            EXPECT_EQ(messageDialog().Caption(), "");  // the box was unloaded: a fresh one reads its design
            auto shown = std::find(host.log.begin(), host.log.end(), "modal MessageDialog");
            EXPECT_NE(shown, host.log.end());
            // After a refusal the start screen's Enter button never became visible.
            EXPECT_FALSE(startScreenWindow().EnterButton.Visible);  // nothing can be clicked
        }
    }
    EXPECT_TRUE(host.leftovers().empty());
}

// The refusal box shows the shared resolution message under its own title.
TEST_F(StartupTest, TheRefusalShowsItsMessage) {
    screen(640, 480, 12);
    std::string prompt, title;
    host.onModal("MessageDialog", [&](q::Window&) {
        prompt = messageDialog().PromptText.Text();
        title = messageDialog().Caption();
        q::ui::click(messageDialog().AcceptButton);
    });
    EXPECT_TRUE(start());
    EXPECT_EQ(prompt, startup::kResolutionMessage);
    EXPECT_EQ(title, "Please Note That.....");
}

// With only one other font installed, the missing worksheet font is reported in a single message
// box. The box has OK and Help buttons, a help file from the program folder and context 99.
// Start-up still finishes with Enter visible.
TEST_F(StartupTest, AMissingTahomaIsReportedOnceWithHelpAndStartUpGoesOn) {
    host.installedFonts = {"MS Sans Serif"};
    shell::SetProgramFolder("/opt/quorell");
    host.answerMessageBox(q::vbOK);
    EXPECT_FALSE(start());
    ASSERT_EQ(host.messages.size(), 1u);
    const q::MessageBoxRequest& m = host.messages[0];
    EXPECT_EQ(m.title, "Your Tahoma Font Is Missing");
    EXPECT_EQ(m.style, q::vbOKOnly | q::vbMsgBoxHelpButton);
    EXPECT_EQ(m.helpFile, "/opt/quorell/QUORELLMdHELP.HLP");
    EXPECT_EQ(m.helpContext, 99);
    EXPECT_NE(m.prompt.find("on on how to obtain"), std::string::npos);
    EXPECT_TRUE(startScreenWindow().EnterButton.Visible);
    shell::SetProgramFolder("");
}

// Clicking Enter shows the main window and unloads the start screen without ending the program.
TEST_F(StartupTest, EnterCaseDataShowsTheMainWindowAndUnloadsTheStartScreen) {
    ASSERT_FALSE(start());
    EXPECT_TRUE(q::ui::click(startScreenWindow().EnterButton));
    EXPECT_TRUE(mainWindow().Visible);
    EXPECT_EQ(q::forms().find("StartScreenWindow"), nullptr);
    EXPECT_FALSE(host.endedWith);
}

// A save beyond the user's file size limit fails with its reason, the old
// file whole and no temporary file left, instead of the system ending the
// program: after start-up, a child process saves under a small limit.
TEST_F(StartupTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    const q::InheritedSignalsDefault kept;  // the signal at its default, put back on every way out
    // Start-up runs in the parent before the fork, so the child saves with a fully started
    // program.
    ASSERT_FALSE(start());
    const fs::path folder = docs / "cases";
    fs::create_directories(folder);
    const fs::path path = folder / "Kept.ALM";
    std::ofstream(path, std::ios::binary) << "the old case\r\n";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child limits file size to 512 bytes, both soft and hard. It exits 0 only if SaveCase
    // returns the system's "File too large" reason. _exit skips the child's copy of the test
    // framework's cleanup.
    if (child == 0) {
        rlimit small{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(case_file::SaveCase(path.string()) == "File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A process ended by the file size signal would report WIFSIGNALED. The save must instead
    // return normally with its reason.
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail with its reason";
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old case\r\n");
    // The folder still holds only the case file, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Exit throws EndProgram with code 0 and unloads the start screen, without any message box.
TEST_F(StartupTest, ExitEndsAtOnceWithoutAnyQuestion) {
    ASSERT_FALSE(start());
    StartScreenWindow& splash = startScreenWindow();
    EXPECT_THROW(q::ui::click(splash.ExitButton), q::EndProgram);
    EXPECT_EQ(host.endedWith, 0);
    EXPECT_EQ(q::forms().find("StartScreenWindow"), nullptr);
    EXPECT_TRUE(host.messages.empty());
}

// The version page address always gets "?Ver=5.60" appended. A failed open shows a box naming the
// reason, and every case ends the program with 0.
TEST_F(StartupTest, CheckForUpdateOpensTheVersionPageOrReportsWhyNotAndEnds) {
    struct Case {
        q::OpenUrlResult result;
        const char *prompt, *title;
    } cases[] = {
        {q::OpenUrlResult::Opened, "", ""},
        {q::OpenUrlResult::NoBrowser, "Could not find your Browser", "Browser Not Found"},
        {q::OpenUrlResult::StartFailed, "Web Page Not Opened", "URL Failed"},
    };
    for (const Case& c : cases) {
        // Each case starts from freshly loaded windows, so the start screen exists again to be
        // clicked.
        q::forms().discardAll();
        ASSERT_FALSE(start());
        host.log.clear();
        host.answerOpenUrl(c.result);
        std::string prompt, title;
        // A message handler is registered only when a box is expected. For an opened page, prompt
        // and title stay empty.
        if (*c.prompt) {
            host.onModal("MessageDialog", [&](q::Window&) {
                prompt = messageDialog().PromptText.Text();
                title = messageDialog().Caption();
                q::ui::click(messageDialog().AcceptButton);
            });
        }
        EXPECT_THROW(q::ui::click(startScreenWindow().UpdateButton), q::EndProgram);
        EXPECT_EQ(host.log.front(), "url https://quorell.example/version?Ver=5.60");
        EXPECT_EQ(prompt, c.prompt);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(host.endedWith, 0);
    }
    // The address is a setting.
    q::forms().discardAll();
    // A stored UpdateUrl replaces the default address and receives the same version query.
    put("Quorell_Md", "UpdateUrl", "https://example.org/check");
    ASSERT_FALSE(start());
    host.log.clear();
    EXPECT_THROW(q::ui::click(startScreenWindow().UpdateButton), q::EndProgram);
    EXPECT_EQ(host.log.front(), "url https://example.org/check?Ver=5.60");
    EXPECT_TRUE(host.leftovers().empty());
}

// With no DataLoc stored, UseDataFolder returns "" and creates nothing. Once a path is stored, it
// creates that folder and returns its path.
TEST_F(StartupTest, TheDataFolderIsCreatedWhenFirstUsed) {
    EXPECT_EQ(shell::UseDataFolder(), "");  // none stored
    const fs::path folder = docs / "Alm Data";
    put("Quorell_2026_Md", "DataLoc", folder.c_str());
    EXPECT_EQ(shell::UseDataFolder(), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(shell::DefaultDataFolder(), folder.string());
}

}  // namespace
