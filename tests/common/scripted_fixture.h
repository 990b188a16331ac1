#pragma once
// A test on the scripted host with no window loaded, a settings store of its
// own and the display factors at zero; afterwards every window is discarded
// and the store uninstalled.  `Settings` is the store's type (a recording
// store, say), q::MemorySettings unless given.

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/scripted_host.h"
#include "platform/settings.h"
#include "state/display_state.h"

template <class Settings = q::MemorySettings>
class ScriptedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        q::forms().discardAll();
        q::setSettings(&store);
        displayState() = {};
    }
    void TearDown() override {
        q::forms().discardAll();
        q::setSettings(nullptr);
    }
    // The screen: its size in pixels and twips per pixel.
    void screen(double w, double h, double tpp) { host.screenMetrics = {w, h, tpp, tpp}; }

    Settings store;
    q::ScriptedHost host;
};
