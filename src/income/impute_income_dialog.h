#pragma once
// The income imputation dialog, "Impute Income": puts a full-time wage at
// a state's or locality's minimum wage, or the census median income of the
// party's sex, age and worker group, in place of the party's earned wages.
//
// One window serves both parties: the income dialog that opens it names the
// party in AppState::ImputeParty ("Claimant" or "Other Party"), scales it
// afresh and shows it modally.  Its close is not cancelled, so each opening
// starts from "Do Not Impute", "Maryland", "Male", all workers, "15-24".
// On closing with an imputation, the party's income dialog is switched to
// the period of the amount (monthly for a minimum wage, yearly for a
// median) and PartyIncome::Earned set to it; closing with "Do Not Impute"
// leaves the wages as they were.
//
//     ImputeIncomeDialog& d = q::forms().instance<ImputeIncomeDialog>();
//     display::ScaleForm(d);      // loads it; Form_Load fills the lists
//     d.Show(q::vbModal);

#include "platform/forms.h"

class ImputeIncomeDialog : public q::Window {
public:
    ImputeIncomeDialog();

    q::Frame MainFrame{this, "MainFrame"};
    q::TextBox DoNot{MainFrame, "DoNot"};  // read-only note
    q::OptionButton DoNotImpute{MainFrame, "DoNotImpute"};
    q::Line ChoiceRule{MainFrame, "ChoiceRule"};

    // The minimum wage of the jurisdiction chosen, for 40 hours a week.
    q::OptionButton WageImpute{MainFrame, "WageImpute"};
    q::Label StateLabel{MainFrame, "StateLabel"};
    q::ComboBox WageCombo{MainFrame, "WageCombo"};
    q::Label HourlyLabel{MainFrame, "HourlyLabel"};
    q::TextBox Hourly{MainFrame, "Hourly"};
    q::Label MoMinLabel{MainFrame, "MoMinLabel"};
    q::TextBox MoMin{MainFrame, "MoMin"};
    q::Label YrMinLabel{MainFrame, "YrMinLabel"};
    q::TextBox YrMin{MainFrame, "YrMin"};
    q::Line GroupRule{MainFrame, "GroupRule"};

    // The median income of the sex, worker group and age band chosen.
    q::OptionButton MedianImpute{MainFrame, "MedianImpute"};
    q::Frame SexFrame{MainFrame, "SexFrame"};
    q::OptionButton MaleOption{SexFrame, "MaleOption"};
    q::OptionButton FemaleOption{SexFrame, "FemaleOption"};
    q::Frame WorkerFrame{MainFrame, "WorkerFrame"};
    q::OptionButton CPSAll{WorkerFrame, "CPSAll"};
    q::OptionButton CPSFull{WorkerFrame, "CPSFull"};
    q::Label AgeLabel{MainFrame, "AgeLabel"};
    q::ComboBox AgeCombo{MainFrame, "AgeCombo"};
    q::Label GrossMedianLabel{MainFrame, "GrossMedianLabel"};
    q::TextBox GrossMedian{MainFrame, "GrossMedian"};
    q::Label GrossMedianYrLabel{MainFrame, "GrossMedianYrLabel"};
    q::TextBox GrossMedianYr{MainFrame, "GrossMedianYr"};

    q::Line NoteRule{MainFrame, "NoteRule"};
    q::Label HistoryHeading{MainFrame, "HistoryHeading"};
    q::TextBox History{MainFrame, "History"};  // read-only note

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void WageCombo_Click();
    void AgeCombo_Click() { ShowMedianIncome(); }
    void MaleOption_Click() { ShowMedianIncome(); }
    void FemaleOption_Click() { ShowMedianIncome(); }
    void CPSAll_Click() { ShowMedianIncome(); }
    void CPSFull_Click() { ShowMedianIncome(); }
    void DoNotImpute_Click();
    void WageImpute_Click();
    void MedianImpute_Click();

protected:
    void design() override;

private:
    // The yearly median of the chosen column and age band, and its twelfth.
    void ShowMedianIncome();
    // Enables the note, the minimum-wage group or the median group.
    void enableGroups(bool note, bool wage, bool median);
    // The same, and selects "Male".
    void enableChoice(bool note, bool wage, bool median);
};

// The dialog, loaded.
ImputeIncomeDialog& imputeIncomeDialog();
