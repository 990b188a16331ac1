// The keyboard through real Qt widgets: the focus that shows, Alt and F10
// for the menu bar, lists, menu separators, every modal window left
// through its own controls without a window manager, and the box the Tab
// key entered while a message showed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/qt_support.h"
#include "income/business_dialog.h"
#include "income/income_dialog.h"
#include "income/pension_dialog.h"
#include "reports/find_text_dialog.h"
#include "reports/pdf_notice_window.h"
#include "reports/preparer_dialog.h"
#include "reports/print_preview_window.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"
#include "results/tax_credits_window.h"
#include "shell/color_scheme_dialog.h"
#include "shell/display_scaling.h"
#include "shell/help_documents.h"
#include "shell/skills_table_window.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"
#include "widget_fixture.h"
#include "windows/message_box.h"

namespace {

class Ledger : public q::Window {
public:
    Ledger() : q::Window("Ledger") {
        County.Click = [this] { picks.push_back(County.Text()); };
    }
    q::MenuItem File{this, "File"};
    q::MenuItem Save{File, "Save"};
    q::MenuItem FileSep{File, "FileSep"};
    q::MenuItem Quit{File, "Quit"};
    q::MenuItem Tools{this, "Tools"};
    q::MenuItem Estimate{Tools, "Estimate"};
    q::TextBox Amount{this, "Amount"};
    q::CommandButton Styled{this, "Styled"};
    q::PlainButton Plain{this, "Plain"};
    q::OptionButton Yearly{this, "Yearly"};
    q::CheckBox Itemize{this, "Itemize"};
    q::ComboBox County{this, "County"};
    std::vector<std::string> picks;

protected:
    void design() override {
        Caption = "Ledger";
        setClientSize(6000, 4000);
        File.Caption = "File";
        Save.Caption = "Save";
        FileSep.Caption = "-";
        Quit.Caption = "Quit";
        Tools.Caption = "Tools";
        Estimate.Caption = "Estimate";
        Amount.place(150, 150, 3000, 315);
        Amount.setFont("Tahoma", 8.25);
        Styled.place(150, 600, 1500, 420);
        Styled.Caption = "Go";
        Styled.BackColor = 0xC0C0C0;
        Styled.ThemeColor = 0xC0C0C0;  // a border the colour of the button: no edge shows the focus
        Plain.place(1800, 600, 1500, 420);
        Plain.Caption = "Plain";
        Yearly.place(150, 1200, 2000, 300);
        Yearly.Caption = "Yearly";
        Itemize.place(150, 1600, 2000, 300);
        Itemize.Caption = "Itemize";
        County.place(150, 2100, 3000, 315);
        County.Style = 2;
    }
};

class KeyboardOnScreen : public WidgetFixture {
protected:
    Ledger& shown() {
        Ledger& w = q::forms().open<Ledger>();
        w.Show();
        for (const char* item : {"Allegany", "Anne Arundel", "Baltimore"}) w.County.AddItem(item);
        EXPECT_TRUE(QTest::qWaitForWindowActive(renderer.windowWidget(w)));
        return w;
    }
    QMenuBar* menuBarOf(q::Window& w) { return renderer.windowWidget(w)->findChild<QMenuBar*>(); }
};

TEST_F(KeyboardOnScreen, EveryKindOfControlThatTakesTheFocusShowsIt) {
    Ledger& w = shown();
    for (q::Control* c : std::vector<q::Control*>{&w.Styled, &w.Plain, &w.Yearly, &w.Itemize, &w.County}) {
        q::ui::focus(w.Amount);
        QWidget* widget = widgetOf(*c);
        const QImage before = widget->grab().toImage();
        q::ui::focus(*c);
        ASSERT_TRUE(widget->hasFocus()) << c->Name();
        EXPECT_NE(widget->grab().toImage(), before) << c->Name() << " looks the same with the focus";
        if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
            widget->grab().save(dir + "/focus_" + QByteArray::fromStdString(c->Name()) + ".png");
    }
}

TEST_F(KeyboardOnScreen, AltLetterTypesNothingAndOpensTheMenuOfThatLetter) {
    Ledger& w = shown();
    auto* edit = widgetOf<QLineEdit>(w.Amount);
    q::ui::type(w.Amount, "12");
    QTest::keyClick(edit, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(w.Amount.Text(), "12");
    EXPECT_EQ(menuBarOf(w)->activeAction(), renderer.menuAction(w.Tools));
    renderer.menuAction(w.Tools)->menu()->hide();
    // A key that types no letter names no menu: the letter is the key's
    // text, not its code (F23's code ends in the code of "F").
    menuBarOf(w)->setActiveAction(nullptr);
    QTest::keyClick(edit, Qt::Key_F23, Qt::AltModifier);
    EXPECT_EQ(menuBarOf(w)->activeAction(), nullptr);
    if (QMenu* file = renderer.menuAction(w.File)->menu(); file->isVisible()) file->hide();

    // AltGr (Ctrl+Alt on some keyboards) still types its character.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€"));
    QApplication::sendEvent(edit, &euro);
    EXPECT_EQ(w.Amount.Text(), "12€");
    EXPECT_TRUE(failures.empty());
}

// On a blank part of the window, where no control takes the key, Alt with
// a letter opens that letter's menu; Ctrl+Alt (AltGr on some keyboards,
// which types a character) with the same letter opens none.
TEST_F(KeyboardOnScreen, CtrlAltLetterOnABlankPartOfTheWindowOpensNoMenu) {
    Ledger& w = shown();
    QWidget* top = renderer.windowWidget(w);
    const QPoint blank(top->width() - 4, top->height() - 4);
    QWidget* client = top->childAt(blank);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->objectName().toStdString(), "client");
    QMenu* tools = renderer.menuAction(w.Tools)->menu();
    QTest::keyClick(client, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(menuBarOf(w)->activeAction(), renderer.menuAction(w.Tools));
    tools->hide();
    menuBarOf(w)->setActiveAction(nullptr);
    QApplication::processEvents();

    QTest::keyClick(client, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(menuBarOf(w)->activeAction(), nullptr);
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(KeyboardOnScreen, F10ReachesTheMenuBarAndSeparatorsAreBareLines) {
    Ledger& w = shown();
    QTest::keyClick(widgetOf(w.Amount), Qt::Key_F10);
    EXPECT_EQ(menuBarOf(w)->activeAction(), renderer.menuAction(w.File));
    renderer.menuAction(w.File)->menu()->hide();
    QTest::keyClick(widgetOf(w.Amount), Qt::Key_Alt, Qt::AltModifier);  // a tap of Alt marks the first menu
    EXPECT_TRUE(menuBarOf(w)->hasFocus());
    QAction* sep = renderer.menuAction(w.FileSep);
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_TRUE(sep->text().isEmpty());
}

TEST_F(KeyboardOnScreen, ArrowsStepThroughAListOncePerKeyAndF4OpensIt) {
    Ledger& w = shown();
    auto* list = widgetOf<QComboBox>(w.County);
    q::ui::focus(w.County);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(w.picks, (std::vector<std::string>{"Allegany", "Anne Arundel", "Allegany"}));
    EXPECT_EQ(list->currentIndex(), 0);
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
    EXPECT_EQ(w.picks.size(), 3u);
}

TEST_F(KeyboardOnScreen, BoldTahomaIsABoldOfTheRegularFace) {
    const QString wineBold = q::desktop::defaultFontFolder() + "/tahomabd.ttf";
    if (!QFileInfo::exists(wineBold)) GTEST_SKIP() << "no Tahoma Bold in " << wineBold.toStdString();
    EXPECT_TRUE(q::desktop::isWineTahomaBold(wineBold));
    const QFontMetrics regular(q::desktop::toQFont(q::Font{"Tahoma", 8.25}));
    const QFontMetrics bold(q::desktop::toQFont(q::Font{"Tahoma", 8.25, true}));
    // Wine's bold face is about 15% wider and opens gaps after "/".
    const QString date = QStringLiteral("Effective 7/1/22");
    EXPECT_LE(bold.horizontalAdvance(date), regular.horizontalAdvance(date) * 1.05);
}

std::vector<std::string> printerWarnings;

TEST_F(KeyboardOnScreen, ThePageSetUpStartsOnLetterInInchesWithoutAWarning) {
    printerWarnings.clear();
    QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (m.contains(QLatin1String("printer"))) printerWarnings.push_back(m.toStdString());
    });
    QString paper, units;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (auto* c = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) paper = c->currentText();
        if (auto* c = dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"))) units = c->currentText();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(host.printSetupDialog());
    qInstallMessageHandler(before);
    EXPECT_TRUE(paper.startsWith(QLatin1String("Letter"))) << paper.toStdString();
    EXPECT_TRUE(units.startsWith(QLatin1String("Inch"))) << units.toStdString();
    EXPECT_EQ(printerWarnings, std::vector<std::string>{});
    EXPECT_EQ(host.printer().pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST_F(KeyboardOnScreen, APlatformMessageBoxIsAtLeastAsWideAsItsTitle) {
    const std::string title = "Browser Not Found And A Title Much Longer Than Its Prompt";
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(host.messageBox({"No.", title, q::vbOKOnly, "", 0}), q::vbOK);
    QFont caption = QApplication::font();
    caption.setBold(true);
    EXPECT_GE(width, QFontMetrics(caption).horizontalAdvance(q::desktop::qs(title)));
}

// Every window the program shows, opened as the program opens it and left
// through its own controls with the keyboard or the mouse, as a user under
// a bare X server (no window manager, no title bar, no close box) must
// leave it.  Each row: what it is, the window, how the program opens it
// (the answer the caller gets) and what the user does once it is on screen.
using Leave = std::function<void(q::desktop::Renderer&)>;
struct WindowExit {
    const char* what;
    const char* window;
    std::function<int()> open;
    Leave leave;
    int answer;
};

// The widget that has the keyboard focus in the modal window.
QWidget* focusWidget() { return QApplication::focusWidget(); }

// The window the user works in: the innermost modal one, else the active one.
q::Window* windowInUse() { return q::forms().modalTop() ? q::forms().modalTop() : q::forms().active(); }

// Runs `step` on a pass of the event loop once `ready` holds, asking again
// on every pass; after `ms` milliseconds it runs `step` anyway.  The wait is
// measured on the clock, not in passes, so a busy machine gets the same time,
// and the watchdog counts none of it against the window the step answers.
void onceBy(std::function<bool()> ready, std::function<void()> step, std::shared_ptr<QElapsedTimer> clock, int ms,
            std::shared_ptr<ModalWatchdog::StepWaiting> waiting) {
    QTimer::singleShot(1, [ready, step, clock, ms, waiting]() mutable {
        if (clock->elapsed() < ms && !ready()) return onceBy(ready, step, clock, ms, std::move(waiting));
        waiting.reset();
        step();
    });
}
void once(std::function<bool()> ready, std::function<void()> step, int ms = ModalWatchdog::StepWaiting::kMostMs) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    onceBy(std::move(ready), std::move(step), std::move(clock), ms, std::make_shared<ModalWatchdog::StepWaiting>(ms));
}

// Whether `w` is still the window shown as `shownAs`.
bool stillShown(const q::Window* w, std::uint64_t shownAs) { return w && w->hWnd() == shownAs && w->Visible; }

// Returns once the window shown as `shownAs` was left, or after a while.
void untilLeft(const q::Window* w, std::uint64_t shownAs) {
    QElapsedTimer clock;
    clock.start();
    while (stillShown(w, shownAs) && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Openings.  A handler the program runs, and a window shown without
// waiting: the opening then waits until the user left the window.
std::function<int()> running(std::function<void()> handler) {
    return [handler] {
        handler();
        return 0;
    };
}
std::function<int()> shownUntilLeft(std::function<void()> handler) {
    return [handler] {
        handler();
        q::Window* w = q::forms().active();
        untilLeft(w, w ? w->hWnd() : 0);
        return 0;
    };
}
template <class W, class C>
std::function<int()> clicking(W& (*window)(), C W::*control) {
    return running([=] { q::ui::click(window().*control); });
}

// Leavings.  Alt+F4, the close command of the platform, as a keyboard
// sends it (Alt pressed first), goes to the focused control, or to the
// window itself when no control has the focus.
void altF4(q::desktop::Renderer& r) {
    QWidget* target = focusWidget() ? focusWidget() : r.windowWidget(*windowInUse());
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
    if (QApplication::focusWidget()) QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
}
// A click on a command of the menu bar itself.
template <class W, class B>
Leave barCommand(W& (*window)(), q::MenuItem B::*item) {
    return [=](q::desktop::Renderer& r) {
        QAction* action = r.menuAction(window().*item);
        QWidget* top = r.windowWidget(window());
        auto* bar = top->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    };
}
template <class W, class B, class C>
Leave button(W& (*window)(), C B::*control) {
    return [=](q::desktop::Renderer& r) { QTest::mouseClick(r.controlWidget(window().*control), Qt::LeftButton); };
}

void openParentingTime() {
    MainWindow& m = mainWindow();
    m.NumChild.Text = "2";
    m.MinChild.Text = "2";
    m.SharedCalc_Click();
}
void openPreview() { help::ShowInPreview("{\\rtf1\\ansi Alimony and child support.\\par}"); }
void showAlimonyResult() {
    AlimonyResultWindow& w = q::forms().instance<AlimonyResultWindow>();
    display::ScaleForm(w);
    w.Show();
}
void showSupportResult() {
    SupportResultWindow& w = q::forms().instance<SupportResultWindow>();
    display::ScaleForm(w);
    w.Show();
}

// The preview's PDF export into a new folder: the save dialog answered with
// a file name, the notice shown beside the preview until the user leaves
// it; then the preview is closed.
int savePdfUntilNoticeLeft() {
    openPreview();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("case.pdf"));
    once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
         [file] {
             if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                 d->selectFile(file);
                 static_cast<QDialog*>(d)->accept();  // "Save"
             }
         });
    q::ui::click(printPreviewWindow().SaveAsPDF);
    PdfNoticeWindow& notice = q::forms().instance<PdfNoticeWindow>();
    untilLeft(&notice, notice.hWnd());
    q::Unload(printPreviewWindow());
    return 0;
}
// "OK" of the notice, once the file is written and it shows.
void okOnceSaved(q::desktop::Renderer& r) {
    q::CommandButton& ok = q::forms().instance<PdfNoticeWindow>().OK;
    once([&ok] { return ok.isShown(); }, [&r, &ok] { QTest::mouseClick(r.controlWidget(ok), Qt::LeftButton); });
}

const WindowExit kModalExits[] = {
    {"message box OK, Enter", "MessageDialog", [] { return messages::ShowMessage("Saved.", 0, "Entry Information"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Return); }, 0},
    {"message box Yes, Enter", "MessageDialog", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Return); }, 6},
    {"message box No, Tab and Space", "MessageDialog", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) {
         QTest::keyClick(focusWidget(), Qt::Key_Tab);
         QTest::keyClick(focusWidget(), Qt::Key_Space);
     },
     7},
    {"message box, Escape", "MessageDialog", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Escape); }, 0},
    {"message box, Alt+F4", "MessageDialog", [] { return messages::ShowMessage("Quit?", 4, "Exit"); }, altF4, 0},
    {"message box No, mouse", "MessageDialog",
     [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](q::desktop::Renderer& r) {
         QTest::mouseClick(r.controlWidget(q::forms().instance<MessageDialog>().DeclineButton), Qt::LeftButton);
     },
     7},
    // The income dialogs and the dialogs they open, by their commands.
    {"Exit", "ClaimIncomeDialog", clicking(&mainWindow, &MainWindow::EnterClaimIncome), barCommand(&claimIncomeDialog, &IncomeDialog::ExitOut), 0},
    {"Alt+F4 on the tab strip", "ClaimIncomeDialog", clicking(&mainWindow, &MainWindow::EnterClaimIncome), altF4, 0},
    {"Exit", "PayerIncomeDialog", clicking(&mainWindow, &MainWindow::EnterPayerIncome), barCommand(&payerIncomeDialog, &IncomeDialog::ExitOut), 0},
    {"Alt+F4", "ImputeIncomeDialog", running([] { payerIncomeDialog().Impute_Click(); }), altF4, 0},
    {"Exit", "ClaimBusinessDialog", running([] { claimIncomeDialog().BusinessButton_Click(); }), barCommand(&claimBusinessDialog, &BusinessDialog::ExitOut), 0},
    {"Exit", "PayerBusinessDialog", running([] { payerIncomeDialog().BusinessButton_Click(); }), barCommand(&payerBusinessDialog, &BusinessDialog::ExitOut), 0},
    {"Alt+F4", "BusinessNoteWindow", running([] { claimBusinessDialog().HelpBus_Click(); }), altF4, 0},
    {"Exit", "ClaimPensionDialog", running([] { claimIncomeDialog().PensionButton_Click(); }), barCommand(&claimPensionDialog, &PensionDialog::ExitOut), 0},
    {"Exit", "PayerPensionDialog", running([] { payerIncomeDialog().PensionButton_Click(); }), barCommand(&payerPensionDialog, &PensionDialog::ExitOut), 0},
    // The main window's other dialogs.
    {"Alt+F4", "ParentingTimeDialog", running(openParentingTime), altF4, 0},
    {"Alt+F4", "DisplayScalingDialog", running([] { mainWindow().Scaling_Click(); }), altF4, 0},
    {"the apply button", "ColorSchemeDialog", running([] { mainWindow().Colors_Click(); }), button(&colorSchemeDialog, &ColorSchemeDialog::ApplyButton), 0},
    {"Alt+F4", "ColorSchemeDialog", running([] { mainWindow().Colors_Click(); }), altF4, 0},
    // The find dialog over the preview.
    {"Exit", "FindTextDialog", running([] { openPreview(), printPreviewWindow().Findtxt_Click(), q::Unload(printPreviewWindow()); }), button(&findTextDialog, &FindTextDialog::Exit), 0},
    {"Alt+F4", "FindTextDialog", running([] { openPreview(), printPreviewWindow().Findtxt_Click(), q::Unload(printPreviewWindow()); }), altF4, 0},
};

