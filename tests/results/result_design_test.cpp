// The result windows design once and come back as designed at every load.

#include <gtest/gtest.h>

#include "common/reload_check.h"
#include "common/scripted_fixture.h"
#include "results/alimony_result_window.h"
#include "results/support_result_window.h"

namespace {

class ResultDesignTest : public ScriptedFixture<> {};

TEST_F(ResultDesignTest, EveryLoadResetsToTheDesign) {
    reload_check::reloadsAsDesigned<SupportResultWindow>();
    reload_check::reloadsAsDesigned<AlimonyResultWindow>();
}

}  // namespace
