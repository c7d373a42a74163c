// The general effect pool: templates added one a frame by LoadAsync with
// its log lines, spawns by effect type under a parent, the limit of five
// with the oldest instance reused, and despawns at once or after a delay.
#include "TestEngine.h"

#include "game/ParticlePoolSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// Puts the folder in front of the name, so "NormalDamage" is stored under "Particle/NormalDamage".
// The tests ask the pool for the bare name, which shows that it looks templates up without the
// folder. The builder keeps its own copy of the name, since it runs long after this call has
// returned.
Template EffectTemplate(const std::string& name)
{
    auto build = std::make_shared<const TemplateBuilder>(
        [name](Transform* parent) -> GameObject& { return GameObject::Create(name, parent); });
    return Template("Particle/" + name, build);
}

class ParticlePoolSystemTest : public brindo::testing::EngineTest {
protected:
    ParticlePoolSystemTest()
    {
        pool = &GameObject::Create(ParticlePoolSystem::POOL_NAME).AddComponent<ParticlePoolSystem>();
        parent = &GameObject::Create("Parent").transform();
    }

    void Load()
    {
        // The third template repeats the first name, so a load has to cope with a duplicate.
        // Forget lets the load run on over later frames while the test goes ahead.
        pool->LoadAsync({EffectTemplate("NormalDamage"), EffectTemplate("CriticalDamage"), EffectTemplate("NormalDamage")},
                        {})
            .Forget();
    }

    ParticlePoolSystem* pool = nullptr;
    Transform* parent = nullptr;
};

TEST_F(ParticlePoolSystemTest, load_adds_each_new_template_one_a_frame)
{
    Load();
    // The first template is there before a frame has run. The second needs one frame more, which
    // is how the one-a-frame pace shows.
    EXPECT_TRUE(pool->HasTemplate("NormalDamage"));
    EXPECT_FALSE(pool->HasTemplate("CriticalDamage"));
    Frames(1);
    EXPECT_TRUE(pool->HasTemplate("CriticalDamage"));
    // No template was loaded for this type, so the spawn gives null.
    EXPECT_EQ(pool->Spawn(ParticleType::WaterReady, parent), nullptr);
}

TEST_F(ParticlePoolSystemTest, spawns_reset_the_instance_and_reuse_the_oldest_at_the_limit)
{
    Load();
    Frames(3);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < ParticlePoolSystem::LIMIT_AMOUNT; ++i) {
        GameObject* effect = pool->Spawn(ParticleType::NormalDamage, parent);
        ASSERT_NE(effect, nullptr);
        // Moves the instance off the origin. Without this the zero position checked after the
        // reuse would prove nothing.
        effect->transform().SetLocalPosition({3, 4, 0});
        spawned.push_back(effect);
    }
    EXPECT_EQ(spawned[0]->transform().parent(), parent);
    // Five instances are active and none is idle, so the sixth spawn takes back the first one
    // handed out. The active count therefore stays at five.
    GameObject* sixth = pool->Spawn(ParticleType::NormalDamage, parent);
    EXPECT_EQ(sixth, spawned[0]);
    EXPECT_EQ(sixth->transform().localPosition(), Vector3::Zero());
    EXPECT_EQ(pool->CountActive("NormalDamage"), ParticlePoolSystem::LIMIT_AMOUNT);
}

TEST_F(ParticlePoolSystemTest, despawn_at_once_or_after_a_delay_makes_the_instance_idle_again)
{
    Load();
    Frames(3);
    GameObject* first = pool->Spawn(ParticleType::CriticalDamage, parent);
    GameObject* second = pool->Spawn(ParticleType::CriticalDamage, parent);
    pool->Despawn(*first);
    EXPECT_FALSE(first->activeSelf());
    pool->Despawn(*second, 0.5f);
    // Twenty frames fall short of the half second and forty go past it, so the two checks stand on
    // either side of the delay.
    Frames(20);
    EXPECT_TRUE(second->activeSelf());
    Frames(20);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(pool->CountActive("CriticalDamage"), 0);
    // Both instances are idle here, and the one that went idle last is handed out first.
    EXPECT_EQ(pool->Spawn(ParticleType::CriticalDamage, parent), second);
}

} // namespace

TEST_F(ParticlePoolSystemTest, an_interface_effect_takes_its_templates_anchors_size_position_and_scale_on_every_spawn)
{
    auto build = std::make_shared<const TemplateBuilder>([](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create<RectTransform>("AdditiveDamage", parent);
        auto& rect = static_cast<RectTransform&>(root.transform());
        // Anchors, size, position and scale are given values unlike the ones set on the instance
        // below, so a value the pool forgot to restore would show up.
        rect.Place({0.5f, 1}, {120, 80}, {10, -20});
        rect.SetLocalScale({2, 2, 1});
        return root;
    });
    // A single template is in place as soon as the call returns, so no frame is run before the
    // spawn.
    pool->LoadAsync({Template("Particle/AdditiveDamage", build)}, {}).Forget();
    GameObject* first = pool->Spawn(ParticleType::AdditiveDamage, parent);
    ASSERT_NE(first, nullptr);
    auto& rect = static_cast<RectTransform&>(first->transform());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({5, 5});
    rect.SetAnchoredPosition({300, 300});
    rect.SetLocalScale({0.5f, 0.5f, 1});
    pool->Despawn(*first);

    GameObject* again = pool->Spawn(ParticleType::AdditiveDamage, parent);
    // The checks below read through rect, which belongs to the first instance. They speak for the
    // second spawn just because it is the same object.
    ASSERT_EQ(again, first);
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect.sizeDelta(), (Vector2{120, 80}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{10, -20}));
    EXPECT_EQ(rect.localScale(), (Vector3{2, 2, 1}));
}

