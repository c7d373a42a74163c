/*
 * Checks that AppHelper::Initialize carries the saved settings over to the engine: the volumes to
 * the audio buses and the vibration switch to the haptics. The settings tests write through
 * ConfigHelper first, call Initialize, then read the effect back from the audio manager or the
 * haptics recorder. A last test covers object removal, which waits for the end of the frame.
 */
#include "AppHelpersTest.h"
#include "TestEngine.h"

#include "platform/audio/AudioManager.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "apphelpers/AppHelper.h"
#include "apphelpers/ConfigHelper.h"
#include "apphelpers/MMVibrationHelper.h"

using namespace brindo;

namespace {

class AppHelperTest : public brindo::testing::EngineTest {
protected:
    // The body runs after the member initializers below, so vibration is already bound to its
    // component. An empty pattern set is enough because these tests play only standard haptics.
    AppHelperTest() { vibration.Construct(std::make_shared<MMVibrationPatternSet>()); }

    brindo::testing::FreshPreferences preferences;
    brindo::testing::AudioSwitchesReset switches;
    AudioManager audio;
    Haptics haptics{std::make_unique<HapticsRecorder>()};
    MMVibrationHelper& vibration = GameObject::Create("Vibration").AddComponent<MMVibrationHelper>();
};

} // namespace

TEST_F(AppHelperTest, InitializeAppliesTheFrameRateAndTheSavedVolumes)
{
    ConfigHelper::SetMusicVolume(0.25f);
    ConfigHelper::SetSfxVolume(0.5f);
    AppHelper::Initialize();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(audio.BusVolume("bgm"), 0.25f);
    EXPECT_EQ(audio.BusVolume("fx"), 0.5f);
}

TEST_F(AppHelperTest, TheSavedVibrationSwitchGatesEveryHaptic)
{
    ConfigHelper::SetVibration(false);
    AppHelper::Initialize();
    vibration.PlayPopup();
    vibration.PlayRollDice();
    EXPECT_TRUE(haptics.recorder()->PlayedTypes().empty());

    ConfigHelper::SetVibration(true);
    AppHelper::Initialize();
    vibration.PlayPopup();
    EXPECT_EQ(haptics.recorder()->PlayedTypes(), std::vector<HapticTypes>{HapticTypes::Success});
}

TEST_F(AppHelperTest, DestroyRemovesTheObjectAtTheEndOfTheFrame)
{
    GameObject& object = GameObject::Create("Doomed");
    const Handle<GameObject> handle(object);
    AppHelper::Destroy(object);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
}
