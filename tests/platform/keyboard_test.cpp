// The keyboard as a user of the forms model meets it: Tab through option
// groups, the arrow keys in a group and in a list, Enter and Escape on the
// default and cancel buttons, and the text Tab selects in the box it enters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/scripted_host.h"

namespace {

std::vector<std::string> events;

// A text box, a group of three options in a frame, a pair of options on the
// window itself, a check box, a list and the two standing buttons.
class KeysWindow : public q::Window {
public:
    KeysWindow() : q::Window("Keys") {
        Amount.KeyDown = [](int& k, int&) { events.push_back("Amount_KeyDown " + std::to_string(k)); };
        Amount.KeyPress = [](int& k) { events.push_back("Amount_KeyPress " + std::to_string(k)); };
        for (auto* o : {&Weekly, &Monthly, &Yearly, &Single, &Joint})
            o->Click = [o] { events.push_back(o->Name() + "_Click"); };
        County.Click = [this] { events.push_back("County_Click " + County.Text()); };
        Ok.Click = [] { events.push_back("Ok_Click"); };
        Cancel.Click = [] { events.push_back("Cancel_Click"); };
        Other.Click = [] { events.push_back("Other_Click"); };
    }
    q::TextBox Amount{this, "Amount"};
    q::Frame Period{this, "Period"};
    q::OptionButton Weekly{Period, "Weekly"};
    q::OptionButton Monthly{Period, "Monthly"};
    q::OptionButton Yearly{Period, "Yearly"};
    q::OptionButton Single{this, "Single"};
    q::OptionButton Joint{this, "Joint"};
    q::CheckBox Itemize{this, "Itemize"};
    q::ComboBox County{this, "County"};
    q::CommandButton Ok{this, "Ok"};
    q::PlainButton Cancel{this, "Cancel"};
    q::PlainButton Other{this, "Other"};

protected:
    void design() override {
        Amount.TabIndex = 0;
        Weekly.TabIndex = 1;
        Monthly.TabIndex = 2;
        Yearly.TabIndex = 3;
        Single.TabIndex = 4;
        Joint.TabIndex = 5;
        Itemize.TabIndex = 6;
        County.TabIndex = 7;
        County.Style = 2;
        Ok.TabIndex = 8;
        Ok.Default = true;
        Cancel.TabIndex = 9;
        Cancel.Cancel = true;
        Other.TabIndex = 10;
    }
};

KeysWindow& keys() { return q::forms().open<KeysWindow>(); }

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        events.clear();
        keys().Show();
        for (const char* item : {"Allegany", "Anne Arundel", "Baltimore"}) keys().County.AddItem(item);
        events.clear();
    }
    void TearDown() override { q::forms().discardAll(); }

    // The names of the controls the focus visits with `count` presses of Tab
    // (Shift+Tab when backwards), starting at `from`.
    static std::vector<std::string> tabWalk(q::Control& from, int count, bool backwards = false) {
        std::vector<std::string> visited;
        from.SetFocus();
        for (int i = 0; i < count; ++i) {
            q::ui::key(*q::forms().focused(), q::vbKeyTab, backwards ? 1 : 0);
            visited.push_back(q::forms().focused()->Name());
        }
        return visited;
    }

    q::ScriptedHost host;
};

using Names = std::vector<std::string>;

TEST_F(KeyboardTest, AnOptionGroupIsOneTabStopEnteredAtItsSelectedOption) {
    KeysWindow& w = keys();
    // No option selected: each group is entered at its first option.
    EXPECT_EQ(tabWalk(w.Amount, 4), (Names{"Weekly", "Single", "Itemize", "County"}));
    w.Yearly.Value = true;
    w.Joint.Value = true;
    events.clear();
    EXPECT_EQ(tabWalk(w.Amount, 4), (Names{"Yearly", "Joint", "Itemize", "County"}));
    EXPECT_EQ(tabWalk(w.Itemize, 3, true), (Names{"Joint", "Yearly", "Amount"}));
    // From an option that is not the selected one, Tab leaves the group.
    EXPECT_EQ(tabWalk(w.Weekly, 1), (Names{"Joint"}));
    // A disabled selected option hands the stop to the first one left.
    w.Yearly.Enabled = false;
    EXPECT_EQ(tabWalk(w.Amount, 1), (Names{"Weekly"}));
    for (const auto& e : events) EXPECT_EQ(e.find("_Click"), std::string::npos) << e;  // Tab selects nothing
}

