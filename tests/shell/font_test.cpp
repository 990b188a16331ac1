// Whether a font is installed, asked of the platform.

#include <gtest/gtest.h>

#include "platform/scripted_host.h"
#include "shell/window_helpers.h"

namespace {

TEST(FontExists, OnlyForTheRequestedNonBoldFace) {
    q::ScriptedHost host;
    host.boldOnlyFonts = {"Heavy Sans"};
    EXPECT_TRUE(shell::FontExists("Tahoma"));
    EXPECT_TRUE(shell::FontExists("tahoma"));
    EXPECT_FALSE(shell::FontExists("Verdana"));  // another face comes back
    EXPECT_FALSE(shell::FontExists("Heavy Sans"));
}

}  // namespace