// The windows shown beside the others, opened from a menu or a button.
const WindowExit kModelessExits[] = {
    {"Alt+F4 on the tab strip", "SkillsTableWindow", shownUntilLeft([] { mainWindow().EdSkillsCommand_Click(); }), altF4, 0},
    {"Alt+F4", "PreparerDialog", shownUntilLeft([] { preparer::OpenPreparerDialog(); }), altF4, 0},
    {"Exit Preview", "PrintPreviewWindow", shownUntilLeft(openPreview), barCommand(&printPreviewWindow, &PrintPreviewWindow::Exit), 0},
    {"Alt+F4", "PrintPreviewWindow", shownUntilLeft(openPreview), altF4, 0},
    {"OK once saved", "PdfNoticeWindow", savePdfUntilNoticeLeft, okOnceSaved, 0},
    {"Return To Data Entry Screen", "AlimonyResultWindow", shownUntilLeft(showAlimonyResult), button(&alimonyResultWindow, &AlimonyResultWindow::ReturnToDataCommand), 0},
    {"Alt+F4", "AlimonyResultWindow", shownUntilLeft(showAlimonyResult), altF4, 0},
    {"Alt+F4", "PresentValueNoteWindow", shownUntilLeft([] { showAlimonyResult(), alimonyResultWindow().PVHelp_Click(); }), altF4, 0},
    {"Return To Data Entry Screen", "SupportResultWindow", shownUntilLeft(showSupportResult), button(&supportResultWindow, &SupportResultWindow::ReturnToDataCommand), 0},
    {"Alt+F4", "SupportResultWindow", shownUntilLeft(showSupportResult), altF4, 0},
    {"Alt+F4", "TaxCreditsWindow", shownUntilLeft([] { tax_credits::ShowTaxCredits(Party::Payer); }), altF4, 0},
};

