/*
 * Builds and drives each party's business income dialog. design() lays out three sections:
 * businesses A and B, S corporations C and D, and the REIT row. Each section holds the party's
 * column 0 and a "New Spouse" column 1 in a nested frame. The constructor wires every amount box
 * to its PartyBusiness field and its Enter successor. The amounts() table then drives reading,
 * re-showing, scaling and naming the boxes. A period change re-reads both columns (readColumns)
 * and then scales every field by the menu's factor. Closing converts to yearly, writes the
 * business total into PartyIncome.Self and the income dialog's Self box, and hides the dialog.
 */
#include "income/business_dialog.h"

#include <initializer_list>
#include <utility>

#include "income/business_note_window.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/exact_amounts.h"
#include "state/party_income.h"
#include "windows/dialog_design.h"

namespace {

using dialog_design::kLightCyan;
// Three equal channels of 224, packed one byte each with red in the low byte.
constexpr q::Color kLightGrey = 224 + 224 * 256 + 224 * 65536;
using amount_box::kAmountPattern;
using exact_amounts::Exact;
using exact_amounts::Hold;
using exact_amounts::ShownSum;

// Layout in twips.  Column 0 stands on the left of each section, the new
// spouse's frame on its right; both have four box columns and the
// "Service Trade" box.
constexpr double kLineHeight = 195;
constexpr double kBoxHeight = 285;
// Column 0 leaves a 60-twip gap between boxes (1260 - 1200); column 1 leaves 30 (790 - 760).
constexpr double kOwnLeft = 1020;      // column 0's first box, in its section
constexpr double kOwnBox = 1200;
constexpr double kOwnStep = 1260;
constexpr double kSpouseLeft = 60;     // column 1's first box, in its frame
constexpr double kSpouseBox = 760;
constexpr double kSpouseStep = 790;
// Column 1's positions are relative to the spouse frame, which sits 7440 twips into its section
// and 180 twips down; designColumn subtracts the 180 from every row.
constexpr double kSpouseFrameLeft = 7440;
constexpr double kSpouseFrameTop = 180;

// Rows inside the sections.
constexpr double kRowA = 1260, kTipsA = 1620, kRowB = 1980, kTipsB = 2340;
// Rows C, D and the REIT row are measured from the tops of their own frames, not from the
// sole-proprietor frame.
constexpr double kRowC = 1020, kRowD = 1380, kTipsC = 1740;
constexpr double kRowReit = 840;

// A stacked column heading: one label per line, the last line just above
// the row of boxes at `rowTop`.
void stackHeading(BusinessDialog::Heads& heads, int& next, double left, double width, double rowTop,
                  std::initializer_list<const char*> lines) {
    // The lines stack upward from the row. Four lines over kRowA give top = 1260 - 30 - 4 * 195 =
    // 450, so the last line spans 1035 to 1230 and ends 30 twips above the boxes.
    double top = rowTop - 30 - kLineHeight * static_cast<double>(lines.size());
    for (const char* line : lines) {
        // `next` carries over between calls, so successive headings take consecutive labels of the
        // same array; the caller must size the array for all of them.
        q::Label& l = heads[next++];
        l.place(left, top, width, kLineHeight);
        l.Caption = line;
        l.Alignment = 2;
        top += kLineHeight;
    }
}

}  // namespace

BusinessDialog::BusinessDialog(Party party, const char* name, const char* caption)
    : PartyDialog(party, name, caption) {
    // The menu uses AtRefusal::Stop, so a refused box leaves the amounts in their period; the
    // Yearly_Click family uses the default Convert instead.
    periodMenu().wire([this](Period p) { periodOperation(p, AtRefusal::Stop); });
    ExitOut.Click = [this] { ExitOut_Click(); };
    HelpBus.Click = [this] { HelpBus_Click(); };
    for (const Amount& a : amounts()) {
        for (q::TextBox& box : *a.boxes) {
            // Any element index other than 0 maps to the spouse column 1.
            const int column = box.Index() == 0 ? 0 : 1;
            // The getter hands the handler a live reference into the record, resolved on each
            // call, so edits go straight to the field. The successor is the element with the same
            // index in the `next` array, and each edit ends with the column re-shown.
            amount_box::wire(
                box, a.name, [this, field = a.field, column]() -> float& { return (partyBusiness(party_).*field)[column]; },
                &(*a.next)[box.Index()], [this, column] { AddBusinessVars(column); });
        }
    }
}

