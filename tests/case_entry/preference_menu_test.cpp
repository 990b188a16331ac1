// The main window's preference commands: the setting each one stores and
// the ticks it moves.

#include <filesystem>
#include <functional>
#include <optional>
#include <cstdlib>

#include "case_entry/main_window_fixture.h"
#include "common/temp_folder.h"
#include "platform/settings.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "shell/folders.h"
#include "state/calc_options.h"
#include "worksheets/worksheet_page_window.h"

namespace {

class PreferenceMenuTest : public MainWindowFixture {
protected:
    void SetUp() override {
        q::setSettings(&store);
        MainWindowFixture::SetUp();
        // The documents folder and every data folder the tests name lie in
        // the test's own folder, so that a folder made too early is made there.
        if (const char* d = std::getenv("XDG_DOCUMENTS_DIR")) oldDocuments = d;
        std::filesystem::create_directories(tmp / "Documents");
        ::setenv("XDG_DOCUMENTS_DIR", tmp.file("Documents").c_str(), 1);
    }
    void TearDown() override {
        if (oldDocuments) ::setenv("XDG_DOCUMENTS_DIR", oldDocuments->c_str(), 1);
        else ::unsetenv("XDG_DOCUMENTS_DIR");
        MainWindowFixture::TearDown();
        q::setSettings(nullptr);
    }
    std::string pref(const char* app, const char* key) { return store.GetSetting(app, "UserPrefs", key); }

    q::MemorySettings store;
    test_support::TempFolder tmp{"quorell-prefs-menu"};
    std::optional<std::string> oldDocuments;
};

TEST_F(PreferenceMenuTest, EachCommandStoresItsKeyAndMovesItsTicks) {
    struct Row {
        const char* name;
        std::function<q::MenuItem&(MainWindow&)> item;
        const char* app;
        const char* key;
        const char* stored;
        std::function<q::MenuItem&(MainWindow&)> ticked, unticked;
    };
    const Row rows[] = {
        {"monthly", [](MainWindow& w) -> q::MenuItem& { return w.MonthlyData; }, "Quorell_Md", "TimeDefault", "Monthly",
         [](MainWindow& w) -> q::MenuItem& { return w.MonthlyData; },
         [](MainWindow& w) -> q::MenuItem& { return w.YearlyData; }},
        {"yearly", [](MainWindow& w) -> q::MenuItem& { return w.YearlyData; }, "Quorell_Md", "TimeDefault", "Yearly",
         [](MainWindow& w) -> q::MenuItem& { return w.YearlyData; },
         [](MainWindow& w) -> q::MenuItem& { return w.MonthlyData; }},
        {"last location", [](MainWindow& w) -> q::MenuItem& { return w.LastLocation; }, "Quorell_Md",
         "FileSaveDefault", "WindowsDefault", [](MainWindow& w) -> q::MenuItem& { return w.LastLocation; },
         [](MainWindow& w) -> q::MenuItem& { return w.USerDefault; }},
        // No menu offers the prior schedule: nothing is unticked.
        {"schedule", [](MainWindow& w) -> q::MenuItem& { return w.ProposedTables; }, "Quorell_2026_Md", "Formula",
         "Proposed", [](MainWindow& w) -> q::MenuItem& { return w.ProposedTables; }, nullptr},
    };
    for (const Row& r : rows) {
        // Start from the opposite state.
        r.ticked(w()).Checked = false;
        if (r.unticked) r.unticked(w()).Checked = true;
        store.SaveSetting(r.app, "UserPrefs", r.key, "something else");
        q::ui::menu(r.item(w()));
        EXPECT_EQ(pref(r.app, r.key), r.stored) << r.name;
        EXPECT_TRUE(r.ticked(w()).Checked) << r.name;
        if (r.unticked) {
            EXPECT_FALSE(r.unticked(w()).Checked) << r.name;
        }
    }
    // The schedule is named on the main window and on both result windows.
    for (q::Frame* f : {&w().CalculationFrame, &supportResultWindow().TransferFrame,
                        &alimonyResultWindow().CommentsFrame})
        EXPECT_EQ(f->Caption(), "Using The Child Support Tables Effective 7/1/22") << f->window().Name();
}

TEST_F(PreferenceMenuTest, ExtrapolationIsTickedOnAllThreeWindowsAndStoredNowhere) {
    q::ui::menu(w().Linear);
    EXPECT_EQ(calcOptions().ExtrapolateFlag, 1);
    for (q::Window* win : {static_cast<q::Window*>(&mainWindow()), static_cast<q::Window*>(&supportResultWindow()),
                           static_cast<q::Window*>(&worksheetPageWindow())}) {
        auto ticked = [&](const char* item) { return static_cast<q::MenuItem*>(win->findControl(item))->Checked(); };
        EXPECT_TRUE(ticked("Linear")) << win->Name();
        EXPECT_FALSE(ticked("Curve")) << win->Name();
        EXPECT_FALSE(ticked("dont")) << win->Name();
    }
    q::ui::menu(w().dont);
    EXPECT_EQ(calcOptions().ExtrapolateFlag, 0);
    EXPECT_TRUE(worksheetPageWindow().dont.Checked);
    EXPECT_EQ(host.messages.size(), 0u);
}

TEST_F(PreferenceMenuTest, DefaultFolderChosenOrKept) {
    const std::string kept = tmp.file("ann/Alm Data");
    const std::string chosen = tmp.file("srv/cases");
    store.SaveSetting("Quorell_2026_Md", "UserPrefs", "DataLoc", kept);
    store.SaveSetting("Quorell_Md", "UserPrefs", "FileSaveDefault", "WindowsDefault");

    // Cancelled: the old folder stays, and the dialogs now open there.
    host.answerFolderDialog("");
    host.answerMessageBox(q::vbOK);
    q::ui::menu(w().USerDefault);
    EXPECT_EQ(pref("Quorell_2026_Md", "DataLoc"), kept);
    EXPECT_EQ(pref("Quorell_Md", "FileSaveDefault"), "UserDefault");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "This Folder Remains Your Default Location For Data Saves");
    EXPECT_EQ(host.messages[0].prompt, kept);
    EXPECT_EQ(host.messages[0].style, q::vbInformation);
    EXPECT_TRUE(w().USerDefault.Checked);
    EXPECT_FALSE(w().LastLocation.Checked);

    // Chosen: the picker named the current folder in its title.
    host.answerFolderDialog(chosen);
    host.answerMessageBox(q::vbOK);
    q::ui::menu(w().USerDefault);
    EXPECT_EQ(pref("Quorell_2026_Md", "DataLoc"), chosen);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].title, "This Folder Is Now Your Default Location For Data Saves");
    EXPECT_EQ(host.messages[1].prompt, chosen);

    // The picker opens in the current folder when it is there, else in the
    // documents folder (never the program's working folder).
    const std::string existing = tmp.path().string();
    store.SaveSetting("Quorell_2026_Md", "UserPrefs", "DataLoc", existing);
    host.answerFolderDialog("");
    host.answerMessageBox(q::vbOK);
    q::ui::menu(w().USerDefault);
    EXPECT_EQ(host.folderDialogStarts,
              (std::vector<std::string>{shell::DocumentsFolder(), shell::DocumentsFolder(), existing}));
    EXPECT_TRUE(host.leftovers().empty());
    // Choosing a folder makes none: a folder is made when a save first uses it.
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

}  // namespace
