// The overnight estimator: the totals of worked schedules, each check with
// its message and focus, the options' and Clear's effect on the boxes, the
// screen-image pause, and the opening from the main and result windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_entry/main_window_fixture.h"
#include "parenting/overnight_estimator_window.h"
#include "reports/screen_image_window.h"
#include "results/support_result_window.h"
#include "shell/display_scaling.h"
#include "state/display_state.h"
#include "windows/message_box.h"

namespace {

class OvernightEstimatorTest : public MainWindowFixture {
protected:
    OvernightEstimatorWindow& open() {
        OpenOvernightEstimator();
        return overnightEstimatorWindow();
    }

    // Weeks of school, winter holiday, breaks and summer as typed (in place
    // of the design's texts), the overnights per two school weeks, and one
    // option per group.
    void enter(OvernightEstimatorWindow& w, std::vector<const char*> weeks, const char* perTwoWeeks,
               q::OptionButton OvernightEstimatorWindow::*xmass, q::OptionButton OvernightEstimatorWindow::*breaks,
               q::OptionButton OvernightEstimatorWindow::*summer) {
        q::TextBox* boxes[] = {&w.SchoolWeeks, &w.XMassWeeks, &w.BreakWeeks, &w.SummerWeeks};
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            boxes[i]->Text = "";
            q::ui::type(*boxes[i], weeks[i]);
        }
        q::ui::type(w.SchoolNights, perTwoWeeks);
        if (xmass) q::ui::click(w.*xmass);
        if (breaks) q::ui::click(w.*breaks);
        if (summer) q::ui::click(w.*summer);
    }
};

using W = OvernightEstimatorWindow;

struct Schedule {
    const char* name;
    std::vector<const char*> weeks;  // empty: as the window opens (37, 2, 2, 11)
    const char* perTwoWeeks;
    q::OptionButton W::*xmass;
    q::OptionButton W::*breaks;
    q::OptionButton W::*summer;
    const char* uninterrupted;  // typed after the summer option, or nullptr
    const char* other;          // other overnights typed in place of "0", or nullptr
    const char* total;
};

// 37 / 2 x 6 = 111 school nights throughout; halves give 7 a week.
TEST_F(OvernightEstimatorTest, TotalsOfWorkedSchedules) {
    const Schedule rows[] = {
        {"continuation", {}, "6", &W::XMassCon, &W::BreakCon, &W::SummerCon, nullptr, nullptr, "156.0"},
        {"halves", {}, "6", &W::XMassHalf, &W::BreakHalf, &W::SummerHalf, nullptr, nullptr, "163.5"},
        // summer: 7 x 2 + (11 - 4) / 2 x 6 = 35
        {"two uninterrupted weeks", {}, "6", &W::XMassCon, &W::BreakCon, &W::SummerConPlus, "2", nullptr, "158.0"},
        // Half the summer is no more than half: 7 x 5.5 + 0 = 38.5.
        {"5.5 uninterrupted weeks of 11", {}, "6", &W::XMassCon, &W::BreakCon, &W::SummerConPlus, "5.5", nullptr,
         "161.5"},
        {"fractional weeks adding up to 52", {"37.5", "2", "1.5", "11"}, "6", &W::XMassCon, &W::BreakCon,
         &W::SummerCon, nullptr, nullptr, "156.0"},
        // 36.7 + 2.2 + 2.1 + 11 is 52.00000000000001 in binary.
        {"fractional weeks off 52 by rounding", {"36.7", "2.2", "2.1", "11"}, "6", &W::XMassCon, &W::BreakCon,
         &W::SummerCon, nullptr, nullptr, "156.0"},
        {"fourteen a fortnight", {}, "14", &W::XMassCon, &W::BreakCon, &W::SummerCon, nullptr, nullptr, "364.0"},
        {"exactly a year", {}, "14", &W::XMassCon, &W::BreakCon, &W::SummerCon, nullptr, "1", "365.0"},
        {"other nights typed", {}, "0", &W::XMassOther, &W::BreakOther, &W::SummerOther, nullptr, nullptr, ".5"},
        {"weeks empty count as 37", {""}, "6", &W::XMassCon, &W::BreakCon, &W::SummerCon, nullptr, nullptr, "156.0"},
    };
    for (const Schedule& r : rows) {
        SCOPED_TRACE(r.name);
        q::forms().discardAll();
        mainWindow().Show();
        W& w = open();
        enter(w, r.weeks, r.perTwoWeeks, r.xmass, r.breaks, r.summer);
        if (r.uninterrupted) q::ui::type(w.SummerConWeeks, r.uninterrupted);
        if (r.xmass == &W::XMassOther) {
            // Nights typed into the "Other" boxes: 0 + 0 + 0.5.
            q::ui::type(w.XMassNights, "0");
            q::ui::type(w.BreakNights, "0");
            q::ui::type(w.SummerNights, ".5");
        }
        if (r.other) {
            w.OtherNights.Text = "";
            q::ui::type(w.OtherNights, r.other);
        }
        q::ui::click(w.OvernightCalc);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(w.TotalNights.Text(), r.total);
        EXPECT_EQ(w.SchoolWeeks.Text(), r.weeks.empty() ? "37" : (*r.weeks[0] ? r.weeks[0] : "37"));
    }
}

