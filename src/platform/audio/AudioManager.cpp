/*
 * Plays named groups of sound clips through SDL_mixer, each group on one of two buses that carry a
 * volume, a mute and a loop setting. The device opens at once or on a worker thread; until the
 * result is collected, plays wait in a queue that is then replayed in order. A play finds a free
 * mixer channel, picks a random clip, loads it on first use and notes the voice in a table indexed
 * by channel. Stops, volume changes and queries work from that table and ask the mixer which
 * channels still sound. Groups must be added before they are played.
 */
#include "platform/audio/AudioManager.h"

#include "platform/core/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cassert>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace brindo {
namespace {

// Set by the constructor and cleared by the destructor, so Instance() gives null while no manager
// exists.
AudioManager* g_instance = nullptr;

constexpr int OUTPUT_FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER = 1024;
// Nobody hears the dummy device (headless runs): clips are decoded to its format, so a
// mono one at a quarter of the rate keeps them an eighth of the size (the music is 5.6 MB in stereo).
constexpr int SILENT_FREQUENCY = OUTPUT_FREQUENCY / 4;
constexpr int SILENT_CHANNELS = 1;
// 256 frames at 11025 Hz last about 23 ms, as long as 1024 frames at 44100 Hz, so the mixer is
// called at the same pace.
constexpr int SILENT_BUFFER = OUTPUT_BUFFER / 4;

bool IsSilentDriver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL names no driver until its audio subsystem is up; that counts as not silent.
    return driver != nullptr && std::string_view(driver) == "dummy";
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// NOTE: without a sound card SDL's ALSA backend opens nothing, yet quitting it
// waits up to 100 ms for its device-watching thread; such a machine asks the
// sound servers and other backends only (SDL_AUDIODRIVER still decides when set).
void SkipAlsaWithoutSoundCard()
{
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return;
    // Minus one asks ALSA for the first card, and the value stays negative when there is none.
    int card = -1;
    if (snd_card_next(&card) == 0 && card >= 0) return;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,dsp");
}

// Every `step`-th frame of interleaved samples of `channels` channels.
std::vector<std::int16_t> Thinned(std::span<const std::int16_t> samples, std::size_t channels, std::size_t step)
{
    // Both divisions round down, so a tail shorter than a whole step is dropped: 10 mono samples
    // at step 4 give 2 frames, samples 0 and 4.
    const std::size_t frames = samples.size() / channels / step;
    std::vector<std::int16_t> thinned(frames * channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            thinned[frame * channels + channel] = samples[frame * step * channels + channel];
        }
    }
    return thinned;
}

} // namespace

// Owns the open audio device: an instance exists only after both the SDL subsystem and the mixer
// have started. Open is the only way to make one, so the destructor can undo both without
// checking.
class AudioManager::Device {
public:
    // What the program sets before any thread opens a device.
    static void Prepare()
    {
        // NOTE: ALSA prints a line of its own for every step that fails on a machine
        // without a sound card; the one warning the manager logs says what happened instead.
        snd_lib_error_set_handler(&IgnoreSoundLibraryError);
        SkipAlsaWithoutSoundCard();
    }

    // Opens the device with room for `channels` voices; null, with the warning to log in `problem`, when it cannot.
    // Logs nothing itself, so it can run on a worker thread.
    static DevicePointer Open(int channels, std::string& problem)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = std::string("AudioManager: the game plays without sound: ") + SDL_GetError();
            return nullptr;
        }
        // The driver is known only after the subsystem has started, so this cannot be asked
        // earlier.
        const bool silent = IsSilentDriver();
        if (Mix_OpenAudio(silent ? SILENT_FREQUENCY : OUTPUT_FREQUENCY, AUDIO_S16SYS,
                          silent ? SILENT_CHANNELS : OUTPUT_CHANNELS, silent ? SILENT_BUFFER : OUTPUT_BUFFER) != 0) {
            problem = std::string("AudioManager: the game plays without sound, no sound device opened: ") +
                      Mix_GetError();
            // No Device will exist to undo the subsystem start, so it is undone here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(channels);
        return DevicePointer(new Device());
    }

    ~Device()
    {
        // Minus one halts every channel; the rest then closes in the reverse order of opening.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    Device() = default;
};

void AudioManager::DeviceDeleter::operator()(Device* device) const { delete device; }

// For a chunk made from raw samples this frees only the chunk itself; the samples stay with their
// Clip.
void AudioManager::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

