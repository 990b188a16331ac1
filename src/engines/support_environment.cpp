#include "engines/support_environment.h"

#include "platform/format.h"
#include "platform/settings.h"
#include "state/records.h"

namespace Module2 {

// Read afresh at every run: the schedule choice can change between runs.
std::string AppSupportEnvironment::formula() { return q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula"); }

void AppSupportEnvironment::runTaxes() { TaxRun::RunTaxes(windows_.taxRunInputs()); }

std::string AppSupportEnvironment::format(float value, std::string_view pattern) { return q::Format(value, pattern); }

float& AppSupportEnvironment::estChildSupport() { return alimonyResult().EstChildSupport; }

}  // namespace Module2
