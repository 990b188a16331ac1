// A test starts in an empty working folder of its own, in the temporary
// folder, so that a relative path the code gets wrong writes nowhere but
// there: not into the build tree the suite is started from, nor into a
// folder another test or another user can see.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST(WorkingFolderTest, ATestStartsInAnEmptyFolderOfItsOwn) {
    const fs::path here = fs::current_path();
    EXPECT_TRUE(fs::is_empty(here)) << here;
    // Made in the temporary folder, one folder down in a folder that holds
    // nothing else, so that a path climbing one folder up stays the test's.
    const fs::path above = here.parent_path();
    EXPECT_EQ(above.parent_path(), fs::canonical(fs::temp_directory_path())) << here;
    EXPECT_EQ(std::distance(fs::directory_iterator(above), fs::directory_iterator()), 1) << above;
    struct stat info {};
    ASSERT_EQ(::stat(here.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

}  // namespace