AudioManager::AudioManager(AudioManagerSettings settings) : _channels(settings.channels), _random(settings.seed)
{
    assert(g_instance == nullptr && "only one AudioManager may exist at a time: it owns the audio device");
    g_instance = this;
    // Changes settings of the whole process, so it has to be done before the worker thread starts.
    Device::Prepare();
    if (settings.opening == DeviceOpening::Now) {
        // A deferred task runs inside get() on this thread, so both ways of opening end in the
        // same FinishOpening.
        _opening = std::async(std::launch::deferred, [this] { return Device::Open(_channels, _openingProblem); });
        FinishOpening();
        return;
    }
    // The worker writes _openingProblem, and the main thread reads it only after get() has
    // returned, so the string needs no lock.
    _opening = std::async(std::launch::async, [this] {
        DevicePointer device = Device::Open(_channels, _openingProblem);
        // NOTE: SDL keeps a thread's error text until told to let it go; it frees that only for threads it made.
        SDL_TLSCleanup();
        return device;
    });
}

AudioManager::~AudioManager()
{
    // The worker uses this object, so its end has to be awaited before the members go away.
    if (IsOpening()) FinishOpening();
    // Chunks must be freed while the device is still open; _device is destroyed last.
    _groups.clear();
    g_instance = nullptr;
}

void AudioManager::Poll()
{
    // A zero wait only asks whether the worker is done, so this never blocks on an opening in
    // progress. Unless it is called regularly, queued sounds wait for the next Play.
    if (IsOpening() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishOpening();
}

bool AudioManager::WaitForDevice()
{
    // Blocks until the worker has ended; the result is false when no device could be opened.
    if (IsOpening()) FinishOpening();
    return IsOpen();
}

void AudioManager::FinishOpening()
{
    // Blocks if the worker is still busy, and can be called only once for each opening, since
    // get() uses up the future.
    _device = _opening.get();
    if (!_openingProblem.empty()) Debug::LogWarning(_openingProblem);
    if (!IsOpen()) {
        // Without a device the queued sounds can never start, so they are dropped.
        _pending.clear();
        return;
    }
    // Minus one changes nothing and returns how many channels the mixer really has, so the table
    // matches it even if fewer were granted than requested.
    _voices.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)));
    // The queue is emptied before the replay because Play can remove entries from _pending while
    // this loop runs. Of two queued sounds on a one-at-a-time bus, the later stops the earlier, as
    // it would have with an open device.
    for (const PendingPlay& pending : std::exchange(_pending, {})) {
        Play(_groups[static_cast<std::size_t>(pending.group)].name, pending.volume);
    }
}

AudioManager* AudioManager::Instance() { return g_instance; }

void AudioManager::AddGroup(const SoundGroupDefinition& definition)
{
    assert(!HasGroup(definition.name) && "a sound group of this name is already registered");
    Group group{.name = definition.name, .bus = FindBus(definition.bus), .clips = {}};
    // Only the paths are checked here; the samples are read at the first play. A group left with
    // no clips is still registered, so playing it is silent and does not warn about an unknown
    // name.
    for (const std::string& path : definition.clips) {
        if (std::filesystem::exists(path)) {
            group.clips.push_back({.path = path, .samples = {}, .chunk = nullptr});
        } else {
            Debug::LogWarning("AudioManager: no sound file " + path + "; it plays silence");
        }
    }
    // The index is the group's place in _groups, and voices and queued plays store it too. Groups
    // may therefore only be appended: removing or reordering them would make those numbers point
    // at the wrong group.
    _groupIndex.emplace(group.name, static_cast<int>(_groups.size()));
    _groups.push_back(std::move(group));
}

void AudioManager::AddGroups(const std::filesystem::path& folder, std::string_view bus, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        SoundGroupDefinition definition{.name = name, .bus = std::string(bus), .clips = {(folder / (name + ".wav")).string()}};
        // Variations are counted from 2 up to the first gap: "hit" takes hit.wav, hit-2.wav and
        // hit-3.wav, but not hit-5.wav when hit-4.wav is absent. The plain file is listed
        // unchecked, so AddGroup warns when it is missing.
        for (int variation = 2;; ++variation) {
            const std::filesystem::path path = folder / (name + "-" + std::to_string(variation) + ".wav");
            if (!std::filesystem::exists(path)) break;
            definition.clips.push_back(path.string());
        }
        AddGroup(definition);
    }
}

bool AudioManager::HasGroup(std::string_view group) const { return GroupIndex(group) >= 0; }

