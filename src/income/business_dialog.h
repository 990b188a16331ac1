#pragma once
// The two parties' business income dialogs, `ClaimBusinessDialog` (the
// claimant's, "Claimant's Business Income") and `PayerBusinessDialog` (the
// other party's, "Other Party's Business Income"): one class bound to its
// party's PartyBusiness and income dialog, modal over the income dialog,
// hidden rather than unloaded.
//
// Every amount is a text-box array of two elements: element 0 is the
// party's own column, element 1 the "New Spouse" column, which the income
// dialog hides before every showing.  Column 1 holds real data (a case
// file keeps it): it is converted and redisplayed with column 0 but reaches
// nothing else.  Only column 0 makes the party's business income
// (PartyIncome.Self), its deductions and the tax split.
//
// While the dialog is open its amounts are in its entry period (activation
// picks monthly or yearly from the main window's "Enter Income As Monthly");
// closing converts them to yearly and hands the yearly total to the income
// dialog.  The record is the master copy: a box reaches its field through
// the box handlers (amount_box.h) or AssignBusinessVars, and
// AddBusinessVars shows the boxes again from the fields.

#include <optional>
#include <vector>

#include "income/amount_box.h"
#include "income/entry_period.h"
#include "income/party_dialog.h"
#include "platform/forms.h"
#include "state/party.h"
#include "state/party_business.h"
#include "tax/business_deduction.h"

class BusinessDialog : public PartyDialog {
public:
    BusinessDialog(Party party, const char* name, const char* caption);

    using Boxes = q::ControlArray<q::TextBox>;
    using Heads = q::ControlArray<q::Label>;

    // Menu bar.  Exactly one of the first four period items is ticked: the
    // period the amounts are held in.  Hourly is hidden and never ticked.
    q::MenuItem Time{this, "Time"};
    q::MenuItem Yearly{Time, "Yearly"};
    q::MenuItem Monthly{Time, "Monthly"};
    q::MenuItem SemiWeekly{Time, "SemiWeekly"};
    q::MenuItem Weekly{Time, "Weekly"};
    q::MenuItem Hourly{Time, "Hourly"};
    q::MenuItem ExitOut{this, "ExitOut"};
    // "HelpBus" on the claimant's dialog, "Bus" on the other party's.
    q::MenuItem HelpBus{this, party_ == Party::Claim ? "HelpBus" : "Bus"};

    q::Label OwnershipHeading{this, "OwnershipHeading"};
    q::Label ServiceTradeNote{this, "ServiceTradeNote"};
    q::Label ColumnHeading{this, "ColumnHeading"};
    q::Label PTimeLabel{this, "PTimeLabel"};

    // Businesses A and B: sole proprietorships, LLCs and partnerships.
    // Each section's "New Spouse" frame stands inside it, on the right.
    q::Frame SoleProprietorFrame{this, "SoleProprietorFrame"};
    q::Frame SpouseSoleFrame{SoleProprietorFrame, "SpouseSoleFrame"};
    // Businesses C and D: S corporations.
    q::Frame SCorpFrame{this, "SCorpFrame"};
    q::Frame SpouseSCorpFrame{SCorpFrame, "SpouseSCorpFrame"};
    // REIT and cooperative dividends, publicly traded partnership income.
    q::Frame ReitFrame{this, "ReitFrame"};
    q::Frame SpouseReitFrame{ReitFrame, "SpouseReitFrame"};

    // The stacked column headings, one label per line, and the row labels.
    Heads SoleHeads{SoleProprietorFrame, "SoleHeads", 0, 12};
    Heads SpouseSoleHeads{SpouseSoleFrame, "SpouseSoleHeads", 0, 12};
    Heads SCorpHeads{SCorpFrame, "SCorpHeads", 0, 7};
    Heads SpouseSCorpHeads{SpouseSCorpFrame, "SpouseSCorpHeads", 0, 7};
    Heads ReitHeads{ReitFrame, "ReitHeads", 0, 2};
    Heads SpouseReitHeads{SpouseReitFrame, "SpouseReitHeads", 0, 2};
    // "Business A" to "Business D" and the REIT row's party.
    Heads RowLabels{"RowLabels", {{0, SoleProprietorFrame}, {1, SoleProprietorFrame}, {2, SCorpFrame},
                                  {3, SCorpFrame}, {4, ReitFrame}}};
    // The tips rows of businesses A, B (self-employed) and C (employee).
    Heads TipsLabels{"TipsLabels", {{0, SoleProprietorFrame}, {1, SoleProprietorFrame}, {2, SCorpFrame}}};

