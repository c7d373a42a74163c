#include "platform/core/Debug.h"
#include "platform/haptics/Haptics.h"
#include "toolkit/Log.h"
#include "util/Vibrator.h"
#include "util/Vibrator2.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace brindo;

namespace {

class VibratorTest : public ::testing::Test {
protected:
    VibratorTest()
    {
        Vibrator::Initialize(true);
        Vibrator2::Initialize(true);
    }

    [[nodiscard]] const std::vector<PlayedHaptic>& Played() const { return recorder.played(); }

    static PlayedHaptic OneShot(int milliseconds)
    {
        return PlayedHaptic::Vibration(HapticWaveform::OneShot(milliseconds));
    }
    static PlayedHaptic OffOn(std::vector<int> timings, HapticRepeat repeat = std::nullopt)
    {
        return PlayedHaptic::Vibration(HapticWaveform::OffOn(std::move(timings), repeat));
    }

    Haptics haptics{std::make_unique<HapticsRecorder>()};
    HapticsRecorder& recorder = *haptics.recorder();
};

} // namespace

TEST_F(VibratorTest, PresetsCancelAndThenBuzz)
{
    const PlayedHaptic stop = PlayedHaptic::Stop();
    struct Case {
        void (*preset)();
        std::vector<PlayedHaptic> played;
    };
    const Case cases[] = {
        {Vibrator::Drag, {stop, OneShot(30), OffOn({450, 30})}},
        {Vibrator::Bite, {stop, OneShot(100), OffOn({500, 100})}},
        {Vibrator::Striking, {stop, OneShot(30), OffOn({100, 30})}},
        {Vibrator::Struggle, {stop, OneShot(500)}},
        {Vibrator::Touch, {stop, OneShot(100)}},
        {Vibrator::Success, {stop, OneShot(1000)}},
        {Vibrator::Fail, {stop, OneShot(500)}},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        c.preset();
        EXPECT_EQ(Played(), c.played);
    }
}

TEST_F(VibratorTest, NothingPlaysWhileSwitchedOffAndSwitchingOnBuzzesOnce)
{
    Vibrator::SetActive(false);
    EXPECT_EQ(Played(), (std::vector<PlayedHaptic>{PlayedHaptic::Stop()}));
    recorder.Clear();
    Vibrator::Drag();
    Vibrator::Vibrate(200);
    Vibrator::Vibrate({10, 20}, 0);
    EXPECT_TRUE(Played().empty());

    std::vector<std::string> lines;
    const DebugListener listener = Debug::Listen([&](const std::string& line, const std::string&, LogType) {
        lines.push_back(line);
    });
    Debug::SetEchoToStandardError(false);
    Log::SetLevel(Log::LogLevel::Debug);
    Vibrator::SetActive(true);
    Vibrator::Vibrate({10, 20, 30, 40}, 2);
    Log::SetLevel(Log::LogLevel::None);
    Debug::SetEchoToStandardError(true);
    EXPECT_EQ(Played(), (std::vector<PlayedHaptic>{OneShot(1000), OffOn({10, 20, 30, 40}, 2)}));
    EXPECT_EQ(lines, (std::vector<std::string>{"[D] [Vibrator] Vibrate Duration : 1000",
                                               "[D] [Vibrator] Vibrate Duration Repeat : 2"}));
}

TEST_F(VibratorTest, TheSecondVibratorPlaysStrengthsAndWaveforms)
{
    Vibrator2::CreateOneShot(40, 128);
    Vibrator2::Vibrate(25);
    Vibrator2::CreateWaveform({0, 50, 50, 50}, Vibrator2::NO_REPEAT);
    Vibrator2::CreateWaveform({30, 60}, {255, 80}, 1);
    Vibrator2::FallbackVibrate();
    EXPECT_EQ(Played(), (std::vector<PlayedHaptic>{
                            PlayedHaptic::Vibration({{40}, {128}, std::nullopt}),
                            OneShot(25),
                            OffOn({0, 50, 50, 50}),
                            PlayedHaptic::Vibration({{30, 60}, {255, 80}, 1}),
                            PlayedHaptic::Haptic(HapticTypes::HeavyImpact),
                        }));
    EXPECT_TRUE(Vibrator2::HasAmplitudeControl());

    recorder.Clear();
    Vibrator2::SetActive(false);
    Vibrator2::Vibrate(25);
    Vibrator2::FallbackVibrate();
    EXPECT_EQ(Played(), (std::vector<PlayedHaptic>{PlayedHaptic::Stop()}));
    Vibrator2::SetActive(true);
}
