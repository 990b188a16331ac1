// The display scaling dialog, the button colour dialog, the skills table,
// the user manual in the preview and the folder picker on screen, after the
// program's own start-up and scaling for an 800 by 600 and a 1024 by 768
// screen: every caption fits its control with the Tahoma that is really
// drawn, and the picker's prompt is shown whole.  With
// QUORELL_SHOT_DIR set, each window (each tab of the table) is saved as a
// picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "desktop/program_on_screen.h"
#include "reports/print_preview_window.h"
#include "shell/color_scheme_dialog.h"
#include "shell/display_scaling.h"
#include "shell/display_scaling_dialog.h"
#include "shell/folders.h"
#include "shell/help_documents.h"
#include "shell/skills_table_window.h"

namespace {

class PreferenceWindowsOnScreen : public ProgramOnScreen {
protected:
    // Shown as its command shows it, but without blocking the test.
    QWidget* show(q::Window& w, bool tabbed = false) {
        if (tabbed) display::ScaleTabbedForm(w);
        else display::ScaleForm(w);
        w.Show();
        QApplication::processEvents();
        return renderer.windowWidget(w);
    }
    void shot(QWidget* top, const std::string& name) {
        if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
            top->grab().save(dir + "/" + QByteArray::fromStdString(name) + "-" + QByteArray::number(GetParam()) + ".png");
    }
};

TEST_P(PreferenceWindowsOnScreen, TheDialogsShowEveryCaptionWhole) {
    for (q::Window* w : std::vector<q::Window*>{&q::forms().instance<DisplayScalingDialog>(),
                                                &q::forms().instance<ColorSchemeDialog>()}) {
        QWidget* top = show(*w);
        ASSERT_NE(top, nullptr) << w->Name();
        shot(top, w->Name());
        EXPECT_EQ(captionMisfits(renderer, *w), std::vector<std::string>{}) << w->Name();
        w->Unload();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_P(PreferenceWindowsOnScreen, TheSkillsTableShowsEachTabWhole) {
    SkillsTableWindow& t = q::forms().instance<SkillsTableWindow>();
    QWidget* top = show(t, true);
    ASSERT_NE(top, nullptr);
    for (int tab = 0; tab < 3; ++tab) {
        t.Tabs.selectTab(tab);
        QApplication::processEvents();
        shot(top, "SkillsTableWindow-" + std::to_string(tab));
        EXPECT_EQ(captionMisfits(renderer, t), std::vector<std::string>{}) << "tab " << tab;
    }
    // Under the beige scheme the strip beside the tabs is beige, as the pane.
    QWidget* tabs = renderer.controlWidget(t.Tabs);
    ASSERT_NE(tabs, nullptr);
    const QImage image = top->grab().toImage();
    for (QPoint at : {QPoint(tabs->width() - 4, 4), QPoint(tabs->width() / 2, tabs->height() / 2)})
        EXPECT_EQ(image.pixelColor(tabs->mapTo(top, at)).name().toStdString(), "#ede9d8") << at.x() << "," << at.y();
    EXPECT_TRUE(failures.empty());
}

TEST_P(PreferenceWindowsOnScreen, TheManualShowsInThePreview) {
    shell::SetProgramFolder(QUORELL_DOCS_DIR);
    help::ViewDocument(help::kUserManual);
    shell::SetProgramFolder("");
    PrintPreviewWindow& p = q::forms().instance<PrintPreviewWindow>();
    ASSERT_TRUE(p.Visible);
    QApplication::processEvents();
    QWidget* top = renderer.windowWidget(p);
    ASSERT_NE(top, nullptr);
    shot(top, "ManualPreview");
    EXPECT_GE(p.Document.PageCount(), 2);
    EXPECT_TRUE(failures.empty());
}

// The folder picker shows its whole prompt above the folders and opens in
// the folder it is given; Escape cancels it, and a chosen folder comes back
// as its path.
TEST_P(PreferenceWindowsOnScreen, TheFolderPickerShowsItsPromptWhole) {
    const std::string prompt =
        "Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\r\n"
        "Or Click CANCEL To Use Your Current Default Which Is: /home/ann/Alm Data";
    const QString folder = QDir::tempPath();
    QString shown, openedIn;
    bool whole = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("folderPrompt"))) {
            shown = label->text();
            whole = label->isVisible() && label->heightForWidth(label->width()) <= label->height();
        }
        if (auto* picker = dialog->findChild<QFileDialog*>()) openedIn = picker->directory().absolutePath();
        shot(dialog, "FolderPicker");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(host.folderDialog(prompt, folder.toStdString()), "");
    EXPECT_EQ(shown.toStdString(),
              "Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\n"
              "Or Click CANCEL To Use Your Current Default Which Is: /home/ann/Alm Data");
    EXPECT_TRUE(whole);
    EXPECT_EQ(openedIn, QDir(folder).absolutePath());

    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* picker = qobject_cast<QFileDialog*>(dialog);
        if (!picker) picker = dialog->findChild<QFileDialog*>();
        picker->setDirectory(folder);
        picker->selectFile(folder);
        QMetaObject::invokeMethod(picker, "accept");
    });
    EXPECT_EQ(host.folderDialog(prompt, ""), QDir(folder).absolutePath().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Screens, PreferenceWindowsOnScreen, ::testing::Values(800, 1024));

}  // namespace
