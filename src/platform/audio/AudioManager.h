// AudioManager: the game's sound output over SDL_mixer. Sounds are played by
// the name of their sound group on one of two buses: "bgm" (music; a track
// loops until stopped, and starting one stops the one before) and "fx"
// (effects; each plays once, many at a time). Volume and mute are kept per
// bus and mute per group, and reach the voices that sound at once.
//
// The manager owns the audio device, so one exists at a time; Instance()
// finds it. Without a sound card set SDL_AUDIODRIVER=dummy: the dummy device
// plays in real time, silently, and everything here works the same.
// The device can open on a worker thread (DeviceOpening::InBackground), so
// the first frame does not wait for it: sounds asked for meanwhile start once
// it is open, which Poll() (once a frame) or any later call notices.
// Main thread only; while the manager opens its device, the program starts
// and stops no other SDL subsystem (SDL counts them without a lock).
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace brindo {

struct SoundGroupDefinition {
    std::string name;
    // "bgm" or "fx".
    std::string bus;
    // WAV files; each play picks one of those that loaded, at random.
    std::vector<std::string> clips;
};

// What Play did: whether a voice started, and the file it plays.
struct SoundPlayResult {
    bool started = false;
    std::string clip;
};

enum class DeviceOpening { Now, InBackground };

struct AudioManagerSettings {
    // Voices that can sound at once, over both buses.
    int channels = 32;
    // Seeds the choice among a group's clips.
    unsigned seed = 1;
    DeviceOpening opening = DeviceOpening::Now;
};

class AudioManager {
public:
    static constexpr std::string_view BGM_BUS = "bgm";
    static constexpr std::string_view FX_BUS = "fx";

    explicit AudioManager(AudioManagerSettings settings = {});
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager();

    // The manager that exists now, or null.
    [[nodiscard]] static AudioManager* Instance();

    // False while the device opens in the background, and when none could be
    // opened (logged); every sound is then silent.
    [[nodiscard]] bool IsOpen() const { return _device != nullptr; }
    [[nodiscard]] bool IsOpening() const { return _opening.valid(); }
    // Takes the device once the background opening has it and starts the sounds asked for meanwhile.
    void Poll();
    // Waits for the background opening to end; returns IsOpen().
    bool WaitForDevice();

    // Registers a group; each clip is loaded when it first plays, so start-up
    // reads no sound. A clip whose file is missing is logged with its path and
    // left out, one that cannot be decoded is logged when it would play; a
    // group without clips plays silence.
    void AddGroup(const SoundGroupDefinition& definition);
    // Registers one group per name on `bus`, from <folder>/<name>.wav and its
    // variations <name>-2.wav, <name>-3.wav, ... when present.
    void AddGroups(const std::filesystem::path& folder, std::string_view bus, const std::vector<std::string>& names);
    [[nodiscard]] bool HasGroup(std::string_view group) const;

    // Starts one voice of the group at `volume` (0..1) times its bus's volume.
    // An unknown group is logged and plays nothing. While the device opens, the
    // sound waits for it (not started yet, but playing as far as IsPlaying goes).
    SoundPlayResult Play(std::string_view group, float volume = 1.0f);
    // Stops every voice of the group.
    void Stop(std::string_view group);
    [[nodiscard]] bool IsPlaying(std::string_view group) const;
    // A muted group keeps playing, silently.
    void Mute(std::string_view group);
    void Unmute(std::string_view group);
    [[nodiscard]] bool IsMuted(std::string_view group) const;
    // The loudest volume (0..1) the mixer gives a sounding voice of the group; 0 when none sounds.
    [[nodiscard]] float OutputVolume(std::string_view group) const;

    // Bus volume 0..1 (clamped); it is kept while the bus is muted.
    void SetBusVolume(std::string_view bus, float volume);
    [[nodiscard]] float BusVolume(std::string_view bus) const;
    void MuteBus(std::string_view bus);
    void UnmuteBus(std::string_view bus);
    [[nodiscard]] bool IsBusMuted(std::string_view bus) const;
    // Stops every voice of every group on the bus.
    void StopBus(std::string_view bus);
    [[nodiscard]] bool IsBusPlaying(std::string_view bus) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // The open audio device; closing it is the last thing the manager does.
    class Device;
    struct DeviceDeleter {
        void operator()(Device* device) const;
    };
    using DevicePointer = std::unique_ptr<Device, DeviceDeleter>;

    struct Bus {
        std::string_view name;
        // Clip repeats: -1 loops until stopped.
        int loops = 0;
        bool oneAtATime = false;
        float volume = 1.0f;
        bool muted = false;
    };

    struct Clip {
        std::string path;
        // The samples a chunk made by the manager plays from; they outlive it.
        std::vector<std::int16_t> samples;
        Chunk chunk;  // null until the clip first plays
        bool unreadable = false;
    };

    struct Group {
        std::string name;
        int bus = 0;
        std::vector<Clip> clips;
        bool muted = false;
    };

    // A sound asked for while the device opens.
    struct PendingPlay {
        int group = 0;
        float volume = 1.0f;
    };

    // What plays on one mixer channel (group −1: nothing has played there).
    struct Voice {
        int group = -1;
        float volume = 0.0f;
    };

    int FindBus(std::string_view bus) const;
    const Group* FindGroup(std::string_view group) const;
    Group* FindGroup(std::string_view group);
    int GroupIndex(std::string_view group) const;
    bool IsSounding(int channel) const;
    int FreeChannel() const;
    int MixerVolume(const Voice& voice) const;
    void ApplyVolumes();
    // Whether a voice or pending sound of the group `playing` (−1: none) is of
    // one group (group ≥ 0), or of any group on one bus (group −1).
    bool Matches(int playing, int group, int bus) const;
    std::vector<int> SoundingChannels(int group, int bus) const;
    void StopChannels(int group, int bus);
    // The clip's sound, loaded on first use; null when it cannot be read.
    Mix_Chunk* Loaded(Clip& clip) const;
    // The clip thinned out to the silent device's rate; null when its file is not
    // 16-bit samples of the device's channels at a whole multiple of that rate.
    static Chunk LoadedForSilence(Clip& clip);
    // Takes the opened device (or its failure) from the opening; starts what waited for it.
    void FinishOpening();
    void DropPending(int group, int bus);
    bool HasPending(int group, int bus) const;

    DevicePointer _device;
    std::future<DevicePointer> _opening;
    std::string _openingProblem;  // written by the opening, read once it is over
    std::vector<PendingPlay> _pending;
    int _channels = 0;
    Bus _buses[2] = {{.name = BGM_BUS, .loops = -1, .oneAtATime = true}, {.name = FX_BUS}};
    std::vector<Group> _groups;
    std::map<std::string, int, std::less<>> _groupIndex;
    std::vector<Voice> _voices;
    std::minstd_rand _random;
};

} // namespace brindo
