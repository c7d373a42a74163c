// ConfigHelper: settings over the plain preference store.
#include "apphelpers/ConfigHelper.h"

#include "platform/prefs/PlayerPrefs.h"

namespace brindo {

// Maps each setting to one PlayerPrefs key, with a default that is returned until a value is
// stored. Switches are kept as the ints 1 and 0, and volumes are stored as given. Most setters
// leave the flush to Save.
float ConfigHelper::SfxVolume() { return PlayerPrefs::GetFloat(SFX_VOLUME_KEY, 1.0f); }

void ConfigHelper::SetSfxVolume(float volume) { PlayerPrefs::SetFloat(SFX_VOLUME_KEY, volume); }

float ConfigHelper::MusicVolume() { return PlayerPrefs::GetFloat(MUSIC_VOLUME_KEY, 1.0f); }

void ConfigHelper::SetMusicVolume(float volume) { PlayerPrefs::SetFloat(MUSIC_VOLUME_KEY, volume); }

// Only a stored 1 counts as on; any other number reads as off.
bool ConfigHelper::Vibration() { return PlayerPrefs::GetInt(VIBRATION_KEY, 1) == 1; }

void ConfigHelper::SetVibration(bool on) { PlayerPrefs::SetInt(VIBRATION_KEY, on ? 1 : 0); }

bool ConfigHelper::LeftHand() { return PlayerPrefs::GetInt(LEFT_HAND_KEY, 0) == 1; }

void ConfigHelper::SetLeftHand(bool on) { PlayerPrefs::SetInt(LEFT_HAND_KEY, on ? 1 : 0); }

int ConfigHelper::PlayCount() { return PlayerPrefs::GetInt(PLAY_COUNT_KEY, 0); }

// IncreasePlayCount and ResetPlayCount both end here, which is what gets their changes flushed.
void ConfigHelper::SetPlayCount(int count)
{
    PlayerPrefs::SetInt(PLAY_COUNT_KEY, count);
    PlayerPrefs::Save();
}

void ConfigHelper::IncreasePlayCount()
{
    // Compared before adding: a stored count at the very top of int must not overflow.
    const int count = PlayCount();
    // 41 becomes 42, while 2147483646 and 2147483647 both give 2147483646.
    SetPlayCount(count >= MAX_PLAY_COUNT ? MAX_PLAY_COUNT : count + 1);
}

void ConfigHelper::ResetPlayCount() { SetPlayCount(0); }

bool ConfigHelper::Save() { return PlayerPrefs::Save(); }

} // namespace brindo