TEST_F(KeyboardTest, AWindowOpensWithTheFocusOnTheSelectedOptionOfALeadingGroup) {
    class Choices : public q::Window {
    public:
        Choices() : q::Window("Choices") {}
        q::OptionButton A{this, "A"};
        q::OptionButton B{this, "B"};

    protected:
        void design() override {
            A.TabIndex = 0;
            B.TabIndex = 1;
            B.Value = true;
        }
    };
    Choices& c = q::forms().open<Choices>();
    c.Show();
    EXPECT_EQ(c.ActiveControl(), &c.B);
}

TEST_F(KeyboardTest, ArrowsMoveTheSelectionWithinTheGroupAndRaiseClick) {
    KeysWindow& w = keys();
    w.Weekly.Value = true;
    w.Single.Value = true;
    events.clear();
    struct Step {
        int key;
        const char* selected;
    } steps[] = {
        {q::vbKeyDown, "Monthly"}, {q::vbKeyRight, "Yearly"}, {q::vbKeyDown, "Weekly"},  // wraps round
        {q::vbKeyUp, "Yearly"},    {q::vbKeyLeft, "Monthly"},
    };
    w.Weekly.SetFocus();
    for (const auto& s : steps) {
        q::ui::key(*q::forms().focused(), s.key);
        EXPECT_EQ(q::forms().focused()->Name(), s.selected);
        EXPECT_TRUE(static_cast<q::OptionButton*>(q::forms().focused())->Value);
    }
    EXPECT_EQ(events, (Names{"Monthly_Click", "Yearly_Click", "Weekly_Click", "Yearly_Click", "Monthly_Click"}));
    EXPECT_FALSE(w.Weekly.Value || w.Yearly.Value);
    EXPECT_TRUE(w.Single.Value);  // the other group keeps its choice

    // A disabled option is passed over.
    w.Yearly.Enabled = false;
    events.clear();
    q::ui::key(w.Monthly, q::vbKeyDown);
    EXPECT_EQ(q::forms().focused(), &w.Weekly);
    EXPECT_EQ(events, (Names{"Weekly_Click"}));
}

TEST_F(KeyboardTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    KeysWindow& w = keys();
    struct Case {
        q::Control* from;
        int key;
        Names expected;
    } cases[] = {
        {&w.Amount, q::vbKeyReturn, {"Ok_Click"}},  // no key event reaches the box
        {&w.Amount, q::vbKeyEscape, {"Cancel_Click"}},
        {&w.Itemize, q::vbKeyReturn, {"Ok_Click"}},
        {&w.Other, q::vbKeyReturn, {"Other_Click"}},  // a focused button is pressed itself
        {&w.Cancel, q::vbKeyReturn, {"Cancel_Click"}},
        {&w.Other, q::vbKeySpace, {"Other_Click"}},
    };
    for (const auto& c : cases) {
        events.clear();
        EXPECT_TRUE(q::ui::key(*c.from, c.key));
        EXPECT_EQ(events, c.expected) << c.from->Name() << " " << c.key;
        EXPECT_EQ(q::forms().focused(), c.from);  // the focus stays where it was
    }

    // Without a default or cancel button shown, the keys go to the control.
    w.Ok.Visible = false;
    w.Cancel.Enabled = false;
    events.clear();
    q::ui::key(w.Amount, q::vbKeyReturn);
    q::ui::key(w.Amount, q::vbKeyEscape);
    EXPECT_EQ(events, (Names{"Amount_KeyDown 13", "Amount_KeyPress 13", "Amount_KeyDown 27", "Amount_KeyPress 27"}));
}

