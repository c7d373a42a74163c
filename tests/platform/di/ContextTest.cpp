/*
 * Runs a small game through the project and scene contexts and checks the order in which its parts
 * come to life and end. The fixture installs a project context holding the Navigator and registers
 * two scenes, whose builders run when a frame carries out the load. Installers, injected
 * components and disposable objects write to one shared log, and the tests compare that log with
 * the expected sequence. The game scene reads its own bindings first and reaches the Navigator
 * through the project container.
 */
#include "TestEngine.h"

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"

#include <memory>
#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// Global, so it outlives each test; the fixture constructor empties it.
std::vector<std::string> g_log;

struct Navigator {
    int opened = 0;
};

class ScoreModel : public IInitializable, public IDisposable {
public:
    void Initialize() override { g_log.push_back("ScoreModel Initialize"); }
    void Dispose() override { g_log.push_back("ScoreModel Dispose"); }
};

class Clock : public IDisposable {
public:
    void Dispose() override { g_log.push_back("Clock Dispose"); }
};

// A scene component that is also the scene's installer.
class SceneController : public Component, public Installer {
public:
    void InstallBindings() override
    {
        g_log.push_back("SceneController InstallBindings");
        Container().Bind<SceneController>().FromInstance(*this);
    }
};

// A data installer with a tuning value.
class SettingsInstaller : public Installer {
public:
    explicit SettingsInstaller(int clearPoint) : _clearPoint(clearPoint) {}
    void InstallBindings() override
    {
        g_log.push_back("SettingsInstaller InstallBindings");
        Container().Bind<int>().WithId("GameClearPoint").FromValue(_clearPoint);
        // Listing IDisposable beside the class lets the container find the object when it
        // disposes. Clock is bound before ScoreModel, and leaving the scene logs them the other
        // way round.
        Container().Bind<Clock, IDisposable>().AsSingle();
        Container().Bind<ScoreModel, IInitializable, IDisposable>().AsSingle();
    }

private:
    int _clearPoint;
};

class GameMaster : public Component, public IInjectable {
public:
    void InjectFrom(DiContainer& container) override
    {
        // Navigator is bound in the project installer and not in the scene, so this lookup
        // succeeds through the parent container. The project owns the object; this is a borrowed
        // pointer.
        navigator = &container.Resolve<Navigator>();
        clearPoint = container.Resolve<int>("GameClearPoint");
        g_log.push_back("GameMaster Construct");
    }
    void Awake() override { g_log.push_back("GameMaster Awake"); }
    Navigator* navigator = nullptr;
    int clearPoint = 0;
};

class ProjectInstaller : public Component, public Installer {
public:
    void InstallBindings() override { Container().Bind<Navigator>().AsSingle(); }
};

class ContextTest : public EngineTest {
protected:
    ContextTest()
    {
        g_log.clear();
        // The project context must have run before the game scene is built, because GameMaster
        // cannot be injected without the Navigator bound here.
        ProjectContext& project = ProjectContext::Create();
        project.AddInstaller(project.gameObject().AddComponent<ProjectInstaller>());
        project.Run();
        engine.scenes().Register("Game", [this] { BuildGameScene(); });
        engine.scenes().Register("Title", [] { SceneContext::Create("Title").Run(); });
    }

    void BuildGameScene()
    {
        SceneContext& context = SceneContext::Create("Game");
        GameObject& root = GameObject::Create("Controller", &context.transform());
        context.AddInstaller(root.AddComponent<SceneController>());
        context.AddInstaller(std::make_shared<SettingsInstaller>(1000));
        gameMaster = GameObject::Create("GameMaster", &root.transform()).AddComponent<GameMaster>();
        // Run comes last: the installers must be registered and GameMaster must already be in the
        // tree to be injected. GameMaster does not wake when it is added above, since the log has
        // its Construct before its Awake.
        context.Run();
        sceneContext = context;
    }

    Handle<GameMaster> gameMaster;
    Handle<SceneContext> sceneContext;
};

} // namespace

TEST_F(ContextTest, ASceneIsInstalledInjectedWokenAndInitialisedInThatOrder)
{
    engine.scenes().LoadScene("Game");
    Frames(1);

    ASSERT_TRUE(gameMaster);
    EXPECT_EQ(g_log, (std::vector<std::string>{"SceneController InstallBindings", "SettingsInstaller InstallBindings",
                                               "GameMaster Construct", "GameMaster Awake", "ScoreModel Initialize"}));
    EXPECT_EQ(gameMaster->clearPoint, 1000);
    EXPECT_EQ(gameMaster->navigator, &ProjectContext::Instance()->Container().Resolve<Navigator>());
    EXPECT_TRUE(sceneContext->gameObject().activeSelf());
}

TEST_F(ContextTest, LeavingASceneDisposesItsContainerAndKeepsTheProjectOne)
{
    engine.scenes().LoadScene("Game");
    Frames(1);
    // Copied out while GameMaster still exists; the handle is empty after the next load, but the
    // Navigator itself must survive it.
    Navigator* navigator = gameMaster->navigator;
    g_log.clear();

    engine.scenes().LoadScene("Title");
    Frames(1);

    EXPECT_EQ(g_log, (std::vector<std::string>{"ScoreModel Dispose", "Clock Dispose"}));
    EXPECT_FALSE(gameMaster);
    ASSERT_NE(ProjectContext::Instance(), nullptr);
    EXPECT_EQ(&ProjectContext::Instance()->Container().Resolve<Navigator>(), navigator);
    // The value 1000 was bound in the scene's container, and a parent does not see the bindings of
    // its child.
    EXPECT_EQ(ProjectContext::Instance()->Container().TryResolve<int>("GameClearPoint"), nullptr);
}
