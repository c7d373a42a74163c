// AudioHelper: sound switches and plays by name over the audio manager.
#include "apphelpers/AudioHelper.h"

#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace brindo {
namespace {

// Registers the game's sounds by name and puts three switches (all sound, music, effects) in front
// of the audio manager. Most calls fetch the manager through MusicManager or EffectsManager, which
// both go on to ActiveManager; a null from that chain means switched off or no manager, and the
// call ends there. The switches and the last music played are static, so every caller shares them.
// The remembered track links Play, SetBgmActive and the bus stops: it decides what starts again
// when music is switched back on.
std::vector<std::string> MusicNames()
{
    std::vector<std::string> names;
    // Starts at 1 to leave out None. The values must stay consecutive, and a track added after
    // bgm_ingame needs this bound moved, or it gets no sound group.
    for (int value = 1; value <= static_cast<int>(Bgm::bgm_ingame); ++value) {
        names.emplace_back(ToString(static_cast<Bgm>(value)));
    }
    return names;
}

std::vector<std::string> EffectNames()
{
    std::vector<std::string> names;
    // The same walk for effects: 1 to 16, button_click to result, with the same need to move the
    // bound when a value is added at the end.
    for (int value = 1; value <= static_cast<int>(Fx::result); ++value) {
        names.emplace_back(ToString(static_cast<Fx>(value)));
    }
    return names;
}

// Pads to two digits, so 3 gives "combo_03" and 10 gives "combo_10". Registration and Play_Combo
// both build names here, which keeps them matching.
std::string ComboName(int combo)
{
    char name[24];
    std::snprintf(name, sizeof name, "combo_%02d", combo);
    return name;
}

} // namespace

void AudioHelper::AddSoundGroups(AudioManager& audio, const std::filesystem::path& folder)
{
    audio.AddGroups(folder, AudioManager::BGM_BUS, MusicNames());
    std::vector<std::string> effects = EffectNames();
    for (int combo = 1; combo <= MAX_COMBO_SOUND; ++combo) effects.push_back(ComboName(combo));
    audio.AddGroups(folder, AudioManager::FX_BUS, effects);
}

AudioManager* AudioHelper::ActiveManager() { return _isActive ? AudioManager::Instance() : nullptr; }

AudioManager* AudioHelper::MusicManager() { return _isBgmActive ? ActiveManager() : nullptr; }

AudioManager* AudioHelper::EffectsManager() { return _isFxActive ? ActiveManager() : nullptr; }

void AudioHelper::SetBgmVolume(float volume)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->SetBusVolume(AudioManager::BGM_BUS, volume);
}

void AudioHelper::SetFxVolume(float volume)
{
    if (AudioManager* audio = EffectsManager()) audio->SetBusVolume(AudioManager::FX_BUS, volume);
}

void AudioHelper::SetActive(bool active)
{
    // Set before the click is played, because Play reads this switch through EffectsManager. The
    // click is therefore heard only if effects are on as well.
    _isActive = active;
    if (active) {
        Play(Fx::button_click);
    } else if (AudioManager* audio = AudioManager::Instance()) {
        // The manager is taken directly from Instance(): ActiveManager() already returns null now
        // that the switch is off. _lastPlayedBgm is left as it was.
        audio->StopBus(AudioManager::BGM_BUS);
        audio->StopBus(AudioManager::FX_BUS);
    }
}

void AudioHelper::SetBgmActive(bool active)
{
    _isBgmActive = active;
    if (active) {
        // The bus was stopped, so the remembered track no longer sounds and Play starts it anew.
        // If nothing is remembered, the value is None and Play returns at once.
        Play(_lastPlayedBgm);
    } else if (AudioManager* audio = AudioManager::Instance()) {
        // Not StopBus: the track stays remembered for switching music on again.
        audio->StopBus(AudioManager::BGM_BUS);
    }
}

void AudioHelper::SetFxActive(bool active)
{
    _isFxActive = active;
    if (active) {
        Play(Fx::button_click);
    } else if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBus(AudioManager::FX_BUS);
    }
}