TEST_F(KeyboardTest, UpAndDownStepThroughAListAsAPickDoes) {
    KeysWindow& w = keys();
    struct Step {
        int key, shift;
        int index;
        bool click;
    } steps[] = {
        {q::vbKeyDown, 0, 0, true},  // from no item to the first
        {q::vbKeyDown, 0, 1, true},  {q::vbKeyDown, 0, 2, true},
        {q::vbKeyDown, 0, 2, false},  // stays on the last, no Click
        {q::vbKeyUp, 0, 1, true},    {q::vbKeyDown, 4, 1, false},  // Alt+Down only opens the list
    };
    for (const auto& s : steps) {
        events.clear();
        q::ui::key(w.County, s.key, s.shift);
        EXPECT_EQ(w.County.ListIndex, s.index);
        EXPECT_EQ(events, s.click ? Names{"County_Click " + w.County.List(s.index)} : Names{});
    }

    // An editable list still takes typing through the model.
    w.County.Style = 0;
    w.County.Text = "";
    q::ui::type(w.County, "Bal");
    EXPECT_EQ(w.County.Text(), "Bal");
    q::ui::key(w.County, q::vbKeyUp);
    EXPECT_EQ(w.County.Text(), "Allegany");
}

// On a tab strip the arrows change tabs (each change runs Click, none past
// either end) and Tab moves on to the next control, as anywhere else.
TEST_F(KeyboardTest, ArrowsOnATabStripChangeTabsAndTabMovesOn) {
    class Tabbed : public q::Window {
    public:
        Tabbed() : q::Window("Tabbed") {
            Pages.Click = [this](int previous) { events.push_back("Pages_Click " + std::to_string(previous) + ">" + std::to_string(Pages.Tab)); };
        }
        q::TabControl Pages{this, "Pages"};
        q::TextBox First{q::onTab(Pages, 0), "First"};
        q::TextBox Second{q::onTab(Pages, 1), "Second"};
        q::CommandButton Done{this, "Done"};

    protected:
        void design() override {
            Pages.Tabs = 2;
            Pages.TabIndex = 0;
            First.TabIndex = 1;
            Second.TabIndex = 2;
            Done.TabIndex = 3;
        }
    };
    Tabbed& w = q::forms().open<Tabbed>();
    w.Show();
    events.clear();
    q::ui::key(w.Pages, q::vbKeyRight, 0);
    q::ui::key(w.Pages, q::vbKeyRight, 0);
    EXPECT_EQ(w.Pages.Tab, 1);
    q::ui::key(w.Pages, q::vbKeyLeft, 0);
    q::ui::key(w.Pages, q::vbKeyLeft, 0);
    EXPECT_EQ(w.Pages.Tab, 0);
    EXPECT_EQ(events, (Names{"Pages_Click 0>1", "Pages_Click 1>0"}));
    q::ui::key(w.Pages, q::vbKeyTab, 0);
    EXPECT_EQ(q::forms().focused(), &w.First);
}

// Four boxes in a row: the second's leaving writes the third's text, and
// the fourth places a selection of its own when it gets the focus.  Then a
// list that takes typing and a multi-line box.
class Entries : public q::Window {
public:
    Entries() : q::Window("Entries") {
        Second.LostFocus = [this] { Third.Text = "$ 12.00"; };
        Fourth.GotFocus = [this] {
            selectedBeforeOwnRule = Fourth.SelLength;
            Fourth.SelStart = 1;
            Fourth.SelLength = 0;
        };
        // A key that moves the focus on from where the Tab put it, before
        // the Tab's focus events are raised.
        Fourth.KeyUp = [this](int& key, int&) {
            if (key == q::vbKeyTab && sendOnTo) sendOnTo->SetFocus();
        };
    }
    q::TextBox First{this, "First"};
    q::TextBox Second{this, "Second"};
    q::TextBox Third{this, "Third"};
    q::TextBox Fourth{this, "Fourth"};
    q::ComboBox State{this, "State"};
    q::TextBox Notes{this, "Notes"};
    int selectedBeforeOwnRule = -1;
    q::Control* sendOnTo = nullptr;

protected:
    void design() override {
        First.TabIndex = 0;
        Second.TabIndex = 1;
        Third.TabIndex = 2;
        Fourth.TabIndex = 3;
        State.TabIndex = 4;
        State.AddItem("Maryland");
        State.AddItem("Other");
        Notes.TabIndex = 5;
        Notes.MultiLine = true;
    }
};

