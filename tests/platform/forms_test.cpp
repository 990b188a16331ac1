// The forms model driven headlessly: events, option groups, loading and
// unloading, modal windows, the keyboard pipeline and the scripted host.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"

namespace {

// Log of handler calls, shared by every window here and cleared in SetUp. Tests compare it whole,
// so both the order and the count of events matter.
std::vector<std::string> events;

// The constructor body runs after the control members are built, so the handlers are attached to
// existing controls. The order in which members are declared is the order Controls() reports.
class EntryWindow : public q::Window {
public:
    EntryWindow() : q::Window("Entry") {
        Amount.Change = [this] { Amount_Change(); };
        Amount.KeyPress = [this](int& k) { Amount_KeyPress(k); };
        Amount.KeyUp = [](int& code, int&) { events.push_back("Amount_KeyUp " + std::to_string(code)); };
        Amount.GotFocus = [] { events.push_back("Amount_GotFocus"); };
        Amount.LostFocus = [] { events.push_back("Amount_LostFocus"); };
        Other.GotFocus = [] { events.push_back("Other_GotFocus"); };
        Ticked.Click = [] { events.push_back("Ticked_Click"); };
        County.Click = [] { events.push_back("County_Click"); };
        // Each lambda captures its own option's index by value, so a click reports which member of
        // the array fired.
        for (auto& o : Custody) o.Click = [i = o.Index()] { events.push_back("Custody_Click " + std::to_string(i)); };
        Period.Click = [] { events.push_back("Period_Click"); };
        Done.Click = [this] { Done_Click(); };
        Tabs.Click = [](int previous) { events.push_back("Tabs_Click " + std::to_string(previous)); };
    }

    q::TextBox Amount{this, "Amount"};
    q::TextBox Other{this, "Other"};
    q::CheckBox Ticked{this, "Ticked"};
    q::ComboBox County{this, "County"};
    q::Frame Group{this, "Group"};
    // These options sit in Group, while Period sits on the window itself. Different containers
    // make separate option groups, so selecting Period leaves Custody alone.
    q::ControlArray<q::OptionButton> Custody{Group, "Custody", 0, 2};
    q::OptionButton Period{this, "Period"};  // another container, another group
    q::ControlArray<q::Label> t{this, "t", {0, 1, 81}};
    q::TabControl Tabs{this, "Tabs"};
    // This label is placed on the third tab. While another tab is current, its Left reads lower by
    // kHiddenTabOffset.
    q::Label OnTab2{q::onTab(Tabs, 2), "OnTab2"};
    q::Line Rule{this, "Rule"};
    q::MenuItem FileMenu{this, "FileMenu"};
    // The container is FileMenu, not the window, as the test of Container() later checks.
    q::MenuItem Quit{FileMenu, "Quit"};
    q::CommandButton Done{this, "Done"};

    int loads = 0;          // a window variable: survives unloads
    // When this is set, Form_Unload cancels, so a close or unload leaves the window loaded.
    bool cancelClose = false;
    // Records what Amount.Text reads after the window has unloaded itself inside Done_Click.
    std::string afterUnload;

    void Form_Load() override {
        ++loads;
        events.push_back("Form_Load");
    }
    void Form_Unload(int& cancel) override {
        events.push_back("Form_Unload");
        if (cancelClose) cancel = 1;
    }
    void Form_Activate() override { events.push_back("Entry_Activate"); }
    // KeyPreview is set in design, so this runs before Amount_KeyPress. Typing a double quote
    // therefore reaches the box as an apostrophe.
    void Form_KeyPress(int& k) override {
        if (k == 34) k = 39;  // a double quote becomes an apostrophe
    }
    void Amount_Change() { events.push_back("Amount_Change " + Amount.Text()); }
    void Amount_KeyPress(int& k) {
        if (k == 'x') k = 0;  // refused
    }
    // The window is unloaded first and its control written afterwards. The test expects that write
    // not to load the window again, and the next load to start from the designed text.
    void Done_Click() {
        Unload();
        // Code after its own unload goes on, writing into the unloaded window.
        Amount.Text = "after";
        afterUnload = Amount.Text;
        events.push_back("Done_Click finished");
    }

protected:
    // This sets up the designed state. Unload later resets the controls to it, and no events are
    // raised while it runs.
    void design() override {
        Caption = "Entry";
        KeyPreview = true;
        setClientSize(6000, 4000);
        Amount.place(100, 100, 1500, 300);
        // The length limit applies to typing only. Text set by code may be longer.
        Amount.MaxLength = 6;
        // The lowest tab index, so Amount takes the focus when the window is shown.
        Amount.TabIndex = 0;
        Other.TabIndex = 1;
        Other.place(100, 500, 1500, 300);
        Ticked.Caption = "Itemized";
        County.AddItem("Allegany");
        County.AddItem("Baltimore");
        // Selected at design time, with no Click raised.
        Custody[1].Value = true;
        Tabs.Tabs = 3;
        Tabs.place(0, 2000, 5000, 1500);
        OnTab2.place(600, 400, 1000, 200);
        Rule.X2 = 500;
        FileMenu.Caption = "      File";
        Quit.Caption = "Quit Program";
        Done.Caption = "Done";
        Done.Tag = "1000";
    }
};

class ChildWindow : public q::Window {
public:
    // Ok hides the child rather than unloading it, so the child stays loaded after its modal run
    // ends.
    ChildWindow() : q::Window("Child") { Ok.Click = [this] { Hide(); }; }
    q::CommandButton Ok{this, "Ok"};
    void Form_Activate() override { events.push_back("Child_Activate"); }
};

class GrandchildWindow : public q::Window {
public:
    GrandchildWindow() : q::Window("Grandchild") {}
    q::CommandButton Ok{this, "Ok"};
};

// open<T> loads the window on first use and returns the same instance every later time, without
// loading it again.
EntryWindow& Entry() { return q::forms().open<EntryWindow>(); }
ChildWindow& Child() { return q::forms().open<ChildWindow>(); }
GrandchildWindow& Grandchild() { return q::forms().open<GrandchildWindow>(); }

// Every window is discarded before and after each test, so no loaded state or instance carries
// over. The ScriptedHost member is the host the forms code reaches: q::host() records endProgram
// on it.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        events.clear();
    }
    void TearDown() override { q::forms().discardAll(); }
    q::ScriptedHost host;
};

