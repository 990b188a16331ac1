// Every test of a program starts in an empty working folder of its own,
// made new for it (test_support::WorkingFolder) and removed with whatever
// the test left there when the test ends; the program runs in one more
// such folder outside its tests.  A path that the code under test or the
// test itself gets wrong (relative, or climbing one folder up) lands there,
// never in the build or source tree nor in another test's files, however
// many test programs run at once.  A folder that cannot be made stops the
// program: no test runs where it would write into the folder it was
// started in.
//
//     ::testing::InitGoogleTest(&argc, argv);
//     test_support::workInEmptyFolders();
//     return RUN_ALL_TESTS();
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "common/temp_folder.h"

namespace test_support {

class EmptyWorkingFolders : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override { program_.emplace("quorell-tests"); }
    void OnTestStart(const ::testing::TestInfo&) override { test_.emplace("quorell-test"); }
    void OnTestEnd(const ::testing::TestInfo&) override { test_.reset(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { program_.reset(); }

private:
    std::optional<WorkingFolder> program_;
    std::optional<WorkingFolder> test_;
};

// After InitGoogleTest, before RUN_ALL_TESTS.
inline void workInEmptyFolders() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyWorkingFolders);
}

}  // namespace test_support