class WindowExits : public KeyboardOnScreen {
protected:
    void SetUp() override {
        KeyboardOnScreen::SetUp();
        startup::Main();
        q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
    }
    void leaveEach(const std::span<const WindowExit> rows) {
        for (const WindowExit& row : rows) {
            std::string shown;
            bool trapped = false, done = false;
            // The row's window on the screen and in use (a window shown on the
            // way to it, as the preview before the PDF notice, is passed by).
            auto onScreen = [this, &row] {
                q::Window* w = windowInUse();
                QWidget* top = w ? renderer.windowWidget(*w) : nullptr;
                return top && w->Name() == row.window && top->isVisible() && top->isActiveWindow() && focusWidget();
            };
            once(onScreen, [&] {
                q::Window* w = windowInUse();
                shown = w ? w->Name() : "";
                if (shown != row.window) return void(done = true);  // never shown: nothing to leave
                const std::uint64_t shownAs = w->hWnd();
                row.leave(renderer);
                // Still there: the user is trapped.  Close it so the test goes on.
                once([w, shownAs] { return !stillShown(w, shownAs); },
                     [&, w, shownAs] {
                         trapped = stillShown(w, shownAs);
                         if (trapped) w->Hide();
                         done = true;
                     },
                     10000);
            });
            EXPECT_EQ(row.open(), row.answer) << row.window << ", " << row.what;
            while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            EXPECT_EQ(shown, row.window) << row.what;
            EXPECT_FALSE(trapped) << row.window << ", " << row.what;
            EXPECT_EQ(q::forms().modalTop(), nullptr) << row.window << ", " << row.what;
        }
        EXPECT_EQ(failures, std::vector<std::string>{});
    }
};

