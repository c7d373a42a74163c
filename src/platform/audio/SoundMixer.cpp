/*
 * Opens SDL's audio device, turns WAV files into samples of that device's format, and sums the
 * sounding voices into each buffer SDL asks for. Opening fills in the format the device really
 * got; loading converts to it, so the mixing step can add clip bytes without converting anything.
 * Two threads meet at the voice list: the caller changes voices under the device lock, and SDL's
 * audio thread advances them while holding the same lock. A clip must therefore come from the
 * mixer that plays it, since its samples fit only that device's format.
 */
#include "platform/audio/SoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace brindo {
namespace {

constexpr int OUTPUT_FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER = 1024;
// Rate and buffer shrink by the same factor, so a buffer lasts as long as on a real device: 256 /
// 11025 and 1024 / 44100 are both about 23 ms.
constexpr int SILENT_FREQUENCY = OUTPUT_FREQUENCY / 4;
constexpr int SILENT_CHANNELS = 1;
constexpr int SILENT_BUFFER = OUTPUT_BUFFER / 4;

bool IsSilentDriver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::string_view(driver) == "dummy";
}

struct WavDeleter {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// Every `step`-th frame of 16-bit samples of `channels` channels.
std::vector<std::uint8_t> Thinned(const Uint8* bytes, Uint32 length, std::size_t channels, std::size_t step)
{
    const std::size_t frameBytes = channels * sizeof(std::int16_t);
    // Both divisions round down, which keeps the last frame read inside the input. With 1000 bytes
    // of mono and step 4 this gives 1000 / 2 / 4 = 125 frames, taken from frames 0, 4, ... 496 of
    // 500.
    const std::size_t frames = length / frameBytes / step;
    std::vector<std::uint8_t> thinned(frames * frameBytes);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        SDL_memcpy(thinned.data() + frame * frameBytes, bytes + frame * step * frameBytes, frameBytes);
    }
    return thinned;
}

// `length` bytes of samples in the format `from`, converted to `to`.
// NOTE: SDL_AudioCVT, not an audio stream: a resampling stream leaves out its last
// 512 frames when flushed. The conversion works in place in a larger buffer, so the
// clip takes a copy of the samples alone.
std::shared_ptr<const SoundClip> Converted(const Uint8* samples, Uint32 length, const SDL_AudioSpec& from,
                                           const SDL_AudioSpec& to, std::string& error)
{
    SDL_AudioCVT conversion{};
    // Only a negative result is a failure; 0 means the formats already match, and the conversion
    // below then leaves the samples as they are.
    if (SDL_BuildAudioCVT(&conversion, from.format, from.channels, from.freq, to.format, to.channels, to.freq) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // len_mult is the most the data can grow at any stage of the conversion, so the buffer may be
    // larger than the final result; len_cvt below gives the length really used.
    std::vector<Uint8> working(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
    std::copy_n(samples, length, working.begin());
    conversion.buf = working.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_shared<SoundClip>(SoundClip{{working.begin(), working.begin() + conversion.len_cvt}});
}

} // namespace

// Keeps the audio callback from running for as long as the object lives, so a scope that holds it
// can change several fields of a voice as one step.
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
    // The driver is known only once the audio subsystem is up, so this has to follow the
    // initialisation.
    const bool silent = IsSilentDriver();
    mixer->_silent = silent;
    SDL_AudioSpec wanted{};
    wanted.freq = silent ? SILENT_FREQUENCY : OUTPUT_FREQUENCY;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(silent ? SILENT_CHANNELS : OUTPUT_CHANNELS);
    wanted.samples = static_cast<Uint16>(silent ? SILENT_BUFFER : OUTPUT_BUFFER);
    wanted.callback = &SoundMixer::MixInto;
    wanted.userdata = mixer.get();
    // SDL may hand back another rate or channel count, stored in _spec, but not another sample
    // format: that one stays 16-bit, with SDL converting behind the callback if the hardware
    // differs.
    mixer->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &mixer->_spec,
                                         SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (mixer->_device == 0) {
        problem = std::string("the game plays without sound, no sound device opened: ") + SDL_GetError();
        return nullptr;
    }
    // A device opens paused. The callback can first run after this call, when _spec and the voices
    // it reads are already set.
    SDL_PauseAudioDevice(mixer->_device, 0);
    return mixer;
}

SoundMixer::~SoundMixer()
{
    // Closing ends the callback before the voices it reads are destroyed. The id is 0 when the
    // device failed to open, and then only the subsystem is given back.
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
    // NOTE: SDL's resampler filters every sample at length (about 55 M instructions for
    // one match's clips); the device nobody hears is given every few frames instead.
    const int step = _spec.freq > 0 ? file.freq / _spec.freq : 0;
    // With the device at 11025 Hz, a 44100 Hz file gives step 4 and 4 * 11025 matches, so it is
    // thinned. A 48000 Hz file also gives step 4, but the product falls short of 48000 and the
    // file goes through the converter.
    if (_silent && file.format == AUDIO_S16SYS && _spec.format == AUDIO_S16SYS && file.channels == _spec.channels &&
        step >= 1 && step * _spec.freq == file.freq) {
        return std::make_shared<SoundClip>(
            SoundClip{Thinned(samples.get(), length, file.channels, static_cast<std::size_t>(step))});
    }
    return Converted(samples.get(), length, file, _spec, error);
}

bool SoundMixer::Play(int voice, std::shared_ptr<const SoundClip> clip, int repeats)
{
    // An empty clip must not reach the mixing loop: its pieces would be 0 bytes long, and with
    // endless repeats the loop would never finish.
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
    // The voice keeps its clip, and so the clip's memory, until another Play replaces it. The
    // position is left too, as Play starts from 0 anyway.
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
    // SDL's mixing adds to what the buffer holds, so it has to start as silence; this also covers
    // the case where no voice plays.
    SDL_memset(stream, _spec.silence, static_cast<std::size_t>(length));
    const auto wanted = static_cast<std::size_t>(length);
    for (Voice& voice : _voices) {
        // One buffer can take in several passes of a short clip. A 300-byte clip repeating into
        // 1024 bytes is mixed as pieces of 300, 300, 300 and 124, and the next buffer goes on from
        // position 124.
        for (std::size_t at = 0; voice.playing && at < wanted;) {
            const std::vector<std::uint8_t>& samples = voice.clip->samples;
            const std::size_t piece = std::min(samples.size() - voice.position, wanted - at);
            SDL_MixAudioFormat(stream + at, samples.data() + voice.position, _spec.format, static_cast<Uint32>(piece),
                               voice.volume);
            at += piece;
            voice.position += piece;
            if (voice.position < samples.size()) continue;
            voice.position = 0;
            // Reached at the end of each pass. A count of 2 falls to 1, then 0, then stops the
            // voice, making three passes in all; a negative count is never changed, so the voice
            // loops until halted.
            if (voice.repeats == 0) {
                voice.playing = false;
            } else if (voice.repeats > 0) {
                --voice.repeats;
            }
        }
    }
}

} // namespace brindo
