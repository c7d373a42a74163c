/*
 * Plays real clips and generated silence through AudioManager and checks what is heard through its
 * own queries: which groups and buses sound, and how loud. The device tests each build their own
 * manager, to cover opening at once, in the background and not at all; the others share a fixture
 * with a music bus and an effects bus. Sounds that must end by themselves are waited for in real
 * time, with a limit of 5 seconds. Warnings are caught by a log recorder that must exist before
 * the manager it observes.
 */
#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <functional>
#include <optional>
#include <set>

using namespace brindo;

namespace {

const std::filesystem::path SOUNDS = BRINDO_SOUNDS_DIR;

// Waits in real time: the dummy device plays sounds at their real speed.
bool WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The deadline is in milliseconds: 5.0 seconds become 5000.
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (!condition()) {
        // Looked at only after the condition failed, so a condition that already holds succeeds
        // even with no time left.
        if (SDL_GetTicks64() > end) return false;
        SDL_Delay(5);
    }
    return true;
}

// SDL's audio driver for the life of the object.
class ScopedAudioDriver {
public:
    // Must be built before the AudioManager it is meant for, since the variable has to be set when
    // the device is opened.
    explicit ScopedAudioDriver(const char* driver)
    {
        // Copied into a string, because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) _previous = before;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver()
    {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // empty.
        if (_previous) setenv("SDL_AUDIODRIVER", _previous->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the variable a second time, so copying is ruled out.
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    std::optional<std::string> _previous;
};

class LogRecorder {
public:
    // The echo is off for the recorder's life, so expected warnings do not clutter the test
    // output; the lines are still collected.
    LogRecorder() { Debug::SetEchoToStandardError(false); }
    ~LogRecorder() { Debug::SetEchoToStandardError(true); }

    // Looks for the text anywhere within a line, so tests need not know the whole message.
    [[nodiscard]] bool Contains(const std::string& text) const
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    // Declared after lines: members are built in order and destroyed in reverse, so the callback
    // never meets a missing vector.
    DebugListener _listener = Debug::Listen([this](const std::string& message, const std::string&, LogType) {
        lines.push_back(message);
    });
};

// A WAV file of 16-bit silence, `seconds` long.
std::filesystem::path WriteSilentWav(const std::string& name, int frequency, int channels, double seconds)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".wav");
    const auto frames = static_cast<std::uint32_t>(frequency * seconds);
    // Two bytes per sample and channel: 0.3 s at 16000 Hz in mono are 4800 frames and 9600 bytes.
    const std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV files require: 16000, or 0x3E80, becomes 80 3E 00 00 in
    // four bytes.
    auto word = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, then the samples.
    word(36 + bytes, 4);
    out << "WAVEfmt ";
    word(16, 4);
    // Format 1 is uncompressed PCM, which fits the 16-byte format chunk announced above.
    word(1, 2);
    word(static_cast<std::uint32_t>(channels), 2);
    word(static_cast<std::uint32_t>(frequency), 4);
    // Bytes per second, 32000 for 16000 Hz in mono; the next field is the bytes of one frame over
    // all channels.
    word(static_cast<std::uint32_t>(frequency * channels * 2), 4);
    word(static_cast<std::uint32_t>(channels * 2), 2);
    word(16, 2);
    out << "data";
    word(bytes, 4);
    out << std::string(bytes, '\0');
    // The stream is closed on return, so the caller finds a complete file on disk.
    return path;
}

} // namespace

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest()
    {
        // Each name becomes a group of its own on the bus. Numbered files count as variations:
        // dice_roll also covers dice_roll-2.wav and dice_roll-3.wav.
        audio.AddGroups(SOUNDS, "bgm", {"bgm_title", "bgm_ingame"});
        audio.AddGroups(SOUNDS, "fx", {"score_success", "dice_roll", "button_click"});
    }

    // Comes before audio, so it hears what the manager logs while it opens and outlives it at the
    // end.
    LogRecorder log;
    AudioManager audio;
};

