// The worksheet window on screen after the program's own start-up, on an
// 800 by 600 and a 1024 by 768 screen: the page sits under the button bar
// inside the frame, the wheel, the scroll bar and the keyboard scroll it
// there (a box the focus reaches below the fold comes into view), and no
// caption of the frame or the page is cut, at full and reduced size.  With
// QUORELL_SHOT_DIR set, the frame and the whole page are saved as pictures
// for Worksheet A, a split case and Worksheet B, at full and reduced size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "case_entry/main_window.h"
#include "desktop/program_on_screen.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"
#include "worksheets/worksheet_synopsis_window.h"

namespace {

class WorksheetOnScreen : public ProgramOnScreen {
protected:
    // Opens the worksheet for a case of the custody given by `option` and
    // computes a filled sheet.
    void open(q::OptionButton& option, int sheet) {
        MainWindow& m = mainWindow();
        m.NumChild.Text = "2";
        m.MinChild.Text = "2";
        q::ui::click(option);
        if (&option == &m.SplitOption) {
            m.ClaimantPossessionSplit.Text = "1";
            m.OtherPossessionSplit.Text = "1";
        }
        q::ui::click(m.RunWaWs);
        QApplication::processEvents();
        WorksheetPageWindow& p = worksheetPageWindow();
        p.Line1.Parent1[sheet].Text = "6000";
        p.Line1.Parent2[sheet].Text = "4000";
        if (sheet == 2) {
            p.BLine6.Parent1.Text = "200";
            p.BLine6.Parent2.Text = "165";
            p.BLine13a.Parent1.Text = "500";
        } else {
            p.Line4a.Parent1[sheet].Text = "500";
        }
        if (sheet == 0 && &option == &m.SplitOption) p.Line1.Parent1[1].Text = "5000", p.Line1.Parent2[1].Text = "3000";
        q::ui::click(worksheetFrameWindow().CalculateWSCommand);
        QApplication::processEvents();
    }
    QScrollArea* scrollArea() {
        return renderer.windowWidget(worksheetFrameWindow())->findChild<QScrollArea*>("WorksheetPageWindowScroll");
    }
    void shots(const std::string& name) {
        shot(worksheetFrameWindow(), "worksheet_" + name);
        if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
            renderer.windowWidget(worksheetPageWindow())
                ->grab()
                .save(dir + "/worksheet_page_" + QString::fromStdString(name) + "_" + QString::number(GetParam()) +
                      ".png");
    }
};

TEST_P(WorksheetOnScreen, EachSheetAtFullAndReducedSize) {
    struct Case {
        const char* name;
        q::OptionButton* option;
        int sheet;
    };
    MainWindow& m = mainWindow();
    for (const Case& c : {Case{"A", &m.CustodialOption, 0}, Case{"split", &m.SplitOption, 0},
                          Case{"B", &m.SharedOption, 2}}) {
        open(*c.option, c.sheet);
        shots(c.name);
        // The page sits under the button bar and scrolls there.
        QScrollArea* area = scrollArea();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isVisible());
        EXPECT_GE(area->geometry().top(), renderer.controlWidget(worksheetFrameWindow().ButtonBar)->geometry().bottom());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(captionMisfits(renderer, worksheetFrameWindow()), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{}) << c.name;
        // A box and a caption as drawn: "Full Size" gives them back their
        // places, and both the worksheet font at its full size, as the box
        // has it before the reduction (the caption's is smaller then).
        WorksheetPageWindow& p = worksheetPageWindow();
        QWidget* box = renderer.controlWidget(p.Line1.Parent1[c.sheet]);
        QWidget* caption = renderer.controlWidget(c.sheet == 2 ? p.SheetBText[49] : p.Family1Text[1]);
        auto sizeOf = [](QWidget* w) {
            const QFont f = w->font();
            return std::tuple(f.family().toStdString(), f.pointSizeF(), f.pixelSize(), f.letterSpacing());
        };
        const QRect boxPlace = box->geometry(), captionPlace = caption->geometry();
        const auto worksheetFont = sizeOf(box);
        q::ui::menu(worksheetPageWindow().ZoomIn);
        QApplication::processEvents();
        shots(std::string(c.name) + "_reduced");
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{}) << c.name << " reduced";
        q::ui::menu(worksheetPageWindow().ZoomOut);
        QApplication::processEvents();
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{})
            << c.name << " at full size again";
        EXPECT_EQ(box->geometry(), boxPlace) << c.name;
        EXPECT_EQ(caption->geometry(), captionPlace) << c.name;
        EXPECT_EQ(sizeOf(box), worksheetFont) << c.name;
        EXPECT_EQ(sizeOf(caption), worksheetFont) << c.name;
        q::ui::click(worksheetFrameWindow().Return);
    }
    EXPECT_TRUE(failures.empty());
}

