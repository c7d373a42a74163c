/*
 * Sends vibrations in milliseconds to the haptics platform, guarded by one file-wide switch. Both
 * Vibrate forms test the switch and then whether a platform is there; Cancel skips the switch, so
 * it can still stop what plays after switching off. The named buzzes differ only in the numbers
 * they hand to Preset.
 */
#include "util/Vibrator.h"

#include "platform/haptics/Haptics.h"
#include "toolkit/Log.h"

#include <string>

namespace brindo {
namespace {

constexpr const char* TAG = "Vibrator";

bool g_active = true;

} // namespace

void Vibrator::Initialize(bool active) { g_active = active; }

void Vibrator::SetActive(bool active)
{
    // Set before the calls below: Vibrate tests the switch and would stay silent if it were still
    // off.
    g_active = active;
    if (active) {
        Vibrate(ACTIVATION_MILLISECONDS);
    } else {
        Cancel();
    }
}

bool Vibrator::IsActive() { return g_active; }

bool Vibrator::HasVibrator() { return Haptics::HasCurrent(); }

void Vibrator::Vibrate(int milliseconds)
{
    if (!g_active) return;
    Log::Debug(TAG, "Vibrate Duration : " + std::to_string(milliseconds));
    if (HasVibrator()) Haptics::Current().Vibrate(milliseconds);
}

void Vibrator::Vibrate(const std::vector<int>& pattern, int repeat)
{
    if (!g_active) return;
    Log::Debug(TAG, "Vibrate Duration Repeat : " + std::to_string(repeat));
    if (!HasVibrator()) return;
    // NO_REPEAT becomes an empty HapticRepeat, so -1 is not passed on as an index.
    Haptics::Current().Vibrate(
        HapticWaveform::OffOn(pattern, repeat == NO_REPEAT ? HapticRepeat() : HapticRepeat(repeat)));
}

void Vibrator::Cancel()
{
    if (HasVibrator()) Haptics::Current().Stop();
}

void Vibrator::Preset(int milliseconds, const std::vector<int>& pattern)
{
    if (!g_active) return;
    Cancel();
    Vibrate(milliseconds);
    if (!pattern.empty()) Vibrate(pattern, NO_REPEAT);
}

void Vibrator::Drag() { Preset(30, {450, 30}); }
void Vibrator::Bite() { Preset(100, {500, 100}); }
void Vibrator::Striking() { Preset(30, {100, 30}); }
void Vibrator::Struggle() { Preset(500); }
void Vibrator::Touch() { Preset(100); }
void Vibrator::Success() { Preset(1000); }
void Vibrator::Fail() { Preset(500); }

} // namespace brindo
