// AudioHelper: the game's sound switches over the audio manager. Music and
// effects are played by the names of the Bgm and Fx values on the buses
// "bgm" and "fx". Every call that needs the audio manager does nothing
// while none exists, and the switches (all, music, effects) silence their
// sounds: a play, stop or mute of a switched-off kind does nothing.
//
// Music keeps one track going: playing the track that already sounds does
// not restart it. Switching music off stops the bgm bus but remembers the
// track, so switching it on again starts that track anew; StopBus(Bus::bgm)
// and StopBusAll forget it.
#pragma once

#include "apphelpers/AudioEnums.h"

#include <filesystem>
#include <string_view>

namespace brindo {

class AudioManager;

class AudioHelper {
public:
    // Combo sounds exist for combos 1 to this; larger combos play the last.
    static constexpr int MAX_COMBO_SOUND = 10;

    // Registers a sound group per Bgm value on "bgm", per Fx value and combo
    // sound ("combo_01".."combo_10") on "fx", from the WAVs in `folder`.
    static void AddSoundGroups(AudioManager& audio, const std::filesystem::path& folder);

    // Volume of the bgm bus; applies whatever the switches say.
    static void SetBgmVolume(float volume);
    // Volume of the fx bus, while sound and effects are on.
    static void SetFxVolume(float volume);

    [[nodiscard]] static bool IsActive() { return _isActive; }
    // On: plays the click. Off: stops every sound.
    static void SetActive(bool active);
    [[nodiscard]] static bool IsBgmActive() { return _isBgmActive; }
    // On: starts the last music played again. Off: stops the bgm bus.
    static void SetBgmActive(bool active);
    [[nodiscard]] static bool IsFxActive() { return _isFxActive; }
    // On: plays the click. Off: stops the fx bus.
    static void SetFxActive(bool active);

    [[nodiscard]] static Bgm LastPlayedBgm() { return _lastPlayedBgm; }
    static void SetLastPlayedBgm(Bgm bgm);

    // Starts the music at full volume unless it is None or already sounding.
    static void Play(Bgm bgm);
    static void Play(Fx fx);
    static void PlayToStringName(std::string_view name);
    static void Stop(Bgm bgm);
    static void Stop(Fx fx);
    static void StopToStringCombine(std::string_view name);
    // Stops a bus; stopping the music also forgets the last music played.
    static void StopBus(Bus bus);
    static void StopBusAll();

    static void MuteBus(Bus bus);
    static void UnmuteBus(Bus bus);
    // (Un)mutes the buses whose switches are on.
    static void MuteAll();
    static void UnmuteAll();
    static void Mute(Bgm bgm);
    static void Unmute(Bgm bgm);
    static void Mute(Fx fx);
    static void Unmute(Fx fx);

    [[nodiscard]] static bool IsPlayingSound(std::string_view name);

    // "combo_01", "combo_02", ... for the block board's combos.
    static void Play_Combo(int combo);
    static void Play_Button_Click();

private:
    // The audio manager when it exists and sound is on, else null.
    static AudioManager* ActiveManager();
    static AudioManager* MusicManager();
    static AudioManager* EffectsManager();

    static inline bool _isActive = true;
    static inline bool _isBgmActive = true;
    static inline bool _isFxActive = true;
    static inline Bgm _lastPlayedBgm = Bgm::None;
};

} // namespace brindo
