/*
 * Plays haptics on the connected controllers that can rumble. Each Play or Vibrate call chooses
 * which controllers are addressed through _target and hands a waveform to _player. The player,
 * advanced by Update, calls back into Drive, which sends the strengths to SDL.
 */
#include "platform/haptics/ControllerRumble.h"

#include "platform/core/Debug.h"

#include <SDL.h>

#include <vector>

namespace brindo {

// The opened controllers, closed before the subsystem is released.
struct ControllerRumble::Controllers {
    Controllers() = default;
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;
    // Controllers must be closed while the subsystem is still up, hence this order. Open creates
    // this object only after a successful init, so each quit matches one init.
    ~Controllers()
    {
        for (SDL_GameController* controller : list) SDL_GameControllerClose(controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::vector<SDL_GameController*> list;
};

std::unique_ptr<ControllerRumble> ControllerRumble::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("Haptics: no game-controller support: ") + SDL_GetError());
        return nullptr;
    }
    auto controllers = std::make_unique<Controllers>();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller == nullptr) continue;
        if (SDL_GameControllerHasRumble(controller)) {
            controllers->list.push_back(controller);
        } else {
            // A controller that cannot rumble is closed at once and not listed, so positions in
            // the list can differ from SDL's device indices.
            SDL_GameControllerClose(controller);
        }
    }
    // Returning here destroys the Controllers object, which also releases the subsystem.
    if (controllers->list.empty()) return nullptr;
    return std::unique_ptr<ControllerRumble>(new ControllerRumble(std::move(controllers)));
}

ControllerRumble::ControllerRumble(std::unique_ptr<Controllers> controllers)
    : _controllers(std::move(controllers)),
      _player([this](float low, float high, int milliseconds) { Drive(low, high, milliseconds); })
{
}

// Stops in the destructor body, while the controllers and the player both still exist.
ControllerRumble::~ControllerRumble() { Stop(); }

int ControllerRumble::ControllerCount() const { return static_cast<int>(_controllers->list.size()); }

void ControllerRumble::Play(HapticTypes type)
{
    _target.reset();
    _player.Play(RumblePlayer::Standard(type));
}

void ControllerRumble::Play(const HapticPattern& pattern)
{
    // The rumble waveform is made for controllers; a pattern without one
    // rumbles its phone waveform, and one without either its fallback.
    if (!pattern.rumble.timings.empty()) {
        // Stop clears _target, so it has to come before the new target is set.
        Stop();
        _target = pattern.controller;
        _player.Play(pattern.rumble);
    } else if (!pattern.waveform.timings.empty()) {
        Stop();
        _target = pattern.controller;
        _player.Play(RumbleWaveform::FromWaveform(pattern.waveform));
    } else {
        Play(pattern.fallback);
    }
}

void ControllerRumble::Vibrate(const HapticWaveform& waveform)
{
    _target.reset();
    _player.Play(RumbleWaveform::FromWaveform(waveform));
}

void ControllerRumble::Stop()
{
    // Cleared before the player stops, so whatever the player drives while stopping goes to all
    // controllers.
    _target.reset();
    _player.Stop();
}

void ControllerRumble::Update(float seconds) { _player.Update(seconds); }

void ControllerRumble::Drive(float low, float high, int milliseconds)
{
    // Maps 0..1 to SDL's 16-bit range, clamping first so the cast cannot overflow: 0.5 becomes
    // 32767.
    auto strength = [](float value) { return static_cast<Uint16>(SDL_clamp(value, 0.0f, 1.0f) * 0xFFFF); };
    const int count = ControllerCount();
    for (int index = 0; index < count; ++index) {
        // The target is a position in the list; one beyond its end matches nothing, and no
        // controller rumbles.
        if (_target && *_target != index) continue;
        SDL_GameControllerRumble(_controllers->list[static_cast<std::size_t>(index)], strength(low), strength(high),
                                 static_cast<Uint32>(milliseconds));
    }
}

} // namespace brindo
