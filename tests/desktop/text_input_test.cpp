// Text that reaches a box other than by plain keys (composed characters,
// the clipboard) and the modal runs of nested windows, through Qt widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "income/amount_box.h"
#include "platform/settings.h"
#include "state/records.h"
#include "widget_fixture.h"

namespace {

class Entry : public q::Window {
public:
    Entry() : q::Window("Entry") {
        Amount.KeyPress = [this](int& k) {
            presses.push_back(k);
            if (k == 'x') k = 0;
        };
        Go.Click = [this] {
            if (onGo) onGo();
        };
    }
    q::TextBox Amount{this, "Amount"};
    q::TextBox Notes{this, "Notes"};
    q::ComboBox County{this, "County"};
    q::CommandButton Go{this, "Go"};
    std::vector<int> presses;
    std::function<void()> onGo;

protected:
    void design() override {
        setClientSize(6000, 4000);
        Amount.place(150, 150, 3000, 315);
        Notes.place(150, 600, 3000, 900);
        Notes.MultiLine = true;
        County.place(150, 1600, 3000, 315);
        Go.place(150, 2200, 1500, 420);
    }
};

class Question : public q::Window {
public:
    Question() : q::Window("Question") {
        Answer.Click = [this] { Hide(); };
    }
    q::CommandButton Answer{this, "Answer"};

protected:
    void design() override {
        setClientSize(3000, 2000);
        Answer.place(150, 150, 1500, 420);
    }
};

class TextInputTest : public WidgetFixture {};

void commit(QWidget* w, const QString& text) {
    QInputMethodEvent e(QString(), {});
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// Dead keys and compose sequences arrive as committed text, not as keys:
// they are typed through the model, whose KeyPress may cancel them.
TEST_F(TextInputTest, ComposedCharactersAreTypedThroughKeyPress) {
    Entry& w = q::forms().open<Entry>();
    w.Show();
    auto* edit = widgetOf<QLineEdit>(w.Amount);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->testAttribute(Qt::WA_InputMethodEnabled));
    commit(edit, QString::fromUtf8("é"));
    commit(edit, "x");
    EXPECT_EQ(w.Amount.Text(), "é");
    EXPECT_EQ(edit->text(), QString::fromUtf8("é"));
    EXPECT_EQ(w.presses, (std::vector<int>{0xE9, 'x'}));

    w.County.AddItem("Allegany");
    commit(widgetOf(w.County), "A");
    EXPECT_EQ(w.County.Text(), "A");
    EXPECT_TRUE(failures.empty());
}

TEST_F(TextInputTest, PastingKeepsOneLineInAOneLineBoxAndCrLfInAMultiLineBox) {
    Entry& w = q::forms().open<Entry>();
    w.Show();
    auto* edit = widgetOf<QLineEdit>(w.Amount);
    ASSERT_NE(edit, nullptr);
    QGuiApplication::clipboard()->setText("1234\r\n5678\r\n");  // a spreadsheet cell or two
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Amount.Text(), "1234");
    EXPECT_EQ(edit->text(), "1234");

    // The pasted text replaces the widget's selection.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("99");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Amount.Text(), "99");

    auto* notes = widgetOf<QPlainTextEdit>(w.Notes);
    ASSERT_NE(notes, nullptr);
    QGuiApplication::clipboard()->setText("first\nsecond");
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(w.Notes.Text(), "first\r\nsecond\r\n");
    EXPECT_EQ(notes->toPlainText(), "first\nsecond\n");

    QGuiApplication::clipboard()->setText("Baltimore City");
    QTest::keyClick(widgetOf(w.County), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.County.Text(), "Baltimore City");
    EXPECT_FALSE(widgetOf<QComboBox>(w.County)->lineEdit()->acceptDrops());  // a drop would bypass the model

    // The middle button pastes the primary selection, where the platform
    // has one, through the model too; it never edits the widget alone.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText("5", QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        EXPECT_EQ(w.Amount.Text(), "995");
    }
    QTest::mouseClick(edit, Qt::MiddleButton);
    EXPECT_EQ(edit->text(), QString::fromUtf8(w.Amount.Text()));
    EXPECT_TRUE(failures.empty());
}

