// The worksheet and the case: "Get Data From Express Form" fills the
// entered boxes of all three sheets from the main window and the income
// dialogs; "Transfer Data To Express Form" (a button the window keeps
// hidden) hands the entered boxes back.
//
// The claimant's values stand in the Parent 1 column unless the main
// window's "Claimant Is:" option is "Parent 2"; in split custody the first
// family's sheet is the claimant's family and the second the other party's.

#include <array>
#include <string>

#include "case_entry/main_window.h"
#include "case_entry/support_run.h"
#include "income/amount_box.h"
#include "income/income_dialog.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/case_data.h"
#include "state/party_income.h"
#include "worksheets/worksheet_frame_window.h"
#include "worksheets/worksheet_page_window.h"

namespace {

// An amount as the worksheet shows a figure of the case: rounded to whole
// dollars, halves to the even neighbour, "$ 234" or "$-12", no separators.
// The digits are the rounded float's own decimal text, so that an amount
// beyond any integer type (the dialogs take up to 1e30) keeps its size and
// sign.
std::string moneyText(float amount) {
    const float dollars = static_cast<float>(q::RoundTo(amount, 0));
    const std::string digits = q::Format(dollars, "0");
    return dollars < 0 ? "$" + digits : "$ " + digits;
}

// The claimant's and the other party's box of one line.
struct Columns {
    q::TextBox& claim;
    q::TextBox& other;
};

Columns columns(q::TextBox& parent1, q::TextBox& parent2) {
    if (mainWindow().OptionFather.Value) return {parent2, parent1};
    return {parent1, parent2};
}

Columns columns(CellRow& row, int sheet) { return columns(row.Parent1[sheet], row.Parent2[sheet]); }
Columns columns(SheetRow& row) { return columns(row.Parent1, row.Parent2); }

void put(Columns c, const std::string& claim, const std::string& other) {
    c.claim.Text = claim;
    c.other.Text = other;
}

// Lines 1a to 1d, alike on every sheet.
void fillIncomeDeductions(int sheet) {
    WorksheetPageWindow& p = worksheetPageWindow();
    const PartyIncome& claim = partyIncome(Party::Claim);
    const PartyIncome& payer = partyIncome(Party::Payer);
    const CaseData& c = caseData();
    put(columns(p.Line1b, sheet), moneyText(claim.PriorMaintPaid2 + claim.PriorMaintPaid),
        moneyText(payer.PriorMaintPaid2 + payer.PriorMaintPaid));
    const std::string alimony = moneyText(c.CurrentMaintTransfer);
    put(columns(p.Line1c, sheet), "+" + alimony, "-" + alimony);
    put(columns(p.Line1a, sheet), moneyText(claim.PriorChildSupport), moneyText(payer.PriorChildSupport));
    put(columns(p.Line1d, sheet), moneyText(c.Claim.Multifamily), moneyText(c.Payer.Multifamily));
}

// The main window's child expense boxes, claimant's then other party's, in
// the order of lines 4a to 4e (13a to 13e on Worksheet B).
struct ExpenseBoxes {
    q::TextBox& claim;
    q::TextBox& other;
};

std::array<ExpenseBoxes, 5> expenseBoxes() {
    MainWindow& f = mainWindow();
    return {{{f.ClaimDayCare, f.OtherDayCare},
            {f.ClaimHealthCare, f.OtherHealthCare},
            {f.ClaimExtraord, f.OtherExtraord},
            {f.ClaimMed, f.OtherMed},
            {f.ClaimSpecial, f.OtherSpecial}}};
}

// The expense lines of Worksheet A (4a to 4e) and of Worksheet B (13a to
// 13e), as the main window's boxes above list them.
std::array<CellRow*, 5> sheetAExpenseRows() {
    WorksheetPageWindow& p = worksheetPageWindow();
    return {&p.Line4a, &p.Line4b, &p.Line4c, &p.Line4d, &p.Line4e};
}

std::array<SheetRow*, 5> sheetBExpenseRows() {
    WorksheetPageWindow& p = worksheetPageWindow();
    return {&p.BLine13a, &p.BLine13b, &p.BLine13c, &p.BLine13d, &p.BLine13e};
}

void keyUp(void (IncomeDialog::*handler)(int&, int&), IncomeDialog& d) {
    int keyCode = 0, shift = 0;
    (d.*handler)(keyCode, shift);
}

}  // namespace

