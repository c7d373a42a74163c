/*
 * Plays the 2048 bonus as a chain of tweens, each started by the end of the one before. Play shows
 * and pops the text, OnComplete_Ani sends it to the score display, and the arrival adds the bonus
 * and hides the object. Init must come before Play, because the arrival uses the stored driver.
 */
#include "game/merge/MergeToMaxNumberFloaterController.h"

#include "apphelpers/Palette.h"
#include "game/GameMasterController.h"
#include "game/merge/ScoreFloaterController.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"

namespace brindo {
namespace {
constexpr float POP_DURATION = 0.6f;
constexpr float FLIGHT_DELAY = 0.5f;
constexpr float FLIGHT_DURATION = 0.3f;
constexpr int SORTING_ORDER = 50;
} // namespace

MergeToMaxNumberFloaterController& MergeToMaxNumberFloaterController::Build(Transform& parent)
{
    GameObject& object = GameObject::Create("MergeToMaxNumberFloater", &parent);
    auto& floater = object.AddComponent<MergeToMaxNumberFloaterController>();
    floater.valueText = &object.AddComponent<TextRenderer>();
    floater.valueText->fontSize = 0.7f;
    floater.valueText->color = Palette::TERRACOTTA;
    floater.valueText->sortingOrder = SORTING_ORDER;
    object.SetActive(false);
    return floater;
}

void MergeToMaxNumberFloaterController::Init(GameMasterController& controller)
{
    _controller = &controller;
    _home = transform().localPosition();
    _isCompleteMake2048Ani = false;
    gameObject().SetActive(false);
}

void MergeToMaxNumberFloaterController::Play()
{
    gameObject().SetActive(true);
    transform().SetLocalPosition(_home);
    transform().SetLocalScale(Vector3::One());
    // The text and the arrival read the same constant, so the amount shown is the amount added to
    // the display.
    valueText->text = FormatValue("+{0}", GameDefine::MAX_BLOCK_NUMBER_BONUS);
    DOPunchScale(transform(), {0.5f, 0.5f, 0}, POP_DURATION, 4).OnComplete([this] { OnComplete_Ani(); });
}

void MergeToMaxNumberFloaterController::OnComplete_Ani()
{
    // Without scoreTransform the target is the text's own position: it stays in place for the same
    // time and the bonus is still added.
    const Vector3 target = scoreTransform ? scoreTransform() : transform().position();
    // Arrival comes about 1.4 s after Play: 0.6 s of pop, 0.5 s of delay and 0.3 s of flight.
    DOMove(transform(), target, FLIGHT_DURATION).SetDelay(FLIGHT_DELAY).OnComplete([this] {
        _isCompleteMake2048Ani = true;
        _controller->AddViewScore(GameDefine::MAX_BLOCK_NUMBER_BONUS);
        gameObject().SetActive(false);
    });
}

} // namespace brindo
