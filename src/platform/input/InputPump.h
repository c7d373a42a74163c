// InputPump: SDL's event queue, read once per frame into the engine's
// input. The left mouse button is touch 0; touch-screen fingers are touches
// 1, 2, ... (the lowest free number); positions become screen pixels with
// the origin at the bottom left; the mouse moving with no button down is the
// hover point. Escape (and Android's back) is the back key; Tab, Shift, the
// arrows, Enter, Space and the digits 1 to 5 (also on the keypad) are keys
// of their own. Closing the window quits the engine; resizing it resizes the
// screen.
// Headless runs have no pump: scripts feed the InputState directly.
//
//   InputPump pump(*display);
//   while (!engine.IsQuitRequested()) { pump.Poll(); engine.Step(); }
#pragma once

#include "platform/engine/Engine.h"

#include <SDL.h>

#include <map>

namespace brindo {

class Display;

class InputPump {
public:
    explicit InputPump(Display& display, Engine& engine = Engine::Current());
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // Moves every waiting event into the input; call it before each Engine::Step.
    void Poll();
    // Applies one event.
    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    [[nodiscard]] Vector2 FingerPosition(const SDL_TouchFingerEvent& finger) const;

    Display& _display;
    Engine& _engine;
    std::map<SDL_FingerID, int> _fingers;
};

} // namespace brindo