TEST_F(WindowExits, EveryModalWindowCanBeLeftThroughItsOwnControls) { leaveEach(kModalExits); }

TEST_F(WindowExits, EveryWindowOpenedBesideTheOthersCanBeLeftThroughItsOwnControls) { leaveEach(kModelessExits); }

}  // namespace

namespace {

// The main window after the program's own start-up: every press of Tab
// lands on a control whose look changes, so the user can see where the
// focus went.
class MainWindowKeys : public WidgetFixture {};

// A window that opens with the focus on its tab strip: the arrows change
// the tab and Tab moves on, so a keyboard user is not stuck on the strip.
TEST_F(MainWindowKeys, ArrowsChangeTabsOnTheStripAndTabLeavesIt) {
    startup::Main();
    q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
    mainWindow().EdSkillsCommand_Click();
    SkillsTableWindow& table = q::forms().instance<SkillsTableWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(renderer.windowWidget(table)));
    table.Tabs.SetFocus();
    QWidget* strip = renderer.controlWidget(table.Tabs);
    QTest::keyClick(strip, Qt::Key_Right);
    EXPECT_EQ(table.Tabs.Tab, 1);
    QTest::keyClick(strip, Qt::Key_Left);
    EXPECT_EQ(table.Tabs.Tab, 0);
    QTest::keyClick(strip, Qt::Key_Tab);
    EXPECT_NE(q::forms().focused(), &table.Tabs);
    q::Unload(table);
}

