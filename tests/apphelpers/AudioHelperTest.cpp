/*
 * Exercises the switches and play calls of AudioHelper against an AudioManager and reads the
 * outcome from the manager's buses, groups and voices. The switches and the last music are static
 * and outlive a test, so each test resets them before a manager exists. The fixture then builds
 * the manager and adds the sound groups that the play calls need. The last test leaves the manager
 * out.
 */
#include "AppHelpersTest.h"

#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "apphelpers/AudioHelper.h"

using namespace brindo;

namespace {

class AudioHelperTest : public ::testing::Test {
protected:
    // The echo setting is static too, so the destructor has to switch it back on or later tests
    // would run without it.
    AudioHelperTest()
    {
        Debug::SetEchoToStandardError(false);
        AudioHelper::AddSoundGroups(audio, brindo::testing::SOUNDS);
    }
    ~AudioHelperTest() override { Debug::SetEchoToStandardError(true); }

    brindo::testing::AudioSwitchesReset switches;
    AudioManager audio;
};

} // namespace

TEST_F(AudioHelperTest, EveryMusicEffectAndComboHasASoundGroupOnItsBus)
{
    for (const char* music : {"bgm_title", "bgm_ingame"}) EXPECT_TRUE(audio.HasGroup(music)) << music;
    // Starts at 1, which leaves value 0 out, and needs the Fx values to be consecutive with result
    // as the last. An effect added after result would go unchecked.
    for (int fx = 1; fx <= static_cast<int>(Fx::result); ++fx) {
        EXPECT_TRUE(audio.HasGroup(ToString(static_cast<Fx>(fx)))) << fx;
    }
    for (const char* combo : {"combo_01", "combo_10"}) EXPECT_TRUE(audio.HasGroup(combo)) << combo;

    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play(Fx::time_alam);
    EXPECT_TRUE(audio.IsBusPlaying("bgm"));
    EXPECT_TRUE(audio.IsPlaying("time_alam"));
    AudioHelper::StopBus(Bus::fx);
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    EXPECT_TRUE(audio.IsBusPlaying("bgm"));
}

TEST_F(AudioHelperTest, TheSameMusicStartsOnceAndAgainAfterTheMusicBusWasStopped)
{
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play(Bgm::bgm_title);
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
    // The voice count tells a skipped play from a restarted one, which IsPlaying alone could not.
    EXPECT_EQ(audio.StartedVoices(), 1) << "the second play restarted the track";
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::bgm_title);

    // Stopping the music bus also clears the last played music. Without that, the next play of the
    // same track would be taken for a repeat and skipped.
    AudioHelper::StopBus(Bus::bgm);
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::None);
    AudioHelper::Play(Bgm::bgm_title);
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));

    AudioHelper::Play(Bgm::bgm_ingame);
    EXPECT_FALSE(audio.IsPlaying("bgm_title"));
    EXPECT_TRUE(audio.IsPlaying("bgm_ingame"));
    // Playing None leaves the remembered track as it was, so it is no way to clear it.
    AudioHelper::Play(Bgm::None);
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::bgm_ingame);
}

TEST_F(AudioHelperTest, SwitchingMusicOffAndOnRestartsTheTrackThatWasPlaying)
{
    AudioHelper::Play(Bgm::bgm_ingame);
    AudioHelper::SetBgmActive(false);
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    // With music off, a play request starts nothing and does not replace the remembered track:
    // bgm_ingame comes back at the end, not bgm_title. Mute is dropped as well, while the volume
    // goes through.
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Mute(Bgm::bgm_ingame);
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_FALSE(audio.IsMuted("bgm_ingame"));
    AudioHelper::SetBgmVolume(0.5f);
    EXPECT_EQ(audio.BusVolume("bgm"), 0.5f) << "the music volume applies while music is off";

    AudioHelper::SetBgmActive(true);
    EXPECT_TRUE(audio.IsPlaying("bgm_ingame"));
}

