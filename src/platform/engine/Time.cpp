/*
 * Static accessors over the current Engine's TimeState, fetched anew on each call, so an Engine
 * must be current before any of them is used.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace brindo {
namespace {
TimeState& State() { return Engine::Current().time(); }
} // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
double Time::Now() { return State().time; }
double Time::UnscaledNow() { return State().unscaledTime; }
double Time::Realtime() { return State().realtimeSinceStartup; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0, so scaled time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
long Time::FrameCount() { return State().frameCount; }

} // namespace brindo
