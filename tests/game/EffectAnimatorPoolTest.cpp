// The animated-effect pool: an effect plays once where it is spawned, calls
// its completion action when its animation has left its state, and goes
// back to the pool to be spawned again.
#include "TestEngine.h"

#include "game/EffectAnimatorPool.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include <memory>

using namespace brindo;

namespace {

GameObject& BuildFlash(Transform& parent)
{
    GameObject& object = GameObject::Create("Flash(Clone)", &parent);
    object.AddComponent<SpriteRenderer>();
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.AddState({.name = "flash",
                       .frames = {std::shared_ptr<Sprite>(), std::shared_ptr<Sprite>()},
                       .framesPerSecond = 10,
                       .loop = AnimatorLoop::Once});
    auto& effect = object.AddComponent<AnimatedEffect>();
    effect.animator = &animator;
    effect.stateName = "flash";
    return object;
}

class EffectAnimatorPoolTest : public brindo::testing::EngineTest {
protected:
    DiContainer container;
    EffectAnimatorPool pool{container, &BuildFlash, {.id = "Flash", .initialSize = 2}};
};

TEST_F(EffectAnimatorPoolTest, an_effect_completes_after_its_animation_and_returns_to_the_pool)
{
    pool.Prewarm();
    int completed = 0;
    AnimatedEffect& effect = pool.Spawn({1, 2, 0}, [&completed] { ++completed; });
    EXPECT_EQ(effect.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(pool.NumActive(), 1);
    Frames(2, 0.05);  // two pictures at 10 a second: the state is left after 0.2 s
    EXPECT_EQ(completed, 0);
    Frames(4, 0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool.NumActive(), 0);
    EXPECT_EQ(&pool.Spawn({0, 0, 0}), &effect);
    Frames(10, 0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool.NumActive(), 0);
}

} // namespace