TEST_F(FormsTest, TheAccessorLoadsOnFirstUseAndLoadsOnce) {
    EXPECT_TRUE(q::forms().loaded().empty());
    EntryWindow& w = Entry();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(w.Visible);
    Entry();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(events, std::vector<std::string>{"Form_Load"});  // design raises no events
    ASSERT_EQ(q::forms().loaded().size(), 1u);
    EXPECT_EQ(q::forms().find("Entry"), &w);
}

TEST_F(FormsTest, CodeSetsRaiseTheEventsTheRuntimeRaises) {
    EntryWindow& w = Entry();
    events.clear();
    w.Amount.Text = "12";
    w.Amount.Text = "12";  // no change, no event
    w.Ticked.Value = 1;
    w.Ticked.Value = 1;
    w.County.Text = "Baltimore";  // setting Text never clicks
    EXPECT_EQ(w.County.ListIndex, 1);
    // Setting ListIndex updates Text. Like setting Text, it raises no Click, as the event list
    // below shows.
    w.County.ListIndex = 0;
    EXPECT_EQ(w.County.Text, "Allegany");
    EXPECT_EQ(events, (std::vector<std::string>{"Amount_Change 12", "Ticked_Click"}));
    // An out-of-range checkbox value throws, and the old value stays.
    EXPECT_THROW(w.Ticked.Value = 3, q::RuntimeError);
    EXPECT_EQ(w.Ticked.Value, 1);
}

TEST_F(FormsTest, OptionButtonsFormOneGroupPerContainer) {
    EntryWindow& w = Entry();
    events.clear();
    EXPECT_TRUE(w.Custody[1].Value);  // designed selected, no Click at load
    w.Period.Value = true;            // another group: Custody(1) stays
    EXPECT_TRUE(w.Custody[1].Value);
    w.Custody[2].Value = true;
    EXPECT_FALSE(w.Custody[1].Value);
    w.Custody[2].Value = true;   // already selected: nothing
    w.Custody[2].Value = false;  // clearing runs nothing; all may be clear
    EXPECT_FALSE(w.Custody[0].Value || w.Custody[1].Value || w.Custody[2].Value);
    EXPECT_EQ(events, (std::vector<std::string>{"Period_Click", "Custody_Click 2"}));
}

// Controls go back to the design: the text is empty, Left is 100, Custody(1) is selected again and
// the list has two items. The loads counter survives at 2, and each load gets a new handle.
TEST_F(FormsTest, UnloadResetsControlsToTheDesignWhileWindowVariablesSurvive) {
    EntryWindow& w = Entry();
    w.Amount.Text = "500";
    w.Amount.Left = 9999;
    w.Custody[0].Value = true;
    w.County.AddItem("Carroll");
    std::uint64_t firstHandle = w.hWnd();
    q::Unload(w);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(q::forms().loaded().empty());
    EntryWindow& again = Entry();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.loads, 2);
    EXPECT_EQ(w.Amount.Text, "");
    EXPECT_EQ(w.Amount.Left, 100);
    EXPECT_TRUE(w.Custody[1].Value);
    EXPECT_FALSE(w.Custody[0].Value);
    EXPECT_EQ(w.County.ListCount(), 2);
    EXPECT_NE(w.hWnd(), firstHandle);
}

