// The test programs' main: each test runs in an empty working folder of
// its own (common/own_working_folder.h).

#include <gtest/gtest.h>

#include "common/own_working_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test_support::workInEmptyFolders();
    return RUN_ALL_TESTS();
}