SoundPlayResult AudioManager::Play(std::string_view group, float volume)
{
    const int index = GroupIndex(group);
    if (index < 0) {
        Debug::LogWarning("AudioManager: no sound group named " + std::string(group));
        return {};
    }
    // Collects a device that has just become ready, so this sound starts now instead of joining
    // the queue.
    Poll();
    Group& played = _groups[static_cast<std::size_t>(index)];
    if (played.clips.empty()) return {};
    if (IsOpening()) {
        // The clip is picked only at the replay, so the caller gets an empty result although the
        // sound may still be heard.
        _pending.push_back({.group = index, .volume = volume});
        return {};
    }
    const Bus& bus = _buses[played.bus];
    // Done before looking for a channel, so the one used by the old sound can serve the new one.
    if (bus.oneAtATime) StopChannels(-1, played.bus);
    const int channel = FreeChannel();
    // With all channels busy the new sound is dropped and none is cut off. A device that failed to
    // open ends here too, because the voice table is then empty.
    if (channel < 0) return {};
    // Both bounds are inclusive, hence the minus one; the check for empty clips above keeps it
    // from wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, played.clips.size() - 1);
    Clip& clip = played.clips[pick(_random)];
    Mix_Chunk* chunk = Loaded(clip);
    if (chunk == nullptr) return {};
    Voice& voice = _voices[static_cast<std::size_t>(channel)];
    voice = {.group = index, .volume = std::clamp(volume, 0.0f, 1.0f)};
    // The volume is set before the voice starts, so its first samples are already right.
    Mix_Volume(channel, MixerVolume(voice));
    if (Mix_PlayChannel(channel, chunk, bus.loops) < 0) {
        // The voice was noted before the start, so a failed start has to clear it again.
        voice = {};
        return {};
    }
    return {.started = true, .clip = clip.path};
}

void AudioManager::Stop(std::string_view group)
{
    const int index = GroupIndex(group);
    if (index >= 0) StopChannels(index, -1);
}

bool AudioManager::IsPlaying(std::string_view group) const
{
    const int index = GroupIndex(group);
    // A play still waiting for the device counts as playing, so a caller that checks first does
    // not request the same sound twice.
    return index >= 0 && (HasPending(index, -1) || !SoundingChannels(index, -1).empty());
}

void AudioManager::Mute(std::string_view group)
{
    // Muted voices run on at volume 0, so unmuting picks the sound up where it has got to, not at
    // its beginning. An unknown name changes nothing.
    if (Group* found = FindGroup(group)) found->muted = true;
    ApplyVolumes();
}

void AudioManager::Unmute(std::string_view group)
{
    if (Group* found = FindGroup(group)) found->muted = false;
    ApplyVolumes();
}

bool AudioManager::IsMuted(std::string_view group) const
{
    const Group* found = FindGroup(group);
    return found != nullptr && found->muted;
}

float AudioManager::OutputVolume(std::string_view group) const
{
    const int index = GroupIndex(group);
    if (index < 0) return 0.0f;
    int loudest = 0;
    // Minus one reads the channel's volume without setting it. The loudest voice counts: channels
    // at 32 and 64 out of 128 give 0.5.
    for (int channel : SoundingChannels(index, -1)) loudest = std::max(loudest, Mix_Volume(channel, -1));
    return static_cast<float>(loudest) / MIX_MAX_VOLUME;
}

void AudioManager::SetBusVolume(std::string_view bus, float volume)
{
    // Each voice keeps its own volume and the bus is multiplied in later, so turning a bus down to
    // 0 and up again restores the old balance.
    _buses[FindBus(bus)].volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float AudioManager::BusVolume(std::string_view bus) const { return _buses[FindBus(bus)].volume; }

void AudioManager::MuteBus(std::string_view bus)
{
    _buses[FindBus(bus)].muted = true;
    ApplyVolumes();
}

void AudioManager::UnmuteBus(std::string_view bus)
{
    _buses[FindBus(bus)].muted = false;
    ApplyVolumes();
}

bool AudioManager::IsBusMuted(std::string_view bus) const { return _buses[FindBus(bus)].muted; }

void AudioManager::StopBus(std::string_view bus) { StopChannels(-1, FindBus(bus)); }

bool AudioManager::IsBusPlaying(std::string_view bus) const
{
    const int index = FindBus(bus);
    return HasPending(-1, index) || !SoundingChannels(-1, index).empty();
}

int AudioManager::FindBus(std::string_view bus) const
{
    for (int index = 0; index < 2; ++index) {
        if (_buses[index].name == bus) return index;
    }
    assert(false && "there is no audio bus of this name: the buses are \"bgm\" and \"fx\"");
    // Where asserts are compiled out, an unknown name ends up at the first bus, so the index
    // returned is always valid.
    return 0;
}

int AudioManager::GroupIndex(std::string_view group) const
{
    const auto found = _groupIndex.find(group);
    return found == _groupIndex.end() ? -1 : found->second;
}

const AudioManager::Group* AudioManager::FindGroup(std::string_view group) const
{
    const int index = GroupIndex(group);
    return index < 0 ? nullptr : &_groups[static_cast<std::size_t>(index)];
}

AudioManager::Group* AudioManager::FindGroup(std::string_view group)
{
    // Reuses the const lookup; the cast is allowed because this overload runs only on a manager
    // that is not const.
    return const_cast<Group*>(std::as_const(*this).FindGroup(group));
}

// The mixer reports a voice that ended by itself as no longer playing; it is
// asked each time, so nothing the audio thread does is mirrored here.
bool AudioManager::IsSounding(int channel) const { return Mix_Playing(channel) != 0; }

int AudioManager::FreeChannel() const
{
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        // The mixer decides, not the table: a voice that has ended still has its entry, yet its
        // channel can be used again.
        if (!IsSounding(static_cast<int>(channel))) return static_cast<int>(channel);
    }
    return -1;
}

