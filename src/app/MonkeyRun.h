// MonkeyRun: one robustness run (--monkey SEED --frames N): the random
// player on the running game and the watch over its invariants. A broken
// invariant quits the game at once; so, past its frames, does the end of
// the run. Quitting any earlier is a fault of its own (the player never
// confirms the exit popup).
#pragma once

#include "app/MonkeyPlayer.h"
#include "app/MonkeyWatch.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brindo {

class Display;

class MonkeyRun {
public:
    // The matches it starts take their seeds from its own seed too.
    MonkeyRun(std::uint64_t seed, std::optional<long> frames, Display& display);
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;
    ~MonkeyRun();

    void Start();
    // After every frame.
    void AfterFrame();
    // After the frame loop and the last save: the first broken invariant
    // ("monkey seed S, frame F: ..."), or empty.
    [[nodiscard]] std::string Finish(const std::filesystem::path& dataFolder);

private:
    std::uint64_t _seed;
    std::optional<long> _frames;
    long _framesRun = 0;
    MonkeyWatch _watch;
    MonkeyPlayer _player;
};

} // namespace brindo