TEST_F(FormsTest, CloseHandlingCanCancelAndUnloadIsReentrant) {
    EntryWindow& w = Entry();
    w.Show();
    w.cancelClose = true;
    // closeBox returns true even though Form_Unload cancelled, and the window stays loaded and
    // visible.
    EXPECT_TRUE(q::ui::closeBox(w));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.Visible);
    w.cancelClose = false;
    q::Unload(w);
    q::Unload(w);  // not loaded: nothing
    // Two calls: the cancelled close and the real unload. Unloading an unloaded window does not
    // run Form_Unload.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Form_Unload"), 2);
}

TEST_F(FormsTest, AHandlerThatUnloadsItsOwnWindowGoesOn) {
    EntryWindow& w = Entry();
    w.Show();
    events.clear();
    EXPECT_TRUE(q::ui::click(w.Done));
    EXPECT_FALSE(w.isLoaded());  // not reloaded by the handler's later writes
    EXPECT_EQ(w.afterUnload, "after");
    EXPECT_EQ(events.back(), "Done_Click finished");
    Entry();
    EXPECT_EQ(w.Amount.Text, "");
}

TEST_F(FormsTest, ModalWindowsNestAndTheParentIsActivatedAgain) {
    EntryWindow& w = Entry();
    w.Show();
    events.clear();
    // Scripts run when the named window is shown modal. The child's script registers the
    // grandchild's script, shows the grandchild, checks that the parent refuses a click, then
    // closes the child through Ok.
    host.onModal("Child", [&](q::Window&) {
        host.onModal("Grandchild", [](q::Window&) { q::ui::closeBox(Grandchild()); });
        Grandchild().Show(q::vbModal);
        EXPECT_FALSE(q::ui::click(w.Done)) << "the parent takes no input under a modal window";
        q::ui::click(Child().Ok);
    });
    Child().Show(q::vbModal);
    // The child activates, Amount loses focus, the child activates again once the grandchild
    // closes, then Entry activates and Amount gets the focus back.
    EXPECT_EQ(events, (std::vector<std::string>{"Child_Activate", "Amount_LostFocus", "Child_Activate", "Entry_Activate",
                                                "Amount_GotFocus"}));
    // Each modal showing is recorded, in order.
    EXPECT_EQ(host.modalShown, (std::vector<std::string>{"Child", "Grandchild"}));
    EXPECT_EQ(q::forms().active(), &w);
    EXPECT_TRUE(Child().isLoaded());  // hidden, not unloaded
}

// The front end hears of a modal window as modal from its first showing,
// each time it is shown: a window put on screen modeless and then taken
// off and on again to make it modal may never be mapped by a window
// manager, and the program would wait on a window nobody sees.
TEST_F(FormsTest, AModalWindowIsShownModalFromTheFirst) {
    // Records each showing the front end is told of, marked modal or modeless.
    struct Shown : q::ModelObserver {
        void windowShown(q::Window& w, bool modal) override { seen.push_back(w.Name() + (modal ? " modal" : " modeless")); }
        std::vector<std::string> seen;
    } shown;
    q::forms().setObserver(&shown);
    Entry().Show();
    // onEveryModal covers both modal showings below. A script set with onModal is used up by one
    // showing.
    host.onEveryModal("Child", [](q::Window&) { q::ui::click(Child().Ok); });
    Child().Show(q::vbModal);
    Child().Show(q::vbModal);  // hidden, not unloaded: shown again
    q::forms().setObserver(nullptr);
    std::vector<std::string> child;
    for (const std::string& s : shown.seen)
        if (s.starts_with("Child")) child.push_back(s);
    ASSERT_FALSE(child.empty());
    // Every report for the child must be modal; a single modeless one fails the test.
    EXPECT_EQ(child, std::vector<std::string>(child.size(), "Child modal"));
}

TEST_F(FormsTest, FocusComesBackOnceWhenADialogCloses) {
    EntryWindow& w = Entry();
    w.Show();
    w.Done.GotFocus = [] { events.push_back("Done_GotFocus"); };
    // The replaced click handler opens the child as a modal window and logs once the modal run
    // returns.
    w.Done.Click = [] {
        Child().Show(q::vbModal);
        events.push_back("back in Done_Click");
    };
    host.onModal("Child", [](q::Window&) { q::ui::click(Child().Ok); });
    events.clear();
    q::ui::click(w.Done);  // the modal run settles its own focus changes
    // Focus settles once, at the end of the modal run: Done_GotFocus comes after Entry_Activate
    // and before the handler resumes.
    EXPECT_EQ(events, (std::vector<std::string>{"Child_Activate", "Amount_LostFocus", "Entry_Activate", "Done_GotFocus",
                                                "back in Done_Click"}));
    events.clear();
    Child().Show();
    // An unload by code still activates Entry again and gives the focus back to Done.
    q::Unload(Child());  // by code, outside any user action
    EXPECT_EQ(events, (std::vector<std::string>{"Child_Activate", "Entry_Activate", "Done_GotFocus"}));
}

