// ScriptRunner: plays an automation script on the running game. Each action
// runs on the frame loop: taps and keys press at the start of one frame and
// release at the start of the next, where a person's input comes in; waits count game time, and the script quits the game at its end. A
// target that cannot be found fails the run.
#pragma once

#include "app/ScriptParser.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Input.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

class Display;
class GameObject;

class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptAction> actions, Display& display)
        : _actions(std::move(actions)), _display(display) {}

    // Runs every action, then quits the engine.
    Task<> RunAsync();
    // Empty while running or after success; the reason the script failed otherwise.
    [[nodiscard]] const std::string& failure() const { return _failure; }

    // An active object by "Name" or by a path "Root/Child/Grandchild" of names.
    [[nodiscard]] static GameObject* FindTarget(const std::string& path);
    // The screen point (pixels, origin bottom left) a tap on the object aims at.
    [[nodiscard]] static std::optional<Vector2> ScreenPointOf(GameObject& object);

private:
    Task<> Run(const ScriptAction& action);
    Task<> Tap(const ScriptAction& action);
    // waitfor, waitscene and waitview: until the action's condition holds or its time-out passes.
    Task<> WaitFor(const ScriptAction& action);
    [[nodiscard]] static bool IsReached(const ScriptAction& action);
    [[nodiscard]] static std::string LateReason(const ScriptAction& action);
    // The scene is the active one, loaded, and no scene change or view transition runs.
    [[nodiscard]] static bool IsSceneShown(const std::string& scene);
    // The view is the navigator's top view and the navigator is not busy.
    [[nodiscard]] static bool IsViewOnTop(const std::string& view);
    // Presses keys together at the start of one frame and lets them go at the start of the next.
    Task<> Keys(std::vector<KeyCode> keys);
    Task<> Resize(const ScriptAction& action);
    void Fail(const ScriptAction& action, const std::string& reason);

    std::vector<ScriptAction> _actions;
    Display& _display;
    std::string _failure;
};

} // namespace brindo