ClaimBusinessDialog::ClaimBusinessDialog()
    : BusinessDialog(Party::Claim, "ClaimBusinessDialog", "Claimant's Business Income") {}
PayerBusinessDialog::PayerBusinessDialog()
    : BusinessDialog(Party::Payer, "PayerBusinessDialog", "Other Party's Business Income") {}

// A fresh table is built on every call. The `next` entries form closed Enter loops: the four
// wages, CPass→DPass→ANot→BNot→CPass, the W-2 boxes, the assets and the tips, while REIT leads
// back to AWages. Refusals are reported in this table's order.
std::vector<BusinessDialog::Amount> BusinessDialog::amounts() {
    using B = PartyBusiness;
    return {
        {&AWages, &B::AWages, &BWages, "Business A Qualified Income"},
        {&BWages, &B::BWages, &CWages, "Business B Qualified Income"},
        {&CWages, &B::CWages, &DWages, "S Corporation C Wages"},
        {&DWages, &B::DWages, &AWages, "S Corporation D Wages"},
        {&CPass, &B::CPass, &DPass, "S Corporation C Distributions"},
        {&DPass, &B::DPass, &ANot, "S Corporation D Distributions"},
        {&REIT, &B::REIT, &AWages, "REIT and PTP Income"},
        {&AW2, &B::AW2, &BW2, "Business A W-2 Wages Paid"},
        {&BW2, &B::BW2, &CW2, "Business B W-2 Wages Paid"},
        {&CW2, &B::CW2, &DW2, "S Corporation C W-2 Wages Paid"},
        {&DW2, &B::DW2, &AW2, "S Corporation D W-2 Wages Paid"},
        {&ACap, &B::ACap, &BCap, "Business A Depreciable Assets"},
        {&BCap, &B::BCap, &CCap, "Business B Depreciable Assets"},
        {&CCap, &B::CCap, &DCap, "S Corporation C Depreciable Assets"},
        {&DCap, &B::DCap, &ACap, "S Corporation D Depreciable Assets"},
        {&ANot, &B::ANot, &BNot, "Business A Non-Qualified Income"},
        {&BNot, &B::BNot, &CPass, "Business B Non-Qualified Income"},
        {&ATips, &B::ATips, &BTips, "Business A Tips"},
        {&BTips, &B::BTips, &CTips, "Business B Tips"},
        {&CTips, &B::CTips, &ATips, "S Corporation C Tips"},
    };
}

