/*
 * Checks which haptic each MMVibrationHelper call sends and how pattern presets are loaded from
 * JSON files. The fixture gives Haptics a recorder, so a test makes a call and then reads what the
 * recorder took in. Pattern calls look up their preset by name in the set handed to Construct.
 * Where the recorder supports only standard haptics they turn into a light impact, and where the
 * preset is missing they log a warning.
 */
#include "AppHelpersTest.h"
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "platform/json/Json.h"
#include "apphelpers/MMVibrationHelper.h"

#include <fstream>
#include <functional>

using namespace brindo;
using Pattern = MMVibrationHelper::Pattern;

namespace {

class MMVibrationHelperTest : public brindo::testing::EngineTest {
protected:
    // The capability is a parameter so that the derived fixture can act as a phone without
    // patterns and share the rest of the setup.
    explicit MMVibrationHelperTest(HapticsRecorder::Capability capability = HapticsRecorder::Capability::Patterns)
        : haptics(std::make_unique<HapticsRecorder>(capability))
    {
        // Done in the body because the presets and the component come from member initializers,
        // which have all run by now.
        vibration.Construct(patterns);
    }

    [[nodiscard]] HapticsRecorder& recorder() const { return *haptics.recorder(); }

    std::shared_ptr<const MMVibrationPatternSet> patterns =
        std::make_shared<MMVibrationPatternSet>(MMVibrationPatternSet::Load(brindo::testing::HAPTICS));
    Haptics haptics;
    MMVibrationHelper& vibration = GameObject::Create("Vibration").AddComponent<MMVibrationHelper>();
};

class MMVibrationHelperOnAPhoneWithoutPatterns : public MMVibrationHelperTest {
protected:
    MMVibrationHelperOnAPhoneWithoutPatterns() : MMVibrationHelperTest(HapticsRecorder::Capability::StandardOnly) {}
};

} // namespace

TEST_F(MMVibrationHelperTest, GameMomentsPlayTheirStandardHaptics)
{
    const struct {
        std::function<void()> play;
        HapticTypes haptic;
    } cases[] = {
        {[this] { vibration.PlayPopup(); }, HapticTypes::Success},
        {[this] { vibration.PlayActiveHaptic(); }, HapticTypes::LightImpact},
        {[this] { vibration.PlayRemainTime(); }, HapticTypes::Failure},
        {[this] { vibration.PlayRollDice(); }, HapticTypes::Failure},
        {[this] { vibration.PlayScoreButton(); }, HapticTypes::LightImpact},
        {[this] { vibration.PlayHaptic(HapticTypes::SoftImpact); }, HapticTypes::SoftImpact},
    };
    for (const auto& c : cases) {
        // Several moments share a haptic, such as Failure for the remaining time and the dice.
        // Without clearing, a call that played nothing could pass on the entry left by the case
        // before.
        recorder().Clear();
        c.play();
        EXPECT_EQ(recorder().PlayedTypes(), std::vector<HapticTypes>{c.haptic});
    }
}

TEST_F(MMVibrationHelperTest, EveryPatternPlaysItsPresetFromTheAssets)
{
    ASSERT_EQ(patterns->values.size(), 9u);
    // Needs the Pattern values to be consecutive from 0 with Carillon as the last; a pattern added
    // after it would go unchecked.
    for (int value = 0; value <= static_cast<int>(Pattern::Carillon); ++value) {
        const auto pattern = static_cast<Pattern>(value);
        recorder().Clear();
        vibration.PlayPattern(pattern);
        ASSERT_EQ(recorder().played().size(), 1u) << ToString(pattern);
        const PlayedHaptic& played = recorder().played().front();
        // The lookup goes by name, so the text ToString gives for a pattern has to equal the Name
        // in its preset file.
        const PresetItem& preset = *patterns->GetPreset(ToString(pattern));
        EXPECT_EQ(played.kind, PlayedHaptic::Kind::Pattern);
        EXPECT_EQ(played.pattern.waveform.amplitudes, preset.WaveFormAsset.Amplitudes);
        EXPECT_EQ(played.pattern.rumble.highFrequency, preset.RumbleWaveFormAsset.HighFrequencyAmplitudes);
        EXPECT_EQ(played.pattern.waveform.repeat, std::nullopt);
        EXPECT_EQ(played.pattern.controller, std::nullopt) << "every controller rumbles";
        EXPECT_TRUE(Json::Parse(played.pattern.patternDocument)) << ToString(pattern);
    }
    recorder().Clear();
    vibration.PlayYatzy();
    // The Yatzy moment uses the PowerOff preset. If nothing was played, at(0) throws and the test
    // fails instead of reading past the end.
    EXPECT_EQ(recorder().played().at(0).pattern.waveform.timings, patterns->GetPreset("PowerOff")->WaveFormAsset.Timings);
}