// "Change Worksheet Font" puts every caption of the page in the worksheet
// font's size, larger than most captions' own: they fit all the same, at
// full and at reduced size.
TEST_P(WorksheetOnScreen, CaptionsFitInTheWorksheetFontsSize) {
    MainWindow& m = mainWindow();
    open(m.SharedOption, 2);
    whenShown([] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();  // the face offered
    });
    q::ui::menu(worksheetPageWindow().ChangeFont);
    QApplication::processEvents();
    ASSERT_EQ(worksheetPageWindow().SheetBText[1].FontSize(), worksheetPageWindow().Line1.Parent1[2].FontSize());
    for (q::OptionButton* option : {&m.SharedOption, &m.SplitOption, &m.CustodialOption}) {
        open(*option, option == &m.SharedOption ? 2 : 0);
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{}) << option->Name();
        q::ui::menu(worksheetPageWindow().ZoomIn);
        QApplication::processEvents();
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{})
            << option->Name() << " reduced";
        q::ui::menu(worksheetPageWindow().ZoomOut);
        QApplication::processEvents();
        EXPECT_EQ(captionMisfits(renderer, worksheetPageWindow()), std::vector<std::string>{})
            << option->Name() << " at full size again";
        q::ui::click(worksheetFrameWindow().Return);
    }
    EXPECT_TRUE(failures.empty());
}

