// SoundMixer: the sound device and the voices mixed into it. A voice plays
// one clip (samples already in the device's format) at its own volume, once
// or repeating; the audio thread sums the sounding voices with SDL's mixing,
// which clips at full scale. The mixer holds the audio subsystem while it
// lives. Every call but Open is the game thread's; the audio thread reads
// the voices under the device's lock.
//
//     std::string problem;
//     auto mixer = SoundMixer::Open(32, problem);
//     auto clip = mixer ? mixer->Load("sounds/dice_roll.wav", problem) : nullptr;
//     if (clip) mixer->Play(0, clip, 0);
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brindo {

// A sound decoded to the format of the device that loaded it.
struct SoundClip {
    std::vector<std::uint8_t> samples;
};

class SoundMixer {
public:
    static constexpr int MAX_VOLUME = SDL_MIX_MAXVOLUME;
    // Plays until halted.
    static constexpr int FOREVER = -1;

    // Opens the default device with `voices` voices at full volume; null, with
    // `problem` saying why, when there is none. Logs nothing, so it can run on
    // a worker thread. The dummy device (nobody hears it) opens in mono at a
    // quarter of the rate, so its clips take an eighth of the memory.
    [[nodiscard]] static std::unique_ptr<SoundMixer> Open(int voices, std::string& problem);
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;
    ~SoundMixer();

    // A WAV file converted to the device's format; null, with `error` saying
    // why, when it cannot be read. For the dummy device a file of its sample
    // format and channels at a whole multiple of its rate keeps every few
    // frames, unfiltered.
    [[nodiscard]] std::shared_ptr<const SoundClip> Load(const std::string& path, std::string& error) const;

    [[nodiscard]] int VoiceCount() const { return static_cast<int>(_voices.size()); }
    // Starts the clip on the voice in place of what it played; it plays
    // `repeats` more times after the first (FOREVER: until halted). False for
    // an empty clip or a voice that does not exist.
    bool Play(int voice, std::shared_ptr<const SoundClip> clip, int repeats);
    void Halt(int voice);
    // Ended by itself or halted: false.
    [[nodiscard]] bool IsPlaying(int voice) const;
    // 0..MAX_VOLUME (clamped); a voice keeps its volume from one clip to the next.
    void SetVolume(int voice, int volume);
    [[nodiscard]] int Volume(int voice) const;

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::size_t position = 0;
        int repeats = 0;
        int volume = MAX_VOLUME;
        bool playing = false;
    };
    class DeviceLock;

    explicit SoundMixer(int voices) : _voices(static_cast<std::size_t>(voices)) {}
    static void MixInto(void* mixer, Uint8* stream, int length);
    void Mix(Uint8* stream, int length);
    [[nodiscard]] bool Exists(int voice) const { return voice >= 0 && voice < VoiceCount(); }

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
    bool _silent = false;
    std::vector<Voice> _voices;
};

} // namespace brindo