TEST(AudioManagerDevice, TheDummyDeviceOpensAndTheLiveManagerIsTheInstance)
{
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    // The second round shows that a closed manager leaves the device free and the instance unset
    // for the next one.
    for (int round = 0; round < 2; ++round) {
        AudioManager audio;
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_EQ(AudioManager::Instance(), &audio);
    }
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST(AudioManagerDevice, WithoutADeviceEverySoundIsSilentAndNothingFails)
{
    LogRecorder log;
    const ScopedAudioDriver driver("no_such_driver");
    {
        AudioManager audio;
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_TRUE(log.Contains("without sound"));
        audio.AddGroups(SOUNDS, "fx", {"button_click"});
        // Groups are still accepted without a device, but Play reports that nothing started.
        EXPECT_FALSE(audio.Play("button_click").started);
        EXPECT_FALSE(audio.IsPlaying("button_click"));
        audio.SetBusVolume("fx", 0.5f);
        audio.StopBus("fx");
        // The volume is kept even though no voice could use it.
        EXPECT_FLOAT_EQ(audio.BusVolume("fx"), 0.5f);
    }
}

// Whether the worker has opened the device by the time a sound is asked for
// is a race; what the player hears must not depend on it.
TEST(AudioManagerDevice, ADeviceOpeningInTheBackgroundPlaysWhatWasAskedForMeanwhileOnceItIsOpen)
{
    AudioManager audio({.opening = DeviceOpening::InBackground});
    audio.AddGroups(SOUNDS, "bgm", {"bgm_title"});
    audio.AddGroups(SOUNDS, "fx", {"button_click", "dice_roll"});
    audio.Play("bgm_title");
    audio.Play("button_click");
    audio.Play("dice_roll");
    // Stop must also take back a play that was merely asked for, or the dice would sound once the
    // device opens.
    audio.Stop("dice_roll");
    // A looping track asked for counts as playing even if the device is still being opened.
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
    EXPECT_FALSE(audio.IsPlaying("dice_roll"));

    // Waits for the opening to finish and tells whether it succeeded; the same answers must hold
    // afterwards.
    EXPECT_TRUE(audio.WaitForDevice());
    EXPECT_FALSE(audio.IsOpening());
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
    EXPECT_FALSE(audio.IsPlaying("dice_roll"));
    EXPECT_TRUE(WaitUntil([&] { return !audio.IsPlaying("button_click"); }, 5.0)) << "a click ends by itself";
    EXPECT_TRUE(audio.IsPlaying("bgm_title")) << "music loops";
}

TEST(AudioManagerDevice, ABackgroundOpeningThatFailsIsLoggedOnTheMainThreadAndPlaysNothing)
{
    LogRecorder log;
    const ScopedAudioDriver driver("no_such_driver");
    {
        AudioManager audio({.opening = DeviceOpening::InBackground});
        audio.AddGroups(SOUNDS, "fx", {"button_click"});
        audio.Play("button_click");
        // Once this has returned, the warning is in the log and the click asked for earlier has
        // been dropped.
        EXPECT_FALSE(audio.WaitForDevice());
        EXPECT_TRUE(log.Contains("without sound"));
        EXPECT_FALSE(audio.IsPlaying("button_click"));
        EXPECT_FALSE(audio.Play("button_click").started);
    }
    {
        // Destroyed while it may still be opening: it waits for the worker and closes cleanly.
        AudioManager audio({.opening = DeviceOpening::InBackground});
    }
}

TEST(AudioManagerDevice, WithoutASoundCardTheSoundLibraryWritesNothingOfItsOwn)
{
    LogRecorder log;
    const ScopedAudioDriver driver("alsa");
    // A writable array, because mkstemp puts the real name in place of the X characters.
    char path[] = "/tmp/brindo-audio-stderr-XXXXXX";
    const int file = ::mkstemp(path);
    // Empties the buffer first, so that text written earlier does not land in the file.
    std::fflush(stderr);
    // Keeps the real standard error for later. The descriptor itself is redirected, since a C
    // library may write to it without passing through the C++ streams.
    const int standardError = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    bool opened = false;
    {
        // Opened and closed within the block, so messages from closing are caught as well.
        AudioManager audio;
        opened = audio.IsOpen();
    }
    std::fflush(stderr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    ::close(file);
    std::stringstream written;
    // An empty file adds nothing and sets the stream's fail bit, but str() still gives the empty
    // string.
    written << std::ifstream(path).rdbuf();
    std::remove(path);
    // Comes after the clean-up, because the skip leaves the test at once.
    if (opened) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(written.str(), "") << "the game's own warning says it: " << log.Contains("without sound");
}

TEST_F(AudioManagerTest, EachSoundPlaysOnItsOwnBus)
{
    EXPECT_TRUE(audio.Play("bgm_title").started);
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
    EXPECT_TRUE(audio.IsBusPlaying("bgm"));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));

    EXPECT_TRUE(audio.Play("score_success").started);
    // Effects sound together: the dice do not cut off the sound before them, unlike tracks on the
    // music bus.
    EXPECT_TRUE(audio.Play("dice_roll").started);
    EXPECT_TRUE(audio.IsBusPlaying("fx"));
    EXPECT_TRUE(audio.IsPlaying("score_success"));
    EXPECT_TRUE(audio.IsPlaying("dice_roll"));
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
    EXPECT_FALSE(audio.IsPlaying("button_click"));
}

