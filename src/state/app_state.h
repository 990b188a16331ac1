#pragma once
// Program-wide state of the application itself.

#include <cstdint>
#include <string>

// The window a financial calculator returns to: the one whose Tools menu
// opened it.
enum class CalculatorCaller { MainWindow, AlimonyResult, SupportResult };

struct AppState {
    std::int16_t QuitFlag = 0;         // 1 once the user has confirmed quitting
    CalculatorCaller CalcReturnCode = CalculatorCaller::MainWindow;
    std::int16_t ImageReturnCode = 0;  // window that asked for a screen image
    std::string PreviewSource;         // what the print-preview window shows
    std::string DataFolder;            // the default data folder
    std::string PreparerName;          // for printouts
    std::string PreparerOffice;
    float PeriodFactor = 1;            // the income dialogs' period conversion factor
    std::string ImputeParty;           // whose income the imputation dialog imputes: "Claimant" or "Other Party"
};

// The program-wide instance.
AppState& appState();
