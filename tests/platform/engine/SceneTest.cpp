/*
 * Checks when scenes are built and which objects survive a load. Loading only queues a request;
 * the builder runs when the frame is carried out, so each test steps one frame before looking for
 * the result. A single load replaces the earlier roots and any additive scenes, except for objects
 * marked to be kept.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"

using namespace brindo;
using brindo::testing::EngineTest;

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadingASceneReplacesItsRootsAtTheEndOfTheFrame)
{
    engine.scenes().Register("Title", [] { GameObject::Create("TitlePage"); });
    engine.scenes().Register("Game", [] { GameObject::Create("GamePage"); });
    engine.scenes().LoadScene("Title");
    EXPECT_EQ(GameObject::Find("TitlePage"), nullptr);
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveScene().name(), "Title");
    // A handle instead of a pointer, because the object is destroyed by the next load and a handle
    // can still be asked afterwards.
    Handle<GameObject> title(GameObject::Find("TitlePage"));
    ASSERT_TRUE(title);
    engine.scenes().LoadScene("Game");
    Frames(1);
    EXPECT_FALSE(title);
    EXPECT_NE(GameObject::Find("GamePage"), nullptr);
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveWithTheirChildren)
{
    engine.scenes().Register("Next", [] {});
    GameObject& keeper = GameObject::Create("Navigator");
    GameObject& child = GameObject::Create("Layer", &keeper.transform());
    // Called on the child, yet the root above it is kept as well, since the child could not
    // survive without its parent.
    GameObject::DontDestroyOnLoad(child);
    Handle<GameObject> childHandle(child);
    engine.scenes().LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(childHandle);
    EXPECT_EQ(GameObject::Find("Navigator"), &keeper);
}

TEST_F(SceneTest, AnAdditiveSceneLoadsBesideTheActiveOneAndGoesWithTheNextSingleLoad)
{
    engine.scenes().Register("Title", [] { GameObject::Create("TitlePage"); });
    engine.scenes().Register("Shared", [] { GameObject::Create("SharedService"); });
    engine.scenes().Register("Game", [] { GameObject::Create("GamePage"); });
    engine.scenes().LoadScene("Title");
    // Both loads wait for the same frame and run in the order requested, so Title becomes the
    // active scene and Shared is added beside it.
    engine.scenes().LoadScene("Shared", LoadSceneMode::Additive);
    EXPECT_TRUE(engine.scenes().IsLoadPending());
    Frames(1);
    EXPECT_EQ(engine.scenes().ActiveScene().name(), "Title");
    ASSERT_NE(engine.scenes().GetSceneByName("Shared"), nullptr);
    GameObject* service = GameObject::Find("SharedService");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->scene(), engine.scenes().GetSceneByName("Shared"));
    EXPECT_NE(GameObject::Find("TitlePage"), nullptr);
    // Objects made after the load join the active scene.
    EXPECT_EQ(GameObject::Create("Later").scene(), &engine.scenes().ActiveScene());

    Handle<GameObject> shared(service);
    engine.scenes().LoadScene("Game");
    Frames(1);
    EXPECT_FALSE(shared);
    EXPECT_EQ(engine.scenes().GetSceneByName("Shared"), nullptr);
    EXPECT_TRUE(engine.scenes().AdditiveScenes().empty());
}
