/*
 * Covers the life of game objects and components, the lookup functions, and how transforms
 * combine. A recording component writes its name and callback to a shared log, which shows which
 * steps run at once and which wait for a frame. Awake, OnEnable and OnDisable follow directly from
 * adding or switching objects, while Start, Update and destruction belong to the frame. The
 * transform tests use small numbers that can be worked out by hand.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"

#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

std::vector<std::string> g_calls;

// Logs each callback with the name of its object, so a test with a parent and a child can tell
// whose step ran.
class Recorder : public Component {
public:
    void Awake() override { g_calls.push_back(name() + ":Awake"); }
    void OnEnable() override { g_calls.push_back(name() + ":OnEnable"); }
    void Start() override { g_calls.push_back(name() + ":Start"); }
    void Update() override { g_calls.push_back(name() + ":Update"); }
    void OnDisable() override { g_calls.push_back(name() + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name() + ":OnDestroy"); }
};

// Overrides nothing; it serves as the component without callbacks and as a type to search for.
class Idle : public Component {};

class GameObjectTest : public EngineTest {
protected:
    GameObjectTest() { g_calls.clear(); }
};

} // namespace

TEST_F(GameObjectTest, LifecycleStepsRunInOrderAcrossFrames)
{
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>();
    // Both steps have run by the time AddComponent returns, because the object is active; Start
    // waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

// Starting one component may create another: it starts before the frame's updates.
class Spawner : public Component {
public:
    void Start() override
    {
        g_calls.push_back("spawner:Start");
        // Created in the middle of the frame's start step, so the new Recorder has to be picked up
        // by that same step to get its Start before its Update.
        GameObject::Create("child", &transform()).AddComponent<Recorder>();
    }
};

TEST_F(GameObjectTest, AComponentMadeWhileAnotherStartsStartsInTheSameFrame)
{
    for (int round = 0; round < 3; ++round) {
        g_calls.clear();
        GameObject& parent = GameObject::Create("spawner");
        parent.AddComponent<Spawner>();
        Frames(1);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner:Start", "child:Awake", "child:OnEnable", "child:Start",
                                                     "child:Update"}))
            << round;
        GameObject::Destroy(parent);
        // Lets the destruction finish before the next round, whose g_calls.clear() then removes
        // the lines it logged.
        Frames(1);
    }
}

TEST_F(GameObjectTest, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates)
{
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>();
    Frames(1);
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays set; it is inactive only because its parent is, and so it comes
    // back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    Frames(3);
    // Three frames add no Update, and OnDisable is logged once.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(g_calls.back(), "c:OnEnable");
}

TEST_F(GameObjectTest, AwakeWaitsUntilTheObjectIsFirstActive)
{
    GameObject& object = GameObject::Create("a");
    // Must come before AddComponent, since adding to an active object would wake the component
    // straight away.
    object.SetActive(false);
    object.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(GameObjectTest, DestructionWaitsForTheEndOfTheFrameAndClearsHandles)
{
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    auto& recorder = child.AddComponent<Recorder>();
    Handle<GameObject> parentHandle(parent);
    Handle<Recorder> recorderHandle(recorder);
    GameObject::Destroy(parent);
    // Destroy only marks the object, so until the frame ends the handle still works and the
    // reference may be used.
    EXPECT_TRUE(parentHandle);
    EXPECT_TRUE(parent.IsDestroying());
    Frames(1);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(recorderHandle);
    // The child was not destroyed by name; it goes with its parent and still gets its OnDestroy.
    EXPECT_EQ(g_calls.back(), "c:OnDestroy");
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsItsObject)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    GameObject::Destroy(recorder);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_calls.back(), "a:OnDestroy");
}

TEST_F(GameObjectTest, OnlyComponentsThatOverrideUpdateAreCalled)
{
    EXPECT_EQ(detail::ComponentCallbacks<Idle>(), 0u);
    // Recorder overrides six callbacks but the value is 1, so Awake, Start and the others add
    // nothing to it.
    EXPECT_EQ(detail::ComponentCallbacks<Recorder>(), 1u);
}

TEST_F(GameObjectTest, FindsByNameAndTagAndTypeAmongActiveObjects)
{
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("GameCamera");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetTag("GameCamera");
    hidden.SetActive(false);
    GameObject::Create("holder", &camera.transform()).AddComponent<Idle>();
    EXPECT_EQ(GameObject::FindWithTag("GameCamera"), &camera);
    // The search by name skips inactive objects, and so does the search by tag below, which finds
    // one of the two tagged objects.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<Idle>(), nullptr);
    std::vector<GameObject*> tagged;
    GameObject::FindGameObjectsWithTag("GameCamera", tagged);
    EXPECT_EQ(tagged.size(), 1u);
}

TEST_F(GameObjectTest, TransformsComposeThroughTheHierarchy)
{
    GameObject& parent = GameObject::Create("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The child's point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // (10, 0), which gives (10, 2).
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    // The same steps backwards: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and
    // halved it is (2, 0).
    child.transform().SetPosition({10, 4, 0});
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-4);
    EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);

    // Several points at once land exactly where each would alone (the corners of what is drawn).
    child.transform().SetLocalRotation(-33);
    std::vector<Vector3> points{{0.3f, -1.7f, 0}, {5, 2, 1}, {-4.25f, 0.5f, 0}};
    std::vector<Vector3> expected;
    // Collected first because TransformPoints overwrites its input. The comparison is exact, so
    // both ways must give identical floats, not just close ones.
    for (const Vector3& point : points) expected.push_back(child.transform().TransformPoint(point));
    child.transform().TransformPoints(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, expected[i].x);
        EXPECT_EQ(points[i].y, expected[i].y);
        EXPECT_EQ(points[i].z, expected[i].z);
    }
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPositionAndSiblingOrderCanChange)
{
    GameObject& a = GameObject::Create("a");
    a.transform().SetLocalPosition({5, 5, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().SetLocalPosition({1, 1, 0});
    GameObject& c = GameObject::Create("c");
    // Without a second argument the world position is kept: b stays at (1, 1), so under a parent
    // at (5, 5) its local position becomes (-4, -4).
    b.transform().SetParent(&a.transform());
    c.transform().SetParent(&a.transform(), false);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-4);
    EXPECT_EQ(a.transform().GetChild(0).gameObject().name(), "b");
    // Moves b behind c, so c takes index 0 and b, as the last of two, index 1.
    b.transform().SetAsLastSibling();
    EXPECT_EQ(a.transform().GetChild(0).gameObject().name(), "c");
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(a.transform().Find("c"), &c.transform());
}
