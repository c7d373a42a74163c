// GameRuntime: every platform subsystem the game runs on, created in
// dependency order from the command-line options and destroyed in reverse:
// the engine, the backend's HTTP client, the display (window or headless),
// input, touch events, physics, haptics and audio.
#pragma once

#include "app/CommandLine.h"

#include <memory>

namespace brindo {

class AudioManager;
class Display;
class Engine;
class EventSystem;
class Haptics;
class HttpClient;
class InputPump;
class PhysicsWorld;

class GameRuntime {
public:
    explicit GameRuntime(const Options& options);
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;
    ~GameRuntime();

    // One frame: window events first (in a window), then the engine's step.
    void Step();

    [[nodiscard]] Engine& engine() const { return *_engine; }
    [[nodiscard]] Display& display() const { return *_display; }

private:
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<Display> _display;
    std::unique_ptr<InputPump> _inputPump;
    std::unique_ptr<EventSystem> _eventSystem;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<AudioManager> _audio;
};

} // namespace brindo