TEST_F(AudioHelperTest, WithEffectsOffNoEffectPlaysButTheMusicVolumeStillApplies)
{
    AudioHelper::SetFxActive(false);
    AudioHelper::Play_Button_Click();
    AudioHelper::Play(Fx::dice_roll);
    AudioHelper::Play_Combo(3);
    AudioHelper::SetFxVolume(0.2f);
    AudioHelper::SetBgmVolume(0.3f);
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    // The effects volume stays at 1.0 because the 0.2 was set while effects were off. The music
    // volume follows another rule and applies even with its switch off.
    EXPECT_EQ(audio.BusVolume("fx"), 1.0f);
    EXPECT_EQ(audio.BusVolume("bgm"), 0.3f);
    AudioHelper::Play(Bgm::bgm_title);
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));

    AudioHelper::SetFxActive(true);
    EXPECT_TRUE(audio.IsPlaying("button_click")) << "switching effects on clicks";
}

TEST_F(AudioHelperTest, WithSoundOffEverythingStopsAndNothingStartsUntilItIsOn)
{
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play(Fx::dice_roll);
    AudioHelper::SetActive(false);
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));

    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play(Fx::dice_roll);
    AudioHelper::MuteBus(Bus::bgm);
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    EXPECT_FALSE(audio.IsBusMuted("bgm"));

    AudioHelper::SetActive(true);
    EXPECT_TRUE(audio.IsPlaying("button_click"));
    // This request must not be skipped as a repeat, although bgm_title was also the last music
    // before the sound went off.
    AudioHelper::Play(Bgm::bgm_title);
    EXPECT_TRUE(audio.IsPlaying("bgm_title")) << "the scene's music starts again after sound was off";
}

TEST_F(AudioHelperTest, MuteAllMutesOnlyTheBusesThatAreSwitchedOn)
{
    AudioHelper::SetFxActive(false);
    AudioHelper::MuteAll();
    EXPECT_TRUE(audio.IsBusMuted("bgm"));
    EXPECT_FALSE(audio.IsBusMuted("fx"));
    AudioHelper::SetFxActive(true);
    AudioHelper::MuteBus(Bus::fx);
    AudioHelper::SetBgmActive(false);
    // Effects are on and get unmuted. Music was switched off after it had been muted, so UnmuteAll
    // passes it over and its bus stays muted.
    AudioHelper::UnmuteAll();
    EXPECT_TRUE(audio.IsBusMuted("bgm"));
    EXPECT_FALSE(audio.IsBusMuted("fx"));

    AudioHelper::Mute(Fx::score_fail);
    EXPECT_TRUE(audio.IsMuted("score_fail"));
    AudioHelper::Unmute(Fx::score_fail);
    EXPECT_FALSE(audio.IsMuted("score_fail"));
}

TEST_F(AudioHelperTest, CombosPlayTheirNumberedSoundAndLargeOnesTheLast)
{
    const struct {
        int combo;
        // The number is padded to two digits, so 3 gives combo_03. 14 lies past the last sound and
        // is held at combo_10.
        const char* group;
    } cases[] = {{1, "combo_01"}, {3, "combo_03"}, {10, "combo_10"}, {14, "combo_10"}};
    for (const auto& c : cases) {
        AudioHelper::Play_Combo(c.combo);
        EXPECT_TRUE(AudioHelper::IsPlayingSound(c.group)) << c.combo;
        // Silences the bus so that one case cannot satisfy the next; 10 and 14 share combo_10.
        AudioHelper::StopBus(Bus::fx);
    }
}

TEST(AudioHelperWithoutManager, EveryCallDoesNothing)
{
    // All switches are on, so it is the absent manager that keeps these calls silent.
    brindo::testing::AudioSwitchesReset switches;
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play_Button_Click();
    AudioHelper::SetBgmVolume(0.5f);
    AudioHelper::StopBusAll();
    AudioHelper::MuteAll();
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::None);
    EXPECT_FALSE(AudioHelper::IsPlayingSound("bgm_title"));
}
