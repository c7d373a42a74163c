// Scene changes: the scene's controller, its root view and the fade.
#include "NavigationFixture.h"
#include "navigation/InitSceneController.h"
#include "navigation/ParametersPool.h"
#include "navigation/SceneController.h"
#include "navigation/TransitionController.h"
#include "platform/ui/CanvasGroup.h"

namespace brindo::testing {
namespace {

using Names = std::vector<std::string>;

class GameScene : public SceneController {
public:
    std::string rootName = "GamePage";
    Task<> InitializeAsync(Parameters* parameters) override
    {
        // A null pointer is written as -1, which keeps "no parameters passed" apart from an empty
        // set, written as 0.
        Journal().push_back("scene:initialize(" + std::to_string(parameters ? parameters->Count() : -1) + ")");
        return CompletedTask();
    }
    void FinishTransition() override { Journal().push_back("scene:finish"); }
    std::optional<Configuration> GetRootViewConfiguration() override
    {
        // The scene brings its own set with "mode". The navigator joins it with the set of the
        // scene change before the root view is pushed, and a key found in both makes the change
        // fail.
        Parameters& own = ParametersPool::Get();
        own.Set("mode", 1);
        return Configuration::Builder().SetName(rootName, TemplateNaming::SameAsName).SetParameters(own).Build();
    }
};

class GamePage : public TestPage {
public:
    int level = 0;
    int mode = 0;

protected:
    void OnPush(Parameters& parameters) override
    {
        // Reads one value from each set: "level" from the scene change and "mode" from the scene.
        // Both are read before the base notes the push.
        level = parameters.GetValue<int>("level");
        mode = parameters.GetValue<int>("mode");
        TestPage::OnPush(parameters);
    }
};

class SceneChangeTest : public NavigationTest {
protected:
    SceneChangeTest()
    {
        // The builder runs when the scene is loaded, not here. `scene` is therefore null until
        // then, and a test can still change `rootName` before it starts the change.
        engine.scenes().Register("Game", [this] {
            scene = &GameObject::Create("Scene").AddComponent<GameScene>();
            scene->rootName = rootName;
        });
        // The lambda is not a coroutine but passes on the task of one, so it needs `name` only
        // during the call. Names other than "GamePage" get the ordinary test views.
        nav.SpawnAsync = [](const std::string& name, Transform* parent) -> Task<ViewController*> {
            if (name != "GamePage") return SpawnTestView(name, parent);
            return MakeGamePage(parent);
        };
    }

    static Task<ViewController*> MakeGamePage(Transform* parent)
    {
        co_await NextFrame();
        co_return &GameObject::Create<RectTransform>("GamePage", parent).AddComponent<GamePage>();
    }

    Outcome ChangeTo(const std::string& sceneName, const std::string& key)
    {
        Parameters& parameters = ParametersPool::Get();
        // The caller picks the key: "level" goes together with the scene's own "mode", while
        // "mode" collides with it.
        parameters.Set(key, 3);
        Outcome outcome;
        Track(nav.ChangeSceneAsync(Configuration::Builder()
                                       .SetName(sceneName)
                                       .SetParameters(parameters)
                                       .SetTransitionType(TransitionType::Fade)
                                       .Build()),
              outcome)
            .Forget();
        return outcome;
    }