// An amount box entered by a click or by Tab has its amount after the "$"
// selected, so that what the user types replaces it; a second click places
// the caret where it falls.  (The widget's own placing of the caret at the
// first click used to win: "$ .00" clicked and 4000 typed read "$ .004000".)
TEST_F(TextInputTest, EnteringAnAmountBoxSelectsTheAmount) {
    Entry& w = q::forms().open<Entry>();
    resetRecords();
    float& stored = partyIncome(Party::Claim).Earned;  // a field that holds typed amounts
    stored = -1;
    amount_box::wire(w.Amount, "Amount", [&stored]() -> float& { return stored; }, nullptr, [] {});
    w.Show();
    auto* edit = widgetOf<QLineEdit>(w.Amount);
    ASSERT_NE(edit, nullptr);
    w.Amount.Text = "$ .00";
    q::ui::focus(w.Go);
    QApplication::processEvents();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    EXPECT_EQ(w.Amount.SelStart(), 1);
    EXPECT_EQ(w.Amount.SelLength(), 4);
    EXPECT_EQ(edit->selectedText(), " .00");
    QTest::keyClicks(edit, "4000");
    EXPECT_EQ(w.Amount.Text(), "$4000");
    EXPECT_FLOAT_EQ(stored, 4000);

    // A second click places the caret.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_EQ(w.Amount.SelLength(), 0);
    EXPECT_FALSE(edit->hasSelectedText());

    // Tab from the button back round to the box.
    w.Amount.Text = "$ 52,142.86";
    q::ui::focus(w.Go);
    QApplication::processEvents();
    QTest::keyClick(widgetOf(w.Go), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(q::forms().focused(), &w.Amount);
    EXPECT_EQ(edit->selectedText(), " 52,142.86");
    QTest::keyClicks(edit, "60000");
    EXPECT_EQ(w.Amount.Text(), "$60000");

    // Entered again with the same amount, by a click and by Shift+Tab from
    // the next box: the widget, which dropped its selection on leaving,
    // shows it again although the model's selection did not change.
    w.Amount.Text = "$ 52,142.86";
    for (int round = 0; round < 2; ++round) {
        q::ui::focus(w.Go);
        QApplication::processEvents();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        EXPECT_EQ(edit->selectedText(), " 52,142.86") << round;
    }
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(q::forms().focused(), &w.Notes);
    QTest::keyClick(widgetOf(w.Notes), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(q::forms().focused(), &w.Amount);
    EXPECT_EQ(edit->selectedText(), " 52,142.86");
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClick(widgetOf(w.Notes), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), " 52,142.86");  // the same selection again
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(w.Amount.Text(), "$7");
    EXPECT_TRUE(failures.empty());
    resetRecords();
}

// A modal window shown from a modal window's handler: the inner run ends
// when its window hides, the outer one when the close box unloads it.
TEST_F(TextInputTest, NestedModalRunsEndWhenTheirWindowHidesOrCloses) {
    Entry& outer = q::forms().open<Entry>();
    Question& inner = q::forms().open<Question>();
    bool innerReturned = false;
    // Each step is queued by the one before it, so that a busy machine
    // cannot let a later step overtake an earlier one: the answer is
    // clicked inside the inner run, the close box inside the outer run
    // once the inner one has returned.
    outer.onGo = [&] {
        QTimer::singleShot(0, &renderer, [&] { QTest::mouseClick(widgetOf(inner.Answer), Qt::LeftButton); });
        inner.Show(q::vbModal);
        innerReturned = true;
        QTimer::singleShot(0, &renderer, [&] { renderer.windowWidget(outer)->close(); });
    };
    QTimer::singleShot(0, &renderer, [&] { QTest::mouseClick(widgetOf(outer.Go), Qt::LeftButton); });
    QTimer::singleShot(2000, &renderer, [&] {
        if (outer.isLoaded()) {
            ADD_FAILURE() << "a modal run did not end";
            outer.Unload();
        }
    });
    outer.Show(q::vbModal);
    EXPECT_TRUE(innerReturned);
    EXPECT_TRUE(inner.isLoaded());
    EXPECT_FALSE(inner.Visible);
    EXPECT_FALSE(outer.isLoaded());
    EXPECT_TRUE(failures.empty());
}

}  // namespace
