// Every dialog and window the main window opens, opened and closed on a
// real X server under a window manager, as scripts/check-windows-mapped
// runs it: each window is mapped and shown by the window system.  A modal
// window that is never mapped leaves the program waiting for an answer no
// one can give, every other window blocked.  On any other platform (the
// offscreen one of the suite) there is no window manager, and the test is
// skipped.
//
// Each window seen is printed as "MAPPED: <name>" or "NOT MAPPED: <name>";
// a window not mapped within kMapWaitMs fails the test and is closed all
// the same, so that the run goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculators/ira_withdrawal_window.h"
#include "calculators/pension_value_window.h"
#include "calculators/time_value_window.h"
#include "case_entry/main_window.h"
#include "desktop/desktop_host.h"
#include "desktop/renderer.h"
#include "income/income_dialog.h"
#include "parenting/overnight_estimator_window.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "reports/preparer_dialog.h"
#include "shell/skills_table_window.h"
#include "shell/start_screen_window.h"
#include "shell/startup.h"
#include "worksheets/worksheet_frame_window.h"

namespace {

constexpr int kMapWaitMs = 5000;

class WindowsUnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (scripts/check-windows-mapped)";
        q::forms().discardAll();
        q::setSettings(&store);
        renderer.setFailureReporter([this](const std::string& what) { failures.push_back(what); });
        startup::Main();
        q::ui::click(q::forms().instance<StartScreenWindow>().EnterButton);  // "Enter Case Data"
        ASSERT_TRUE(mainWindow().Visible);
    }
    void TearDown() override {
        // The main window asks before it goes.
        whileOpen([] { q::forms().discardAll(); });
        q::setSettings(nullptr);
    }

    // Runs `open`; each modal window that opens meanwhile is waited for
    // until the window system shows it, then gets the steps given for it
    // in `inside` and is closed.
    void whileOpen(const std::function<void()>& open) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || answering.contains(top)) return;
            answering.insert(top);
            answer(top);
            answering.erase(top);
        });
        timer.start();
        renderer.dispatch(open);
    }

    // Opens a modeless window by `open`: it is shown, then unloaded, and
    // the main window shown again where the command hid it.
    void modeless(q::Window& w, const std::function<void()>& open) {
        whileOpen(open);
        ASSERT_TRUE(w.Visible) << w.Name();
        seen(w.Name(), mapped(renderer.windowWidget(w)));
        whileOpen([&w] {
            w.Unload();
            if (!mainWindow().Visible) mainWindow().Show();
        });
    }

    q::MemorySettings store;
    q::desktop::Renderer renderer;
    q::desktop::DesktopHost host{renderer};
    std::vector<std::string> failures;
    std::vector<std::string> notMapped;
    std::set<std::string> opened;
    // Steps run in a modal window once it is shown, by window.
    std::map<const q::Window*, std::function<void()>> inside;

private:
    static bool mapped(QWidget* top) {
        return top && QTest::qWaitFor([top] { return top->windowHandle() && top->windowHandle()->isExposed(); },
                                      kMapWaitMs);
    }
    void seen(const std::string& name, bool wasMapped) {
        std::cout << (wasMapped ? "MAPPED: " : "NOT MAPPED: ") << name << std::endl;
        opened.insert(name);
        if (!wasMapped) notMapped.push_back(name);
    }
    q::Window* modelWindowOf(QWidget* widget) const {
        for (q::Window* w : q::forms().loaded())
            if (renderer.windowWidget(*w) == widget) return w;
        return nullptr;
    }
    void answer(QWidget* top) {
        q::Window* w = modelWindowOf(top);
        seen(w ? w->Name() : std::string(top->metaObject()->className()), mapped(top));
        if (w) {
            if (auto steps = inside.find(w); steps != inside.end()) whileOpen(steps->second);
            // Hidden, its modal run ends whether or not it was ever mapped.
            if (w->isLoaded() && w->Visible) renderer.dispatch([w] { w->Hide(); });
        } else if (auto* dialog = qobject_cast<QDialog*>(top)) {
            dialog->reject();
        } else {
            top->hide();
        }
    }

    std::set<QWidget*> answering;  // modal windows being answered, outermost first
};

TEST_F(WindowsUnderWindowManager, EveryWindowTheMainWindowOpensIsMapped) {
    MainWindow& main = mainWindow();
    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& income = incomeDialogOf(party);
        inside[&income] = [&income] {
            q::ui::click(income.BusinessButton);
            q::ui::click(income.PensionButton);
            q::ui::menu(income.Impute);
        };
    }
    whileOpen([&] { q::ui::click(main.EnterClaimIncome); });
    whileOpen([&] { q::ui::click(main.EnterPayerIncome); });
    whileOpen([&] {
        q::ui::type(main.NumChild, "2");
        q::ui::type(main.MinChild, "2");
        q::ui::click(main.SharedOption);
        q::ui::click(main.SharedCalc);  // the parenting time dialog
    });
    whileOpen([&] { q::ui::menu(main.Colors); });
    whileOpen([&] { q::ui::menu(main.Scaling); });
    whileOpen([&] { q::ui::click(main.ChildSupportButton); });  // an entry error in the program's message box
    whileOpen([&] { q::ui::menu(main.Save); });
    whileOpen([&] { q::ui::menu(main.Open); });
    whileOpen([&] { q::ui::menu(main.PrinterSetup); });
    modeless(q::forms().instance<PreparerDialog>(), [&] { q::ui::menu(main.ChangePrintDefault); });
    modeless(q::forms().instance<SkillsTableWindow>(), [&] { q::ui::click(main.EdSkillsCommand); });
    modeless(q::forms().instance<PensionValueWindow>(), [&] { q::ui::menu(main.DB); });
    modeless(q::forms().instance<TimeValueWindow>(), [&] { q::ui::menu(main.FinCalc); });
    modeless(q::forms().instance<IraWithdrawalWindow>(), [&] { q::ui::menu(main.IRA); });
    modeless(q::forms().instance<OvernightEstimatorWindow>(), [&] { q::ui::menu(main.OnightE); });
    modeless(q::forms().instance<WorksheetFrameWindow>(), [&] { q::ui::click(main.RunWaWs); });

    EXPECT_EQ(notMapped, std::vector<std::string>{});
    for (const char* name : {"ClaimIncomeDialog", "PayerIncomeDialog", "ClaimBusinessDialog", "PayerPensionDialog",
                             "ImputeIncomeDialog", "ParentingTimeDialog", "ColorSchemeDialog",
                             "DisplayScalingDialog", "MessageDialog", "QFileDialog", "QPageSetupDialog",
                             "PreparerDialog", "SkillsTableWindow", "WorksheetFrameWindow"})
        EXPECT_TRUE(opened.contains(name)) << name << " was not opened";
    EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