void BusinessDialog::design() {
    // `claim` only selects captions; layout is the same for both parties.
    const bool claim = party_ == Party::Claim;
    dialog_design::fixedDialog(*this, caption_, 11880, 8310);
    FontName = "Tahoma";
    periodMenu().design(Time);
    Hourly.Caption = "Hourly";
    Hourly.Visible = false;
    Hourly.Enabled = false;
    ExitOut.Caption = claim ? "           Exit" : "     Exit";
    HelpBus.Caption = claim ? "           Help With Business Deduction" : "     Help With Business Deduction";
    dialog_design::tahomaControls(*this, true);

    OwnershipHeading.place(120, 60, 11640, 255);
    OwnershipHeading.FontBold = true;
    OwnershipHeading.Caption = claim ? "Income and Wages from Business Entities in which Claimant Has Ownership "
                                       "(May Qualify for 20% Tax Deduction)"
                                     : "Income and Wages from Business Entities in which Other Party Has Ownership "
                                       "(May Qualify for 20% Tax Deduction)";
    ColumnHeading.place(120 + kOwnLeft, 330, 4 * kOwnStep, 255);
    ColumnHeading.FontBold = true;
    ColumnHeading.Alignment = 2;
    ColumnHeading.Caption = claim ? "Claimant's Business Income" : "Other's Business Income";
    ServiceTradeNote.place(120, 600, 11640, 420);
    ServiceTradeNote.WordWrap = true;
    ServiceTradeNote.Caption =
        claim ? "Check if Business is in a Service Trade (health, law, consulting, athletics, financial, accounting, "
                "brokerage, trading) Subject to Deduction Phase-out"
              : "Check if Business is in a Service Trade (health, law, consulting, athletics, accounting, financial, "
                "brokerage, trading) Subject to Deduction Phase-out";

    SoleProprietorFrame.place(120, 1020, 11640, 2720);
    SoleProprietorFrame.Caption =
        claim ? "Sole Proprietorship, LLC, or Partnership Where Net Business Income Is Subject to SE Taxes Payable "
                "by the Individual"
              : "Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as Earned Wages Subject to SE "
                "taxes Payable by the Individual";
    SCorpFrame.place(120, 3800, 11640, 2160);
    SCorpFrame.Caption = "S-Corp Where Earned Wages Are Subject to FICA Payable at the Corporate Level and Profit Is "
                         "Passed Through to the Individual";
    ReitFrame.place(120, 6020, 11640, 1200);
    ReitFrame.Caption = "REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income";
    SpouseSoleFrame.place(kSpouseFrameLeft, kSpouseFrameTop, 4080, 2460);
    SpouseSCorpFrame.place(kSpouseFrameLeft, kSpouseFrameTop, 4080, 1900);
    SpouseReitFrame.place(kSpouseFrameLeft, kSpouseFrameTop, 4080, 940);
    // All three spouse frames share one caption and the same left and top; only their heights
    // differ.
    for (q::Frame* f : {&SpouseSoleFrame, &SpouseSCorpFrame, &SpouseReitFrame}) f->Caption = "New Spouse";

    const char* own = claim ? "Claimant's Allocable Share Of" : "Other's Allocable Share Of";
    // The check widths differ: column 0's check box runs from 1020 + 4 * 1260 = 6060 for 1380
    // twips, ending exactly at the spouse frame's left edge, 7440.
    designColumn(0, kOwnLeft, kOwnBox, 1380);
    designColumn(1, kSpouseLeft, kSpouseBox, 800);
    // The allocable-share line over each column of each section.
    struct Over {
        Heads* heads;
        double left, width, top;
        const char* caption;
    };
    // These fill label 0 of each Heads array; designColumn starts its stacked headings at 1, so
    // the two never overlap.
    for (const Over& o : {Over{&SoleHeads, kOwnLeft, 4 * kOwnStep, 220, own},
                          Over{&SpouseSoleHeads, kSpouseLeft + 900, 3 * kSpouseStep, 40, "Spouse's Allocable Share Of"},
                          Over{&SCorpHeads, kOwnLeft, 4 * kOwnStep, 220, own},
                          Over{&SpouseSCorpHeads, kSpouseLeft + 900, 3 * kSpouseStep, 40, "Spouse's Allocable Share Of"},
                          Over{&ReitHeads, kOwnLeft, 4 * kOwnStep, 200, own},
                          Over{&SpouseReitHeads, kSpouseLeft + 900, 3 * kSpouseStep, 40, "Spouse's Allocable Share Of"}}) {
        q::Label& l = (*o.heads)[0];
        l.place(o.left, o.top, o.width, kLineHeight);
        l.Caption = o.caption;
        l.Alignment = 2;
        l.FontBold = true;
    }

    const char* rows[] = {"Business A", "Business B", "Business C", "Business D", claim ? "Claimant" : "Other Party"};
    const double rowTops[] = {kRowA, kRowB, kRowC, kRowD, kRowReit};
    for (int i = 0; i < 5; ++i) {
        // The 45-twip drop lines the caption up with the text inside the 285-twip box beside it.
        RowLabels[i].place(120, rowTops[i] + 45, 880, kLineHeight);
        RowLabels[i].Caption = rows[i];
    }
    const char* tips[] = {"Qualified Tips (not listed above) Received as Self-Employed",
                          "Qualified Tips (not listed above) Received as Self-Employed",
                          "Qualified Tips (not listed above) Received as Employee"};
    const double tipsTops[] = {kTipsA, kTipsB, kTipsC};
    for (int i = 0; i < 3; ++i) {
        // Width 1020 + 3 * 1260 - 180 = 4620 runs the label from 120 to 4740. The tips box sits in
        // slot 3 at 120 + 1020 + 3780 = 4920, so the dotted leader stops 180 twips short of it.
        TipsLabels[i].place(120, tipsTops[i] + 45, kOwnLeft + 3 * kOwnStep - 180, kLineHeight);
        TipsLabels[i].Caption = std::string(tips[i]) + " .........................................";
    }

    // Totals.
    TotalsLabel.place(120, 7300, 880, kLineHeight);
    TotalsLabel.Caption = "Totals";
    TotalsLabel.FontBold = true;
    TotalsRowLabel.place(120, 7860, 1400, 2 * kLineHeight);
    TotalsRowLabel.WordWrap = true;
    TotalsRowLabel.Caption = claim ? "Claimant's Business Income" : "Other's Business Income";
    const double totalsTop = 7860;
    // Totals stand on the form itself, so 120, the sections' left edge, is added. That puts them
    // at 2400, under column 0's slot 1.
    const double ownTotal = 120 + kOwnLeft + kOwnStep;
    int next = 0;
    // Each heading as wide as its box's step, centred over the box.
    const double headLeft = ownTotal - (kOwnStep - kOwnBox) / 2;
    stackHeading(TotalHeads, next, headLeft, kOwnStep, totalsTop, {"Business Income", "Subject to SE", "and/or FICA"});
    stackHeading(TotalHeads, next, headLeft + kOwnStep, kOwnStep, totalsTop, {"Pass-thru", "Distributions "});
    // 120 + 7440 + 60 = 7620, the form position of column 1's first box.
    const double spouseTotal = 120 + kSpouseFrameLeft + kSpouseLeft;
    q::Label* spouseHeads[] = {&SpouseWagesHead1, &SpouseWagesHead2, &SpouseWagesHead3, &SpousePassHead1,
                               &SpousePassHead2};
    const char* spouseCaptions[] = {"Business Income", "Subject to SE", "and/or FICA", "Pass-thru", "Distributions "};
    const double spouseLefts[] = {spouseTotal, spouseTotal, spouseTotal, spouseTotal + kSpouseStep,
                                  spouseTotal + kSpouseStep};
    // These offsets repeat what stackHeading computes. Three lines give 7860 - 30 - 585 = 7245 =
    // 7860 - 615, and two lines give 7860 - 420. These heads are separate labels so they can be
    // hidden one by one and set in the smaller font.
    const double spouseTops[] = {totalsTop - 615, totalsTop - 420, totalsTop - 225, totalsTop - 420, totalsTop - 225};
    for (int i = 0; i < 5; ++i) {
        spouseHeads[i]->place(spouseLefts[i], spouseTops[i], kSpouseStep, kLineHeight);
        spouseHeads[i]->Caption = spouseCaptions[i];
        spouseHeads[i]->Alignment = 2;
        spouseHeads[i]->FontSize = 6.75;
    }
    TotalWages[0].place(ownTotal, totalsTop, kOwnBox, kBoxHeight);
    TotalPass[0].place(ownTotal + kOwnStep, totalsTop, kOwnBox, kBoxHeight);
    TotalWages[1].place(spouseTotal, totalsTop, kSpouseBox, kBoxHeight);
    TotalPass[1].place(spouseTotal + kSpouseStep, totalsTop, kSpouseBox, kBoxHeight);
    // Both totals are read-only outputs of columnTotals; locking them and dropping the tab stop
    // keeps the user from typing into them.
    for (Boxes* totals : {&TotalWages, &TotalPass}) {
        for (q::TextBox& box : *totals) {
            box.Locked = true;
            box.TabStop = false;
            box.BackColor = kLightCyan;
        }
    }
    // The entry period, at the top beside the column heading.
    PTimeLabel.place(120 + kSpouseFrameLeft, 330, 2400, kLineHeight);
    PTimeLabel.FontBold = true;
}

