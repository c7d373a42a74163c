// SceneController: the shared bootstrap scene, loaded once.
#include "navigation/SceneController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Engine.h"

namespace brindo {
namespace {

Task<> WaitForBootstrap()
{
    SceneManager& scenes = Engine::Current().scenes();
    auto loaded = WaitUntil([&scenes] { return scenes.GetSceneByName(SceneController::BOOTSTRAP_SCENE) != nullptr; });
    co_await loaded;
}

} // namespace

std::optional<Task<>> SceneController::LoadBootstrap()
{
    if (_isLoadedBootstrap) return std::nullopt;
    // Marked before the checks below, so a call that finds nothing to load also uses up the one
    // attempt.
    _isLoadedBootstrap = true;
    SceneManager& scenes = Engine::Current().scenes();
    if (scenes.GetSceneByName(BOOTSTRAP_SCENE) != nullptr || !scenes.IsRegistered(BOOTSTRAP_SCENE)) return std::nullopt;
    scenes.LoadScene(BOOTSTRAP_SCENE, LoadSceneMode::Additive);
    // LoadScene only starts the load here; the returned task polls until the scene can be found by
    // name, and the caller decides when to await it.
    return WaitForBootstrap();
}

} // namespace brindo
