// A picture box's drawing as the front end reads it: the items after the
// drawing was erased and drawn again, and the changes reported while it
// is drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/scripted_host.h"

namespace {

class Pic : public q::Window {
public:
    Pic() : q::Window("Pic") {}
    q::PictureBox P{this, "P"};
};

// Records every change the model reports for a control.
class Recorder : public q::ModelObserver {
public:
    void controlChanged(q::Control& c, std::string_view what) override {
        seen.push_back(c.Name() + "." + std::string(what));
    }
    std::vector<std::string> seen;
};

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override { q::forms().discardAll(); }
    void TearDown() override {
        q::forms().setObserver(nullptr);
        q::forms().discardAll();
    }
    q::ScriptedHost host;
};

q::SurfaceItem text(double x1, double y1, double x2, double y2, std::string s, q::Font font, q::Color color) {
    q::SurfaceItem item;
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    item.text = std::move(s);
    item.font = std::move(font);
    item.color = color;
    return item;
}

// Items drawn after an erase hold nothing of the items erased: a text in
// the place of a thick line or a picture has the default line width, no
// picture and its own font; a line in the place of a text has no text and
// the default font.
TEST_F(PictureBoxTest, ItemsDrawnAfterAnEraseKeepNothingOfTheErasedOnes) {
    auto& w = q::forms().open<Pic>();
    w.P.DrawWidth = 3;
    w.P.DrawLine(0, 0, 100, 100, q::Red);
    w.P.PaintPicture(q::Picture{10, 20, "logo.bmp"}, 5, 5, 150, 300);
    w.P.FontName = "Tahoma";
    w.P.FontBold = true;
    w.P.ForeColor = q::White;
    w.P.CurrentX = 0;
    w.P.CurrentY = 0;
    w.P.Print("A long heading text");
    w.P.Cls();

    w.P.FontName = "Arial";
    w.P.FontBold = false;
    w.P.ForeColor = 0;
    w.P.FontSize = 10;  // 100 twips a character, 240 a line
    w.P.Print("ab");
    w.P.PrintRight("c", 1000);
    w.P.DrawWidth = 1;
    w.P.DrawBox(1, 2, 3, 4, q::Red);
    const q::Font arial{"Arial", 10};
    q::SurfaceItem box;
    box.kind = q::SurfaceItem::Kind::Box;
    box.x1 = 1, box.y1 = 2, box.x2 = 3, box.y2 = 4;
    box.color = q::Red;
    EXPECT_EQ(std::vector<q::SurfaceItem>(w.P.surface().begin(), w.P.surface().end()),
              (std::vector<q::SurfaceItem>{text(0, 0, 200, 240, "ab", arial, 0),
                                           text(900, 240, 1000, 480, "c", arial, 0), box}));

    // Fewer items than before the erase: only those drawn count.
    w.P.Cls();
    w.P.Print("x");
    ASSERT_EQ(w.P.surface().size(), 1u);
    EXPECT_EQ(w.P.surface()[0], text(0, 0, 100, 240, "x", arial, 0));
    w.P.Cls();
    EXPECT_TRUE(w.P.surface().empty());
    EXPECT_EQ(w.P.surface().begin(), w.P.surface().end());
}

// Each print reports the print position's changes, then the drawing; a
// position that does not change is not reported.
TEST_F(PictureBoxTest, PrintingReportsPositionsThenTheDrawing) {
    auto& w = q::forms().open<Pic>();
    w.P.FontSize = 10;
    Recorder recorder;
    q::forms().setObserver(&recorder);
    w.P.Print("ab", false);
    w.P.PrintRight("$1", 1000);
    w.P.Print();
    w.P.Print("x\r\ny", false);
    w.P.Cls();
    w.P.Cls();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{
                                 "P.CurrentX", "P.Surface",                                        // "ab";
                                 "P.CurrentX", "P.CurrentX", "P.CurrentX", "P.CurrentY", "P.Surface",  // "$1"
                                 "P.CurrentY", "P.Surface",                                        // an empty line
                                 "P.CurrentX", "P.CurrentX", "P.CurrentY", "P.CurrentX", "P.Surface",  // "x", "y";
                                 "P.CurrentX", "P.CurrentY", "P.Surface",                          // Cls
                                 "P.Surface",                                                      // Cls again
                             }));

    // Nothing is reported for a window that is not loaded.
    recorder.seen.clear();
    w.Unload();
    w.P.Print("z");
    w.P.Cls();
    EXPECT_TRUE(recorder.seen.empty());
}

// Right-aligned amounts end at the edge given; the text read back line by
// line marks a jump of position with a tab and keeps the lines skipped.
TEST_F(PictureBoxTest, TextRightAlignedAndReadByLine) {
    auto& w = q::forms().open<Pic>();
    w.P.FontSize = 10;  // 100 twips a character, 240 a line
    w.P.Print(" Gross", false);
    w.P.PrintRight("$1,000", 2000);
    w.P.Print("a", false);
    w.P.Print("b");
    w.P.Print();
    w.P.Print("x\r\ny", false);
    w.P.CurrentX = 500;
    w.P.Print("z");
    EXPECT_EQ(w.P.surface()[1].x1, 1400);
    EXPECT_EQ(w.P.surface()[1].x2, 2000);
    EXPECT_EQ(w.P.textLines(), (std::vector<std::string>{" Gross\t$1,000", "ab", "", "x", "y\tz"}));
}

}  // namespace
