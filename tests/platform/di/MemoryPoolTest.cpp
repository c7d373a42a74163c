/*
 * Checks that a memory pool hands out components, takes them back and reuses them instead of
 * building more. A builder function makes each instance, the container injects it, and Initialize
 * fills the pool to its starting size before the tests resolve it by id. Spawn wakes an idle
 * instance or makes another when none is left, and Despawn puts one back to sleep under the pool's
 * group. Ending the container ends the pool together with its instances, whether in use or not.
 */
#include "TestEngine.h"

#include "platform/di/MemoryPool.h"

#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class Floater : public Component, public IInjectable {
public:
    void InjectFrom(DiContainer& container) override { target = container.Resolve<std::string>("ScoreTransform"); }
    // Counted so that a test can tell one waking from several; pooled instances must reach the
    // caller awoken exactly once.
    void Awake() override { awoken += 1; }
    std::string target;
    int awoken = 0;
};

// A pool that counts what it made, as an effect pool would wire each new instance.
class CountingPool : public MemoryPool<Floater> {
public:
    using MemoryPool::MemoryPool;
    int created = 0;

protected:
    void OnCreated(Floater&) override { created += 1; }
};

// The builder makes the object and leaves the injection to the container, so the target is still
// empty when it returns.
GameObject& BuildFloater(Transform& parent)
{
    GameObject& object = GameObject::Create("floater", &parent);
    object.AddComponent<Floater>();
    return object;
}

class MemoryPoolTest : public EngineTest {
protected:
    MemoryPoolTest()
    {
        container.SetDefaultParent(&context.transform());
        container.Bind<std::string>().WithId("ScoreTransform").FromValue("score");
    }

    GameObject& context = GameObject::Create("context");
    // Destroyed before the engine in the base fixture, so pools can still destroy their objects
    // while the engine exists.
    DiContainer container;
};

} // namespace

TEST_F(MemoryPoolTest, APoolStartsAtItsSizeAndGrowsOnDemand)
{
    BindMemoryPool<Floater>(container, BuildFloater, {.id = "ScoreFloater", .initialSize = 2, .parentGroup = "Floater"});
    container.Initialize();
    auto& pool = container.Resolve<MemoryPool<Floater>>("ScoreFloater");
    Transform* group = context.transform().Find("Floater");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->childCount(), 2);
    EXPECT_EQ(pool.NumInactive(), 2);

    std::vector<Floater*> spawned;
    // Two instances are ready, so the third call has to make one and the total becomes 3.
    for (int i = 0; i < 3; ++i) spawned.push_back(&pool.Spawn());

    EXPECT_EQ(pool.NumActive(), 3);
    EXPECT_EQ(pool.NumTotal(), 3);
    for (Floater* floater : spawned) {
        EXPECT_TRUE(floater->gameObject().activeInHierarchy());
        EXPECT_EQ(floater->awoken, 1);
        EXPECT_EQ(floater->target, "score");
    }
}

TEST_F(MemoryPoolTest, ADespawnedInstanceSleepsUnderItsGroupAndComesBackNext)
{
    BindMemoryPool<Floater>(container, BuildFloater, {.id = "ScoreFloater", .initialSize = 1, .parentGroup = "Floater"});
    container.Initialize();
    auto& pool = container.Resolve<MemoryPool<Floater>>("ScoreFloater");
    GameObject& elsewhere = GameObject::Create("board");

    Floater& floater = pool.Spawn();
    // Moved away on purpose: Despawn must bring the instance back under the group wherever its
    // user has put it.
    floater.transform().SetParent(&elsewhere.transform());
    pool.Despawn(floater);

    EXPECT_FALSE(floater.gameObject().activeSelf());
    EXPECT_EQ(floater.transform().parent(), context.transform().Find("Floater"));
    EXPECT_EQ(pool.NumActive(), 0);
    EXPECT_EQ(&pool.Spawn(), &floater);
    EXPECT_EQ(pool.NumTotal(), 1);
}

TEST_F(MemoryPoolTest, ADerivedPoolIsBoundUnderBothTypesAndSeesEveryCreation)
{
    BindMemoryPool<Floater, CountingPool>(container, BuildFloater, {.id = "TouchEffect", .initialSize = 3});
    container.Initialize();
    auto& pool = container.Resolve<CountingPool>("TouchEffect");
    EXPECT_EQ(&container.Resolve<MemoryPool<Floater>>("TouchEffect"), &pool);
    EXPECT_EQ(pool.created, 3);
    // Without a parentGroup no group object is made, so the three instances are counted directly
    // among the context's children.
    int underContext = 0;
    for (const auto& child : context.children()) underContext += child->name() == "floater" ? 1 : 0;
    EXPECT_EQ(underContext, 3) << "no group: instances sit under the default parent";

    // Three spawns use the instances made at the start and the fourth makes one more, so the count
    // goes from 3 to 4.
    for (int i = 0; i < 4; ++i) (void)pool.Spawn();
    EXPECT_EQ(pool.created, 4);
}

TEST_F(MemoryPoolTest, TheEndOfThePoolDestroysItsInstances)
{
    std::vector<Handle<Floater>> instances;
    {
        // A child container: the floaters' "ScoreTransform" is bound in the parent, and the block
        // ends the child alone.
        DiContainer scene(&container);
        BindMemoryPool<Floater>(scene, BuildFloater, {.id = "ScoreFloater", .initialSize = 2});
        scene.Initialize();
        auto& pool = scene.Resolve<MemoryPool<Floater>>("ScoreFloater");
        instances.emplace_back(pool.Spawn());
        instances.emplace_back(pool.Spawn());
        instances.emplace_back(pool.Spawn());
        // Leaves one instance idle and two in use, so both kinds are covered when the pool ends.
        pool.Despawn(*instances[0]);
    }
    Frames(1);
    for (const auto& instance : instances) EXPECT_FALSE(instance);
}
