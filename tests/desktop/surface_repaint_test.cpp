// A picture box on screen is repainted when its drawing changed, once per
// turn of the event loop, and not when it was printed again the same.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "platform/forms.h"
#include "widget_fixture.h"

namespace {

class Board : public q::Window {
public:
    Board() : q::Window("Board") {}
    q::PictureBox Box{this, "Box"};

    void print(const std::string& total) {
        Box.Cls();
        Box.Print(" Gross Income", false);
        Box.PrintRight(total, 2800);
        Box.Print(" Net Income");
    }

protected:
    void design() override {
        setClientSize(3000, 1500);
        Box.place(0, 0, 3000, 1500);
    }
};

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class SurfaceRepaintTest : public WidgetFixture {
protected:
    // Paints of the box while the event loop turns.
    int paintsOf(const std::function<void()>& change) {
        counter.paints = 0;
        change();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        return counter.paints;
    }
    PaintCounter counter;
};

TEST_F(SurfaceRepaintTest, ADrawingIsRepaintedOnlyWhenItChanged) {
    Board& w = q::forms().instance<Board>();
    w.Show();
    QWidget* box = widgetOf(w.Box);
    ASSERT_NE(box, nullptr);
    box->installEventFilter(&counter);
    EXPECT_GE(paintsOf([&] { w.print("$1,200"); }), 1);
    EXPECT_EQ(paintsOf([&] { w.print("$1,200"); }), 0) << "printed again the same";
    EXPECT_EQ(paintsOf([&] { w.print("$1,300"); }), 1) << "many printed items, one repaint";
    EXPECT_EQ(paintsOf([&] { w.print("$1,300"); }), 0) << "printed again the same after a change";
    EXPECT_EQ(paintsOf([&] { w.Box.Print(" Prior Alimony Paid"); }), 1);
    box->removeEventFilter(&counter);
}

// Only the texts that changed are painted again: what the screen shows
// then is what a whole repaint draws.
TEST_F(SurfaceRepaintTest, APartRepaintShowsTheWholeNewDrawing) {
    Board& w = q::forms().instance<Board>();
    w.Show();
    QWidget* top = renderer.windowWidget(w);
    ASSERT_NE(top, nullptr);
    auto onScreen = [&] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        return top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    w.print("$931,300");
    const QImage before = onScreen();
    w.print("$0");
    const QImage after = onScreen();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, top->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
