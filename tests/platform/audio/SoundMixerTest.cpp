/*
 * Checks SoundMixer through SDL's disk and dummy audio drivers, so no sound hardware is needed.
 * The clips are WAV files written on the spot in which every sample has one value, so the mixed
 * output can be worked out by hand. DiskDevice points SDL at an output file, plays clips through a
 * mixer and reads the file back as samples. SDL takes the driver from the environment, so the
 * variables have to be set before a mixer is opened.
 */
#include "platform/audio/SoundMixer.h"

#include "ScopedEnvironment.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace brindo;
using brindo::testing::ScopedEnvironment;

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs that run at the same time out of each other's folder.
const fs::path FOLDER = fs::temp_directory_path() / ("brindo-mixer-" + std::to_string(::getpid()));

template <typename T>
void Put(std::ofstream& out, T value)
{
    // The bytes go out as they lie in memory. WAV fields are little-endian, so this relies on a
    // little-endian host.
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A 16-bit WAV file of `frames` frames that all hold `value`.
fs::path ConstantWav(const std::string& name, int rate, int channels, int frames, std::int16_t value)
{
    const fs::path path = FOLDER / name;
    const auto bytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, then the samples. 2205 stereo frames hold 8820 bytes, so
    // 8856 is written.
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: the six fields from the format tag, where 1 means plain PCM,
    // to the bits per sample.
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(channels));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 176400 and 4 for 44.1 kHz stereo.
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(channels * 2));
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    for (int sample = 0; sample < frames * channels; ++sample) Put(out, value);
    return path;
}

// SDL's disk driver: a real device that writes what it plays to a file, in real time (44.1 kHz stereo here).
class DiskDevice {
public:
    DiskDevice()
    {
        // The members are set up before this body runs, so the variables already name a file in
        // this folder. The folder has to exist before a clip or the output is written.
        fs::create_directories(FOLDER);
        // The driver warns on the console that it writes a file; that is what it is here for.
        SDL_LogGetOutputFunction(&_log, &_logData);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    ~DiskDevice()
    {
        SDL_LogSetOutputFunction(_log, _logData);
        fs::remove_all(FOLDER);
    }
    DiskDevice(const DiskDevice&) = delete;
    DiskDevice& operator=(const DiskDevice&) = delete;

    // Plays each voice's clip and returns the samples the device wrote, from the first that is not silent.
    struct Voice {
        std::int16_t value;
        int volume;
        int repeats;
    };
    // The inner block ends the mixer's life before the output file is read. An empty result means
    // that no mixer opened or that only silence was written.
    std::vector<std::int16_t> Played(const std::vector<Voice>& voices, int frames)
    {
        {
            std::string problem;
            auto mixer = SoundMixer::Open(static_cast<int>(voices.size()), problem);
            EXPECT_TRUE(mixer) << problem;
            if (!mixer) return {};
            for (std::size_t index = 0; index < voices.size(); ++index) {
                const auto& [value, volume, repeats] = voices[index];
                std::string error;
                // Every voice's clip is written over the same clip.wav, so a loaded clip must not
                // depend on the file afterwards.
                auto clip = mixer->Load(ConstantWav("clip.wav", 44100, 2, frames, value).string(), error);
                EXPECT_TRUE(clip) << error;
                const int voice = static_cast<int>(index);
                mixer->SetVolume(voice, volume);
                EXPECT_TRUE(mixer->Play(voice, clip, repeats));
            }
            // Playback runs in real time, so the wait is capped at three seconds; a voice that
            // never stops fails the check below instead of hanging the test.
            const Uint64 end = SDL_GetTicks64() + 3000;
            const auto sounding = [&] {
                for (int voice = 0; voice < mixer->VoiceCount(); ++voice) {
                    if (mixer->IsPlaying(voice)) return true;
                }
                return false;
            };
            while (sounding() && SDL_GetTicks64() < end) SDL_Delay(5);
            EXPECT_FALSE(sounding());
            // Leaves the device time to write on after the last voice has stopped, so the silence
            // after a clip can be checked too.
            SDL_Delay(60);
        }
        std::ifstream in(_output, std::ios::binary);
        std::vector<std::int16_t> samples;
        for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
        // The device may write silence before the first voice starts, and its length varies from
        // run to run. Skipping it lets the tests count from the clip's first sample, which is why
        // clips need a value other than 0.
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t sample) { return sample != 0; });
        return {first, samples.end()};
    }

private:
    SDL_LogOutputFunction _log = nullptr;
    void* _logData = nullptr;
    // Has to stay above _file, whose initial value is made from it, since members are set up in
    // the order they are declared.
    const fs::path _output = FOLDER / "played.raw";
    const ScopedEnvironment _driver{"SDL_AUDIODRIVER", "disk"};
    const ScopedEnvironment _file{"SDL_DISKAUDIOFILE", _output.string()};
};

