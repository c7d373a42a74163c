/*
 * Runs a pooled text through one combo chain. Spawn places it and shows the first count, AddValue
 * replaces the count and restarts its minimum display time, and SetScore starts FlyScore, which
 * waits for that time before it swaps the texts and flies. Update only runs the timer behind
 * _isFlowTime. The arrival callback adds the points to the displayed score, clears
 * DataHelper::isComboActive and gives the object back to the pool, so Spawn must have set the
 * pool, controller and target first.
 */
#include "game/merge/ComboFloaterController.h"

#include "apphelpers/DataHelper.h"
#include "apphelpers/LocalizeHelper.h"
#include "apphelpers/Palette.h"
#include "game/GameMasterController.h"
#include "game/merge/ScoreFloaterController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/Localization.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "util/Random.h"

namespace brindo {
namespace {
constexpr float REST_CHECK_INTERVAL = 0.1f;
constexpr float FLIGHT_DELAY = 0.5f;
constexpr float FLIGHT_DURATION = 0.3f;
constexpr float SCATTER = 0.3f;
constexpr int FLOATER_SORTING_ORDER = 40;

// Both texts hang under the floater's object, so moving or scaling that object carries whichever
// one is active.
TextRenderer& AddText(Transform& parent, const char* name, float size, Color color)
{
    auto& text = GameObject::Create(name, &parent).AddComponent<TextRenderer>();
    text.fontSize = size;
    text.color = color;
    text.sortingOrder = FLOATER_SORTING_ORDER;
    return text;
}

} // namespace

GameObject& ComboFloaterController::Build(Transform& parent)
{
    GameObject& object = GameObject::Create("ComboFloater(Clone)", &parent);
    auto& floater = object.AddComponent<ComboFloaterController>();
    floater.comboText = &AddText(object.transform(), "Combo", 0.42f, Palette::CORAL);
    floater.scoreText = &AddText(object.transform(), "Score", 0.36f, Palette::TERRACOTTA);
    return object;
}

void ComboFloaterController::Spawn(MemoryPool<ComboFloaterController>& pool, GameMasterController& controller,
                                   Vector3 position, Vector3 target, int count)
{
    // Stays set for the whole chain and is cleared when the points arrive.
    DataHelper::isComboActive = true;
    _pool = &pool;
    _controller = &controller;
    _target = target;
    comboText->gameObject().SetActive(true);
    // A reused object comes back with the score text showing and the count hidden, so both are set
    // again here.
    scoreText->gameObject().SetActive(false);
    // A random point inside the unit circle, scaled.
    Vector2 scatter{1, 1};
    while (scatter.Magnitude() > 1) scatter = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    scatter = scatter * SCATTER;
    transform().SetPosition({position.x + scatter.x, position.y + scatter.y, position.z});
    transform().SetLocalScale(Vector3::One());
    AddValue(count);
}

// Translated ahead of the spawns, which then allocate nothing for it.
void ComboFloaterController::Awake()
{
    textFormat = LocalizeHelper::FromGame("COMBO");
    // A language change replaces only the format; a count already on screen keeps its words until
    // the next AddValue.
    _languageChanged = Localization::Main().LanguageChanged().Subscribe(
        [this](const std::string&) { textFormat = LocalizeHelper::FromGame("COMBO"); });
}

void ComboFloaterController::AddValue(int count)
{
    _currentValue = count;
    _elapsedTime = 0;
    _isFlowTime = true;
    comboText->text = FormatValue(textFormat, count);
    // Finishing the running punch first brings the scale back to rest, so quick combos do not
    // build up a distorted size.
    DOTween::Complete(transform());
    DOPunchScale(transform(), {0.25f, 0.25f, 0}, 0.3f, 5);
}

void ComboFloaterController::Update()
{
    if (!_isFlowTime) return;
    _elapsedTime += Time::DeltaTime();
    // The time counts from the last AddValue: with 0.5 s, a new count at 0.4 s keeps the text
    // until just past 0.9 s.
    if (_elapsedTime > minDuration) _isFlowTime = false;
}

void ComboFloaterController::SetScore(int points)
{
    _comboScore = points;
    StartRoutine(FlyScore());
}

Task<> ComboFloaterController::FlyScore()
{
    while (_isFlowTime) co_await Delay(REST_CHECK_INTERVAL);
    comboText->gameObject().SetActive(false);
    scoreText->gameObject().SetActive(true);
    scoreText->text = "+" + std::to_string(_comboScore);
    // The points arrive 0.8 s after the swap, 0.5 s of delay and 0.3 s of flight. Returning to the
    // pool comes last, because the object may be spawned again from then on.
    DOMove(transform(), _target, FLIGHT_DURATION).SetDelay(FLIGHT_DELAY).OnComplete([this] {
        _controller->AddViewScore(_comboScore);
        DataHelper::isComboActive = false;
        if (onDespawn) onDespawn(*this);
        _pool->Despawn(*this);
    });
}

} // namespace brindo
