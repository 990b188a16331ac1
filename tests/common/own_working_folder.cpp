// Every test program runs in an empty working folder of its own, made
// before its first test and removed after its last: a relative name the
// code under test gets wrong lands there, never in the build tree.

#include <gtest/gtest.h>

#include <optional>

#include "common/temp_folder.h"

namespace {

class OwnWorkingFolder : public ::testing::Environment {
public:
    void SetUp() override { folder_.emplace("quorell-tests"); }
    void TearDown() override { folder_.reset(); }

private:
    std::optional<test_support::WorkingFolder> folder_;
};

::testing::Environment* const ownWorkingFolder = ::testing::AddGlobalTestEnvironment(new OwnWorkingFolder);

}  // namespace