TEST_F(MainWindowKeys, EveryTabStepShowsWhereTheFocusWent) {
    startup::Main();
    q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
    MainWindow& f = q::forms().instance<MainWindow>();
    QWidget* top = renderer.windowWidget(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    std::vector<std::string> unseen;
    for (int step = 0; step < 50; ++step) {
        q::Control* from = q::forms().focused();
        ASSERT_NE(from, nullptr);
        const QImage before = top->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        q::Control* to = q::forms().focused();
        if (to == from) continue;
        if (top->grab().toImage() == before) unseen.push_back(to->Name());
        EXPECT_TRUE(renderer.controlWidget(*to)->hasFocus()) << to->Name();  // Qt's focus follows the model's
    }
    EXPECT_EQ(unseen, std::vector<std::string>{});

    // The pictures a reviewer looks at: the focus on a styled button and an
    // option button (the window shows no check box at the start).
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty()) {
        for (q::Control* c : std::vector<q::Control*>{&f.ChildSupportButton, &f.CustodialOption}) {
            q::ui::focus(*c);
            top->grab().save(dir + "/focus_" + QByteArray::fromStdString(c->Name()) + ".png");
        }
    }
    EXPECT_TRUE(failures.empty());
}

// A box that shows a message as the focus leaves it, and the box after it.
class CheckedEntry : public q::Window {
public:
    CheckedEntry() : q::Window("CheckedEntry") {
        Amount.LostFocus = [] { messages::ShowMessage("Amount checked.", 0, "Entry Information"); };
    }
    q::TextBox Amount{this, "Amount"};
    q::TextBox Next{this, "Next"};

protected:
    void design() override {
        Caption = "Checked";
        setClientSize(5000, 1500);
        Amount.place(150, 150, 3000, 315);
        Next.place(150, 600, 3000, 315);
        Amount.TabIndex = 0;
        Next.TabIndex = 1;
    }
};

// The message takes the focus while it is read, and gives it back to the
// box the Tab key entered, whose text is then selected: what the user
// types replaces it.
TEST_F(KeyboardOnScreen, AMessageShownAsTheFocusLeavesABoxKeepsTheSelectionOfTheBoxTabbedTo) {
    CheckedEntry& w = q::forms().open<CheckedEntry>();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(renderer.windowWidget(w)));
    w.Next.Text = "40";
    q::ui::focus(w.Amount);
    QApplication::processEvents();
    std::string answered;
    once([] { return q::forms().modalTop() != nullptr; },
         [this, &answered] {
             answered = q::forms().modalTop() ? q::forms().modalTop()->Name() : "";
             QTest::mouseClick(renderer.controlWidget(q::forms().instance<MessageDialog>().AcceptButton), Qt::LeftButton);
         });
    QTest::keyClick(widgetOf(w.Amount), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(answered, "MessageDialog");
    ASSERT_EQ(q::forms().focused(), &w.Next);
    auto* edit = widgetOf<QLineEdit>(w.Next);
    EXPECT_EQ(edit->selectedText().toStdString(), "40");
    QTest::keyClicks(edit, "45");
    EXPECT_EQ(w.Next.Text(), "45");
    EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