// The boxes and headings of one column; `left` is its first box in its
// section (column 0) or in the spouse's frame (column 1).
void BusinessDialog::designColumn(int index, double left, double boxWidth, double checkWidth) {
    const bool own = index == 0;
    const double step = own ? kOwnStep : kSpouseStep;
    // Column 0 is placed inside each section, which starts at the sections' own origin; only the
    // spouse frame is offset.
    const double shift = own ? 0 : kSpouseFrameTop;  // the spouse's frame starts lower
    auto at = [&](Boxes& boxes, int slot, double top) {
        boxes[index].place(left + slot * step, top - shift, boxWidth, kBoxHeight);
    };
    at(AWages, 0, kRowA), at(ANot, 1, kRowA), at(AW2, 2, kRowA), at(ACap, 3, kRowA);
    at(BWages, 0, kRowB), at(BNot, 1, kRowB), at(BW2, 2, kRowB), at(BCap, 3, kRowB);
    at(CWages, 0, kRowC), at(CPass, 1, kRowC), at(CW2, 2, kRowC), at(CCap, 3, kRowC);
    at(DWages, 0, kRowD), at(DPass, 1, kRowD), at(DW2, 2, kRowD), at(DCap, 3, kRowD);
    at(ATips, 3, kTipsA), at(BTips, 3, kTipsB), at(CTips, 3, kTipsC);
    at(REIT, 1, kRowReit);
    // Greys the W-2 and depreciable-asset boxes, the only amounts columnTotals leaves out of both
    // totals.
    for (Boxes* grey : {&AW2, &BW2, &CW2, &DW2, &ACap, &BCap, &CCap, &DCap}) (*grey)[index].BackColor = kLightGrey;

    // The check boxes take a fifth slot after the four box columns.
    const double checkLeft = left + 4 * step;
    const std::pair<q::ControlArray<q::CheckBox>*, double> trades[] = {
        {&ATrade, kRowA}, {&BTrade, kRowB}, {&CTrade, kRowC}, {&DTrade, kRowD}};
    for (const auto& [boxes, top] : trades) {
        q::CheckBox& box = (*boxes)[index];
        box.place(checkLeft, top - shift + 15, checkWidth, 255);
        box.Caption = "Service Trade";
    }

    Heads& sole = own ? SoleHeads : SpouseSoleHeads;
    Heads& scorp = own ? SCorpHeads : SpouseSCorpHeads;
    Heads& reit = own ? ReitHeads : SpouseReitHeads;
    const double a = kRowA - shift, c = kRowC - shift, r = kRowReit - shift;
    if (!own) {
        // The font is set before stackHeading places the labels, on every label of the array,
        // including label 0.
        for (Heads* heads : {&sole, &scorp, &reit})
            for (q::Label& l : *heads) l.FontSize = 6.75;
    }
    // Label 0 holds the allocable-share line placed in design().
    int n = 1;
    stackHeading(sole, n, left, step, a, {"Net Income", "Subject to SE", "And Qualified", "For Deduction"});
    stackHeading(sole, n, left + step, step, a, {"Net Income", "Subject to SE", "Not Qualified", "For Deduction"});
    stackHeading(sole, n, left + 2 * step, step, a, {"Employee", "W-2 Wages"});
    stackHeading(sole, n, left + 3 * step, step, a, {"Depreciable", "Assets"});
    n = 1;
    stackHeading(scorp, n, left, step, c, {"W-2 Wages"});
    stackHeading(scorp, n, left + step, step, c, {"Pass-thru", "Distributions "});
    stackHeading(scorp, n, left + 2 * step, step, c, {"Employee", "W-2 Wages"});
    stackHeading(scorp, n, left + 3 * step, step, c, {"Depreciable", "Assets"});
    n = 1;
    stackHeading(reit, n, left + step, step, r, {"Pass-thru", "Distributions "});
}

