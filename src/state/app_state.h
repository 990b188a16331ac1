#pragma once
// Program-wide state of the application itself.

#include <cstdint>
#include <string>

// The window to show again when a calculator or a screen image closes.
enum class ReturnWindow : std::int16_t {
    None,
    MainWindow,
    AlimonyResult,
    SupportResult,
    PensionValue,
    TimeValue,
    IraWithdrawal,
    OvernightEstimator,
    DependencyChange,
};

struct AppState {
    std::int16_t QuitFlag = 0;  // 1 once the user has confirmed quitting
    ReturnWindow CalcReturnCode = ReturnWindow::None;   // window that opened a financial calculator
    ReturnWindow ImageReturnCode = ReturnWindow::None;  // window whose screen image is shown
    std::string PreviewSource;         // what the print-preview window shows
    std::string DataFolder;            // the default data folder
    std::string PreparerName;          // for printouts
    std::string PreparerOffice;
    float PeriodFactor = 1;            // the income dialogs' period conversion factor
    std::string ImputeParty;           // whose income the imputation dialog imputes: "Claimant" or "Other Party"

    bool operator==(const AppState&) const = default;
};

// The program-wide instance.
AppState& appState();