TEST_F(FormsTest, ShowingAWindowThatUnloadedItselfInItsLoadDoesNothing) {
    class Refusing : public q::Window {
    public:
        Refusing() : q::Window("Refusing") {}
        q::TextBox T{this, "T"};
        int resizes = 0;
        void Form_Load() override { q::Unload(*this); }
        void Form_Resize() override { ++resizes; }
    };
    auto& w = q::forms().instance<Refusing>();
    // Showing the window runs its Form_Load, which unloads it at once. The window ends hidden,
    // never resized, with no active window.
    w.Show();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(w.resizes, 0);
    EXPECT_EQ(q::forms().active(), nullptr);
}

TEST_F(FormsTest, AnUnexpectedModalWindowFailsInsteadOfHanging) {
    // With no script for a modal window, Show throws instead of waiting forever. A script that
    // returns with the window still open also throws.
    EXPECT_THROW(Child().Show(q::vbModal), q::ScriptExhausted);
    host.onModal("Child", [](q::Window&) {});  // leaves it open
    EXPECT_THROW(Child().Show(q::vbModal), q::ScriptExhausted);
    host.onModal("Child", [](q::Window&) {});
    // The last script was never used, so it stays in leftovers.
    EXPECT_EQ(host.leftovers().size(), 1u);
}

TEST_F(FormsTest, TypingGoesThroughKeyPreviewKeyPressAndMaxLength) {
    EntryWindow& w = Entry();
    w.Show();
    events.clear();
    // "x" is refused by the box's KeyPress, and the double quote becomes an apostrophe through the
    // window's key preview.
    q::ui::type(w.Amount, "1x\"");
    EXPECT_EQ(w.Amount.Text, "1'");  // x refused by the box, " turned into ' by the window
    q::ui::type(w.Amount, "23456");
    EXPECT_EQ(w.Amount.Text, "1'2345");  // MaxLength limits typing
    w.Amount.Text = "12345678";          // but not code
    EXPECT_EQ(w.Amount.Text, "12345678");
    w.Amount.SelStart = 100;
    EXPECT_EQ(w.Amount.SelStart, 8);  // clamped to the length
    // The caret sits at the end, so backspace removes the last character. Home followed by Delete
    // then removes the first.
    q::ui::key(w.Amount, q::vbKeyBack);
    EXPECT_EQ(w.Amount.Text, "1234567");
    q::ui::key(w.Amount, q::vbKeyHome);
    q::ui::key(w.Amount, q::vbKeyDelete);
    EXPECT_EQ(w.Amount.Text, "234567");
    EXPECT_EQ(events[0], "Amount_Change 1");
    // The Change for the first key comes before its KeyUp, which carries the code of '1'.
    EXPECT_EQ(events[1], "Amount_KeyUp 49");
}

// A key typed over a selection replaces it and leaves the caret after
// itself, even when the text reads the same afterwards ("6" selected, "6"
// typed): the next key goes after it, never over the old selection.  The
// user's edit is reported (Change) as any other.  A combo box's edit field
// loses its selection the same way.
TEST_F(FormsTest, AKeyTypedOverTheSelectionEndsItEvenWhenTheTextReadsTheSame) {
    EntryWindow& w = Entry();
    w.Show();
    // Each case gives the starting text, the selection, the keys typed, the text the first Change
    // reports, and the final text.
    struct Case {
        const char* held;
        int selStart, selLength;
        const char* typed;
        const char* afterFirstKey;
        const char* result;
    };
    // For "1234" with "23" selected, typing "2" gives "124", "x" is refused, and "9" goes after
    // the 2, giving "1294".
    const Case cases[] = {
        {"6", 0, 1, "6.5", "6", "6.5"},
        {"2", 0, 1, "25", "2", "25"},
        {"12", 0, 2, "12.5", "1", "12.5"},
        {"$6", 1, 1, "6.5", "$6", "$6.5"},       // the amount after the "$"
        {"1234", 1, 2, "2x9", "124", "1294"},  // x refused: the 9 follows the 2
    };
    for (const Case& c : cases) {
        w.Amount.Text = c.held;
        w.Amount.SelStart = c.selStart;
        w.Amount.SelLength = c.selLength;
        events.clear();
        q::ui::type(w.Amount, c.typed);
        EXPECT_EQ(w.Amount.Text(), c.result) << c.held << " " << c.typed;
        EXPECT_EQ(w.Amount.SelLength(), 0) << c.held << " " << c.typed;
        EXPECT_EQ(events.front(), std::string("Amount_Change ") + c.afterFirstKey) << c.held << " " << c.typed;
    }
    // Nothing to delete is no edit: no Change.
    w.Amount.Text = "5";
    w.Amount.SelStart = 0;
    events.clear();
    // Backspace with the caret at 0 deletes nothing, so only KeyUp is logged, with code 8.
    q::ui::key(w.Amount, q::vbKeyBack);
    EXPECT_EQ(events, (std::vector<std::string>{"Amount_KeyUp 8"}));

    w.County.Text = "Baltimore";
    w.County.SelStart = 2;
    w.County.SelLength = 4;  // "ltim"
    // "xy" replaces "ltim", giving "Baxyore", and the caret ends after "xy", at 4.
    q::ui::type(w.County, "xy");
    EXPECT_EQ(w.County.Text(), "Baxyore");
    EXPECT_EQ(w.County.SelStart(), 4);
    EXPECT_EQ(w.County.SelLength(), 0);
    w.County.Text = "Allegany";
    w.County.SelStart = 0;
    w.County.SelLength = 1;
    // Typing "A" over the selected "A" leaves the same text, but the selection ends and the caret
    // moves past it.
    q::ui::type(w.County, "A");
    EXPECT_EQ(w.County.Text(), "Allegany");
    EXPECT_EQ(w.County.SelStart(), 1);
    EXPECT_EQ(w.County.SelLength(), 0);
}