business_deduction::ServiceTrades BusinessDialog::ServiceTrades() const {
    auto item0 = [](const q::ControlArray<q::CheckBox>& boxes) {
        // Only element 0, the party's own column, is read; the spouse column's check boxes reach
        // no deduction.
        return static_cast<std::int16_t>(boxes[0].Value());
    };
    return {item0(ATrade), item0(BTrade), item0(CTrade), item0(DTrade)};
}

void BusinessDialog::ShowPartyColumn() {
    // The spouse frames hide column 1's section boxes with them. The spouse heads and total boxes
    // stand on the form, so they are hidden one by one.
    for (q::Control* c : std::initializer_list<q::Control*>{
             &SpouseSoleFrame, &SpouseSCorpFrame, &SpouseReitFrame, &SpousePassHead1, &SpouseWagesHead2,
             &SpouseWagesHead1, &SpousePassHead2, &SpouseWagesHead3})
        c->Visible = false;
    for (Boxes* boxes : {&AWages, &BWages, &CWages, &DWages, &CPass, &DPass, &TotalWages, &TotalPass})
        (*boxes)[1].Visible = false;
    // Modal: returns only once the dialog is hidden (Form_Unload).
    Show(q::vbModal);
}

void BusinessDialog::AssignBusinessVars(int index) {
    PartyBusiness& b = partyBusiness(party_);
    // The column follows the same rule as the constructor, so any nonzero index reads into column
    // 1 of the record.
    const int column = index == 0 ? 0 : 1;
    for (const Amount& a : amounts()) {
        float& field = (b.*a.field)[column];
        // A text that is no amount leaves the field as it was.
        if (const auto amount = amount_box::ShownAmountOf((*a.boxes)[index], field)) Hold(field, *amount);
    }
}