struct Refusal {
    const char* name;
    std::vector<const char*> weeks;
    const char* perTwoWeeks;
    q::OptionButton W::*summer;
    const char* uninterrupted;
    const char* other;
    const char* message;
    q::TextBox W::*focus;  // nullptr: the focus stays
    int beeps;  // besides the message box's own
    const char* xmassNights = nullptr;  // with "Other" chosen for the winter holiday, or nullptr: continuation
};

TEST_F(OvernightEstimatorTest, ChecksRefuseWithTheirMessageAndFocus) {
    const Refusal rows[] = {
        {"53 weeks", {"37", "2", "2", "12"}, "6", &W::SummerCon, nullptr, nullptr,
         "Entry Error: The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, "
         "Break And Vacation Period Weeks.",
         &W::SchoolWeeks, 1},
        {"51 weeks", {"37", "2", "2", "10"}, "6", &W::SummerCon, nullptr, nullptr,
         "Entry Error: The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, "
         "Break And Vacation Period Weeks.",
         &W::SchoolWeeks, 1},
        {"10 nights in one winter week", {"37", "1", "2", "12"}, "6", &W::SummerCon, nullptr, nullptr,
         "Entry Error: Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days "
         "Per Week.",
         &W::XMassNights, 1, "10"},
        {"no school nights", {}, "", &W::SummerCon, nullptr, nullptr,
         "Entry Error: Please Enter The Number Of Overnights Per Two-Week Period During The School Year.",
         &W::SchoolNights, 1},
        {"fifteen a fortnight", {}, "15", &W::SummerCon, nullptr, nullptr,
         "Entry Error: Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not "
         "Be More Than 14 Days.",
         &W::SchoolNights, 1},
        {"no summer option", {}, "6", nullptr, nullptr, nullptr,
         "Entry Error: Please Select Option Of Summer Vacation Overnights.", nullptr, 1},
        {"six uninterrupted weeks of eleven", {}, "6", &W::SummerConPlus, "6", nullptr,
         "Entry Error: Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It "
         "Can Not Be More Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
         &W::SummerConWeeks, 1},
        {"other nights empty", {}, "6", &W::SummerCon, nullptr, "",
         "Entry Error: Please Enter The Number Of Other Possible Overnights.", &W::OtherNights, 1},
        {"365.5 nights", {}, "14", &W::SummerCon, nullptr, "1.5",
         "Entry Error: Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 "
         "days.",
         &W::OtherNights, 0},
    };
    for (const Refusal& r : rows) {
        SCOPED_TRACE(r.name);
        q::forms().discardAll();
        mainWindow().Show();
        messages.clear();
        W& w = open();
        w.TotalNights.Text = "100.0";
        enter(w, r.weeks, r.perTwoWeeks, r.xmassNights ? &W::XMassOther : &W::XMassCon, &W::BreakCon, r.summer);
        if (r.xmassNights) q::ui::type(w.XMassNights, r.xmassNights);
        if (r.uninterrupted) q::ui::type(w.SummerConWeeks, r.uninterrupted);
        if (r.other) {
            w.OtherNights.Text = "";
            if (*r.other) q::ui::type(w.OtherNights, r.other);
        }
        q::ui::click(w.OvernightCalc);  // the button keeps the focus unless a check moves it
        const int beeps = host.beeps;
        EXPECT_EQ(messages, std::vector<std::string>{r.message});
        EXPECT_EQ(beeps, r.beeps + 1);
        EXPECT_EQ(q::forms().focused(), r.focus ? static_cast<q::Control*>(&(w.*r.focus)) : &w.OvernightCalc);
        EXPECT_EQ(w.TotalNights.Text(), "100.0");
        host.beeps = 0;
    }
}

// A nights box of another option is still held to 7 a week.
TEST_F(OvernightEstimatorTest, NightsOfAnotherOptionStillChecked) {
    W& w = open();
    enter(w, {}, "6", &W::XMassOther, &W::BreakCon, &W::SummerCon);
    q::ui::type(w.XMassNights, "15");
    q::ui::click(w.XMassCon);  // empties the box
    EXPECT_EQ(w.XMassNights.Text(), "");
    w.XMassNights.Text = "15";
    q::ui::click(w.OvernightCalc);
    EXPECT_EQ(messages, std::vector<std::string>{"Entry Error: Please Enter The Number Of Overnights Per XMass Break "
                                                 "Period. It Can Not Be More Than 7 Days Per Week."});
}

