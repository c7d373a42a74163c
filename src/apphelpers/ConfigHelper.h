// ConfigHelper: the player's saved settings, read and written by key in the
// plain preference store. Setters write to the store at once; Save flushes
// the store to disk (the settings and pause popups do it when they close).
// The play count is flushed with every change, since the review request
// counts on it across launches.
#pragma once

namespace brindo {

class ConfigHelper {
public:
    static constexpr const char* SFX_VOLUME_KEY = "SfxVolume";
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* VIBRATION_KEY = "Vibration";
    static constexpr const char* LEFT_HAND_KEY = "LeftHand";
    static constexpr const char* PLAY_COUNT_KEY = "PlayCount";
    // The play count stops here.
    static constexpr int MAX_PLAY_COUNT = 2147483646;

    // Effects volume 0..1; 1 until set.
    [[nodiscard]] static float SfxVolume();
    static void SetSfxVolume(float volume);
    // Music volume 0..1; 1 until set.
    [[nodiscard]] static float MusicVolume();
    static void SetMusicVolume(float volume);
    // On until switched off.
    [[nodiscard]] static bool Vibration();
    static void SetVibration(bool on);
    // Left-handed layout; off until set.
    [[nodiscard]] static bool LeftHand();
    static void SetLeftHand(bool on);
    // Finished matches, for the review request.
    [[nodiscard]] static int PlayCount();
    static void SetPlayCount(int count);

    // One more finished match, up to MAX_PLAY_COUNT.
    static void IncreasePlayCount();
    static void ResetPlayCount();
    // Writes the store to disk; false (and logged by the store) when that failed.
    static bool Save();
};

} // namespace brindo