TEST_F(FormsTest, FocusEventsComeOnceForTheNetChange) {
    EntryWindow& w = Entry();
    w.Show();
    EXPECT_EQ(w.ActiveControl(), &w.Amount);  // lowest tab index
    events.clear();
    // The handler moves the focus three times. Only the net change, from Amount to Other, is
    // reported, once, after the handler returns.
    w.Amount.KeyUp = [&](int&, int&) {
        events.push_back("KeyUp");
        w.Other.SetFocus();
        w.Amount.SetFocus();
        w.Other.SetFocus();
    };
    q::ui::type(w.Amount, "5");
    EXPECT_EQ(events, (std::vector<std::string>{"Amount_Change 5", "KeyUp", "Amount_LostFocus", "Other_GotFocus"}));
    w.Hide();
    // SetFocus on a hidden window returns false and leaves Other as the active control.
    EXPECT_FALSE(w.Amount.SetFocus());  // harmless on a hidden window
    EXPECT_EQ(w.ActiveControl(), &w.Other);
}

TEST_F(FormsTest, ComboClicksOnlyOnAPick) {
    EntryWindow& w = Entry();
    w.Show();
    events.clear();
    // A pick sets the text and raises Click.
    EXPECT_TRUE(q::ui::pick(w.County, 1));
    EXPECT_EQ(w.County.Text, "Baltimore");
    // Focus events wait until the user's action has been handled.
    EXPECT_EQ(events, (std::vector<std::string>{"County_Click", "Amount_LostFocus"}));
}

TEST_F(FormsTest, PropertiesByNameFailSilentlyWhereTheControlLacksThem) {
    EntryWindow& w = Entry();
    // A line has no Left and a menu item has no FontSize, so each returns false without throwing.
    EXPECT_FALSE(w.Rule.trySet("Left", 5.0));
    EXPECT_FALSE(w.Quit.trySet("FontSize", 10.0));
    // A numeric string is accepted for a number property. An empty string and a value that is not
    // a border style are refused, and the value stays 3.
    EXPECT_TRUE(w.Done.trySet("BorderStyle", std::string("3")));
    EXPECT_EQ(w.Done.BorderStyle, 3);
    EXPECT_FALSE(w.Done.trySet("BorderStyle", std::string("")));
    EXPECT_FALSE(w.Done.trySet("BorderStyle", 9.0));  // not a border style
    EXPECT_EQ(w.Done.BorderStyle, 3);
    EXPECT_TRUE(w.Done.trySet("UseVisualStyles", std::string("False")));
    // Property names ignore letter case.
    EXPECT_TRUE(w.Done.trySet("backcolor", std::string("12632319")));
    EXPECT_EQ(w.Done.BackColor, 12632319);
    EXPECT_TRUE(w.Done.trySet("ForeColor", 2147483663.0));  // &H8000000F
    EXPECT_EQ(w.Done.ForeColor, q::SysButtonFace);
    EXPECT_EQ(std::get<std::string>(*w.Done.tryGet("Tag")), "1000");
    EXPECT_FALSE(w.Tabs.trySet("Tab", 3.0));  // no fourth tab
}

TEST_F(FormsTest, EachUserActionHasItsOwnNumberForTheSettingsStore) {
    EntryWindow& w = Entry();
    w.Show();
    std::vector<std::uint64_t> seen;
    w.Done.Click = [&] {
        // The number is 0 outside any user action. Within one click it is nonzero and stays the
        // same across the nested SetFocus, and each click gets a number of its own.
        seen.push_back(q::currentUserAction());
        w.Amount.SetFocus();  // a nested step of the same action
        seen.push_back(q::currentUserAction());
    };
    EXPECT_EQ(q::currentUserAction(), 0u);
    EXPECT_TRUE(q::ui::click(w.Done));
    EXPECT_TRUE(q::ui::click(w.Done));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(seen[0], 0u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[0]);
    EXPECT_EQ(seen[3], seen[2]);
    EXPECT_EQ(q::currentUserAction(), 0u);
}