TEST_F(OvernightEstimatorTest, OptionsEmptyTheBoxesTheyDoNotRead) {
    struct Row {
        q::OptionButton W::*option;
        std::vector<std::string> texts;  // XMass, Break, SummerConWeeks, Summer nights after the click
    };
    const Row rows[] = {
        {&W::XMassCon, {"", "2", "3", "4"}},    {&W::XMassHalf, {"", "2", "3", "4"}},
        {&W::XMassOther, {"1", "2", "3", "4"}}, {&W::BreakCon, {"1", "", "3", "4"}},
        {&W::BreakOther, {"1", "2", "3", "4"}}, {&W::SummerCon, {"1", "2", "", ""}},
        {&W::SummerHalf, {"1", "2", "", ""}},   {&W::SummerConPlus, {"1", "2", "3", ""}},
        {&W::SummerOther, {"1", "2", "", "4"}},
    };
    W& w = open();
    for (const Row& r : rows) {
        w.XMassNights.Text = "1";
        w.BreakNights.Text = "2";
        w.SummerConWeeks.Text = "3";
        w.SummerNights.Text = "4";
        q::ui::click(w.*r.option);
        EXPECT_EQ((std::vector<std::string>{w.XMassNights.Text, w.BreakNights.Text, w.SummerConWeeks.Text,
                                            w.SummerNights.Text}),
                  r.texts)
            << (w.*r.option).Name();
    }
}

TEST_F(OvernightEstimatorTest, ClearRestoresTheOpeningTexts) {
    W& w = open();
    enter(w, {"30", "3", "3", "16"}, "6", &W::XMassOther, &W::BreakHalf, &W::SummerConPlus);
    q::ui::type(w.XMassNights, "4");
    q::ui::type(w.SummerConWeeks, "2");
    w.TotalNights.Text = "150.0";
    q::ui::click(w.Clear);
    for (q::OptionButton* o : {&w.XMassCon, &w.XMassHalf, &w.XMassOther, &w.BreakCon, &w.BreakHalf, &w.BreakOther,
                               &w.SummerCon, &w.SummerConPlus, &w.SummerHalf, &w.SummerOther})
        EXPECT_FALSE(o->Value) << o->Name();
    EXPECT_EQ((std::vector<std::string>{w.SchoolWeeks.Text, w.SchoolNights.Text, w.XMassWeeks.Text,
                                        w.XMassNights.Text, w.BreakWeeks.Text, w.SummerWeeks.Text,
                                        w.SummerConWeeks.Text, w.OtherNights.Text, w.TotalNights.Text}),
              (std::vector<std::string>{"37", "", "2", "", "2", "11", "", "0", ""}));
}

// The screen image repaints the window without its buttons on white panels
// for a quarter second on the steady clock; the image window hands it back
// in the scheme's colours.  A wall clock that stands still meanwhile (set back at
// midnight) does not hold the pause.
TEST_F(OvernightEstimatorTest, ScreenImagePauseEndsOnTheSteadyClock) {
    W& w = open();
    const q::Color scheme = displayState().ScreenColor;
    const double wall = host.fakeClock.seconds;
    int calls = 0;
    bool bare = true;
    host.duringEvents = [&] {
        host.fakeClock.seconds = wall;
        bare = bare && !w.Clear.Visible && !w.OvernightCalc.Visible && w.SchoolFrame.BackColor == q::White &&
               w.SummerConPlus.BackColor == q::White && w.TotalNightsLabel.BackColor == q::White;
        if (++calls > 100) throw std::runtime_error("the pause does not end");
    };
    q::ui::menu(w.PrintImage);
    host.duringEvents = nullptr;
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 3);
    EXPECT_TRUE(bare);
    EXPECT_FALSE(w.Visible);
    q::ui::click(q::forms().instance<ScreenImageWindow>().ReturnButton);
    EXPECT_TRUE(w.Clear.Visible);
    EXPECT_TRUE(w.OvernightCalc.Visible);
    EXPECT_EQ(w.SchoolFrame.BackColor, scheme);
    EXPECT_EQ(w.XMassCon.BackColor, scheme);
    EXPECT_TRUE(w.Visible);
}

// From the main window and from a result window the estimator opens beside
// its opener, scaled once per load; closing it unloads it.
TEST_F(OvernightEstimatorTest, OpensBesideMainAndResultWindows) {
    q::ui::menu(mainWindow().OnightE);
    W& w = q::forms().instance<W>();
    ASSERT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(w.scaledSinceLoad());
    EXPECT_TRUE(mainWindow().Visible);
    const double width = w.Width;
    q::ui::type(w.SchoolNights, "6");
    q::ui::menu(mainWindow().OnightE);
    EXPECT_EQ(w.Width(), width);  // not scaled twice
    EXPECT_EQ(w.SchoolNights.Text(), "6");
    q::ui::closeBox(w);
    EXPECT_FALSE(w.isLoaded());

    SupportResultWindow& result = supportResultWindow();
    display::ScaleForm(result);
    result.Show();
    q::ui::menu(result.OvernightEstimator);
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(result.Visible);
    EXPECT_EQ(w.SchoolNights.Text(), "");
}

}  // namespace