TEST_F(MMVibrationHelperOnAPhoneWithoutPatterns, PatternsFallBackToALightImpact)
{
    // HeartBeats does have a preset in this fixture, so the light impact comes from the limited
    // capability and not from a failed lookup.
    vibration.PlayPattern(Pattern::HeartBeats);
    EXPECT_EQ(recorder().PlayedTypes(), std::vector<HapticTypes>{HapticTypes::LightImpact});
}

TEST_F(MMVibrationHelperTest, SwitchedOffItPlaysNothing)
{
    vibration.SetActive(false);
    // The helper passes its switch on to Haptics, whose own state changes with it.
    EXPECT_FALSE(haptics.IsActive());
    vibration.PlayPopup();
    vibration.PlayYatzy();
    EXPECT_TRUE(recorder().PlayedTypes().empty());
    // Looks for patterns by kind as well, so that PlayYatzy is covered and not only PlayPopup.
    EXPECT_TRUE(std::none_of(recorder().played().begin(), recorder().played().end(),
                             [](const PlayedHaptic& h) { return h.kind == PlayedHaptic::Kind::Pattern; }));
    vibration.SetActive(true);
    vibration.PlayActiveHaptic();
    EXPECT_EQ(recorder().PlayedTypes(), std::vector<HapticTypes>{HapticTypes::LightImpact});
}

TEST_F(MMVibrationHelperTest, AMissingPresetIsLoggedAndPlaysNothing)
{
    brindo::testing::CapturedLog log;
    // A second Construct replaces the loaded presets with an empty set, so the lookup must miss.
    // Unlike a phone without patterns, a missing preset gets no light impact in its place.
    vibration.Construct(std::make_shared<MMVibrationPatternSet>());
    vibration.PlayPattern(Pattern::Laser);
    EXPECT_TRUE(recorder().played().empty());
    EXPECT_EQ(log.Count("[W] [MMVibrationPatternSet] Cant Not Find Laser"), 1);
}

TEST(MMVibrationPatternSet, AFileThatCannotBeReadIsLoggedAndTheOthersStillLoad)
{
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-presets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.json") << R"({"Name": "Drums", "WaveFormAsset": {"Timings": [0, 50], "Amplitudes": [0, 9]}})";
    // Valid JSON, but Timings is text where a list of numbers is needed, so this preset cannot be
    // read.
    std::ofstream(folder / "b.json") << R"({"Name": "Laser", "WaveFormAsset": {"Timings": "fast"}})";
    std::ofstream(folder / "c.json") << R"({"Name": "Drums", "WaveFormAsset": {"Timings": [1], "Amplitudes": [2]}})";
    std::ofstream(folder / "notes.txt") << "not a preset";
    brindo::testing::CapturedLog log;

    const MMVibrationPatternSet set = MMVibrationPatternSet::Load(folder);

    // The two values are a.json and c.json: presets with the same name are both kept, and
    // GetPreset returns the first, which needs a.json to be loaded before c.json. The file
    // notes.txt is passed over without a log line.
    ASSERT_EQ(set.values.size(), 2u);
    EXPECT_EQ(set.GetPreset("Drums")->WaveFormAsset.Amplitudes, (std::vector<int>{0, 9})) << "the first one counts";
    // A field left out of the file stays empty and does not make the preset fail.
    EXPECT_EQ(set.GetPreset("Drums")->AHAPFile, "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("b.json"), std::string::npos) << log.lines[0].text;
    std::filesystem::remove_all(folder);
}
