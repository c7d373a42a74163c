/*
 * Runs a pooled score text on a timer: Spawn resets it, AddValue shows the sum and starts the
 * rest, Update counts frame time, and Fly moves the text and hands over its points. With the
 * default rest it is gone about 0.75 seconds after its last added value (0.45 + 0.3).
 */
#include "game/merge/ScoreFloaterController.h"

#include "apphelpers/Palette.h"
#include "game/GameMasterController.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"

namespace brindo {
namespace {
constexpr float FLIGHT_DURATION = 0.3f;
constexpr int FLOATER_SORTING_ORDER = 40;
} // namespace

// Replaces only the first placeholder: "+{0}" with 40 gives "+40", and a format without one comes
// back unchanged.
std::string FormatValue(const std::string& format, int value)
{
    std::string text = format;
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

GameObject& ScoreFloaterController::Build(Transform& parent)
{
    GameObject& object = GameObject::Create("ScoreFloater(Clone)", &parent);
    auto& floater = object.AddComponent<ScoreFloaterController>();
    floater.valueText = &object.AddComponent<TextRenderer>();
    floater.valueText->fontSize = 0.34f;
    floater.valueText->color = Palette::TERRACOTTA;
    floater.valueText->sortingOrder = FLOATER_SORTING_ORDER;
    return object;
}

void ScoreFloaterController::Spawn(MemoryPool<ScoreFloaterController>& pool, GameMasterController& controller,
                                   Vector3 position, Vector3 target, ScoreType type, int value)
{
    _pool = &pool;
    _controller = &controller;
    _target = target;
    _scoreType = type;
    _isFlowTime = false;
    // Cleared before AddValue adds to it; a reused text would otherwise carry the points of its
    // last flight.
    _currentValue = 0;
    transform().SetPosition(position);
    AddValue(value);
}

void ScoreFloaterController::AddValue(int value)
{
    _currentValue += value;
    // Points added during the rest start it anew, so the flight is put off.
    _elapsedTime = 0;
    valueText->text = FormatValue(textFormat, _currentValue);
    _isFlowTime = true;
}

void ScoreFloaterController::Update()
{
    if (!_isFlowTime) return;
    _elapsedTime += Time::DeltaTime();
    if (_elapsedTime > duration) Fly();
}

void ScoreFloaterController::Fly()
{
    // Stops the timer, so Update can't start a second flight while the tween runs.
    _isFlowTime = false;
    DOMove(transform(), _target, FLIGHT_DURATION).OnComplete([this] {
        _controller->AddViewScore(_currentValue);
        if (onDespawn) onDespawn(*this);
        _pool->Despawn(*this);
    });
}

} // namespace brindo
