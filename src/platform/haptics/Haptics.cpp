/*
 * Front door for haptics: it drops requests while inactive, refuses malformed waveforms with a
 * logged error, and passes the rest to one backend. Creating a Haptics makes it the current one,
 * and destroying it brings back the one before.
 */
#include "platform/haptics/Haptics.h"

#include "platform/core/Debug.h"
#include "platform/haptics/ControllerRumble.h"

#include <cassert>

namespace brindo {
namespace {

Haptics* g_current = nullptr;

// True means the caller must not play; an empty problem text means the waveform is fine.
bool Refuse(const std::string& problem)
{
    if (problem.empty()) return false;
    Debug::LogError("Haptics: " + problem + "; nothing played");
    return true;
}

} // namespace

std::unique_ptr<HapticsBackend> Haptics::OpenBackend()
{
    if (auto rumble = ControllerRumble::Open()) return rumble;
    // Without a usable controller the recorder stands in, so _backend is never null here.
    return std::make_unique<HapticsRecorder>();
}

Haptics::Haptics(std::unique_ptr<HapticsBackend> backend) : _backend(std::move(backend))
{
    assert(_backend != nullptr && "haptics need a backend");
    _previous = g_current;
    g_current = this;
}

Haptics::~Haptics()
{
    // Restores the previous instance only if this one is still current, so nested instances should
    // be destroyed in reverse order of creation.
    if (g_current == this) g_current = _previous;
}

Haptics& Haptics::Current()
{
    assert(g_current != nullptr && "no haptics platform: create a Haptics first");
    return *g_current;
}

bool Haptics::HasCurrent() { return g_current != nullptr; }

void Haptics::SetActive(bool active)
{
    // Stops before the flag drops, because Stop does nothing once inactive.
    if (_active && !active) _backend->Stop();
    _active = active;
}

void Haptics::Play(HapticTypes type)
{
    if (_active && type != HapticTypes::None) _backend->Play(type);
}

void Haptics::Play(const HapticPattern& pattern)
{
    if (!_active || Refuse(pattern.Problem())) return;
    if (_backend->PlaysPatterns()) {
        _backend->Play(pattern);
    } else {
        // Goes through Play(HapticTypes), so a fallback of None stays silent.
        Play(pattern.fallback);
    }
}

void Haptics::Vibrate(int milliseconds) { Vibrate(HapticWaveform::OneShot(milliseconds)); }

void Haptics::Vibrate(const HapticWaveform& waveform)
{
    if (_active && !Refuse(waveform.Problem())) _backend->Vibrate(waveform);
}

void Haptics::Stop()
{
    if (_active) _backend->Stop();
}

void Haptics::Update(float unscaledSeconds) { _backend->Update(unscaledSeconds); }

HapticsRecorder* Haptics::recorder() const { return dynamic_cast<HapticsRecorder*>(_backend.get()); }

} // namespace brindo
