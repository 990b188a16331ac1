#pragma once
// The parenting-time dialog "Parenting Time - Based On Overnight Possession
// Of Children": the overnights each minor child spends with each parent in
// a year, for shared physical custody.
//
// One frame per minor child (index 0 the youngest, up to 5) and the
// average frame (index 6), each with four boxes: the claimant's nights per
// year and share of the year as a decimal above the other party's.  An edit
// of the user's own in any box of a child (a key that changed the text, or
// a paste by keyboard or mouse) stores that value, completes the child's
// other three values (the nights add up to 365, the shares to 1), and
// brings the average frame and the main window's four shared-time boxes up
// to date; a key that changes no text (Tab, an arrow, End) changes nothing.
// Nights outside 0 to 365 or a share outside 0 to 1, however they arise,
// empty the child's four boxes with a message.
//
// The boxes' texts are the dialog's lasting state (the case file saves
// them); ParentingTime is rebuilt from them by AssignTierVars,
// CalculateAvTime and CalculateTierTotal, in this order, whenever a caller
// needs it, the dialog shown or not.  Values are read back from the
// rounded texts, so the record holds what the boxes show.
//
// The dialog is loaded hidden at start-up and never unloaded: closing it
// refreshes the record and hides it.  The main window's "Enter Shared
// Parenting Time" captions and shows the child frames and opens it modally.

#include <array>

#include "platform/forms.h"
#include "platform/number_text.h"
#include "windows/shown_amount.h"
#include "windows/shown_value.h"

class ParentingTimeDialog : public q::Window {
public:
    ParentingTimeDialog();

    // Index 6 of each array is the average of all minor children.
    static constexpr int kAverage = 6;

    q::MenuItem PrintMenu{this, "PrintMenu"};
    q::MenuItem PrintParentingTime{PrintMenu, "PrintParentingTime"};
    q::CommonDialog PrinterDialog{this, "PrinterDialog"};

    q::ControlArray<q::Frame> ShareFrame{this, "ShareFrame", 0, 6};

private:
    // Element i of a control array inside ShareFrame(i).  The elements live
    // as long as the window, so each is reached directly by its index.
    template <class T>
    struct PerFrame : q::ControlArray<T> {
        PerFrame(ParentingTimeDialog* w, const char* name)
            : q::ControlArray<T>(name, {{0, w->ShareFrame[0]},
                                        {1, w->ShareFrame[1]},
                                        {2, w->ShareFrame[2]},
                                        {3, w->ShareFrame[3]},
                                        {4, w->ShareFrame[4]},
                                        {5, w->ShareFrame[5]},
                                        {6, w->ShareFrame[6]}}) {
            for (int i = 0; i <= kAverage; ++i) at_[std::size_t(i)] = &q::ControlArray<T>::operator[](i);
        }
        T& operator[](int index) const {
            if (index >= 0 && index <= kAverage) return *at_[std::size_t(index)];
            return q::ControlArray<T>::operator[](index);  // no such element
        }

    private:
        std::array<T*, kAverage + 1> at_{};
    };

public:
    PerFrame<q::Label> ClaimRowLabel{this, "ClaimRowLabel"};
    PerFrame<q::Label> PayerRowLabel{this, "PayerRowLabel"};
    PerFrame<q::Label> NightsHeadLabel{this, "NightsHeadLabel"};    // "As Nights"
    PerFrame<q::Label> PerYearHeadLabel{this, "PerYearHeadLabel"};  // "Per Year"
    PerFrame<q::Label> ShareHeadLabel{this, "ShareHeadLabel"};      // "% of Time"
    PerFrame<q::Label> DecimalHeadLabel{this, "DecimalHeadLabel"};  // "As a Decimal"
    PerFrame<q::TextBox> ClaimDays{this, "ClaimDays"};
    PerFrame<q::TextBox> PercentOfTimeValue{this, "PercentOfTimeValue"};
    PerFrame<q::TextBox> PayerDays{this, "PayerDays"};
    PerFrame<q::TextBox> PayerPerCent{this, "PayerPerCent"};

    q::PlainButton CopyTime{this, "CopyTime"};

    // ClaimDays(i) and PayerDays(i) of every row, 0 to 6, into the claimant's
    // and the other party's ChildNights(i); a text that is not a number
    // after cleaning reads 0.
    void AssignTierVars();
    // From the claimant's average ChildNights(6): the other party's average
    // (365 less it) and both shares, shown in the average frame and written
    // into the main window's four shared-time boxes.
    void CalculateAvTime();
    // The averages by number of children: for k = 1 to the number of minor
    // children (at most 6), the claimant's mean over the k youngest into
    // TierNights(k) and 365 less it for the other party; then the average of
    // all minor children into ChildNights(6) and the average frame, and
    // CalculateAvTime.  Reads the boxes first (AssignTierVars).
    void CalculateTierTotal();

    // An edit of the user's own in a child's box (a key that changed the
    // text, a paste): the value stored, the child's other three derived.
    void ClaimDays_Edited(int index);
    void PayerDays_Edited(int index);
    void PayerPerCent_Edited(int index);
    void PercentOfTimeValue_Edited(int index);
    void PercentOfTimeValue_Change(int index);
    void CopyTime_Click();
    // "Print Parenting Time": the printer dialog, then PrintTime.
    void PrintParentingTime_Click();
    // One page on the printer: each minor child's nights with each parent,
    // the average nights by family size and each party's sum-of-days
    // factor, from the record refreshed from the boxes.
    void PrintTime();

    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

protected:
    void design() override;

private:
    // The minor children the dialog averages: CaseData.MinChild, at most 6.
    static int minors();
    // The claimant's average over the minor children into ChildNights(6)
    // and the average frame's nights box; nothing without minor children.
    void averageOverChildren();
    // Shows child i's four values from the record, the boxes listed in order.
    void showChild(int i, std::initializer_list<q::TextBox*> boxes);
    // After an edit: the record from the boxes, the average, the main window.
    void afterKey();
    // The child's four boxes emptied, the focus in the claimant's share,
    // the message; refuseChild then brings the average up to date.
    void emptyChildWithMessage(int i);
    void refuseChild(int i);
    // Normal size at the scaled design width.
    void restoreSize();

    // The child emptied since the claimant's share last changed: the
    // share's edit then derives nothing from the emptied box.
    bool shareRefused_ = false;

    // The nights last read from each row's two boxes, and the texts last
    // shown in the average frame and the main window's four boxes (claimant's
    // nights, other party's nights, other party's share, claimant's share).
    std::array<q::RememberedReading<double, shown_value::Of>, kAverage + 1> claimNightsRead_, payerNightsRead_;
    ShownAmount<float> averageNightsText_;
    std::array<ShownAmount<float>, 4> averageTexts_, mainWindowTexts_;
};

// The program-wide dialog, loaded.
ParentingTimeDialog& parentingTimeDialog();
