// The keyboard through real Qt widgets: the focus that shows, Alt and F10
// for the menu bar, lists, menu separators, and every modal window left
// through its own controls without a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "case_entry/main_window.h"
#include "desktop/qt_support.h"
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

    // AltGr (Ctrl+Alt on some keyboards) still types its character.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€"));
    QApplication::sendEvent(edit, &euro);
    EXPECT_EQ(w.Amount.Text(), "12€");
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
    EXPECT_EQ(host.messageBox({"No.", title, q::vbOKOnly}), q::vbOK);
    QFont caption = QApplication::font();
    caption.setBold(true);
    EXPECT_GE(width, QFontMetrics(caption).horizontalAdvance(q::desktop::qs(title)));
}

// Every modal window the program shows, opened as the program opens it and
// left through its own controls with the keyboard or the mouse, as a user
// under a bare X server (no window manager, no title bar, no close box)
// must leave it.  Each row: what it is, how the program opens it (the
// answer the caller gets) and what the user does once it is on screen.
struct ModalExit {
    const char* what;
    std::function<int()> open;
    std::function<void(q::desktop::Renderer&)> leave;
    int answer;
};

// The widget that has the keyboard focus in the modal window.
QWidget* focusWidget() { return QApplication::focusWidget(); }

// Runs `step` once the model's innermost modal window is on screen and
// active, checking again on every pass of the event loop; after a second
// it runs `step` anyway, and the test sees the window still open.
void whenModalShown(q::desktop::Renderer& r, std::function<void()> step, int tries = 1000) {
    QTimer::singleShot(tries > 0 ? 1 : 0, [&r, step, tries] {
        q::Window* w = q::forms().modalTop();
        QWidget* top = w ? r.windowWidget(*w) : nullptr;
        if (tries > 0 && !(top && top->isVisible() && top->isActiveWindow() && QApplication::focusWidget()))
            return whenModalShown(r, step, tries - 1);
        step();
    });
}

const ModalExit kModalExits[] = {
    {"message box OK, Enter", [] { return messages::ShowMessage("Saved.", 0, "Entry Information"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Return); }, 0},
    {"message box Yes, Enter", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Return); }, 6},
    {"message box No, Tab and Space", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) {
         QTest::keyClick(focusWidget(), Qt::Key_Tab);
         QTest::keyClick(focusWidget(), Qt::Key_Space);
     },
     7},
    {"message box, Escape", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_Escape); }, 0},
    {"message box, Alt+F4", [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](auto&) { QTest::keyClick(focusWidget(), Qt::Key_F4, Qt::AltModifier); }, 0},
    {"message box No, mouse",
     [] { return messages::ShowMessage("Quit?", 4, "Exit"); },
     [](q::desktop::Renderer& r) {
         QTest::mouseClick(r.controlWidget(q::forms().instance<MessageDialog>().DeclineButton), Qt::LeftButton);
     },
     7},
};

TEST_F(KeyboardOnScreen, EveryModalWindowCanBeLeftThroughItsOwnControls) {
    for (const ModalExit& row : kModalExits) {
        bool trapped = false;
        whenModalShown(renderer, [&] {
            q::Window* w = q::forms().modalTop();
            const std::uint64_t shownAs = w ? w->hWnd() : 0;
            row.leave(renderer);
            // Still there: the user is trapped.  Close it so the test goes on.
            QTimer::singleShot(0, [&, w, shownAs] {
                if (w && w->hWnd() == shownAs && q::forms().modalTop() == w) {
                    trapped = true;
                    w->Hide();
                }
            });
        });
        EXPECT_EQ(row.open(), row.answer) << row.what;
        QCoreApplication::processEvents();  // the check above, before the next row
        EXPECT_FALSE(trapped) << row.what;
        EXPECT_EQ(q::forms().modalTop(), nullptr) << row.what;
    }
    EXPECT_TRUE(failures.empty());
}

}  // namespace

namespace {

// The main window after the program's own start-up: every press of Tab
// lands on a control whose look changes, so the user can see where the
// focus went.
class MainWindowKeys : public WidgetFixture {};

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

}  // namespace