// The selection of a text box or a list, as "start+length".
template <class Box>
std::string selection(const Box& box) {
    return std::to_string(box.SelStart()) + "+" + std::to_string(box.SelLength());
}

TEST_F(KeyboardTest, TabAndShiftTabSelectTheWholeTextOfTheBoxTheyEnter) {
    Entries& w = q::forms().open<Entries>();
    w.Show();
    for (q::TextBox* box : {&w.First, &w.Second, &w.Third, &w.Fourth}) box->Text = "40";

    // Typing after Tab replaces the text, wherever the caret stood in it
    // before; so after Shift+Tab.
    q::ui::focus(w.First);
    w.Second.SelStart = 1;
    q::ui::key(w.First, q::vbKeyTab, 0);
    EXPECT_EQ(selection(w.Second), "0+2");
    q::ui::type(w.Second, "45");
    EXPECT_EQ(w.Second.Text(), "45");
    w.Second.Text = "40";
    q::ui::focus(w.Third);
    w.Second.SelStart = 2;
    q::ui::key(w.Third, q::vbKeyTab, 1);
    EXPECT_EQ(q::forms().focused(), &w.Second);
    EXPECT_EQ(selection(w.Second), "0+2");
    q::ui::type(w.Second, "45");
    EXPECT_EQ(w.Second.Text(), "45");

    // The text the box that was left writes is the text selected.
    w.Third.Text = "9";
    q::ui::key(w.Second, q::vbKeyTab, 0);
    EXPECT_EQ(w.Third.Text(), "$ 12.00");
    EXPECT_EQ(selection(w.Third), "0+7");

    // A box's own entering rule runs after the whole text is selected, and
    // its selection stands.
    q::ui::key(w.Third, q::vbKeyTab, 0);
    EXPECT_EQ(w.selectedBeforeOwnRule, 2);
    EXPECT_EQ(selection(w.Fourth), "1+0");

    // A list that takes typing is selected as a box is: "Oth" typed
    // replaces "Maryland", after Tab and after Shift+Tab.
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift ? "Shift+Tab" : "Tab");
        q::ui::pick(w.State, 0);
        w.State.SelStart = 3;
        w.State.SelLength = 0;
        q::ui::focus(shift ? static_cast<q::Control&>(w.Notes) : w.Fourth);
        q::ui::key(*q::forms().focused(), q::vbKeyTab, shift);
        EXPECT_EQ(q::forms().focused(), &w.State);
        EXPECT_EQ(selection(w.State), "0+8");
        q::ui::type(w.State, "Oth");
        EXPECT_EQ(w.State.Text(), "Oth");
    }

    // A list that takes no typing selects nothing: its text is an item
    // picked, never typed over.
    w.State.Style = 2;
    q::ui::pick(w.State, 0);
    w.State.SelStart = 3;
    w.State.SelLength = 0;
    q::ui::focus(w.Fourth);
    q::ui::key(w.Fourth, q::vbKeyTab, 0);
    EXPECT_EQ(q::forms().focused(), &w.State);
    EXPECT_EQ(selection(w.State), "3+0");
    w.State.Style = 0;

    // A multi-line box keeps its caret.
    w.Notes.Text = "Filed\r\nlate";
    w.Notes.SelStart = 3;
    q::ui::key(w.State, q::vbKeyTab, 0);
    EXPECT_EQ(q::forms().focused(), &w.Notes);
    EXPECT_EQ(selection(w.Notes), "3+0");

    // The focus given by a click or by code selects nothing.
    w.First.SelStart = 1;
    q::ui::click(w.First);
    EXPECT_EQ(selection(w.First), "1+0");
    w.Second.SelStart = 2;
    w.Second.SetFocus();
    EXPECT_EQ(selection(w.Second), "2+0");
}

