// MonkeyPlayer: a random player for robustness runs (--monkey SEED). Every
// time it is free it picks, with set odds, one gesture: a tap (mostly on an
// active control or kept die, sometimes anywhere), a drag, a key the game
// knows or will know (Escape, Space, Enter, 1-5, the arrows, Tab), a window
// resize (in a window), or holding still for a while. Its input goes in as
// window events, the way a person's mouse and keyboard do: pushed to the
// window's queue, or handed to an event pump of its own when headless, at
// the start of a frame. The same seed gives the same gestures. It never
// presses the exit popup's quit button, nor presses anything while the
// navigator is busy (the exit popup may be opening under the finger); one
// in three players (by seed) never presses the pause popup's finish
// button either, so their matches run to the last row or the clock.
#pragma once

#include "app/MonkeyTargets.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/input/InputPump.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <random>

namespace brindo {

class Display;

class MonkeyPlayer {
public:
    MonkeyPlayer(std::uint64_t seed, Display& display);

    // Plays until the engine quits.
    Task<> RunAsync();

private:
    Task<> PlayOne();
    Task<> Tap(Vector2 point);
    Task<> Drag(Vector2 from, Vector2 to);
    Task<> PressKey();
    Task<> HoldStill();
    void Resize();

    [[nodiscard]] bool MayPress() const;
    [[nodiscard]] Vector2 PickPoint();
    [[nodiscard]] Vector2 RandomPointIn(Rect area);
    [[nodiscard]] int Between(int low, int high);  // inclusive
    [[nodiscard]] bool Chance(double odds);

    void SendButton(Uint32 type, Vector2 screenPoint);
    void SendMotion(Vector2 screenPoint);
    void SendKey(Uint32 type, SDL_Keycode key);
    void Send(SDL_Event event);
    [[nodiscard]] SDL_Point ToWindow(Vector2 screenPoint) const;

    std::mt19937_64 _random;
    MatchEnding _ending;
    Display& _display;
    std::unique_ptr<InputPump> _headlessPump;
};

} // namespace brindo
