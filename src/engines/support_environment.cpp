#include "engines/support_environment.h"

#include "platform/format.h"
#include "platform/settings.h"
#include "state/records.h"

namespace child_support {

// Read afresh at every run: the schedule choice can change between runs.
std::string AppSupportEnvironment::formula() { return q::GetSetting("Quorell_2026_Md", "UserPrefs", "Formula"); }

void AppSupportEnvironment::runTaxes() { tax_run::RunTaxes(windows_.taxRunInputs()); }

std::string AppSupportEnvironment::format(float value, std::string_view pattern) { return q::Format(value, pattern); }

float& AppSupportEnvironment::estChildSupport() { return alimonyResult().EstChildSupport; }

}  // namespace child_support
