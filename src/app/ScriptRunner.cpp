/*
 * Plays the parsed actions one after another as a coroutine on the frame loop. RunAsync awaits Run
 * for each action, and Run hands it to the coroutine for its kind or does the work itself. Taps
 * and keys wait for a frame start and then write to the engine's input state, while the waiting
 * actions poll a condition against a deadline. Fail fills _failure, which RunAsync tests after
 * each action; the first failure therefore ends the script, and the engine is asked to quit
 * whichever way the loop ends.
 */
#include "app/ScriptRunner.h"

#include "navigation/SingleNavigation.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Log.h"

#include <sstream>

namespace brindo {
namespace {

constexpr int SCRIPT_FINGER = 0;
constexpr double RESIZE_TIMEOUT_SECONDS = 5;

std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> names;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        // Empty parts are dropped, so "/Root//Child/" means the same as "Root/Child".
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

} // namespace

GameObject* ScriptRunner::FindTarget(const std::string& path)
{
    const std::vector<std::string> names = SplitPath(path);
    if (names.empty()) return nullptr;
    // GameObject::Find serves the first name alone; each later name is looked up from the
    // transform found before it, and a missing step ends the loop with null.
    GameObject* object = GameObject::Find(names.front());
    for (std::size_t i = 1; object != nullptr && i < names.size(); ++i) {
        Transform* child = object->transform().Find(names[i]);
        object = child != nullptr ? &child->gameObject() : nullptr;
    }
    // An inactive object counts as not found, so a waitfor goes on until its target is active and
    // a tap on a hidden one fails.
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

std::optional<Vector2> ScriptRunner::ScreenPointOf(GameObject& object)
{
    // For UI the centre of the world rectangle is taken as the screen point without conversion;
    // other objects are projected through the camera that carries the game camera tag. Without
    // such a camera there is no point, and Tap fails.
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) return rect->WorldRect().Center();
    Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
    if (camera == nullptr) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
    return Vector2{screen.x, screen.y};
}

Task<> ScriptRunner::RunAsync()
{
    // The actions go by reference into coroutines that suspend, so _actions must not change until
    // the run is over.
    for (const ScriptAction& action : _actions) {
        co_await Run(action);
        // Tested after the action, so a stop action, or a quit requested elsewhere meanwhile,
        // leaves the rest of the script unplayed.
        if (!_failure.empty() || Engine::Current().IsQuitRequested()) break;
    }
    Engine::Current().Quit();
}

Task<> ScriptRunner::Run(const ScriptAction& action)
{
    switch (action.kind) {
    case ScriptActionKind::Tap:
        co_await Tap(action);
        break;
    case ScriptActionKind::Wait:
        co_await Delay(action.seconds, DelayType::UnscaledDeltaTime);
        break;
    case ScriptActionKind::WaitFor:
    case ScriptActionKind::WaitScene:
    case ScriptActionKind::WaitView:
        co_await WaitFor(action);
        break;
    case ScriptActionKind::Key:
        // Dereferenced without a test: ParseLine has refused key names that Keys cannot read, and
        // an action built by other means must keep to that.
        co_await Keys(*ScriptParser::Keys(action.target));
        break;
    case ScriptActionKind::Back:
        co_await Keys(std::vector<KeyCode>(1, KeyCode::Escape));
        break;
    case ScriptActionKind::Resize:
        co_await Resize(action);
        break;
    case ScriptActionKind::Screenshot:
        if (!_display.SaveScreenshot(action.target)) Fail(action, "cannot write the screenshot " + action.target);
        break;
    case ScriptActionKind::Stop:
        Engine::Current().Quit();
        break;
    }
}

// Input given during the updates would come after the components have
// looked and be cleared at the end of the frame; given at the frame's start,
// as the event pump gives a person's, the whole frame sees it.
Task<> ScriptRunner::Tap(const ScriptAction& action)
{
    co_await NextFrameStart();
    // Looked up after the frame start and not before it, since the object could go away while the
    // coroutine is suspended.
    GameObject* target = FindTarget(action.target);
    std::optional<Vector2> point = target != nullptr ? ScreenPointOf(*target) : std::nullopt;
    if (!point) {
        Fail(action, "no active object " + action.target + " to tap");
        co_return;
    }
    InputState& input = Engine::Current().input();
    input.Press(SCRIPT_FINGER, *point);
    co_await NextFrameStart();
    // Uses the stored point and not the object, which the press may have moved or destroyed by
    // now.
    input.Release(SCRIPT_FINGER, *point);
}

bool ScriptRunner::IsSceneShown(const std::string& scene)
{
    Engine& engine = Engine::Current();
    // The name alone is not enough: a pending load or a running view transition would let the next
    // action meet a scene that is still changing. Where there is no navigator, its part of the
    // test is left out.
    return engine.scenes().ActiveScene().name() == scene && !engine.scenes().IsLoadPending() &&
           !(SingleNavigation::HasInstance() && SingleNavigation::Instance().IsBusy());
}

bool ScriptRunner::IsViewOnTop(const std::string& view)
{
    // Without a navigator no view can be on top, so a waitview runs into its time-out.
    if (!SingleNavigation::HasInstance()) return false;
    const SingleNavigation& navigation = SingleNavigation::Instance();
    return !navigation.IsBusy() && navigation.GetTopViewName() == view;
}

bool ScriptRunner::IsReached(const ScriptAction& action)
{
    switch (action.kind) {
    case ScriptActionKind::WaitScene: return IsSceneShown(action.target);
    case ScriptActionKind::WaitView: return IsViewOnTop(action.target);
    // Covers WaitFor, the one other kind that Run sends to WaitFor.
    default: return FindTarget(action.target) != nullptr;
    }
}

std::string ScriptRunner::LateReason(const ScriptAction& action)
{
    switch (action.kind) {
    case ScriptActionKind::WaitScene: return "the scene " + action.target + " was not shown in time";
    case ScriptActionKind::WaitView: return "the view " + action.target + " did not come on top in time";
    default: return "no active object " + action.target + " appeared in time";
    }
}

Task<> ScriptRunner::WaitFor(const ScriptAction& action)
{
    const double deadline = Time::UnscaledNow() + action.seconds;
    auto reachedOrLate = [&action, deadline] { return IsReached(action) || Time::UnscaledNow() > deadline; };
    auto wait = WaitUntil(reachedOrLate);
    co_await wait;
    // Asks the condition again instead of the clock, so a target that turns up in the very check
    // that passes the deadline still counts as reached.
    if (!IsReached(action)) Fail(action, LateReason(action));
}

Task<> ScriptRunner::Keys(std::vector<KeyCode> keys)
{
    co_await NextFrameStart();
    InputState& input = Engine::Current().input();
    for (KeyCode key : keys) input.KeyDown(key);
    co_await NextFrameStart();
    for (KeyCode key : keys) input.KeyUp(key);
}

// The window's size-change event arrives through the event pump a frame or
// two later; the script goes on once the screen has taken the new size.
Task<> ScriptRunner::Resize(const ScriptAction& action)
{
    int width = 0;
    int height = 0;
    char separator = 0;
    // Not checked again, as ParseLine has already refused a size that does not read as two
    // positive numbers.
    std::istringstream(action.target) >> width >> separator >> height;
    if (!_display.ResizeWindow(width, height)) {
        Fail(action, "resize needs a window");
        co_return;
    }
    const Vector2 wanted{static_cast<float>(width), static_cast<float>(height)};
    const double deadline = Time::UnscaledNow() + RESIZE_TIMEOUT_SECONDS;
    auto resized = WaitUntil([&] { return Screen::size() == wanted || Time::UnscaledNow() > deadline; });
    co_await resized;
    if (Screen::size() != wanted) Fail(action, "the window did not take the size " + action.target);
    // Lets the next action begin at a fresh frame start, with the new size already in place if the
    // resize succeeded.
    co_await NextFrameStart();
}

// Records and logs the reason but stops nothing by itself: the calling coroutine runs on to its
// own end, and RunAsync then leaves the loop.
void ScriptRunner::Fail(const ScriptAction& action, const std::string& reason)
{
    _failure = "script line " + std::to_string(action.line) + ": " + reason;
    Log::Error("ScriptRunner", _failure);
}

} // namespace brindo
