// Quitting from the main window with other windows open.

#include "case_entry/main_window_fixture.h"
#include "income/income_dialog.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "shell/skills_table_window.h"
#include "state/app_state.h"

namespace {

using QuitTest = MainWindowFixture;

TEST_F(QuitTest, NoKeepsEveryWindowAndYesClosesThemAll) {
    q::ui::click(w().EdSkillsCommand);
    claimIncomeDialog();
    // The windows loaded now are recorded so the No answer can be checked to leave exactly this
    // set, in the same order.
    const std::vector<q::Window*> before = q::forms().loaded();
    ASSERT_TRUE(skillsTableWindow().Visible);

    // When the message dialog opens modally, this hook answers the quit question with No.
    host.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().DeclineButton); });
    q::ui::menu(w().Quit);
    EXPECT_EQ(q::forms().loaded(), before);
    EXPECT_TRUE(skillsTableWindow().Visible);
    EXPECT_TRUE(w().Visible);
    EXPECT_EQ(appState().QuitFlag, 0);
    EXPECT_FALSE(host.endedWith);

    // Yes asks nothing more: the main window refuses its own close quietly.
    messages.clear();
    // Quitting ends the program by throwing EndProgram, which the test catches in place of the
    // process ending.
    EXPECT_THROW(q::ui::menu(w().Quit), q::EndProgram);
    EXPECT_EQ(messages, (std::vector<std::string>{"Exit: Have You Saved Your Case Data? -  Do You Want To Quit Program?"}));
    EXPECT_FALSE(q::forms().instance<SkillsTableWindow>().isLoaded());
    // endedWith stays empty after the No answer and holds zero once the quit has gone through.
    EXPECT_EQ(host.endedWith, 0);
}

}  // namespace

namespace {

TEST_F(QuitTest, PrinterSetupAsksForTheSetUpDialogAndCancelsQuietly) {
    // Each pass runs the setup dialog once: first cancelled, then accepted.
    for (bool ok : {false, true}) {
        // This is reset on every pass, so the check below sees what this pass's command set.
        q::printer().FollowDefaultPrinter = false;
        host.answerPrintSetup(ok);
        q::ui::menu(w().PrinterSetup);
        EXPECT_EQ(w().SystemDialog.Flags(), 0);
        // Printing follows the printer chosen, a cancelled dialog included.
        EXPECT_TRUE(q::printer().FollowDefaultPrinter) << ok;
    }
    // One "print setup" entry per pass shows the dialog was shown both times.
    EXPECT_EQ(host.log, (std::vector<std::string>{"print setup", "print setup"}));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