// Every opening centres the worksheet window on the screen at the size it
// has with the page's menu bar, so that it stays on the screen.
TEST_P(WorksheetOnScreen, OpensCentredOnTheScreenEveryTime) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int opening = 1; opening <= 3; ++opening) {
        q::ui::click(mainWindow().RunWaWs);
        QApplication::processEvents();
        const QRect frame = renderer.windowWidget(worksheetFrameWindow())->frameGeometry();
        EXPECT_NEAR(frame.center().y(), area.center().y(), 2) << "opening " << opening;
        EXPECT_GE(frame.top(), area.top()) << "opening " << opening;
        EXPECT_LE(frame.bottom(), area.bottom()) << "opening " << opening;
        q::ui::click(worksheetFrameWindow().Return);
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_P(WorksheetOnScreen, WheelScrollBarAndKeyboardScrollThePage) {
    open(mainWindow().CustodialOption, 0);
    QScrollArea* area = scrollArea();
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    // A wheel notch towards the user over the page scrolls down (a wheel
    // over a box comes to the page's viewport: no box takes it).
    QWidget* viewport = area->viewport();
    const QPoint at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(bar->value(), 0);
    // The scroll bar and the focus: back to the top, then Tab from the last
    // box of line 4e onward reaches boxes below the fold, which come into
    // view.
    bar->setValue(0);
    q::TextBox& low = worksheetPageWindow().Comments[0];
    q::ui::focus(worksheetPageWindow().Line4e.Parent2[0]);
    q::ui::key(worksheetPageWindow().Line4e.Parent2[0], 9);  // Tab
    QApplication::processEvents();
    EXPECT_EQ(q::forms().focused(), &low);
    QWidget* lowWidget = renderer.controlWidget(low);
    const QPoint inArea = lowWidget->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_GE(inArea.y(), 0);
    // Its first line, where the caret stands, is in view.
    EXPECT_LE(inArea.y() + lowWidget->fontMetrics().height(), area->viewport()->height());
    q::ui::click(worksheetFrameWindow().Return);
    EXPECT_TRUE(failures.empty());
}

// The synopsis of a filled Worksheet B lies over the page at the top of
// the frame's client area, its menu bar over the page's, while the buttons
// are hidden; leaving it puts the page back under the buttons.
TEST_P(WorksheetOnScreen, SynopsisLiesOverThePageWhileTheButtonsAreHidden) {
    open(mainWindow().SharedOption, 2);
    mainWindow().PercentOfTimeValue.Text = "0.55";
    worksheetPageWindow().PreviewShared_Click();
    QApplication::processEvents();
    QWidget* frame = renderer.windowWidget(worksheetFrameWindow());
    auto* synopsis = frame->findChild<QScrollArea*>("WorksheetSynopsisWindowScroll");
    ASSERT_NE(synopsis, nullptr);
    EXPECT_TRUE(synopsis->isVisible());
    EXPECT_FALSE(renderer.controlWidget(worksheetFrameWindow().ButtonBar)->isVisible());
    EXPECT_EQ(synopsis->geometry(), scrollArea()->geometry());
    // Over the page: later among the frame's children.
    const QObjectList& children = synopsis->parentWidget()->children();
    EXPECT_GT(children.indexOf(synopsis), children.indexOf(scrollArea()));
    shot(worksheetFrameWindow(), "worksheet_B_synopsis");

    q::ui::menu(worksheetSynopsisWindow().Exit);
    QApplication::processEvents();
    EXPECT_TRUE(renderer.controlWidget(worksheetFrameWindow().ButtonBar)->isVisible());
    EXPECT_GE(scrollArea()->geometry().top(),
              renderer.controlWidget(worksheetFrameWindow().ButtonBar)->geometry().bottom());
    q::ui::click(worksheetFrameWindow().Return);
    EXPECT_TRUE(failures.empty());
}

// The page's menus stand in the frame's menu bar; F10, a tap of Alt and
// Alt with a menu's letter reach them from a box of the page, from a button
// of the frame's bar and after a click on a blank part of the page alike.
TEST_P(WorksheetOnScreen, MenuKeysReachThePagesMenusFromAnywhereOnThePage) {
    open(mainWindow().CustodialOption, 0);
    QMenu* file = renderer.menuAction(worksheetPageWindow().FileMenu)->menu();
    ASSERT_NE(file, nullptr);
    renderer.windowWidget(worksheetFrameWindow())->activateWindow();
    QApplication::processEvents();
    QWidget* page = renderer.windowWidget(worksheetPageWindow());
    std::vector<std::string> missed;
    for (q::Control* c : std::vector<q::Control*>{&worksheetPageWindow().Line1.Parent1[0],
                                                  &worksheetFrameWindow().CalculateWSCommand, nullptr}) {
        for (const char* how : {"F10", "Alt", "Alt+F"}) {
            const std::string name = (c ? c->Name() : std::string("blank page")) + " " + how;
            if (c) {
                ASSERT_TRUE(q::ui::focus(*c)) << name;
            } else {
                // Left of the sheet's title, where nothing stands.
                ASSERT_EQ(page->childAt(2, 2)->objectName().toStdString(), "client");
                QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(2, 2));
            }
            QApplication::processEvents();
            // The key goes where the focus is: the box or button, or after
            // a click on a blank part the page's scroll area.
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << name;
            ASSERT_EQ(target, c ? renderer.controlWidget(*c) : static_cast<QWidget*>(scrollArea())) << name;
            if (how == std::string("F10")) QTest::keyClick(target, Qt::Key_F10);
            else if (how == std::string("Alt")) QTest::keyClick(target, Qt::Key_Alt, Qt::AltModifier);
            else QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
            QApplication::processEvents();
            if (!file->isVisible()) missed.push_back(name);
            // Escape closes the menu, and again leaves the menu bar.
            if (file->isVisible()) QTest::keyClick(file, Qt::Key_Escape);
            if (QWidget* inBar = QApplication::focusWidget(); qobject_cast<QMenuBar*>(inBar))
                QTest::keyClick(inBar, Qt::Key_Escape);
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(missed, std::vector<std::string>{});
    q::ui::click(worksheetFrameWindow().Return);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WorksheetOnScreen, ::testing::Values(800, 1024),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
