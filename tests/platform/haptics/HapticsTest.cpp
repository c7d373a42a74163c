/*
 * Checks what reaches the haptics backend when the game asks for a standard haptic, a pattern or a
 * plain vibration. RecordedHaptics builds a Haptics over a recorder and collects the errors logged
 * meanwhile, so a test can compare both what played and what was reported. The cases cover
 * switching haptics off, falling back where patterns cannot play, and refusing malformed
 * waveforms. The last test builds Haptics with its default backend, which depends on the machine.
 */
#include "platform/core/Debug.h"
#include "platform/haptics/ControllerRumble.h"
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

// A haptics platform over a recorder, with the errors it logs.
struct RecordedHaptics {
    explicit RecordedHaptics(HapticsRecorder::Capability capability = HapticsRecorder::Capability::Patterns)
        : haptics(std::make_unique<HapticsRecorder>(capability)),
          listener(Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
              if (type == LogType::Error) errors.push_back(message);
          }))
    {
        // The tests provoke errors on purpose, so echoing them is off while a platform lives; the
        // destructor turns it on again.
        Debug::SetEchoToStandardError(false);
    }
    ~RecordedHaptics() { Debug::SetEchoToStandardError(true); }

    // Dereferences without a check, which relies on the constructor having given haptics a
    // recorder. A default-built Haptics can return null here, as the last test shows.
    HapticsRecorder& recorder() { return *haptics.recorder(); }

    Haptics haptics;
    std::vector<std::string> errors;
    // Declared after errors because its callback appends to that vector: members are destroyed in
    // reverse order, so the listener goes first.
    DebugListener listener;
};

// The waveform and the rumble describe the same 80, 40 and 200 ms steps; the waveform only adds a
// leading wait of 0 ms, which gives it four timings against three.
HapticPattern PowerOff()
{
    return {.patternDocument = R"({"Version": 1, "Pattern": []})",
            .waveform = {{0, 80, 40, 200}, {0, 255, 0, 120}, {}},
            .rumble = {{80, 40, 200}, {1, 0, 0.5f}, {0.8f, 0, 0.2f}, {}},
            .fallback = HapticTypes::LightImpact,
            .controller = {}};
}

} // namespace

TEST(Haptics, StandardHapticsAreRecordedInOrder)
{
    RecordedHaptics platform;
    for (HapticTypes type : {HapticTypes::Failure, HapticTypes::None, HapticTypes::LightImpact,
                             HapticTypes::SoftImpact, HapticTypes::Success}) {
        platform.haptics.Play(type);
    }
    // Five types were asked for but four are recorded, since None plays nothing.
    EXPECT_EQ(platform.recorder().PlayedTypes(),
              (std::vector<HapticTypes>{HapticTypes::Failure, HapticTypes::LightImpact, HapticTypes::SoftImpact,
                                        HapticTypes::Success}));
    EXPECT_EQ(&Haptics::Current(), &platform.haptics);
}

TEST(Haptics, SwitchedOffItStopsAndPlaysNothingUntilSwitchedOn)
{
    RecordedHaptics platform;
    platform.haptics.Vibrate(1000);
    platform.haptics.SetActive(false);
    platform.haptics.Play(HapticTypes::HeavyImpact);
    platform.haptics.Play(PowerOff());
    platform.haptics.Vibrate(HapticWaveform::OffOn({450, 30}));
    platform.haptics.SetActive(false);
    platform.haptics.SetActive(true);
    platform.haptics.Play(HapticTypes::Selection);

    // Vibrate(1000) arrives as a single step at amplitude 255. The first SetActive(false) adds the
    // Stop, the three requests made while off leave no trace, and the second SetActive(false) adds
    // no further Stop.
    const std::vector<PlayedHaptic> expected{
        PlayedHaptic::Vibration({{1000}, {255}, {}}),
        PlayedHaptic::Stop(),
        PlayedHaptic::Haptic(HapticTypes::Selection),
    };
    EXPECT_EQ(platform.recorder().played(), expected);
    EXPECT_TRUE(platform.haptics.IsActive());
}

TEST(Haptics, APatternPlaysAsGivenOrAsItsFallbackWherePatternsCannotPlay)
{
    RecordedHaptics patterns;
    patterns.haptics.Play(PowerOff());
    ASSERT_EQ(patterns.recorder().played().size(), 1u);
    EXPECT_EQ(patterns.recorder().played()[0].pattern, PowerOff());

    RecordedHaptics standardOnly(HapticsRecorder::Capability::StandardOnly);
    standardOnly.haptics.Play(PowerOff());
    EXPECT_EQ(standardOnly.recorder().PlayedTypes(), std::vector<HapticTypes>{HapticTypes::LightImpact});
}

TEST(Haptics, AnInvalidWaveformIsReportedAndNothingPlays)
{
    struct Case {
        const char* what;
        HapticPattern pattern;
        const char* error;
    };
    // Each case starts from a fresh, valid PowerOff and breaks one thing, so the reported error
    // can have only that cause.
    auto with = [](auto change) {
        HapticPattern pattern = PowerOff();
        change(pattern);
        return pattern;
    };
    const Case cases[] = {
        {"missing amplitude", with([](HapticPattern& p) { p.waveform.amplitudes.pop_back(); }), "4 timings but 3"},
        {"amplitude too big", with([](HapticPattern& p) { p.waveform.amplitudes[1] = 256; }), "outside 0..255"},
        {"negative timing", with([](HapticPattern& p) { p.rumble.timings[0] = -1; }), "negative"},
        {"repeat past the end", with([](HapticPattern& p) { p.rumble.repeat = 3; }), "repeat index 3"},
        {"missing high strength", with([](HapticPattern& p) { p.rumble.highFrequency.clear(); }), "3 timings but 0"},
        {"strength too big", with([](HapticPattern& p) { p.rumble.lowFrequency[2] = 1.5f; }), "outside 0..1"},
    };
    // A new platform for each case keeps the error count at one per broken pattern.
    for (const Case& c : cases) {
        RecordedHaptics platform;
        platform.haptics.Play(c.pattern);
        EXPECT_TRUE(platform.recorder().played().empty()) << c.what;
        ASSERT_EQ(platform.errors.size(), 1u) << c.what;
        EXPECT_NE(platform.errors[0].find(c.error), std::string::npos) << c.what << ": " << platform.errors[0];
    }

    // A bare waveform is checked as well: two timings with one amplitude play nothing and log one
    // error.
    RecordedHaptics platform;
    platform.haptics.Vibrate(HapticWaveform{{100, 100}, {255}, {}});
    EXPECT_TRUE(platform.recorder().played().empty());
    EXPECT_EQ(platform.errors.size(), 1u);
}

TEST(Haptics, TheClassicVibratePatternAlternatesWaitsAndVibrations)
{
    // Amplitudes start with a wait, so even positions get 0 and odd ones 255. Repeat index 2
    // points at the 450 ms wait.
    const HapticWaveform waveform = HapticWaveform::OffOn({100, 30, 450, 30}, 2);
    EXPECT_EQ(waveform.amplitudes, (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(waveform.repeat, 2);
    EXPECT_TRUE(waveform.Problem().empty());
}

TEST(Haptics, WithoutAControllerTheRecorderIsTheBackend)
{
    // The expectation follows this probe, so the test holds on machines with and without a
    // controller.
    const bool controller = ControllerRumble::Open() != nullptr;
    Haptics haptics;
    EXPECT_EQ(haptics.recorder() != nullptr, !controller);
}