void WorksheetFrameWindow::GetDataFromCommand_Click() { GetDataFrom(); }

void WorksheetFrameWindow::GetDataFrom() {
    // A box of a dialog that holds no amount ends the fill with its
    // message before the sheet is cleared, the dialogs yearly.
    if (!support_run::IncomeDialogsToYearly()) return;
    MainWindow& f = mainWindow();
    WorksheetPageWindow& p = worksheetPageWindow();
    ClearData1();

    // The dialogs' totals, deductions and the main window's monthly gross
    // income boxes brought up to date.  Activation leaves a dialog in the
    // user's preferred period; the support paid shown on lines 1a and 1b
    // is monthly, so a dialog left yearly goes back to monthly first.
    IncomeDialog& claim = incomeDialogOf(Party::Claim);
    IncomeDialog& payer = incomeDialogOf(Party::Payer);
    claim.Monthly_Click();
    payer.Monthly_Click();
    claim.Form_Activate();
    payer.Form_Activate();
    for (IncomeDialog* d : {&claim, &payer})
        if (!d->Monthly.Checked) d->Monthly_Click();

    support_run::AdditionalChildrenDeduction();
    // The current alimony as the main window shows it now, not as the last
    // calculation left it; a text no single-precision amount can hold
    // counts as no amount, as any other text that is not one.
    caseData().CurrentMaintTransfer = q::f32(AmountOf(f.CurrentMaintTransfer.Text()).value_or(0));

    for (int sheet : {0, 1}) {
        put(columns(p.Line1, sheet), f.ClaimGrossInc.Text(), f.PayGrossInc.Text());
        const auto boxes = expenseBoxes();
        const auto rows = sheetAExpenseRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            put(columns(*rows[i], sheet), boxes[i].claim.Text(), boxes[i].other.Text());
        fillIncomeDeductions(sheet);
    }

    put(columns(p.Line1, 2), f.ClaimGrossInc.Text(), f.PayGrossInc.Text());
    const auto boxes = expenseBoxes();
    const auto rows = sheetBExpenseRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        put(columns(*rows[i]), boxes[i].claim.Text(), boxes[i].other.Text());
    fillIncomeDeductions(2);
    put(columns(p.BLine6), f.ClaimDays.Text(), f.PayerDays.Text());

    // Split custody: each party's expenses only on the sheet of the family
    // in which that party keeps the children.
    if (f.SplitOption.Value) {
        for (CellRow* r : sheetAExpenseRows()) {
            columns(*r, 0).other.Text = "$";
            columns(*r, 1).claim.Text = "$";
        }
    }

    claim.Yearly_Click();
    payer.Yearly_Click();
}

void WorksheetFrameWindow::TransferDataToCommand_Click() {
    ClearIncomePopups();
    TransferDataTo();
}