// A Tab whose focus went on elsewhere before its focus events were raised
// selects neither the box it left for nor, later, that box when a click
// enters it.
TEST_F(KeyboardTest, ATabWhoseFocusMovesOnBeforeItArrivesSelectsNothing) {
    Entries& w = q::forms().open<Entries>();
    w.Show();
    for (q::TextBox* box : {&w.First, &w.Fourth}) box->Text = "40";
    w.State.Text = "Maryland";
    w.sendOnTo = &w.First;
    q::ui::focus(w.Fourth);
    w.State.SelStart = 2;
    w.First.SelStart = 1;
    q::ui::key(w.Fourth, q::vbKeyTab, 0);
    EXPECT_EQ(q::forms().focused(), &w.First);
    EXPECT_EQ(selection(w.First), "1+0");
    EXPECT_EQ(selection(w.State), "2+0");
    q::ui::click(w.State);
    EXPECT_EQ(selection(w.State), "2+0");
}

// A message with two buttons, shown modally, and a box that shows it as
// the focus leaves it.
class Notice : public q::Window {
public:
    Notice() : q::Window("Notice") {
        Ok.Click = [this] { Unload(); };
    }
    q::CommandButton Ok{this, "Ok"};
    q::CommandButton Help{this, "Help"};

protected:
    void design() override {
        Ok.TabIndex = 0;
        Help.TabIndex = 1;
    }
};

class Checked : public q::Window {
public:
    Checked() : q::Window("Checked") {
        Amount.LostFocus = [] { q::forms().open<Notice>().Show(q::vbModal); };
    }
    q::TextBox Amount{this, "Amount"};
    q::TextBox Next{this, "Next"};

protected:
    void design() override {
        Amount.TabIndex = 0;
        Next.TabIndex = 1;
    }
};

// The message takes the focus while it is read and gives it back to the
// box the Tab key entered, which is then selected.
TEST_F(KeyboardTest, AMessageShownAsTheFocusLeavesABoxKeepsTheSelectionOfTheBoxTabbedTo) {
    Checked& w = q::forms().open<Checked>();
    w.Show();
    q::ui::focus(w.Amount);
    w.Next.Text = "40";
    w.Next.SelStart = 1;
    // The user reads the message, steps through its buttons and closes it.
    host.onModal("Notice", [](q::Window& shown) {
        auto& notice = static_cast<Notice&>(shown);
        EXPECT_EQ(q::forms().focused(), &notice.Ok);
        q::ui::key(notice.Ok, q::vbKeyTab, 0);
        q::ui::key(notice.Help, q::vbKeyTab, 0);
        q::ui::click(notice.Ok);
    });
    q::ui::key(w.Amount, q::vbKeyTab, 0);
    EXPECT_EQ(host.modalShown, Names{"Notice"});
    EXPECT_EQ(q::forms().focused(), &w.Next);
    EXPECT_EQ(selection(w.Next), "0+2");
    q::ui::type(w.Next, "45");
    EXPECT_EQ(w.Next.Text(), "45");
}

// A Tab whose box still waits for the focus in a window no longer active
// (the key's own handler sent the focus to another window) is forgotten at
// the next Tab in that window: the box reached afterwards by code, from the
// GotFocus of the box that Tab entered, selects nothing.
TEST_F(KeyboardTest, ATabLeftWaitingInAWindowIsForgottenAtItsNextTab) {
    Entries& w = q::forms().open<Entries>();
    w.Show();
    KeysWindow& other = keys();  // shown, not modal
    w.State.Text = "Maryland";
    w.Second.Text = "40";
    q::ui::focus(w.Fourth);
    w.sendOnTo = &other.Amount;
    q::ui::key(w.Fourth, q::vbKeyTab, 0);  // into the state list, the focus sent on to the other window
    ASSERT_EQ(q::forms().focused(), &other.Amount);
    w.State.SelStart = 2;
    w.State.SelLength = 0;
    w.Second.GotFocus = [&w] { w.State.SetFocus(); };
    q::ui::key(w.First, q::vbKeyTab, 0);
    EXPECT_EQ(q::forms().focused(), &w.State);
    EXPECT_EQ(selection(w.State), "2+0");
}

}  // namespace