int AudioManager::MixerVolume(const Voice& voice) const
{
    const Group& group = _groups[static_cast<std::size_t>(voice.group)];
    const Bus& bus = _buses[group.bus];
    // A mute of either the group or the bus is enough for silence, and neither touches the stored
    // volumes.
    if (group.muted || bus.muted) return 0;
    // Scales to the mixer's whole steps: a voice at 0.5 on a bus at 0.5 gives 0.5 * 0.5 * 128 =
    // 32.
    return static_cast<int>(std::lround(voice.volume * bus.volume * MIX_MAX_VOLUME));
}

void AudioManager::ApplyVolumes()
{
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        // A negative group marks an entry without a voice, for which MixerVolume would have no
        // group to look up.
        if (_voices[channel].group >= 0) Mix_Volume(static_cast<int>(channel), MixerVolume(_voices[channel]));
    }
}

bool AudioManager::Matches(int playing, int group, int bus) const
{
    if (playing < 0) return false;
    // The group decides when one is given, otherwise the bus: (3, -1) matches group 3 alone, (-1,
    // 1) every group on bus 1.
    return group >= 0 ? playing == group : _groups[static_cast<std::size_t>(playing)].bus == bus;
}

std::vector<int> AudioManager::SoundingChannels(int group, int bus) const
{
    std::vector<int> channels;
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        const int mixer = static_cast<int>(channel);
        // Both tests are needed, since an entry stays in the table after its clip has run out.
        if (Matches(_voices[channel].group, group, bus) && IsSounding(mixer)) channels.push_back(mixer);
    }
    return channels;
}

void AudioManager::StopChannels(int group, int bus)
{
    // Queued plays go as well; otherwise a sound stopped while the device is opening would start
    // afterwards.
    DropPending(group, bus);
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        if (!Matches(_voices[channel].group, group, bus)) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        _voices[channel] = {};
    }
}

void AudioManager::DropPending(int group, int bus)
{
    std::erase_if(_pending, [&](const PendingPlay& pending) { return Matches(pending.group, group, bus); });
}

bool AudioManager::HasPending(int group, int bus) const
{
    return std::any_of(_pending.begin(), _pending.end(),
                       [&](const PendingPlay& pending) { return Matches(pending.group, group, bus); });
}

// NOTE: SDL's resampler filters each sample at length (about 60 M instructions for the
// clips of one match); the device nobody hears is given every few samples instead.
AudioManager::Chunk AudioManager::LoadedForSilence(Clip& clip)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Asks the mixer what it actually opened, because the samples are handed over without any
    // conversion.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(clip.path.c_str(), &spec, &buffer, &length) == nullptr) return nullptr;
    const int step = spec.freq / frequency;
    // Only a whole-number step fits: 44100 / 11025 is exactly 4, while 48000 / 11025 rounds down
    // to 4 and 4 * 11025 is not 48000. Files refused here go to the mixer's own loader in Loaded.
    if (spec.format != AUDIO_S16SYS || spec.channels != channels || step < 1 || step * frequency != spec.freq) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    clip.samples = Thinned({reinterpret_cast<const std::int16_t*>(buffer), length / sizeof(std::int16_t)},
                           static_cast<std::size_t>(channels), static_cast<std::size_t>(step));
    SDL_FreeWAV(buffer);
    // The chunk points into clip.samples and does not copy them, so that vector must stay
    // unchanged for as long as the chunk lives.
    Chunk chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                  static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t))));
    if (!chunk) clip.samples = {};
    return chunk;
}

Mix_Chunk* AudioManager::Loaded(Clip& clip) const
{
    // A clip is loaded once and then reused. One that failed is not tried again, which also keeps
    // its warning to a single line. Without a device nothing is loaded, as the samples are
    // converted to the device's format.
    if (clip.chunk || clip.unreadable || !IsOpen()) return clip.chunk.get();
    if (IsSilentDriver()) clip.chunk = LoadedForSilence(clip);
    // Serves real devices, and also the silent one when the thinning above could not handle the
    // file.
    if (!clip.chunk) clip.chunk.reset(Mix_LoadWAV(clip.path.c_str()));
    if (!clip.chunk) {
        clip.unreadable = true;
        Debug::LogWarning("AudioManager: cannot load sound " + clip.path + " (" + Mix_GetError() + "); it plays silence");
    }
    return clip.chunk.get();
}

} // namespace brindo
