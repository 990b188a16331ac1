#pragma once
// The what-if calculators over a computed case: the result fixture's case
// entry, and a snapshot of the case (every record the calculators change and
// every box and picture of the windows they touch) to compare before and
// after a calculation.

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "income/income_dialog.h"
#include "results/alimony_result_window.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "results/result_fixture.h"

// The bytes of a record of plain numbers.
template <class T>
std::string bytesOf(const T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

struct CaseSnapshot {
    std::vector<std::string> records;
    std::vector<std::string> boxes;  // "window.control: text" of every text and picture box
    bool operator==(const CaseSnapshot&) const = default;
};

inline void addBoxes(std::vector<std::string>& out, q::Window& w) {
    if (!w.isLoaded()) return;
    for (q::Control* c : w.Controls()) {
        const std::string name = w.Name() + "." + c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : "") + ": ";
        if (auto* t = dynamic_cast<q::TextBox*>(c)) out.push_back(name + t->Text());
        if (auto* p = dynamic_cast<q::PictureBox*>(c)) {
            std::string text;
            for (const std::string& line : p->textLines()) text += line + "|";
            out.push_back(name + text);
        }
    }
}

inline CaseSnapshot snapshotCase() {
    CaseSnapshot s;
    for (Party p : kParties) {
        s.records.push_back(bytesOf(partyIncome(p)));
        s.records.push_back(bytesOf(partyTax(p)));
        s.records.push_back(bytesOf(partyBusiness(p)));
    }
    s.records.push_back(bytesOf(supportResult()));
    s.records.push_back(bytesOf(parentingTime()));
    const CaseData& c = caseData();
    for (const CaseParty* p : {&c.Claim, &c.Payer})
        s.records.push_back(std::to_string(p->Dependents) + " " + std::to_string(p->Depend17) + " " +
                            std::to_string(p->Days));
    s.records.push_back(std::to_string(c.MinChild) + " " + c.CaseType + " " + std::to_string(c.CurrentMaintTransfer));
    const AlimonyResult& a = alimonyResult();
    s.records.push_back(std::to_string(a.CaseScore) + " " + std::to_string(a.EstChildSupport) + " " +
                        std::to_string(a.SuggestedAward) + " " + std::to_string(a.DisplayedAward) + " " +
                        std::to_string(a.ClaimNetIncome) + " " + std::to_string(a.PayerNetIncome) + " " +
                        a.TermLine1 + a.TermLine2 + a.AlimonyNote + a.UserAwardFlag);
    s.records.push_back(std::to_string(calcOptions().AlimonyTaxMode) + " " + std::to_string(calcOptions().AlimonyRun));
    for (q::Window* w : std::vector<q::Window*>{&mainWindow(), &payerIncomeDialog(), &claimIncomeDialog(),
                                                &q::forms().instance<SupportResultWindow>(),
                                                &q::forms().instance<AlimonyResultWindow>()})
        addBoxes(s.boxes, *w);
    return s;
}

// A failure of the computation's drawing: the next text measured, once
// armed, throws, as a failing step of a computation would.
class FailingMeasure {
public:
    explicit FailingMeasure(q::ScriptedHost& host) : host_(host) {
        host_.measure = [this](const q::Font& f, std::string_view text) {
            if (armed_) {
                armed_ = false;
                ++failures;
                throw q::RuntimeError(q::ErrorKind::Overflow, "drawing");
            }
            return q::TextExtent{q::Len(text) * f.size * 10 * (f.bold ? 1.1 : 1.0), f.size * 24};
        };
    }
    ~FailingMeasure() { host_.measure = nullptr; }
    void arm() { armed_ = true; }
    int failures = 0;

private:
    q::ScriptedHost& host_;
    bool armed_ = false;
};

// What differs, for the failure message.
inline void PrintTo(const CaseSnapshot& s, std::ostream* os) {
    for (std::size_t i = 0; i < s.records.size(); ++i) {
        std::size_t h = std::hash<std::string>{}(s.records[i]);
        *os << "record " << i << " #" << h << "\n";
    }
    for (const std::string& b : s.boxes) *os << b << "\n";
}