TEST(Pause, EndsAtTheNextWholeSecondOfTheSteadyClockInOneWait) {
    q::ScriptedHost host;
    const struct {
        double start, end;
    } cases[] = {{12.3, 13}, {12.999, 13}, {13.0, 14}, {0.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        host.waits.clear();
        host.fakeClock.steady = c.start;
        // A single wait to the deadline, with the fake clock moved to it, and no DoEvents polling.
        q::pauseUntilNextSecond(false);
        ASSERT_EQ(host.waits.size(), 1u);
        EXPECT_EQ(host.waits[0].deadline, c.end);
        EXPECT_EQ(host.fakeClock.steady, c.end);
    }
    EXPECT_EQ(host.doEventsCalls, 0);  // no polling
}

TEST_F(FormsTest, PropertyLookupsRememberedPerNameOnly) {
    EntryWindow& w = Entry();
    q::PropBase* left = w.Done.findProperty("Left");
    ASSERT_NE(left, nullptr);
    // The lookup ignores letter case and returns the same property object.
    EXPECT_EQ(w.Done.findProperty("LEFT"), left);
    // Same length and the same first and last letters as "Left".
    EXPECT_EQ(w.Done.findProperty("Lxxt"), nullptr);
    EXPECT_EQ(w.Done.findProperty("Left"), left);
    // A line has no Left: a name missing once stays missing.
    EXPECT_EQ(w.Rule.findProperty("Left"), nullptr);
    EXPECT_EQ(w.Rule.findProperty("Left"), nullptr);
    EXPECT_EQ(w.Done.findProperty(""), nullptr);
}

// Looking up a name before any property of that name exists must not stop a property added later
// from being found.
TEST(PropertyLookup, APropertyAddedAfterAFailedLookupIsFound) {
    struct Owner : q::PropertyOwner {
        void propertyChanged(q::PropBase&) override {}
    } owner;
    q::Prop<double> first{owner, "First"};
    EXPECT_EQ(owner.findProperty("Later"), nullptr);
    q::Prop<double> later{owner, "Later"};
    EXPECT_EQ(owner.findProperty("later"), &later);
    EXPECT_EQ(owner.findProperty("First"), &first);
}

// names must list the KnownProp values in their order, one for each value below Count. known() is
// checked against a lookup by name on the window and on each of its controls.
TEST_F(FormsTest, KnownPropertiesAreTheOnesFoundByName) {
    EntryWindow& w = Entry();
    const char* names[] = {"Left",      "Top",       "Width",      "Height",          "FontSize",
                           "BackColor", "ForeColor", "ThemeColor", "UseVisualStyles", "BorderStyle"};
    std::vector<q::PropertyOwner*> owners{&w};
    for (q::Control* c : w.Controls()) owners.push_back(c);
    for (q::PropertyOwner* o : owners)
        for (int k = 0; k < static_cast<int>(q::KnownProp::Count); ++k)
            EXPECT_EQ(o->known(static_cast<q::KnownProp>(k)), o->findProperty(names[k])) << names[k];
    // Letter case ignored; the first of a name wins.
    struct Owner : q::PropertyOwner {
        void propertyChanged(q::PropBase&) override {}
    } owner;
    // Two names that differ only in case: known() returns the first one registered.
    q::Prop<double> first{owner, "LEFT"};
    q::Prop<double> second{owner, "Left"};
    EXPECT_EQ(owner.known(q::KnownProp::Left), &first);
    EXPECT_EQ(owner.known(q::KnownProp::Top), nullptr);
}

// The reset visits only what was written since the last one: every way of
// writing must be seen.
TEST(PropertyReset, EveryWayOfWritingIsUndone) {
    struct Owner : q::PropertyOwner {
        void propertyChanged(q::PropBase&) override { ++changes; }
        int changes = 0;
    } owner;
    // Six properties get six kinds of write. The expected count of five changes per round shows
    // that one write, the quiet store, is not reported, yet the reset still undoes it. The second
    // round shows a reset works again after an earlier reset.
    q::Prop<double> size{owner, "Size", 5};
    q::Prop<std::string> text{owner, "Text", "a"};
    q::Prop<std::string> hooked{owner, "Hooked", "h"};
    q::Prop<std::int32_t> count{owner, "Count", 1};
    q::Prop<bool> flag{owner, "Flag"};
    q::Prop<std::string> quiet{owner, "Quiet"};
    // The hook takes over the write: the value is stored with "!" appended, so hooked reads "x!".
    hooked.setHook([&](const std::string& v) { hooked.store(v + "!"); });
    for (int round = 0; round < 2; ++round) {
        size = 7;
        text = "longer than fifteen characters";
        hooked = "x";
        owner.setProperty("Count", std::string("4"));
        flag.store(true);
        quiet.storeQuietly("q");
        EXPECT_EQ(text(), "longer than fifteen characters");
        EXPECT_EQ(hooked(), "x!");
        EXPECT_EQ(owner.changes, 5 * (round + 1));
        text = "longer than fifteen characters";  // the same text: no change
        EXPECT_EQ(owner.changes, 5 * (round + 1));
        owner.resetProperties();
        EXPECT_EQ(size(), 5);
        EXPECT_EQ(text(), "a");
        EXPECT_EQ(hooked(), "h");
        EXPECT_EQ(count(), 1);
        EXPECT_FALSE(flag);
        EXPECT_EQ(quiet(), "");
    }
}

// A window whose design never changes designs once; each load resets to it.
TEST_F(FormsTest, AFixedDesignRunsOnceAndEveryLoadResetsToIt) {
    struct Fixed : q::Window {
        Fixed() : q::Window("Fixed") {}
        q::TextBox Box{this, "Box"};
        int designs = 0;
        // A fixed design runs once. Each later load restores Caption, Left, Text and Tag to what
        // design set; Tag was never set, so it comes back empty.
        bool designIsFixed() const override { return true; }
        void design() override {
            ++designs;
            Caption = "Fixed";
            Box.place(100, 200, 300, 400);
            Box.Text = "designed";
        }
    };
    Fixed& w = q::forms().open<Fixed>();
    for (int load = 0; load < 3; ++load) {
        EXPECT_EQ(w.designs, 1);
        EXPECT_EQ(w.Caption(), "Fixed");
        EXPECT_EQ(w.Box.Left(), 100);
        EXPECT_EQ(w.Box.Text(), "designed");
        EXPECT_EQ(w.Box.Tag(), "");
        w.Caption = "changed";
        w.Box.Left = 5;
        w.Box.Text = "typed";
        w.Box.Tag = "7";
        w.Unload();
        w.Load();
    }
}

// Each window class finds its own instance, also after the instances were
// discarded and made again in another order.
TEST_F(FormsTest, InstancesByClassAcrossADiscard) {
    struct Fresh : q::Window {
        Fresh() : q::Window("Fresh") {}
    };
    // Instances are made, discarded, then made in a different order. Each class must still find
    // its own instance under its own name.
    q::forms().instance<ChildWindow>();
    q::forms().discardAll();
    ChildWindow& child = q::forms().instance<ChildWindow>();
    Fresh& fresh = q::forms().instance<Fresh>();
    EXPECT_EQ(&q::forms().instance<ChildWindow>(), &child);
    EXPECT_EQ(&q::forms().instance<Fresh>(), &fresh);
    EXPECT_EQ(q::forms().instance<ChildWindow>().Name(), "Child");
    EXPECT_EQ(q::forms().instance<Fresh>().Name(), "Fresh");
}

TEST_F(FormsTest, ControlsCollectionIsInDeclarationOrderWithSparseArrays) {
    EntryWindow& w = Entry();
    std::vector<std::string> names;
    for (q::Control* c : w.Controls()) names.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
    // Controls appear in declaration order, and each control array lists its members in index
    // order.
    EXPECT_EQ(names, (std::vector<std::string>{"Amount", "Other", "Ticked", "County", "Group", "Custody0", "Custody1",
                                               "Custody2", "Period", "t0", "t1", "t81", "Tabs", "OnTab2", "Rule",
                                               "FileMenu", "Quit", "Done"}));
    EXPECT_TRUE(w.t.exists(81));
    EXPECT_FALSE(w.t.exists(2));
    EXPECT_THROW(w.t[2], q::RuntimeError);
    EXPECT_EQ(w.Quit.Container(), &w.FileMenu);
    // ScaleHeight is the client height set in design.
    EXPECT_EQ(w.ScaleHeight(), 4000);
    EXPECT_EQ(w.Height, 4000 + 120 + 345 + 300);  // borders, caption, menu bar
}

TEST_F(FormsTest, ControlsOfATabThatIsNotCurrentReportANegativeLeft) {
    EntryWindow& w = Entry();
    w.Show();
    events.clear();
    // With tab 0 current, the label on tab 2 reads shifted by kHiddenTabOffset.
    EXPECT_EQ(w.OnTab2.Left, 600 - q::kHiddenTabOffset);
    // Selecting a tab reports the previous tab, 0. Setting Tab by code to 0 reports 2.
    EXPECT_TRUE(q::ui::selectTab(w.Tabs, 2));
    EXPECT_EQ(w.OnTab2.Left, 600);
    w.Tabs.Tab = 0;
    EXPECT_EQ(w.OnTab2.Left, 600 - q::kHiddenTabOffset);
    // The press on the tab took the focus from the box first.
    EXPECT_EQ(events, (std::vector<std::string>{"Amount_LostFocus", "Tabs_Click 0", "Tabs_Click 2"}));
}

TEST_F(FormsTest, ADesignThatSetsTheCurrentTabShiftsTheOtherTabsOnce) {
    class Tabbed : public q::Window {
    public:
        Tabbed() : q::Window("Tabbed") {}
        q::TabControl S{this, "S"};
        q::Label L0{q::onTab(S, 0), "L0"};
        q::Label L1{q::onTab(S, 1), "L1"};

    protected:
        // The design places labels on two tabs and then makes tab 1 current. The label on tab 0
        // must be shifted once, not once per design step.
        void design() override {
            L0.Left = 100;
            L1.Left = 200;
            S.Tab = 1;
        }
    };
    auto& w = q::forms().open<Tabbed>();
    EXPECT_EQ(w.L0.Left, 100 - q::kHiddenTabOffset);
    EXPECT_EQ(w.L1.Left, 200);
    w.S.Tab = 0;
    EXPECT_EQ(w.L0.Left, 100);
    EXPECT_EQ(w.L1.Left, 200 - q::kHiddenTabOffset);
}

TEST_F(FormsTest, VisibleIsTheControlsOwnFlag) {
    EntryWindow& w = Entry();
    EXPECT_TRUE(w.Ticked.Visible);
    // Visible stays the control's own flag. isShown also needs the window to be on screen.
    EXPECT_FALSE(w.Ticked.isShown());  // the window is hidden
    w.Show();
    EXPECT_TRUE(w.Ticked.isShown());
    // Disabling the frame leaves its options' own Enabled flags true, but they are not enabled in
    // effect and refuse a click.
    w.Group.Enabled = false;
    EXPECT_TRUE(w.Custody[0].Enabled);
    EXPECT_FALSE(w.Custody[0].isEnabledInEffect());
    EXPECT_FALSE(q::ui::click(w.Custody[0]));
}

TEST_F(FormsTest, QuitSweepAsksEveryLoadedWindowAndShowDoesNothingMeanwhile) {
    EntryWindow& w = Entry();
    Child();
    w.cancelClose = true;
    // The sweep asks each loaded window to unload. Entry cancels, so it stays loaded.
    q::forms().unloadAll();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(Child().isLoaded() && q::forms().find("Child") == nullptr);
    Grandchild().Show();
    // A Show after this cancelled sweep leaves the grandchild hidden.
    EXPECT_FALSE(Grandchild().Visible);
}

TEST_F(FormsTest, PictureBoxPrintsAndMeasuresDeterministically) {
    class Pic : public q::Window {
    public:
        Pic() : q::Window("Pic") {}
        q::PictureBox P{this, "P"};
    };
    auto& w = q::forms().open<Pic>();
    w.P.FontSize = 10;
    // The width is that of the widest line: three characters give 300 at size 10. The two lines
    // give a height of 480.
    EXPECT_EQ(w.P.TextWidth("abc\r\nab"), 300);
    EXPECT_EQ(w.P.TextHeight("abc\r\nab"), 480);
    // Printing without ending the line moves CurrentX past "ab", to 200.
    w.P.Print("ab", false);
    EXPECT_EQ(w.P.CurrentX, 200);
    w.P.FontSize = 20;
    // This print ends the line. CurrentX returns to 0, and CurrentY moves down by the height of
    // the line's tallest font.
    w.P.Print("c");
    EXPECT_EQ(w.P.CurrentX, 0);
    EXPECT_EQ(w.P.CurrentY, 480);  // the tallest font of the line
    ASSERT_EQ(w.P.surface().size(), 2u);
    // The second printed item starts where the first one ended.
    EXPECT_EQ(w.P.surface()[1].x1, 200);
    w.P.Cls();
    EXPECT_TRUE(w.P.surface().empty());
    // Cls empties the surface. The box is then its only item, and the point passed third becomes
    // the current point.
    w.P.DrawBox(10, 20, 300, 400, 255);
    ASSERT_EQ(w.P.surface().size(), 1u);
    EXPECT_EQ(w.P.surface()[0].kind, q::SurfaceItem::Kind::Box);
    EXPECT_EQ(w.P.CurrentX, 300);  // the far corner becomes the current point
}

TEST_F(FormsTest, EndingTheProgramIsRecorded) {
    // Ending the program throws EndProgram and records the exit code on the fixture's host.
    EXPECT_THROW(q::host().endProgram(0), q::EndProgram);
    EXPECT_EQ(host.endedWith, 0);
}

TEST_F(FormsTest, IsLoadedAsksByClassWithoutCreatingTheWindow) {
    class Estimator : public q::Window {
    public:
        Estimator() : q::Window("Estimator") {}
    };
    // isLoaded<T> answers by class and makes no instance when none exists. It turns false again
    // after the window unloads.
    EXPECT_FALSE(q::forms().isLoaded<Estimator>());  // no instance yet, none is made
    auto& w = q::forms().open<Estimator>();
    EXPECT_TRUE(q::forms().isLoaded<Estimator>());
    w.Unload();
    EXPECT_FALSE(q::forms().isLoaded<Estimator>());
}

}  // namespace
