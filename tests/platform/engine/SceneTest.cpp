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
    GameObject::DontDestroyOnLoad(child);
    Handle<GameObject> childHandle(child);
    engine.scenes().LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(childHandle);
    EXPECT_EQ(GameObject::Find("Navigator"), &keeper);
}