    Boxes AWages{"AWages", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes ANot{"ANot", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes AW2{"AW2", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes ACap{"ACap", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    q::ControlArray<q::CheckBox> ATrade{"ATrade", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes ATips{named("ATips"), {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes BWages{"BWages", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes BNot{"BNot", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes BW2{"BW2", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes BCap{"BCap", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    q::ControlArray<q::CheckBox> BTrade{"BTrade", {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes BTips{named("BTips"), {{0, SoleProprietorFrame}, {1, SpouseSoleFrame}}};
    Boxes CWages{"CWages", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes CPass{"CPass", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes CW2{"CW2", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes CCap{"CCap", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    q::ControlArray<q::CheckBox> CTrade{"CTrade", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes DWages{"DWages", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes DPass{"DPass", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes DW2{"DW2", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes DCap{"DCap", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    q::ControlArray<q::CheckBox> DTrade{"DTrade", {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes CTips{named("CTips"), {{0, SCorpFrame}, {1, SpouseSCorpFrame}}};
    Boxes REIT{"REIT", {{0, ReitFrame}, {1, SpouseReitFrame}}};

    // Totals: the party's (0) and the new spouse's (1).
    q::Label TotalsLabel{this, "TotalsLabel"};
    q::Label TotalsRowLabel{this, "TotalsRowLabel"};
    Heads TotalHeads{this, "TotalHeads", 0, 4};
    q::Label SpouseWagesHead1{this, "SpouseWagesHead1"};
    q::Label SpouseWagesHead2{this, "SpouseWagesHead2"};
    q::Label SpouseWagesHead3{this, "SpouseWagesHead3"};
    q::Label SpousePassHead1{this, "SpousePassHead1"};
    q::Label SpousePassHead2{this, "SpousePassHead2"};
    Boxes TotalWages{this, "TotalWages", 0, 1};
    Boxes TotalPass{this, "TotalPass", 0, 1};

    // Item 0 of the four "Service Trade" boxes, which the deductions read.
    business_deduction::ServiceTrades ServiceTrades() const;

    // The income dialog's button: hides the "New Spouse" column and shows
    // the dialog modally; returns when it is hidden again.
    void ShowPartyColumn();

    // The texts of column `index` (0 or 1) into the record where they are
    // numbers, a box showing its field's amount as the dialog shows it
    // keeping that amount (amount_box::ShownAmountOf); nothing is shown
    // again and no total computed.
    void AssignBusinessVars(int index);
    // Column `index` shown again from the record (an empty box, "$" or
    // letters are emptied and the field cleared), the totals of both
    // columns, and PartyIncome.Self := the party's business total.  A box
    // whose text may hold a digit but is no amount is refused
    // (amount_box.h): it keeps its amount, and the result is false.
    bool AddBusinessVars(int index);
    // The party's income split for the tax engine (column 0):
    // self-employment earnings := Self - (TotalPass + SCorpWages); income
    // without FICA := ST + TotalPass; FICA wages := Earned + SCorpWages,
    // with the totals of the last AddBusinessVars.
    void AssignNewVars();

    // The entry periods: each converts both columns from the period they
    // are held in, after showing them again in the old period, also when a
    // box is refused on the way (it shows its field's amount again, which
    // converts with the rest); false when one was.  The menu's items stop
    // at a refusal instead, the amounts left in their period.
    bool Yearly_Click();
    bool Monthly_Click();
    bool SemiWeekly_Click();
    bool Weekly_Click();
    // Multiplies every amount of both columns by the factor of a period
    // operation, sums the column totals of the scaled amounts and shows
    // them all again.
    void BusinessTimeAdjust(double factor);

    std::optional<double> takenAmount(const q::TextBox& box) override;
    std::string amountName(const q::TextBox& box) override;

    void ExitOut_Click();
    void HelpBus_Click();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    using Period = entry_period::Period;

protected:
    void design() override;

private:
    // An amount array, its record field and its Enter successor.
    struct Amount {
        Boxes* boxes;
        PartyBusiness::Columns PartyBusiness::*field;
        Boxes* next;
        const char* name;  // in the message of an amount too large
    };
    // The twenty amounts in the order the recomputation takes them.
    std::vector<Amount> amounts();
    // The "Entry Time Period" menu (without Hourly) and PTimeLabel.
    entry_period::PeriodMenu periodMenu();
    // Both columns shown again from the record (AddBusinessVars); false
    // when a box was refused.
    bool readColumns();
    // The amounts converted to `to`, unless a box refused on the way stops
    // the conversion (entry_period::AtRefusal); false when one was.
    using AtRefusal = entry_period::AtRefusal;
    bool periodOperation(Period to, AtRefusal atRefusal = AtRefusal::Convert);
    // TotalWages and TotalPass of both columns from the record, each
    // amount as its box shows it (exact_amounts::ShownSum).
    void columnTotals();
    // The column totals' boxes from the record.
    void showTotals();
    // The column totals, then SCorpWages (shown amounts too) and the
    // business total.
    void computeTotals();
    void designColumn(int index, double left, double boxWidth, double checkWidth);

};

class ClaimBusinessDialog : public BusinessDialog {
public:
    ClaimBusinessDialog();

    Boxes& ClaimATips = ATips;
    Boxes& ClaimBTips = BTips;
    Boxes& ClaimCTips = CTips;
};

class PayerBusinessDialog : public BusinessDialog {
public:
    PayerBusinessDialog();

    Boxes& PayerATips = ATips;
    Boxes& PayerBTips = BTips;
    Boxes& PayerCTips = CTips;
    q::MenuItem& Bus = HelpBus;
};

// The program-wide dialogs, loaded.
ClaimBusinessDialog& claimBusinessDialog();
PayerBusinessDialog& payerBusinessDialog();

// A party's business dialog: ClaimBusinessDialog for the claimant, PayerBusinessDialog for the other party.
BusinessDialog& businessDialogOf(Party party);
