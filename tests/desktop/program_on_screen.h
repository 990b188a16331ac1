#pragma once
// For tests of windows on screen after the program's own start-up and
// scaling: the real host on a screen of the test's size, the program
// started on it up to the main window, and the controls whose caption the
// really drawn font does not fit.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "desktop/modal_watchdog.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"

// The real host on a screen of the test's size.
class SizedScreenHost : public q::desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;
    q::ScreenMetrics screen() override { return metrics; }
    q::ScreenMetrics metrics;
};

// A control's name as the checks below report it: "ChildLabel(2)".
inline std::string controlName(const q::Control& c) {
    return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

// The controls of `w` whose caption does not fit, with what is wrong.
inline std::vector<std::string> captionMisfits(q::desktop::Renderer& renderer, q::Window& w) {
    std::vector<std::string> out;
    for (q::Control* c : w.Controls()) {
        QWidget* widget = renderer.controlWidget(*c);
        if (!widget) continue;
        const QFontMetrics fm(widget->font());
        const QSize room = widget->size();
        std::string problem;
        if (auto* l = qobject_cast<QLabel*>(widget)) {
            // Blank rules and the note that is 30 twips high by design carry no text to read.
            if (l->text().trimmed().isEmpty() || room.height() < fm.height()) continue;
            if (l->wordWrap() ? l->heightForWidth(room.width()) > room.height()
                              : fm.horizontalAdvance(l->text().trimmed()) > room.width())  // blanks are unseen
                problem = "label text cut";
        } else if (auto* b = qobject_cast<QPushButton*>(widget)) {
            const QStringList lines = b->text().split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
            if (widest > room.width() - 4 || lines.size() * fm.height() > room.height() - 4)
                problem = "button caption cut";
        } else if (auto* o = qobject_cast<QAbstractButton*>(widget)) {
            if (o->sizeHint().width() > room.width() || fm.height() > room.height()) problem = "option caption cut";
        } else if (auto* bar = widget->findChild<QTabBar*>(); bar) {
            // A tab control: each line of a tab's caption within the tab,
            // less the style's padding.
            const QFontMetrics tm(bar->font());
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i)
                for (const QString& line : bar->tabText(i).split(QLatin1Char('\n')))
                    if (tm.horizontalAdvance(line) + padding > bar->tabRect(i).width())
                        problem = "tab caption cut: " + line.toStdString();
        } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
            if (!g->title().isEmpty() && fm.horizontalAdvance(g->title()) + 10 > room.width())
                problem = "frame caption cut";
        }
        if (!problem.empty())
            out.push_back(controlName(*c) + ": " + problem);
    }
    return out;
}

// The controls of `w` shown in a frame that the frame cuts or runs
// through, or that hide part of its caption.  A control lies within the
// frame's area, clear of the two-pixel border drawn at its sides and its
// bottom (a frame without a border draws none); along the top it may sit
// on the line the caption is drawn on, away from the caption's text.
inline std::vector<std::string> outsideTheirFrames(q::desktop::Renderer& renderer, q::Window& w) {
    std::vector<std::string> out;
    for (q::Control* c : w.Controls()) {
        auto* frame = dynamic_cast<q::Frame*>(c->Container());
        QWidget* widget = renderer.controlWidget(*c);
        auto* box = frame ? qobject_cast<QGroupBox*>(renderer.controlWidget(*frame)) : nullptr;
        if (!box || !widget || !widget->isVisibleTo(box) || !box->isVisibleTo(box->window())) continue;
        QRect inside = box->rect();
        if (!box->isFlat()) {
            constexpr int kBorder = 2;  // pixels: the dark line and the light one
            inside.adjust(kBorder, 0, -kBorder, -kBorder);
        }
        if (!inside.contains(widget->geometry()))
            out.push_back(controlName(*c) + ": outside its frame " + controlName(*frame));
        if (!box->title().isEmpty()) {
            const QFontMetrics fm(box->font());
            constexpr int kIndent = 6, kGap = 2;  // pixels, as the frame draws its caption
            const QRect caption(kIndent, 0, fm.horizontalAdvance(box->title()) + 2 * kGap, fm.height());
            if (caption.intersects(widget->geometry()))
                out.push_back(controlName(*c) + ": over the caption of its frame " + controlName(*frame));
        }
    }
    return out;
}

// The program started on a screen `width` pixels wide (4:3) with its
// settings in memory, and the main window shown, as "Enter Case Data" shows
// it; stop() discards every window and uninstalls the settings.  A monitor
// adjustment given is stored as the display scaling dialog stores it.
class StartedProgram {
protected:
    void start(int width, const std::string& monitorAdjustment = "") {
        q::forms().discardAll();
        host.metrics.widthPx = width;
        host.metrics.heightPx = width * 3 / 4;
        q::setSettings(&store);
        if (!monitorAdjustment.empty()) q::SaveSetting("Quorell_Md", "UserPrefs", "MonAdj", monitorAdjustment);
        renderer.setFailureReporter([this](const std::string& what) { failures.push_back(what); });
        startup::Main();
        q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
    }
    void stop() {
        q::forms().discardAll();
        q::setSettings(nullptr);
    }

    q::MemorySettings store;
    q::desktop::Renderer renderer;
    SizedScreenHost host{renderer};
    ModalWatchdog watchdog{renderer};
    std::vector<std::string> failures;
};

// A screen for the program: `width` pixels wide, and the monitor
// adjustment stored before start-up ("" for none).
struct TestScreen {
    TestScreen(int w, std::string adjustment = "") : width(w), monitorAdjustment(std::move(adjustment)) {}
    int width;
    std::string monitorAdjustment;
};
inline void PrintTo(const TestScreen& s, std::ostream* os) {
    *os << s.width << (s.monitorAdjustment.empty() ? "" : " MonAdj " + s.monitorAdjustment);
}

// The program started on the screen GetParam() (for most tests a width).
template <class Screen>
class ProgramOnScreenOf : public ::testing::TestWithParam<Screen>, protected StartedProgram {
protected:
    void SetUp() override {
        const TestScreen s = this->GetParam();
        start(s.width, s.monitorAdjustment);
    }
    void TearDown() override { stop(); }

    // With QUORELL_SHOT_DIR set, saves the window as
    // <name>_<width>[_<adjustment>].png there.
    void shot(q::Window& w, const std::string& name) {
        const TestScreen s = this->GetParam();
        if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
            renderer.windowWidget(w)->grab().save(
                dir + "/" + QString::fromStdString(name) + "_" + QString::number(s.width) +
                (s.monitorAdjustment.empty() ? QString() : "_" + QString::fromStdString(s.monitorAdjustment)) + ".png");
    }

    // Runs `steps` while a modal window the next click opens is shown.
    void whenShown(std::function<void()> steps) { QTimer::singleShot(0, [steps] { steps(); }); }
};
using ProgramOnScreen = ProgramOnScreenOf<int>;
