/*
 * Checks how long shared objects live, across scene loads and duplicates. Navigator stands for a
 * component singleton that survives a scene change, SceneLocal for one that goes with its scene,
 * and Counter for a plain object. The tests load an empty second scene and compare addresses or
 * look objects up by name. The last test covers clean-up actions kept per owner by
 * DisposableManager.
 */
#include "TestEngine.h"

#include "toolkit/ComponentSingleton.h"
#include "toolkit/DisposableManager.h"
#include "toolkit/DontDestroyOnLoad.h"
#include "toolkit/Singleton.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class Navigator : public ComponentSingleton<Navigator> {};

class SceneLocal : public ComponentSingleton<SceneLocal> {
public:
    // The flag is cleared in the constructor, so it is already set when the component is first
    // used.
    SceneLocal() { _isPersistant = false; }
};

class Counter : public Singleton<Counter> {
public:
    int value = 0;
};

class SingletonTest : public EngineTest {
protected:
    // The scene's builder does nothing, so what is found after loading it has survived from
    // before.
    SingletonTest() { engine.scenes().Register("Other", [] {}); }
    void LoadOther()
    {
        engine.scenes().LoadScene("Other");
        // The load is given a frame to take place before the caller checks its effects.
        Frames(1);
    }
};

} // namespace

TEST_F(SingletonTest, InstanceIsMadeOnFirstUseAndNamedAfterTheType)
{
    EXPECT_FALSE(Navigator::HasInstance());
    Navigator& made = Navigator::Instance();
    EXPECT_EQ(made.gameObject().name(), "Navigator");
    EXPECT_EQ(&Navigator::Instance(), &made);
    LoadOther();
    EXPECT_EQ(&Navigator::Instance(), &made);
}

TEST_F(SingletonTest, ASecondPersistentInstanceDestroysItselfAndTheFirstStays)
{
    Navigator& first = GameObject::Create("first").AddComponent<Navigator>();
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Navigator>();
    Frames(1);
    EXPECT_TRUE(Navigator::HasInstance());
    EXPECT_EQ(&Navigator::Instance(), &first);
    // The whole object named second is gone, not just the extra component on it.
    EXPECT_EQ(GameObject::Find("second"), nullptr);
}

TEST_F(SingletonTest, ANonPersistentInstanceIsFoundInTheSceneAndGoesWithIt)
{
    SceneLocal& local = GameObject::Create("local").AddComponent<SceneLocal>();
    EXPECT_EQ(&SceneLocal::Instance(), &local);
    LoadOther();
    EXPECT_TRUE(SceneLocal::IsDestroyed());
}

TEST_F(SingletonTest, APlainSingletonIsOneObject)
{
    Counter::Instance().value += 1;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    // At least 1 and not exactly 1, because the object lives as long as the process and keeps its
    // value if the test is repeated.
    EXPECT_GE(Counter::Instance().value, 1);
}

TEST_F(SingletonTest, DontDestroyOnLoadKeepsItsHierarchyOnceStarted)
{
    GameObject& root = GameObject::Create("kept");
    // The component sits on the child while the check looks for the root, so the whole hierarchy
    // has to be kept.
    GameObject::Create("child", &root.transform()).AddComponent<DontDestroyOnLoad>();
    // The component takes effect when it starts, so a frame must pass before the other scene is
    // loaded.
    Frames(1);
    LoadOther();
    EXPECT_NE(GameObject::Find("kept"), nullptr);
}

TEST_F(SingletonTest, DisposalsRunInOrderEveryTimeTheirOwnerAsks)
{
    GameObject& owner = GameObject::Create("owner");
    GameObject& other = GameObject::Create("other");
    std::string log;
    DisposableManager& manager = DisposableManager::Default();
    manager.Add(owner, [&] { log += "a"; });
    // An empty action is accepted and has no effect when the others run.
    manager.Add(owner, {});
    manager.Add(owner, [&] { log += "b"; });
    manager.Add(other, [&] { log += "x"; });

    manager.Disposable(owner);
    manager.Add(owner, [&] { log += "c"; });
    manager.Disposable(owner);
    // Actions stay registered after they run: the first request gives ab, the second abc. The x
    // belongs to another owner and is not run.
    EXPECT_EQ(log, "ababc");
}