std::optional<double> BusinessDialog::takenAmount(const q::TextBox& box) {
    PartyBusiness& b = partyBusiness(party_);
    // Matches by address against both elements of every amount. Boxes outside the table, such as
    // the totals, get nullopt.
    for (const Amount& a : amounts())
        for (int c = 0; c < 2; ++c)
            if (&(*a.boxes)[c] == &box) return amount_box::ShownAmountOf(box, (b.*a.field)[c]);
    return std::nullopt;
}

std::string BusinessDialog::amountName(const q::TextBox& box) {
    for (const Amount& a : amounts())
        for (int c = 0; c < 2; ++c)
            if (&(*a.boxes)[c] == &box) return a.name;
    // Boxes outside the table fall back to their control name.
    return box.Name();
}

void BusinessDialog::columnTotals() {
    PartyBusiness& b = partyBusiness(party_);
    for (int c = 0; c < 2; ++c) {
        // TotalWages is nine amounts: the four wages, both non-qualified amounts and all three
        // tips. W-2 wages and assets stay out. Each term is summed as its box shows it, so the
        // total matches the figures on screen.
        Hold(b.TotalWages[c], ShownSum({Exact(b.AWages[c]), Exact(b.BWages[c]), Exact(b.CWages[c]), Exact(b.DWages[c]),
                                        Exact(b.ANot[c]), Exact(b.BNot[c]), Exact(b.ATips[c]), Exact(b.BTips[c]),
                                        Exact(b.CTips[c])}));
        // TotalPass adds the two S-corporation distributions and REIT.
        Hold(b.TotalPass[c], ShownSum({Exact(b.CPass[c]), Exact(b.DPass[c]), Exact(b.REIT[c])}));
    }
}

