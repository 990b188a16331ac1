#pragma once
// One case typed into a fresh program on the scripted host, with the
// settings in an INI file of a temporary folder as the program keeps them.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "case_entry/main_window.h"
#include "income/income_dialog.h"
#include "parenting/parenting_time_dialog.h"
#include "platform/forms.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "state/records.h"
#include "windows/message_box.h"

namespace bench {

enum class Custody { Custodial, Shared, Split };

// The figures a practitioner's next case changes: both parties' wages and
// the claimant's and the other party's monthly expenses.
struct Figures {
    std::string claimEarned, payerEarned;
    std::string claimHealthCare, otherHealthCare, claimDayCare, claimExtraord, otherMed;
};

// A fixed list of cases that differ in incomes and expenses, taken one per
// iteration, so that no run meets the texts of the run before it.
inline constexpr int kCaseCount = 64;

inline const std::array<Figures, kCaseCount>& cases() {
    static const std::array<Figures, kCaseCount> list = [] {
        std::array<Figures, kCaseCount> l;
        for (int i = 0; i < kCaseCount; ++i) {
            auto text = [](int v) { return std::to_string(v); };
            l[i] = {text(18000 + (i * 37 % kCaseCount) * 1213), text(35000 + (i * 23 % kCaseCount) * 1987),
                    text(i % 8 * 57),  text(i * 5 % 7 * 43), text(i % 4 * 211), text(i * 3 % 5 * 29),
                    text(i % 3 * 17)};
        }
        return l;
    }();
    return list;
}

// A fresh program with the settings in a temporary folder, the main window
// shown and one case typed as a user types it.
class Program {
public:
    explicit Program(Custody custody) : root_(makeRoot()), settings_(root_) {
        q::setSettings(&settings_);
        // What start-up leaves in the store.
        for (const auto& [app, key, value] :
             {std::tuple{"Brovendale2026", "ThemeColor", "8421504"}, {"Brovendale2026", "BackColor", "12632319"},
              {"Brovendale2026", "ForeColor", "0"}, {"Brovendale2026", "VisualStyle", "False"},
              {"Brovendale2026", "BorderStyle", "5"}, {"Brovendale2026", "ScreenDefault", "MS"},
              {"Quorell_Md", "MonAdj", "1"}, {"Quorell_2026_Md", "Formula", "Proposed"}})
            q::SaveSetting(app, "UserPrefs", key, value);
        q::forms().discardAll();
        resetRecords();
        // Questions are answered "No", notices "OK".
        host_.onEveryModal("MessageDialog", [](q::Window&) {
            MessageDialog& box = messageDialog();
            q::ui::click(box.DeclineButton.Visible ? box.DeclineButton : box.AcceptButton);
        });
        mainWindow().Show();
        typeCase(custody);
    }
    ~Program() {
        q::forms().discardAll();
        q::setSettings(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    MainWindow& w() { return mainWindow(); }

    // The program's own temporary folder, removed at its end: files a
    // benchmark writes go there, apart from any other run's.
    const std::filesystem::path& folder() const { return root_; }

    // Case `i` of the list typed over the present one, as a user enters
    // it: the wages in each party's income dialog, opened by its button
    // (also while a result window hides the main window), then the
    // expense boxes.
    void enter(int i) {
        const Figures& f = cases()[i % kCaseCount];
        MainWindow& m = w();
        for (Party party : {Party::Claim, Party::Payer}) {
            q::DispatchScope action;
            scriptIncome(party, party == Party::Claim ? f.claimEarned : f.payerEarned);
            (party == Party::Claim ? m.EnterClaimIncome : m.EnterPayerIncome).Click();
        }
        enterExpenses(i);
    }

    // Only the expenses of case `i`, typed in the main window's boxes.
    void enterExpenses(int i) {
        const Figures& f = cases()[i % kCaseCount];
        MainWindow& m = w();
        m.ClaimHealthCare.Text = f.claimHealthCare;
        m.OtherHealthCare.Text = f.otherHealthCare;
        m.ClaimDayCare.Text = f.claimDayCare;
        m.ClaimExtraord.Text = f.claimExtraord;
        m.OtherMed.Text = f.otherMed;
    }

private:
    static std::filesystem::path makeRoot() {
        std::string dir = (std::filesystem::temp_directory_path() / "quorell-bench-XXXXXX").string();
        if (!::mkdtemp(dir.data())) std::abort();
        return dir;
    }

    // The party's income dialog, when it opens next, gets `earned` typed
    // as its wages over what it holds, and is closed.
    void scriptIncome(Party party, std::string earned) {
        host_.onModal(party == Party::Claim ? "ClaimIncomeDialog" : "PayerIncomeDialog",
                      [party, earned = std::move(earned)](q::Window&) {
                          IncomeDialog& d = incomeDialogOf(party);
                          d.Earned.SelStart = 0;
                          d.Earned.SelLength = static_cast<std::int32_t>(d.Earned.Text().size());
                          q::ui::type(d.Earned, earned);
                          q::ui::closeBox(d);
                      });
    }

    void income(Party party, const char* earned) {
        scriptIncome(party, earned);
        q::ui::click(party == Party::Claim ? w().EnterClaimIncome : w().EnterPayerIncome);
    }

    void typeCase(Custody custody) {
        MainWindow& f = w();
        income(Party::Claim, "42000");
        income(Party::Payer, "78000");
        q::ui::type(f.NumChild, "2");
        q::ui::type(f.MinChild, "2");
        q::ui::click(f.CustodialOption);
        q::ui::click(f.ClaimHeadHouse);
        q::ui::click(f.PayerSingle);
        q::ui::type(f.ClaimAge, "41");
        q::ui::type(f.YrsMarriage, "14");
        q::ui::type(f.EdSkillScore, "6");
        q::ui::click(f.ClaimCaregiverOption);
        q::ui::pick(f.ClaimLocalTaxCombo, 3);
        q::ui::pick(f.PayerLocalTaxCombo, 5);
        if (custody == Custody::Shared) {
            // 200 nights a year with the claimant for each child, entered
            // in the parenting time as a user enters them.
            q::ui::click(f.SharedOption);
            host_.onModal("ParentingTimeDialog", [](q::Window&) {
                ParentingTimeDialog& d = parentingTimeDialog();
                for (int child = 0; child < 2; ++child) q::ui::type(d.ClaimDays[child], "200");
                q::ui::closeBox(d);
            });
            q::ui::click(f.SharedCalc);
        } else if (custody == Custody::Split) {
            q::ui::click(f.SplitOption);
            q::ui::click(f.ClaimChild[0]);
            q::ui::click(f.OtherChild[1]);
            q::ui::click(f.PayerHeadHouse);
        }
        for (q::TextBox* b : {&f.ClaimDependents, &f.PayerDependents, &f.ClaimDepend17, &f.ClaimDepend6,
                              &f.PayerDepend17, &f.PayerDepend6, &f.ClaimDayCare, &f.OtherDayCare, &f.ClaimNumCare,
                              &f.OtherNumCare, &f.ClaimHealthCare, &f.OtherHealthCare, &f.ClaimExtraord,
                              &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial, &f.OtherSpecial})
            q::ui::type(*b, b == &f.ClaimDependents ? "3" : b == &f.ClaimDepend17 ? "2" : b == &f.ClaimNumCare ? "1" : "0");
    }

    std::filesystem::path root_;
    q::IniSettings settings_;
    q::ScriptedHost host_;
};

}  // namespace bench
