/*
 * Advances a set of widgets on a timer that ignores the time scale: Update counts down, and Step
 * moves each widget whose handle still leads to an object. The step count drives the score, the
 * stars and the blur, while a bar goes by its own progress.
 */
#include "app/GalleryWidgetsDemo.h"

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "ui/BlurEffector.h"
#include "ui/ProgressBarController.h"
#include "ui/RatingBarController.h"
#include "ui/TextNumberAnimation.h"

namespace brindo {
namespace {

constexpr int STARS = 5;
constexpr int SCORE_STEP = 1375;
// The share of a bar each step fills: the first bar's, and how much more each later bar takes.
constexpr float BAR_STEP = 0.2f;
constexpr float BAR_STEP_GROWTH = 0.07f;
constexpr float BAR_SPEED = 0.3f;

} // namespace

void GalleryWidgetsDemo::OnEnable()
{
    // Zero makes the first Update step at once.
    _untilStep = 0;
    _steps = 0;
}

void GalleryWidgetsDemo::Update()
{
    _untilStep -= Time::UnscaledDeltaTime();
    if (_untilStep > 0) return;
    // Adding keeps the overshoot, so the pace holds: at -0.1 with a step of 1.2, the next wait is
    // 1.1.
    _untilStep += step;
    Step();
}

void GalleryWidgetsDemo::Step()
{
    ++_steps;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        ProgressBarController* bar = bars[i].Get();
        if (bar == nullptr) continue;
        if (bar->IsProgressCompleted()) {
            bar->SetValue(0);
        } else {
            // The third bar gains 0.2 + 0.07 * 2 = 0.34 of its maximum.
            const float share = BAR_STEP + BAR_STEP_GROWTH * static_cast<float>(i);
            bar->coIncreaseProduction(bar->MaxValue() * share, BAR_SPEED, {});
        }
    }
    if (Text* label = score.Get()) {
        // Step 3 counts from 2750 to 4125.
        EngineExtension::PlayNumberAnimation(*label, (_steps - 1) * SCORE_STEP, _steps * SCORE_STEP, "{0:N0}", step);
    }
    if (RatingBarController* stars = rating.Get()) stars->SetValue(_steps % (STARS + 1));
    // Clear for one step in four.
    if (BlurEffector* effector = blur.Get()) effector->Activate(_steps % 4 != 0);
}

} // namespace brindo