void BusinessDialog::computeTotals() {
    // Must run first: BusinessTotal below reads TotalWages[0] and TotalPass[0].
    columnTotals();
    PartyBusiness& b = partyBusiness(party_);
    // SCorpWages and BusinessTotal are computed for column 0 only. For example, CWages 30,000,
    // DWages 10,000 and CTips 2,000 give SCorpWages 42,000.
    Hold(b.SCorpWages, ShownSum({Exact(b.CWages[0]), Exact(b.DWages[0]), Exact(b.CTips[0])}));
    Hold(b.BusinessTotal, ShownSum({Exact(b.TotalWages[0]), Exact(b.TotalPass[0])}));
}

bool BusinessDialog::AddBusinessVars(int index) {
    PartyBusiness& b = partyBusiness(party_);
    const int column = index == 0 ? 0 : 1;
    std::vector<std::pair<q::TextBox*, const char*>> refused;
    for (const Amount& a : amounts()) {
        q::TextBox& box = (*a.boxes)[index];
        float& field = (b.*a.field)[column];
        // The field already holds what the box handlers stored; here the box is only checked and
        // redrawn from it.
        const bool amount = AmountOf(box.Text).has_value();
        // A text that parses, or that may contain a digit, is redrawn from the field. Anything
        // else (empty, "$", letters) clears both box and field.
        if (amount || q::MayHoldDigit(box.Text())) {
            // A text that may hold a digit but is no amount keeps the amount.
            box.Text = q::Format(Exact(field), kAmountPattern);
            if (!amount) refused.emplace_back(&box, a.name);
        } else {
            box.Text = "";
            field = 0;
        }
    }
    // Totals are recomputed for both columns even though only column `index` was redrawn.
    computeTotals();
    showTotals();
    // Self always takes column 0's total, whichever column was redrawn.
    Hold(partyIncome(party_).Self, Exact(b.BusinessTotal));
    // Refusals are reported only after the totals and Self are up to date.
    for (const auto& [box, name] : refused) amount_box::ReportNoAmount(*box, name);
    return refused.empty();
}

void BusinessDialog::showTotals() {
    const PartyBusiness& b = partyBusiness(party_);
    for (int c = 0; c < 2; ++c) TotalWages[c].Text = q::Format(Exact(b.TotalWages[c]), kAmountPattern);
    for (int c = 0; c < 2; ++c) TotalPass[c].Text = q::Format(Exact(b.TotalPass[c]), kAmountPattern);
}

void BusinessDialog::AssignNewVars() {
    PartyBusiness& b = partyBusiness(party_);
    const PartyIncome& in = partyIncome(party_);
    // With Self 50,000, TotalPass 10,000 and SCorpWages 15,000, SE earnings are 50,000 - 25,000 =
    // 25,000. Sums are done in double and then narrowed with q::f32.
    b.SEEarnings[0] = q::f32(double(in.Self) - (double(b.TotalPass[0]) + b.SCorpWages));
    b.NonFicaIncome[0] = q::f32(double(in.ST) + b.TotalPass[0]);
    b.FicaWages[0] = q::f32(double(in.Earned) + b.SCorpWages);
}

// A new menu object over the same items is made on every call.
entry_period::PeriodMenu BusinessDialog::periodMenu() { return {Yearly, Monthly, SemiWeekly, Weekly, PTimeLabel}; }

bool BusinessDialog::readColumns() {
    // Two separate statements, so column 1 is redrawn even when column 0 refuses;
    // `AddBusinessVars(0) && AddBusinessVars(1)` would skip it.
    const bool ownRead = AddBusinessVars(0);
    const bool spouseRead = AddBusinessVars(1);
    return ownRead && spouseRead;
}