void AudioHelper::SetLastPlayedBgm(Bgm bgm) { _lastPlayedBgm = bgm; }

void AudioHelper::Play(Bgm bgm)
{
    AudioManager* audio = MusicManager();
    if (audio == nullptr || bgm == Bgm::None) return;
    const char* name = ToString(bgm);
    // The remembered track is skipped only while it still sounds: after the
    // bus was stopped (music switched off, sound switched off) it starts again.
    if (bgm == _lastPlayedBgm && audio->IsPlaying(name)) return;
    // Remembered only once it has really started, so a failed play leaves the earlier track in
    // place.
    if (audio->Play(name, 1.0f).started) _lastPlayedBgm = bgm;
}

void AudioHelper::Play(Fx fx) { PlayToStringName(ToString(fx)); }

void AudioHelper::PlayToStringName(std::string_view name)
{
    if (AudioManager* audio = EffectsManager()) audio->Play(name, 1.0f);
}

void AudioHelper::Stop(Bgm bgm)
{
    // Unlike StopBus, this keeps _lastPlayedBgm, so switching music off and on again starts the
    // stopped track.
    if (AudioManager* audio = MusicManager()) audio->Stop(ToString(bgm));
}

void AudioHelper::Stop(Fx fx) { StopToStringCombine(ToString(fx)); }

void AudioHelper::StopToStringCombine(std::string_view name)
{
    if (AudioManager* audio = EffectsManager()) audio->Stop(name);
}

void AudioHelper::StopBus(Bus bus)
{
    AudioManager* audio = ActiveManager();
    if (audio == nullptr) return;
    // Comes after the null check: with sound off, the call changes neither the bus nor the
    // remembered track.
    if (bus == Bus::bgm) _lastPlayedBgm = Bgm::None;
    audio->StopBus(ToString(bus));
}

void AudioHelper::StopBusAll()
{
    AudioManager* audio = ActiveManager();
    if (audio == nullptr) return;
    audio->StopBus(AudioManager::BGM_BUS);
    audio->StopBus(AudioManager::FX_BUS);
    _lastPlayedBgm = Bgm::None;
}

void AudioHelper::MuteBus(Bus bus)
{
    if (AudioManager* audio = ActiveManager()) audio->MuteBus(ToString(bus));
}

void AudioHelper::UnmuteBus(Bus bus)
{
    if (AudioManager* audio = ActiveManager()) audio->UnmuteBus(ToString(bus));
}

void AudioHelper::MuteAll()
{
    if (_isBgmActive) MuteBus(Bus::bgm);
    if (_isFxActive) MuteBus(Bus::fx);
}

void AudioHelper::UnmuteAll()
{
    if (_isBgmActive) UnmuteBus(Bus::bgm);
    if (_isFxActive) UnmuteBus(Bus::fx);
}

void AudioHelper::Mute(Bgm bgm)
{
    if (AudioManager* audio = MusicManager()) audio->Mute(ToString(bgm));
}

void AudioHelper::Unmute(Bgm bgm)
{
    if (AudioManager* audio = MusicManager()) audio->Unmute(ToString(bgm));
}

void AudioHelper::Mute(Fx fx)
{
    if (AudioManager* audio = EffectsManager()) audio->Mute(ToString(fx));
}

void AudioHelper::Unmute(Fx fx)
{
    if (AudioManager* audio = EffectsManager()) audio->Unmute(ToString(fx));
}

bool AudioHelper::IsPlayingSound(std::string_view name)
{
    // Asks the manager whatever the switches say, since this only reads state.
    AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && audio->IsPlaying(name);
}

// Combos above the last sound are capped: 14 plays "combo_10", while 3 plays "combo_03".
void AudioHelper::Play_Combo(int combo) { PlayToStringName(ComboName(std::min(combo, MAX_COMBO_SOUND))); }

void AudioHelper::Play_Button_Click() { PlayToStringName(ToString(Fx::button_click)); }

} // namespace brindo
