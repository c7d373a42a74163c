/*
 * Tests the pool of touch effects, from its setup in the container to effects that play where they
 * are spawned and return by themselves. The fixture binds the pool, initializes the container and
 * then resolves the pool, and the effects are expected to exist before the first spawn. They are
 * children of one group object, whose child count shows whether spawning made new objects.
 */
#include "TestEngine.h"

#include "game/EffectParticlePool.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class EffectParticlePoolTest : public EngineTest {
protected:
    EffectParticlePoolTest()
    {
        EffectParticlePool::BindTouchEffectPool(container);
        container.Initialize();
        pool = &container.Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
        group = GameObject::Find(EffectParticlePool::DEFAULT_PARTICLE_GROUP);
    }

    DiContainer container;
    EffectParticlePool* pool = nullptr;
    GameObject* group = nullptr;
};

} // namespace

TEST_F(EffectParticlePoolTest, FiftyTouchRingsWaitInTheParticleGroup)
{
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(pool->NumTotal(), EffectParticlePool::TOUCH_EFFECT_POOL_SIZE);
    EXPECT_EQ(pool->NumInactive(), 50);
    EXPECT_EQ(group->children().size(), 50u);
    for (const auto& child : group->children()) {
        EXPECT_FALSE(child->activeSelf());
        EXPECT_NE(child->GetComponent<SpriteRenderer>()->sprite, nullptr);
    }
}

TEST_F(EffectParticlePoolTest, AnEffectPlaysOnceWhereItIsSpawnedAndReturnsToThePool)
{
    ParticleEffect& effect = pool->Spawn(Vector3{1.5f, -2, 0});
    EXPECT_EQ(effect.transform().position(), (Vector3{1.5f, -2, 0}));
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_EQ(pool->NumActive(), 1);
    // 12 frames are 0.2 s: the ring has grown and begun to fade but still plays. 20 more bring it
    // to about 0.53 s, when it has ended.
    Frames(12, 1.0 / 60.0);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_GT(effect.transform().localScale().x, ParticleEffect::START_SCALE);
    EXPECT_LT(effect.ring->color.a, 1.0f);
    Frames(20, 1.0 / 60.0);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(pool->NumActive(), 0);
    EXPECT_EQ(pool->NumInactive(), 50);
}

TEST_F(EffectParticlePoolTest, TouchesReuseThePooledEffectsAndMakeNoNewObjects)
{
    std::vector<const ParticleEffect*> seen;
    for (int wave = 0; wave < 3; ++wave) {
        for (int touch = 0; touch < 50; ++touch) seen.push_back(&pool->Spawn(Vector3{0, 0, 0}));
        EXPECT_EQ(pool->NumActive(), 50);
        // 40 frames, about 0.67 s, let the whole wave return, so 150 spawns in all get by with 50
        // objects.
        Frames(40, 1.0 / 60.0);
        EXPECT_EQ(pool->NumActive(), 0) << wave;
    }
    EXPECT_EQ(pool->NumTotal(), 50);
    EXPECT_EQ(group->children().size(), 50u);
    // A 51st effect at once grows the pool by one.
    for (int touch = 0; touch < 51; ++touch) (void)pool->Spawn(Vector3{0, 0, 0});
    EXPECT_EQ(pool->NumTotal(), 51);
}

TEST_F(EffectParticlePoolTest, EffectsStillPlayingWhenTheSceneEndsAreDestroyedCleanly)
{
    for (int touch = 0; touch < 5; ++touch) (void)pool->Spawn(Vector3{0, 0, 0});
    // Replaces the scene while the effects still play. The pool outlives them, so it has to drop
    // destroyed effects from its counts.
    engine.scenes().LoadScene("Test");
    Frames(2, 1.0 / 60.0);
    EXPECT_EQ(pool->NumTotal(), 0);
}