// The length of the run of `value` at the start of `samples`.
std::size_t RunOf(const std::vector<std::int16_t>& samples, std::int16_t value)
{
    // If nothing differs, the result is the full size, and 0 for an empty list.
    return static_cast<std::size_t>(
        std::find_if(samples.begin(), samples.end(), [&](std::int16_t sample) { return sample != value; }) -
        samples.begin());
}

} // namespace

TEST(SoundMixer, AVoicePlaysItsClipAtItsVolumeAsOftenAsAskedAndThenIsSilent)
{
    constexpr int FRAMES = 2205;
    const struct {
        DiskDevice::Voice voice;
        std::int16_t heard;
        // One more than the voice's repeats, which count the plays after the first.
        int plays;
    } cases[] = {
        {{1000, SoundMixer::MAX_VOLUME, 0}, 1000, 1},
        {{1000, SoundMixer::MAX_VOLUME / 2, 0}, 500, 1},
        {{1000, SoundMixer::MAX_VOLUME, 2}, 1000, 3},
    };
    for (const auto& [voice, heard, plays] : cases) {
        // A new device for each case clears the folder in between, so a case reads only its own
        // output.
        DiskDevice device;
        const std::vector<std::int16_t> played = device.Played({voice}, FRAMES);
        const std::size_t run = RunOf(played, heard);
        // Counts samples, two to a frame: three plays of 2205 frames make 13230. A gap between
        // plays would end the run early.
        EXPECT_EQ(run, static_cast<std::size_t>(FRAMES * 2 * plays)) << heard << " × " << plays;
        EXPECT_TRUE(std::all_of(played.begin() + static_cast<std::ptrdiff_t>(run), played.end(),
                                [](std::int16_t sample) { return sample == 0; }))
            << "silence after the last play";
    }
}

TEST(SoundMixer, VoicesAddUpAndClipAtFullScaleInsteadOfWrappingAround)
{
    DiskDevice device;
    // The first voice is already playing while the second clip is loaded, so the clips last half a
    // second to be sure to overlap. Their sum of 60000 must stop at 32767; wrapped to 16 bits it
    // would be -5536, which the minimum of 0 rules out.
    const std::vector<std::int16_t> played =
        device.Played({{30000, SoundMixer::MAX_VOLUME, 0}, {30000, SoundMixer::MAX_VOLUME, 0}}, 22050);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(*std::max_element(played.begin(), played.end()), 32767);
    EXPECT_EQ(*std::min_element(played.begin(), played.end()), 0);
}

TEST(SoundMixer, AClipIsConvertedWholeToTheDeviceFormatAndBadFilesSayWhy)
{
    DiskDevice device;
    std::string problem;
    auto mixer = SoundMixer::Open(1, problem);
    ASSERT_TRUE(mixer) << problem;
    std::string error;
    // Mono becomes stereo, every frame kept.
    auto clip = mixer->Load(ConstantWav("mono.wav", 44100, 1, 44100, 7).string(), error);
    ASSERT_TRUE(clip) << error;
    // The clip's size is in bytes: 44100 frames of two channels with two bytes each, 176400 in
    // all.
    EXPECT_EQ(clip->samples.size(), 44100u * 2 * 2);

    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(FOLDER / "text.wav") << "not a sound";
    for (const fs::path& bad : {FOLDER / "text.wav", FOLDER / "missing.wav"}) {
        // Cleared so that a message left by the first file cannot pass for the second one's.
        error.clear();
        EXPECT_EQ(mixer->Load(bad.string(), error), nullptr) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(mixer->Play(0, nullptr, 0));
    EXPECT_FALSE(mixer->Play(1, clip, 0)) << "there is one voice";
}

TEST(SoundMixer, TheDummyDeviceTakesClipsOfAnyRateAndLayoutAtAQuarterOfTheRateInMono)
{
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    // No DiskDevice is used here, so the test makes and removes the folder itself.
    fs::create_directories(FOLDER);
    std::string problem;
    auto mixer = SoundMixer::Open(1, problem);
    ASSERT_TRUE(mixer) << problem;
    const struct {
        const char* name;
        int rate;
        int channels;
    } files[] = {{"thinned.wav", 44100, 1}, {"odd-rate.wav", 16000, 1}, {"stereo.wav", 44100, 2}};
    for (const auto& [name, rate, channels] : files) {
        std::string error;
        // The rate doubles as the frame count, so every file lasts one second. The size check
        // allows 64 bytes, or 32 frames, either way for rounding in the rate conversion.
        auto clip = mixer->Load(ConstantWav(name, rate, channels, rate, 1000).string(), error);
        ASSERT_TRUE(clip) << name << ": " << error;
        // One second at 11,025 frames of one 16-bit sample.
        EXPECT_NEAR(static_cast<double>(clip->samples.size()), 22050.0, 64.0) << name;
        // Voice 0 takes each clip without a wait for the one before to finish.
        EXPECT_TRUE(mixer->Play(0, clip, 0)) << name;
    }
    fs::remove_all(FOLDER);
}
