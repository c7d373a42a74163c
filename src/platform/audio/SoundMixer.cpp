#include "platform/audio/SoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace brindo {
namespace {

constexpr int OUTPUT_FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER = 1024;
constexpr int SILENT_FREQUENCY = OUTPUT_FREQUENCY / 4;
constexpr int SILENT_CHANNELS = 1;
constexpr int SILENT_BUFFER = OUTPUT_BUFFER / 4;
// WAV samples go through the converter this many bytes at a time, so its
// working buffer stays small whatever the length of the sound.
constexpr Uint32 CONVERTED_PIECE = 64 * 1024;

bool IsSilentDriver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::string_view(driver) == "dummy";
}

struct WavDeleter {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};
struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

} // namespace

class SoundMixer::DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }

private:
    SDL_AudioDeviceID _device;
};

std::unique_ptr<SoundMixer> SoundMixer::Open(int voices, std::string& problem)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("the game plays without sound: ") + SDL_GetError();
        return nullptr;
    }
    // Private constructor; from here the mixer's destructor gives the subsystem back.
    std::unique_ptr<SoundMixer> mixer(new SoundMixer(std::max(voices, 0)));
    const bool silent = IsSilentDriver();
    SDL_AudioSpec wanted{};
    wanted.freq = silent ? SILENT_FREQUENCY : OUTPUT_FREQUENCY;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(silent ? SILENT_CHANNELS : OUTPUT_CHANNELS);
    wanted.samples = static_cast<Uint16>(silent ? SILENT_BUFFER : OUTPUT_BUFFER);
    wanted.callback = &SoundMixer::MixInto;
    wanted.userdata = mixer.get();
    mixer->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &mixer->_spec,
                                         SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (mixer->_device == 0) {
        problem = std::string("the game plays without sound, no sound device opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_PauseAudioDevice(mixer->_device, 0);
    return mixer;
}

SoundMixer::~SoundMixer()
{
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SoundClip> SoundMixer::Load(const std::string& path, std::string& error) const
{
    SDL_AudioSpec file{};
    Uint8* read = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &file, &read, &length) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::unique_ptr<Uint8, WavDeleter> samples(read);
    const std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(SDL_NewAudioStream(
        file.format, file.channels, file.freq, _spec.format, _spec.channels, _spec.freq));
    bool converted = stream != nullptr;
    for (Uint32 at = 0; converted && at < length; at += CONVERTED_PIECE) {
        const auto piece = static_cast<int>(std::min(CONVERTED_PIECE, length - at));
        converted = SDL_AudioStreamPut(stream.get(), samples.get() + at, piece) == 0;
    }
    if (!converted || SDL_AudioStreamFlush(stream.get()) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    clip->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int size = static_cast<int>(clip->samples.size());
    if (SDL_AudioStreamGet(stream.get(), clip->samples.data(), size) != size) {
        error = SDL_GetError();
        return nullptr;
    }
    return clip;
}

bool SoundMixer::Play(int voice, std::shared_ptr<const SoundClip> clip, int repeats)
{
    if (!Exists(voice) || clip == nullptr || clip->samples.empty()) return false;
    const DeviceLock lock(_device);
    Voice& played = _voices[static_cast<std::size_t>(voice)];
    played.clip = std::move(clip);
    played.position = 0;
    played.repeats = repeats;
    played.playing = true;
    return true;
}

void SoundMixer::Halt(int voice)
{
    if (!Exists(voice)) return;
    const DeviceLock lock(_device);
    _voices[static_cast<std::size_t>(voice)].playing = false;
}

bool SoundMixer::IsPlaying(int voice) const
{
    if (!Exists(voice)) return false;
    const DeviceLock lock(_device);
    return _voices[static_cast<std::size_t>(voice)].playing;
}

void SoundMixer::SetVolume(int voice, int volume)
{
    if (!Exists(voice)) return;
    const DeviceLock lock(_device);
    _voices[static_cast<std::size_t>(voice)].volume = std::clamp(volume, 0, MAX_VOLUME);
}

int SoundMixer::Volume(int voice) const
{
    if (!Exists(voice)) return 0;
    const DeviceLock lock(_device);
    return _voices[static_cast<std::size_t>(voice)].volume;
}

void SoundMixer::MixInto(void* mixer, Uint8* stream, int length) { static_cast<SoundMixer*>(mixer)->Mix(stream, length); }

// The audio thread, under the device's lock.
void SoundMixer::Mix(Uint8* stream, int length)
{
    SDL_memset(stream, _spec.silence, static_cast<std::size_t>(length));
    const auto wanted = static_cast<std::size_t>(length);
    for (Voice& voice : _voices) {
        for (std::size_t at = 0; voice.playing && at < wanted;) {
            const std::vector<std::uint8_t>& samples = voice.clip->samples;
            const std::size_t piece = std::min(samples.size() - voice.position, wanted - at);
            SDL_MixAudioFormat(stream + at, samples.data() + voice.position, _spec.format, static_cast<Uint32>(piece),
                               voice.volume);
            at += piece;
            voice.position += piece;
            if (voice.position < samples.size()) continue;
            voice.position = 0;
            if (voice.repeats == 0) {
                voice.playing = false;
            } else if (voice.repeats > 0) {
                --voice.repeats;
            }
        }
    }
}

} // namespace brindo
