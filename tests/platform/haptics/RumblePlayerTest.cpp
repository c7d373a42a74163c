/*
 * Checks how a rumble waveform becomes timed motor commands. Motors records each command the
 * player sends, and the tests move time forward by calling Update with seconds, so no real waiting
 * is involved. They cover zero-length steps, late frames, loops and the built-in rumbles.
 */
#include "platform/haptics/RumblePlayer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brindo;

namespace {

struct Pulse {
    float low;
    float high;
    int milliseconds;
    friend bool operator==(const Pulse&, const Pulse&) = default;
};

// The player's callback captures this and writes to pulses, so pulses is declared first and a
// Motors must stay where it was built.
struct Motors {
    std::vector<Pulse> pulses;
    RumblePlayer player{[this](float low, float high, int ms) { pulses.push_back({low, high, ms}); }};
};

} // namespace

TEST(RumblePlayer, StepsStartOnTimeAndZeroLengthStepsAreSkipped)
{
    Motors motors;
    // Play sends the first step at once, before any Update. The 0 ms step is never sent, so the 50
    // ms silence follows at 100 ms and the last step at 150 ms.
    motors.player.Play({{100, 0, 50, 200}, {1, 0.9f, 0, 0.5f}, {0.8f, 0.9f, 0, 0.25f}, {}});
    EXPECT_EQ(motors.pulses, (std::vector<Pulse>{{1, 0.8f, 100}}));

    motors.player.Update(0.099f);
    EXPECT_EQ(motors.pulses.size(), 1u);
    motors.player.Update(0.001f);
    EXPECT_EQ(motors.pulses.back(), (Pulse{0, 0, 50}));
    // A frame that overshoots a step's start gives the step only what is left of it.
    motors.player.Update(0.060f);
    // Time now stands at 99 + 1 + 60 = 160 ms, 10 ms into the 200 ms step, which leaves 190.
    EXPECT_EQ(motors.pulses.back(), (Pulse{0.5f, 0.25f, 190}));
    EXPECT_EQ(motors.pulses.size(), 3u);
    EXPECT_TRUE(motors.player.IsPlaying());
    motors.player.Update(0.190f);
    EXPECT_FALSE(motors.player.IsPlaying());
    // Reaching the end sends no extra command, because the last pulse already carried its own
    // length.
    EXPECT_EQ(motors.pulses.size(), 3u);
}

TEST(RumblePlayer, ARepeatLoopsFromItsStepUntilStopped)
{
    Motors motors;
    motors.player.Play({{30, 10, 20}, {1, 0, 0.5f}, {1, 0, 0.5f}, 1});
    for (int frame = 0; frame < 12; ++frame) motors.player.Update(0.010f);
    // The 30 ms first step, then the 10 + 20 ms loop: steps start at 0, 30, 40, 60, 70, 90, 100 and 120 ms.
    std::vector<int> lengths;
    for (const Pulse& pulse : motors.pulses) lengths.push_back(pulse.milliseconds);
    EXPECT_EQ(lengths, (std::vector<int>{30, 10, 20, 10, 20, 10, 20, 10}));

    motors.player.Stop();
    EXPECT_EQ(motors.pulses.back(), (Pulse{0, 0, 0}));
    EXPECT_FALSE(motors.player.IsPlaying());
}

TEST(RumblePlayer, ALoopOfNoTimePlaysOnce)
{
    Motors motors;
    // The loop would start at step 1, which lasts 0 ms, so repeating it could never use up any
    // time. Playback ends after the 40 ms step instead.
    motors.player.Play({{40, 0}, {1, 1}, {1, 1}, 1});
    motors.player.Update(0.05f);
    EXPECT_FALSE(motors.player.IsPlaying());
    EXPECT_EQ(motors.pulses.size(), 1u);
}

TEST(RumblePlayer, EveryStandardHapticHasAPlayableRumble)
{
    for (HapticTypes type : {HapticTypes::Selection, HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure,
                             HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact,
                             HapticTypes::RigidImpact, HapticTypes::SoftImpact}) {
        const RumbleWaveform rumble = RumblePlayer::Standard(type);
        EXPECT_FALSE(rumble.timings.empty()) << static_cast<int>(type);
        EXPECT_EQ(rumble.Problem(), "") << static_cast<int>(type);
    }
    EXPECT_TRUE(RumblePlayer::Standard(HapticTypes::None).timings.empty());
}
