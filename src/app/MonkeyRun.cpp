/*
 * Runs the random player and the watch together and counts the frames. AfterFrame quits the engine
 * once the watch holds a failure; Finish adds the end-of-run checks and turns the first failure
 * into the run's verdict.
 */
#include "app/MonkeyRun.h"

#include "platform/engine/Engine.h"
#include "platform/tournament/TournamentPlatform.h"

#include <random>

namespace brindo {

MonkeyRun::MonkeyRun(std::uint64_t seed, std::optional<long> frames, Display& display)
    : _seed(seed), _frames(frames), _player(seed, display)
{
    // The generator lives in the source and advances on each call. It starts from the seed's low
    // 32 bits, so seed 4294967297 starts it as 1.
    TournamentPlatform::SetSeedSource([matchSeeds = std::mt19937(static_cast<std::uint32_t>(seed))]() mutable {
        return static_cast<std::uint32_t>(matchSeeds());
    });
}

MonkeyRun::~MonkeyRun() { TournamentPlatform::SetSeedSource({}); }

void MonkeyRun::Start() { _player.RunAsync().Forget(); }

void MonkeyRun::AfterFrame()
{
    ++_framesRun;
    _watch.CheckFrame();
    if (!_watch.failure().empty()) Engine::Current().Quit();
}

std::string MonkeyRun::Finish(const std::filesystem::path& dataFolder)
{
    // Of 600 frames asked for, 599 run is a failure.
    if (_watch.failure().empty() && _frames && _framesRun < *_frames) {
        _watch.Break("the game quit after " + std::to_string(_framesRun) + " of its " + std::to_string(*_frames) +
                     " frames");
    }
    _watch.CheckStoredData(dataFolder);
    if (_watch.failure().empty()) return {};
    return "monkey seed " + std::to_string(_seed) + ", " + _watch.failure();
}

} // namespace brindo
