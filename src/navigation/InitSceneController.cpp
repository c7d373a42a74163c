// InitSceneController: initialises its scene's controller by itself.
#include "navigation/InitSceneController.h"
#include "navigation/SceneController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"

namespace brindo {
namespace {

// Takes a handle because the scene's controller can be destroyed while its initialisation is
// awaited; it is looked up again before FinishTransition.
Task<> InitializeAndFinish(Handle<SceneController> controller)
{
    if (SceneController* scene = controller.Get()) co_await scene->InitializeAsync(nullptr);
    if (SceneController* scene = controller.Get()) scene->FinishTransition();
}

} // namespace

void InitSceneController::Start() { StartRoutine(InitializeRoutine()); }

Task<> InitSceneController::InitializeRoutine()
{
    if (std::optional<Task<>> bootstrap = SceneController::LoadBootstrap()) {
        co_await std::move(*bootstrap);
    } else {
        co_await NextFrame();
    }
    // Looked up after the wait, so the pointer is fresh when it is wrapped in a handle.
    if (auto* controller = GetComponent<SceneController>()) {
        // Not awaited: this routine ends while the initialisation goes on by itself.
        InitializeAndFinish(Handle<SceneController>(controller)).Forget();
    }
}

} // namespace brindo
