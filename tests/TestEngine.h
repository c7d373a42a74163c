// Test support: an engine on a virtual clock, stepped frame by frame, with
// an empty scene loaded; and a small counting helper for lifetimes.
#pragma once

#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace brindo::testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(MakeSettings())
    {
        Debug::SetEchoToStandardError(false);
        engine.scenes().Register("Test", [] {});
        engine.scenes().LoadScene("Test");
        engine.Step(0);
    }
    ~EngineTest() override { Debug::SetEchoToStandardError(true); }

    static EngineSettings MakeSettings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }

    // Runs `count` frames of `seconds` each.
    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }

    Engine engine;
};

// Counts constructions and destructions of objects that hold it.
struct LifeCounter {
    int alive = 0;
    int destroyed = 0;
};

} // namespace brindo::testing
