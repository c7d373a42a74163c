#include "game/dice/RollButtonController.h"

#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

namespace brindo {
namespace {
constexpr float FADE_SECONDS = 0.3f;
}

void RollButtonController::Init() { canvasGroup->alpha = 0; }

void RollButtonController::SetActive(bool active)
{
    if (Tween* fade = _fade.Get()) fade->Kill();
    _fade = &DOFade(*canvasGroup, active ? 1.0f : 0.0f, FADE_SECONDS);
}

void RollButtonController::Reset()
{
    SetRemainRollCountInfo(GameDefine::MAX_ROLL_COUNT);
    SetBtnRollInteractable(true);
}

void RollButtonController::SetRemainRollCountInfo(int remainRollCount)
{
    for (std::size_t i = 0; i < imageRollCountBg.size(); ++i) {
        const std::size_t used = static_cast<int>(i) >= remainRollCount ? 1 : 0;
        imageRollCountBg[i]->color = colorRollCountBg[used];
        if (spriteRollCountBg[used]) imageRollCountBg[i]->sprite = spriteRollCountBg[used];
    }
}

void RollButtonController::SetBtnRollInteractable(bool interactable)
{
    if (blindObj != nullptr) blindObj->SetActive(!interactable);
}

// The overlay stops presses when no roll is left or every die is held; the
// roller refuses a press while a roll runs or after the match has ended.
void RollButtonController::OnClock_Roll()
{
    if (canvasGroup->alpha != 1.0f || !roll || !roll()) return;
    SetBtnRollInteractable(false);
}

} // namespace brindo