bool BusinessDialog::periodOperation(Period to, AtRefusal atRefusal) {
    const bool read = readColumns();
    // With Stop, a refusal returns before any scaling. With Convert, the refused box already shows
    // its field's amount, so it scales with the rest.
    if (!read && atRefusal == AtRefusal::Stop) return false;
    // choose(to) supplies the factor from the held period to `to`.
    BusinessTimeAdjust(periodMenu().choose(to));
    return read;
}

void BusinessDialog::BusinessTimeAdjust(double factor) {
    PartyBusiness& b = partyBusiness(party_);
    for (const Amount& a : amounts()) {
        for (int c = 0; c < 2; ++c) {
            // The field is scaled first and the box redrawn from it, so box and record stay in
            // step.
            exact_amounts::Scale((b.*a.field)[c], factor);
            (*a.boxes)[c].Text = q::Format(Exact((b.*a.field)[c]), kAmountPattern);
        }
    }
    // The totals are the sums of the scaled amounts as their boxes show
    // them, as AddBusinessVars makes them.
    columnTotals();
    showTotals();
}

// These use the default Convert, so they still convert after a refusal and report it through the
// result.
bool BusinessDialog::Yearly_Click() { return periodOperation(Period::Yearly); }
bool BusinessDialog::Monthly_Click() { return periodOperation(Period::Monthly); }
bool BusinessDialog::SemiWeekly_Click() { return periodOperation(Period::SemiWeekly); }
bool BusinessDialog::Weekly_Click() { return periodOperation(Period::Weekly); }

// Shown, and back from the help note: the amounts in the preferred period
// (a box refused on the way leaves them in the period they are in).
void BusinessDialog::Form_Activate() {
    // Both columns are redrawn after the conversion, which also brings SCorpWages, BusinessTotal
    // and Self up to date.
    if (!periodOperation(entry_period::Preferred(), AtRefusal::Stop)) return;
    AddBusinessVars(0);
    AddBusinessVars(1);
}

void BusinessDialog::ExitOut_Click() {
    // The Exit item takes the same path as closing the window.
    int cancel = 1;
    Form_Unload(cancel);
}

// Closing hides the dialog with its amounts yearly and hands the yearly
// business total to the income dialog; the dialog is never unloaded.  A box
// refused keeps the dialog open on it.
void BusinessDialog::Form_Unload(int& cancel) {
    // Cancel is set on every path, so the form is never unloaded, only hidden.
    cancel = 1;
    // Stops on a refusal, leaving the dialog open with the amounts in their current period.
    if (!periodOperation(Period::Yearly, AtRefusal::Stop)) return;
    IncomeDialog& income = incomeDialogOf(party_);
    // Business amounts are yearly by now. The income dialog's yearly operation runs before Self
    // takes the yearly business total, and again after.
    income.Yearly_Click();
    computeTotals();
    Hold(partyIncome(party_).Self, Exact(partyBusiness(party_).BusinessTotal));
    income.Yearly_Click();
    AddBusinessVars(0);
    AddBusinessVars(1);
    // The income dialog's box is written directly with its own dollar pattern.
    income.Self.Text = q::Format(Exact(partyBusiness(party_).BusinessTotal), "$###,##0.00");
    Hide();
}

// The note reads the boxes first, as leaving the box the focus is in reads
// it: a box refused keeps the focus, and no note opens over it.
void BusinessDialog::HelpBus_Click() {
    // readColumns redraws both columns before the note can open.
    if (readColumns()) businessNoteWindow().ShowNote();
}

ClaimBusinessDialog& claimBusinessDialog() { return q::forms().open<ClaimBusinessDialog>(); }
PayerBusinessDialog& payerBusinessDialog() { return q::forms().open<PayerBusinessDialog>(); }

// Any party other than the claimant gets the other party's dialog.
BusinessDialog& businessDialogOf(Party party) {
    if (party == Party::Claim) return claimBusinessDialog();
    return payerBusinessDialog();
}