TEST_F(AudioManagerTest, StartingATrackStopsTheTrackBefore)
{
    audio.Play("bgm_title");
    // No Stop in between: starting a track on the music bus is enough to end the one before.
    audio.Play("bgm_ingame");
    EXPECT_FALSE(audio.IsPlaying("bgm_title"));
    EXPECT_TRUE(audio.IsPlaying("bgm_ingame"));
}

TEST_F(AudioManagerTest, MusicStartsAgainAfterItsBusWasStopped)
{
    audio.Play("bgm_title");
    audio.Play("score_success");
    audio.StopBus("bgm");
    EXPECT_FALSE(audio.IsPlaying("bgm_title"));
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_TRUE(audio.IsPlaying("score_success"));

    // Stopping a bus ends its voices but does not close the bus to later plays.
    EXPECT_TRUE(audio.Play("bgm_title").started);
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
}

TEST_F(AudioManagerTest, StoppingAGroupEndsAllItsVoicesAndNoOtherGroup)
{
    audio.Play("dice_roll");
    // A second voice of the same group, so that Stop has to end both and not just the latest.
    audio.Play("dice_roll");
    audio.Play("score_success");
    audio.Play("bgm_title");
    audio.Stop("dice_roll");
    EXPECT_FALSE(audio.IsPlaying("dice_roll"));
    EXPECT_TRUE(audio.IsPlaying("score_success"));

    audio.StopBus("fx");
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    EXPECT_TRUE(audio.IsPlaying("bgm_title"));
}

TEST_F(AudioManagerTest, EffectsEndByThemselvesWhileMusicLoops)
{
    // A clip shorter than the effect, looped on the music bus.
    audio.AddGroup({.name = "short_loop", .bus = "bgm", .clips = {(SOUNDS / "dice_select.wav").string()}});
    audio.Play("short_loop");
    audio.Play("button_click");
    EXPECT_TRUE(audio.IsPlaying("button_click"));
    ASSERT_TRUE(WaitUntil([&] { return !audio.IsPlaying("button_click"); }, 5.0));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    EXPECT_TRUE(audio.IsPlaying("short_loop"));
}

