/*
 * Loads every listed sound from BRINDO_SOUNDS_DIR through SDL and checks its sample format, length
 * and loudest sample, and that no two files hold the same samples. A table pairs each file name
 * with the range its length must fall in, and the one test walks that table. The files are only
 * decoded, so no audio device is opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct ExpectedSound {
    std::string name;
    double minSeconds;
    double maxSeconds;
};

std::vector<ExpectedSound> ExpectedSounds()
{
    std::vector<ExpectedSound> sounds = {
        {"bgm_title", 10, 20}, {"bgm_ingame", 10, 20}, {"bgm_menu", 10, 20},
        {"button_click", 0.03, 0.3}, {"ready", 0.3, 2}, {"start", 0.3, 2},
        {"dice_roll", 0.5, 2.5}, {"dice_roll-2", 0.5, 2.5}, {"dice_roll-3", 0.5, 2.5},
        {"dice_select", 0.03, 0.3}, {"dice_unselect", 0.03, 0.3}, {"dice_move", 0.2, 1},
        {"score_success", 0.3, 2}, {"score_fail", 0.2, 1.5}, {"yatzy_success", 1, 3.5},
        {"subbonus_success", 0.5, 3}, {"time_alam", 0.1, 1}, {"timesup", 0.5, 3},
        {"gameover", 0.8, 3}, {"game_complete", 1, 3.5}, {"result", 0.5, 3},
    };
    for (int step = 1; step <= 10; ++step) {
        // Numbers below ten get a leading zero: step 9 gives combo_09, step 10 gives combo_10.
        sounds.push_back({(step < 10 ? "combo_0" : "combo_") + std::to_string(step), 0.2, 1.5});
    }
    return sounds;
}

// One WAV file as SDL reads it.
struct WavContents {
    SDL_AudioSpec audioFormat{};
    std::vector<std::int16_t> samples;
};

bool LoadWav(const std::string& path, WavContents& contents)
{
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &contents.audioFormat, &buffer, &length) == nullptr) return false;
    // SDL gives the length in bytes, and a sample takes two, so 88200 bytes become 44100 samples.
    contents.samples.resize(length / 2);
    std::copy_n(buffer, contents.samples.size() * 2, reinterpret_cast<Uint8*>(contents.samples.data()));
    SDL_FreeWAV(buffer);
    return true;
}

} // namespace

TEST(GeneratedSounds, EverySoundIsAnAudibleMonoWavOfItsExpectedLength)
{
    const std::filesystem::path folder = BRINDO_SOUNDS_DIR;
    std::map<std::vector<std::int16_t>, std::string> seen;
    for (const ExpectedSound& sound : ExpectedSounds()) {
        SCOPED_TRACE(sound.name);
        WavContents wav;
        // A file that cannot be read ends the test here, because the rate that the length is
        // divided by would still be zero.
        ASSERT_TRUE(LoadWav((folder / (sound.name + ".wav")).string(), wav)) << SDL_GetError();
        EXPECT_EQ(wav.audioFormat.format, AUDIO_S16LSB);
        EXPECT_EQ(wav.audioFormat.channels, 1);
        EXPECT_EQ(wav.audioFormat.freq, 44100);
        // Samples equal frames only in mono, which is checked above.
        const double seconds = static_cast<double>(wav.samples.size()) / wav.audioFormat.freq;
        EXPECT_GE(seconds, sound.minSeconds);
        EXPECT_LE(seconds, sound.maxSeconds);
        int peak = 0;
        for (std::int16_t sample : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // The peak has to lie from 9831 to 31128.
        EXPECT_GT(peak, 0.3 * 32767) << "too quiet";
        EXPECT_LT(peak, 0.95 * 32767) << "clips";
        // The whole sample list is the key, so a repeat is not inserted and the entry returned
        // names the earlier sound.
        const auto [previous, added] = seen.emplace(wav.samples, sound.name);
        EXPECT_TRUE(added) << "sounds the same as " << previous->second;
    }
}
