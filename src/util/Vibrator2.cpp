/*
 * Sends vibrations with a strength to the haptics platform, behind a switch separate from
 * Vibrator's. The play calls go through Playing, whose null means stay silent. Vibrate leads to
 * CreateOneShot, and that to a waveform of a single timing. Cancel needs a platform but ignores
 * the switch.
 */
#include "util/Vibrator2.h"

#include "platform/haptics/Haptics.h"

namespace brindo {
namespace {

bool g_active = true;

// The haptics platform when vibrations may play now, else null.
Haptics* Playing()
{
    return g_active && Haptics::HasCurrent() ? &Haptics::Current() : nullptr;
}

HapticRepeat RepeatOf(int repeat) { return repeat == Vibrator2::NO_REPEAT ? HapticRepeat() : HapticRepeat(repeat); }

} // namespace

void Vibrator2::Initialize(bool active) { g_active = active; }

void Vibrator2::SetActive(bool active)
{
    // Switching on plays nothing here, unlike Vibrator::SetActive.
    if (!active) Cancel();
    g_active = active;
}

bool Vibrator2::IsActive() { return g_active; }
bool Vibrator2::HasVibrator() { return Haptics::HasCurrent(); }
bool Vibrator2::HasAmplitudeControl() { return Haptics::HasCurrent(); }

void Vibrator2::Vibrate(int milliseconds) { CreateOneShot(milliseconds); }

void Vibrator2::CreateOneShot(int milliseconds, int amplitude)
{
    // Picks the overload with amplitudes, which has no leading wait: 200 ms becomes timings {200}
    // with amplitudes {255} by default.
    CreateWaveform({milliseconds}, {amplitude}, NO_REPEAT);
}

void Vibrator2::CreateWaveform(const std::vector<int>& timings, int repeat)
{
    if (Haptics* haptics = Playing()) haptics->Vibrate(HapticWaveform::OffOn(timings, RepeatOf(repeat)));
}

void Vibrator2::CreateWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes, int repeat)
{
    if (Haptics* haptics = Playing()) haptics->Vibrate(HapticWaveform{timings, amplitudes, RepeatOf(repeat)});
}

void Vibrator2::FallbackVibrate()
{
    if (Haptics* haptics = Playing()) haptics->Play(HapticTypes::HeavyImpact);
}

void Vibrator2::Cancel()
{
    if (Haptics::HasCurrent()) Haptics::Current().Stop();
}

} // namespace brindo
