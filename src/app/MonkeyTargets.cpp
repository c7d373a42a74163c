/*
 * Works out, from the live scenes, where a tap may land and where it must not. Collect walks the
 * scenes and asks TargetRect for each active object's rectangle, while Forbidden looks up the open
 * popups directly. Nothing is cached: both answers hold only for the moment of the call, as popups
 * and layout change.
 */
#include "app/MonkeyTargets.h"

#include "app/ScriptRunner.h"
#include "game/dice/FinalDice.h"
#include "game/merge/BoardTouchArea.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "screens/ExitPopupController.h"
#include "screens/PausePopupController.h"

namespace brindo {
namespace {

// A kept die or a column of the block-merge board is a world object: a
// square around its point on the screen.
constexpr float WORLD_TAP_SIDE = 60;

bool IsWorldTarget(const GameObject& object)
{
    return object.GetComponent<FinalDice>() != nullptr || object.GetComponent<BoardTouchArea>() != nullptr;
}

std::optional<Rect> TargetRect(GameObject& object)
{
    // A Selectable settles the matter here: one that is disabled or not interactable gives no
    // target and is not tried as a world object.
    if (auto* control = object.GetComponent<Selectable>()) {
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        if (rect == nullptr || !control->isActiveAndEnabled() || !control->IsInteractable()) return std::nullopt;
        return rect->WorldRect();
    }
    if (!IsWorldTarget(object)) return std::nullopt;
    const std::optional<Vector2> point = ScriptRunner::ScreenPointOf(object);
    if (!point) return std::nullopt;
    // The point is the centre of the square: a point at (400, 300) gives a rectangle from (370,
    // 270), 60 wide and high.
    return Rect{point->x - WORLD_TAP_SIDE / 2, point->y - WORLD_TAP_SIDE / 2, WORLD_TAP_SIDE, WORLD_TAP_SIDE};
}

void CollectFrom(const Scene& scene, std::vector<Rect>& targets)
{
    for (const auto& root : scene.roots()) {
        root->Visit([&targets](GameObject& object) {
            if (!object.activeInHierarchy()) return;
            if (const std::optional<Rect> rect = TargetRect(object)) targets.push_back(*rect);
        });
    }
}

void AddRectOf(const Button* button, std::vector<Rect>& rects)
{
    if (button == nullptr) return;
    // Whether the button is usable is not asked, so a disabled button's area is forbidden as well.
    if (auto* rect = dynamic_cast<RectTransform*>(&button->gameObject().transform())) rects.push_back(rect->WorldRect());
}

} // namespace

std::vector<Rect> MonkeyTargets::Collect()
{
    SceneManager& scenes = Engine::Current().scenes();
    std::vector<Rect> targets;
    CollectFrom(scenes.ActiveScene(), targets);
    for (const auto& scene : scenes.AdditiveScenes()) CollectFrom(*scene, targets);
    CollectFrom(scenes.PersistentScene(), targets);
    return targets;
}

bool MonkeyTargets::IsExitPopupOpen() { return GameObject::FindObjectOfType<ExitPopupController>() != nullptr; }

// A popup that is not found adds nothing, so the list is empty when neither applies. The finish
// button is left out under MayFinish.
std::vector<Rect> MonkeyTargets::Forbidden(MatchEnding ending)
{
    std::vector<Rect> forbidden;
    if (auto* exit = GameObject::FindObjectOfType<ExitPopupController>()) AddRectOf(exit->exitButton, forbidden);
    if (ending == MatchEnding::LetRun) {
        if (auto* pause = GameObject::FindObjectOfType<PausePopupController>()) AddRectOf(pause->finishButton, forbidden);
    }
    return forbidden;
}

} // namespace brindo