    GameScene* scene = nullptr;
    std::string rootName = "GamePage";
};

TEST_F(SceneChangeTest, TheNewScenesRootViewOpensWithBothParameterSetsUnderTheFade)
{
    Open("Title");
    // Drops the steps of opening the title page, so that the journal starts with the scene change.
    TakeJournal();
    // Taken before the change as the level to return to, because the title page may still hold
    // parameters of its own.
    const int pooled = ParametersPool::CountActive();
    Outcome change = ChangeTo("Game", "level");
    Frames(1);
    EXPECT_GT(nav.fadeTransition->SelfCanvasGroup().alpha, 0);
    RunUntil(change);
    EXPECT_EQ(change.error, "");

    // The old page is popped before the new scene initialises with the one parameter of the
    // change. The scene's finish comes last, after the root page's own transition has completed.
    const Names expected{"Title:pop", "scene:initialize(1)", "GamePage:prepare", "GamePage:push", "GamePage:show",
                         "GamePage:transitionComplete", "scene:finish"};
    Names journal = TakeJournal();
    // The old page is torn down along with its scene, and its place in the order is not part of
    // this check.
    std::erase(journal, "Title:teardown");
    EXPECT_EQ(journal, expected);
    auto* page = nav.GetViewController<GamePage>("GamePage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->level, 3);
    EXPECT_EQ(page->mode, 1);
    EXPECT_EQ(nav.fadeTransition->SelfCanvasGroup().alpha, 0);
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_EQ(ParametersPool::CountActive(), pooled);
}

TEST_F(SceneChangeTest, AKeyInBothParameterSetsFailsTheChangeWithoutLockingTheNavigator)
{
    Outcome change = ChangeTo("Game", "mode");
    RunUntil(change);
    // The failure text must name the key that both sets contain.
    EXPECT_NE(change.error.find("mode"), std::string::npos);
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_FALSE(nav.transitionProgressObject->activeSelf());
    // A further push succeeds, which shows that the failed change left the navigator usable.
    EXPECT_NE(Open("Title"), nullptr);
}

TEST_F(SceneChangeTest, ASceneOpenedDirectlyInitialisesItsOwnControllerAfterAFrame)
{
    engine.scenes().Register("Launch", [] {
        GameObject& root = GameObject::Create("Scene");
        root.AddComponent<GameScene>();
        root.AddComponent<InitSceneController>();
        // An object without a scene controller: its InitSceneController adds nothing to the
        // journal, so the entries below come from the first object alone.
        GameObject::Create("Plain").AddComponent<InitSceneController>();
    });
    engine.scenes().LoadScene("Launch");
    Frames(1);
    EXPECT_TRUE(Journal().empty());
    Frames(2);
    // No scene change led here, so the controller gets a null pointer, written as -1.
    EXPECT_EQ(TakeJournal(), (Names{"scene:initialize(-1)", "scene:finish"}));
}

// Lets a test start as a fresh process would, before any scene asked for the bootstrap.
class BootstrapFlag : public SceneController {
public:
    // The flag is a static of the base class that lasts for the whole process; deriving from the
    // base gives the tests access to it.
    static void Forget() { _isLoadedBootstrap = false; }
};

class BootstrapTest : public SceneChangeTest {
protected:
    BootstrapTest()
    {
        BootstrapFlag::Forget();
        engine.scenes().Register(SceneController::BOOTSTRAP_SCENE, [this] {
            ++bootstrapBuilds;
            GameObject::Create("ProjectParts");
        });
        for (const char* name : {"First", "Second"}) {
            engine.scenes().Register(name, [] {
                GameObject& root = GameObject::Create("Scene");
                root.AddComponent<GameScene>();
                root.AddComponent<InitSceneController>();
            });
        }
    }
    // Cleared on the way out as well, so that tests running later in the same process do not find
    // the flag set.
    ~BootstrapTest() override { BootstrapFlag::Forget(); }

    int bootstrapBuilds = 0;
};

TEST_F(BootstrapTest, TheFirstStartingSceneLoadsTheBootstrapOnceAndInitialisesAfterIt)
{
    engine.scenes().LoadScene("First");
    Frames(1);
    // The first frame brings up the scene, and the bootstrap follows in the second. Only after
    // that may the scene's controller initialise.
    EXPECT_EQ(bootstrapBuilds, 0);
    Frames(1);
    EXPECT_EQ(bootstrapBuilds, 1);
    // The bootstrap is loaded beside the starting scene: both are present, and the active one
    // stays "First".
    EXPECT_EQ(engine.scenes().ActiveScene().name(), "First");
    EXPECT_NE(engine.scenes().GetSceneByName(SceneController::BOOTSTRAP_SCENE), nullptr);
    EXPECT_NE(GameObject::Find("ProjectParts"), nullptr);
    Frames(2);
    EXPECT_EQ(TakeJournal(), (Names{"scene:initialize(-1)", "scene:finish"}));

    engine.scenes().LoadScene("Second");
    Frames(4);
    // The bootstrap's builder has not run again, yet the second scene's controller still
    // initialises in the same way.
    EXPECT_EQ(bootstrapBuilds, 1);
    EXPECT_EQ(TakeJournal(), (Names{"scene:initialize(-1)", "scene:finish"}));
}

TEST_F(BootstrapTest, ABootstrapAlreadyLoadedIsNotLoadedAgain)
{
    engine.scenes().LoadScene(SceneController::BOOTSTRAP_SCENE);
    Frames(1);
    // The constructor cleared the flag and the scene was loaded directly, so the first call must
    // notice the loaded scene. Nothing is left to wait for, hence the empty result, and a second
    // call gives the same.
    EXPECT_EQ(SceneController::LoadBootstrap(), std::nullopt);
    EXPECT_EQ(SceneController::LoadBootstrap(), std::nullopt);
    Frames(1);
    EXPECT_EQ(bootstrapBuilds, 1);
}

} // namespace
} // namespace brindo::testing