TEST_F(AudioManagerTest, BusVolumeAndMutesReachTheSoundingVoices)
{
    // The heard volume is bus times play volume, each first limited to the range 0 to 1, and 0 if
    // the bus or the group is muted. So 0.8 and 0.5 give 0.4, and a play volume of 3 on a bus at
    // 0.5 gives 0.5.
    struct Case {
        const char* what;
        float busVolume;
        float playVolume;
        bool busMuted;
        bool groupMuted;
        float heard;
    };
    const Case cases[] = {
        {"full volume", 1.0f, 1.0f, false, false, 1.0f},
        {"bus at half", 0.5f, 1.0f, false, false, 0.5f},
        {"bus and play volumes multiply", 0.8f, 0.5f, false, false, 0.4f},
        {"bus muted", 0.8f, 1.0f, true, false, 0.0f},
        {"group muted", 1.0f, 1.0f, false, true, 0.0f},
        {"bus volume above 1 is 1", 1.5f, 1.0f, false, false, 1.0f},
        {"negative bus volume is 0", -1.0f, 1.0f, false, false, 0.0f},
        {"play volume above 1 is 1", 0.5f, 3.0f, false, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is shared by all cases, so volume and mutes left by the case before are
        // reset first.
        audio.SetBusVolume("fx", 1.0f);
        audio.UnmuteBus("fx");
        audio.Unmute("score_success");
        audio.Play("score_success", c.playVolume);
        // Set after Play on purpose: the change must reach a voice that is already sounding.
        audio.SetBusVolume("fx", c.busVolume);
        if (c.busMuted) audio.MuteBus("fx");
        if (c.groupMuted) audio.Mute("score_success");
        // A muted voice still counts as playing; only its output is 0.
        EXPECT_TRUE(audio.IsPlaying("score_success"));
        // SDL counts volume in steps of 1/128, so 0.4 may come back as 51/128, about 0.398.
        EXPECT_NEAR(audio.OutputVolume("score_success"), c.heard, 1.0f / 128);
        audio.Stop("score_success");
    }
}

TEST_F(AudioManagerTest, AVoiceStartedWhileMutedIsSilentUntilUnmutedAtTheVolumeSetMeanwhile)
{
    audio.Play("bgm_title");
    audio.MuteBus("fx");
    audio.Play("score_success");
    EXPECT_TRUE(audio.IsPlaying("score_success"));
    EXPECT_FLOAT_EQ(audio.OutputVolume("score_success"), 0.0f);

    audio.SetBusVolume("fx", 0.5f);
    EXPECT_TRUE(audio.IsBusMuted("fx"));
    // The new volume is stored while the bus is muted, but the output stays 0 until the mute is
    // lifted.
    EXPECT_FLOAT_EQ(audio.BusVolume("fx"), 0.5f);
    EXPECT_FLOAT_EQ(audio.OutputVolume("score_success"), 0.0f);

    audio.UnmuteBus("fx");
    EXPECT_NEAR(audio.OutputVolume("score_success"), 0.5f, 1.0f / 128);
    // The music was never muted: the mute and the volume of one bus leave the other alone.
    EXPECT_FLOAT_EQ(audio.OutputVolume("bgm_title"), 1.0f);
}

TEST_F(AudioManagerTest, AGroupPicksAmongItsVariations)
{
    std::set<std::string> clips;
    // With three clips picked at random and equally often, 30 plays miss one of them about once in
    // 64,000 runs.
    for (int play = 0; play < 30; ++play) {
        clips.insert(audio.Play("dice_roll").clip);
        audio.Stop("dice_roll");
    }
    const std::set<std::string> expected = {(SOUNDS / "dice_roll.wav").string(), (SOUNDS / "dice_roll-2.wav").string(),
                                            (SOUNDS / "dice_roll-3.wav").string()};
    EXPECT_EQ(clips, expected);
}

TEST_F(AudioManagerTest, AMissingFileIsLoggedWithItsPathAndPlaysSilence)
{
    const std::string missing = (SOUNDS / "no_such_sound.wav").string();
    const std::string present = (SOUNDS / "score_success.wav").string();
    audio.AddGroup({.name = "ghost", .bus = "fx", .clips = {missing}});
    audio.AddGroup({.name = "partly", .bus = "fx", .clips = {missing, present}});
    // The warning comes when the group is added, before anything is played.
    EXPECT_TRUE(log.Contains(missing));

    EXPECT_FALSE(audio.Play("ghost").started);
    EXPECT_FALSE(audio.IsPlaying("ghost"));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
    // The missing clip is left out of the choice; if it were still picked half the time, ten plays
    // would almost surely hit it.
    for (int play = 0; play < 10; ++play) EXPECT_EQ(audio.Play("partly").clip, present);
}

TEST_F(AudioManagerTest, AnUnknownGroupIsLoggedAndPlaysNothing)
{
    EXPECT_FALSE(audio.Play("combo_11").started);
    EXPECT_TRUE(log.Contains("combo_11"));
    EXPECT_FALSE(audio.IsPlaying("combo_11"));
    audio.Stop("combo_11");
    // Muting an unknown name does not create a group, so it does not read as muted afterwards.
    audio.Mute("combo_11");
    EXPECT_FALSE(audio.IsMuted("combo_11"));
    EXPECT_FALSE(audio.IsBusPlaying("fx"));
}

TEST_F(AudioManagerTest, ClipsOfAnyRateAndLayoutPlayOnTheSilentDeviceAndEndByThemselves)
{
    // The first rate is a whole multiple of the silent device's and is thinned out; the others are converted.
    const std::filesystem::path files[] = {WriteSilentWav("thinned", 44100, 1, 0.3),
                                           WriteSilentWav("odd_rate", 16000, 1, 0.3),
                                           WriteSilentWav("stereo", 44100, 2, 0.3)};
    for (const std::filesystem::path& file : files) {
        // The stem is the name with the process id, without .wav, so it cannot clash with the
        // groups of the fixture.
        const std::string name = file.stem().string();
        audio.AddGroup({.name = name, .bus = "fx", .clips = {file.string()}});
        EXPECT_TRUE(audio.Play(name).started) << name;
        EXPECT_TRUE(audio.IsPlaying(name)) << name;
        EXPECT_TRUE(WaitUntil([&] { return !audio.IsPlaying(name); }, 5.0)) << name;
    }
    // Covers all three files: none was turned away for its rate or channel count.
    EXPECT_FALSE(log.Contains("cannot load"));
    for (const std::filesystem::path& file : files) std::filesystem::remove(file);
}
