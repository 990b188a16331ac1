// The guard around a library call that starts a program: the file size
// signal at its default while it lives, and put back as it was, ignored
// (as start-up leaves it) or at its default, when it ends.

#include <gtest/gtest.h>

#include <csignal>

#include "platform/start_program.h"

namespace {

using Handler = void (*)(int);

Handler fileSizeHandler() {
    struct sigaction now {};
    ::sigaction(SIGXFSZ, nullptr, &now);
    return now.sa_handler;
}

TEST(InheritedSignalsDefaultTest, TheFileSizeSignalIsPutBackAsItWas) {
    struct sigaction before {};
    ::sigaction(SIGXFSZ, nullptr, &before);
    for (const Handler kept : {SIG_IGN, SIG_DFL}) {
        SCOPED_TRACE(kept == SIG_IGN ? "ignored" : "at its default");
        std::signal(SIGXFSZ, kept);
        {
            const q::InheritedSignalsDefault during;
            EXPECT_EQ(fileSizeHandler(), SIG_DFL);
        }
        EXPECT_EQ(fileSizeHandler(), kept);
    }
    ::sigaction(SIGXFSZ, &before, nullptr);
}

}  // namespace