void WorksheetFrameWindow::ClearIncomePopups() {
    for (Party party : {Party::Claim, Party::Payer}) {
        IncomeDialog& d = incomeDialogOf(party);
        for (q::TextBox* b :
             {&d.Earned, &d.EarnedExempt, &d.Tips, &d.OT, &d.Self, &d.Free, &d.LT, &d.ST, &d.PriorMaint,
              &d.TotalPension, &d.Gov, &d.OSMuni, &d.PT, &d.SS, &d.Total, &d.ItemizedAmount, &d.StateItemizedAmount,
              &d.ItemizedNoLimit, &d.SelfRetirementDeduct, &d.SelfHealthDeduct, &d.IRADeduct, &d.OtherDeduct,
              &d.PriorMaintPaid, &d.PriorMaintPaid2, &d.PriorChildSupport, &d.NumAddChild, &d.NightsAddChild,
              &d.OtherCredits})
            b->Text = "";
        d.EICCheck.Value = 0;
        for (q::OptionButton* o : {&d.EICNone, &d.EICOne, &d.EICTwo, &d.EICThree}) o->Value = false;
        d.StandardDeduction.Value = true;
        d.ItemizedDeduction.Value = false;
    }
    MainWindow& f = mainWindow();
    for (q::TextBox* b : {&f.ClaimGrossInc, &f.PayGrossInc, &f.ChildSupport, &f.ClaimDayCare, &f.OtherDayCare,
                          &f.ClaimNumCare, &f.OtherNumCare, &f.ClaimHealthCare, &f.OtherHealthCare,
                          &f.CurrentMaintTransfer})
        b->Text = "";
    // Both parties in Maryland, laid out as a pick of "Maryland" lays them
    // out: the county row shown, another state's amount box hidden.
    f.ClaimStateTaxCombo.Text = "Maryland";
    f.PayerStateTaxCombo.Text = "Maryland";
    f.ClaimStateTaxCombo_Click();
    f.PayerStateTaxCombo_Click();
}

void WorksheetFrameWindow::TransferDataTo() {
    MainWindow& f = mainWindow();
    WorksheetPageWindow& p = worksheetPageWindow();
    IncomeDialog& claim = incomeDialogOf(Party::Claim);
    IncomeDialog& payer = incomeDialogOf(Party::Payer);
    claim.Monthly_Click();
    payer.Monthly_Click();

    auto handBack = [&](int sheet) {
        const Columns income = columns(p.Line1, sheet);
        claim.Earned.Text = income.claim.Text();
        keyUp(&IncomeDialog::Earned_KeyUp, claim);
        payer.Earned.Text = income.other.Text();
        keyUp(&IncomeDialog::Earned_KeyUp, payer);
        const auto boxes = expenseBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Columns c = sheet == 2 ? columns(*sheetBExpenseRows()[i]) : columns(*sheetAExpenseRows()[i], sheet);
            boxes[i].claim.Text = c.claim.Text();
            boxes[i].other.Text = c.other.Text();
        }
        const Columns alimonyPaid = columns(p.Line1b, sheet);
        claim.PriorMaintPaid.Text = alimonyPaid.claim.Text();
        keyUp(&IncomeDialog::PriorMaintPaid_KeyUp, claim);
        payer.PriorMaintPaid.Text = alimonyPaid.other.Text();
        keyUp(&IncomeDialog::PriorMaintPaid_KeyUp, payer);
        claim.Monthly_Click();
        payer.Monthly_Click();
        f.ClaimGrossInc.Text = claim.Total.Text();
        f.PayGrossInc.Text = payer.Total.Text();
        f.CurrentMaintTransfer.Text = columns(p.Line1c, sheet).claim.Text();
        const Columns supportPaid = columns(p.Line1a, sheet);
        claim.PriorChildSupport.Text = supportPaid.claim.Text();
        keyUp(&IncomeDialog::PriorChildSupport_KeyUp, claim);
        payer.PriorChildSupport.Text = supportPaid.other.Text();
        keyUp(&IncomeDialog::PriorChildSupport_KeyUp, payer);
    };

    if (f.CustodialOption.Value || f.NonCustodialOption.Value || f.SplitOption.Value) handBack(0);
    if (f.SharedOption.Value) {
        handBack(2);
        const Columns nights = columns(p.BLine6);
        f.ClaimDays.Text = nights.claim.Text();
        f.PayerDays.Text = nights.other.Text();
    }

    for (q::TextBox* b : {&f.ClaimHealthCare, &f.OtherHealthCare, &f.ClaimSpecial, &f.OtherSpecial, &f.ClaimDayCare,
                          &f.OtherDayCare, &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed,
                          &f.PayGrossInc, &f.ClaimGrossInc})
        if (b->Text() == "$") b->Text = "$ 0";
}
