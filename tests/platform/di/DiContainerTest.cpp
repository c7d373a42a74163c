/*
 * Pins down how the container finds, makes, injects and ends objects. Tests bind small types in
 * different ways, resolve them, and compare addresses, messages or a shared log that records
 * constructors, injection, waking and disposal in order. Lookup starts in the container asked and
 * then goes to its parent, with type and id together forming the key. The later tests cover game
 * objects, where injection has to reach a whole tree and come before any Awake in objects the
 * container builds.
 */
#include "TestEngine.h"

#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Lazy.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// Shared by the helper types below and emptied by the fixture constructor, so each test starts
// with a blank sequence.
std::vector<std::string> g_log;

struct Clock {
    Clock() { g_log.push_back("Clock made"); }
    int ticks = 0;
};

struct Settings {
    float period = 0.01f;
};

// A plain single that takes its collaborators from the container.
class Model : public IInitializable, public IDisposable, public IInjectable {
public:
    explicit Model(std::string name = "Model") : _name(std::move(name)) {}
    // Resolving here makes the Clock if it does not exist yet, so "Clock made" can enter the log
    // as a side effect of making a Model.
    void InjectFrom(DiContainer& container) override { clock = &container.Resolve<Clock>(); }
    void Initialize() override { g_log.push_back(_name + " Initialize"); }
    void Dispose() override { g_log.push_back(_name + " Dispose"); }
    Clock* clock = nullptr;

private:
    std::string _name;
};

// Throws on purpose, to show that one failing object does not keep the others from being disposed.
struct FailingDisposable : IDisposable {
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

// Asks for its own type while it is still being injected, the shortest possible dependency cycle.
struct NeedsItself : IInjectable {
    void InjectFrom(DiContainer& container) override { (void)container.Resolve<NeedsItself>(); }
};

// A component that records when it received its collaborators against when it woke up.
class Receiver : public Component, public IInjectable {
public:
    // Needs an int bound with the id "Value" in the injecting container or a parent; the number
    // goes into the log and shows which binding was used.
    void InjectFrom(DiContainer& container) override
    {
        g_log.push_back(name() + " Construct " + std::to_string(container.Resolve<int>("Value")));
    }
    void Awake() override { g_log.push_back(name() + " Awake"); }
};

class DiContainerTest : public EngineTest {
protected:
    DiContainerTest() { g_log.clear(); }

    // Turns the exception into its message so that tests can compare plain strings. If nothing is
    // thrown the fixed text makes the comparison fail readably, and an exception of another type
    // passes through.
    static std::string RefusalOf(const std::function<void()>& resolve)
    {
        try {
            resolve();
        } catch (const InjectionException& refusal) {
            return refusal.what();
        }
        return "no refusal";
    }
};

} // namespace

TEST_F(DiContainerTest, EachKindOfBindingGivesOneInstance)
{
    DiContainer container;
    Settings shared{.period = 0.5f};
    Settings copied{.period = 0.25f};
    container.Bind<Settings>().WithId("shared").FromInstance(shared);
    container.Bind<Settings>().WithId("copied").FromValue(copied);
    container.Bind<Clock>().AsSingle();
    // Both originals change after binding. The instance binding refers to the original, so the
    // change shows through it, while the value binding keeps its copy at 0.25.
    shared.period = 1;
    copied.period = 2;

    EXPECT_EQ(&container.Resolve<Settings>("shared"), &shared);
    EXPECT_EQ(container.Resolve<Settings>("copied").period, 0.25f);
    EXPECT_TRUE(g_log.empty()) << "a single is made on first resolve";
    Clock& clock = container.Resolve<Clock>();
    EXPECT_EQ(&container.Resolve<Clock>(), &clock);
    EXPECT_EQ(g_log, std::vector<std::string>{"Clock made"});
    EXPECT_EQ(&container.Resolve<DiContainer>(), &container);
}

TEST_F(DiContainerTest, IdsKeepBindingsOfOneTypeApart)
{
    DiContainer container;
    container.Bind<int>().WithId("GameClearPoint").FromValue(1000);
    container.Bind<bool>().WithId("CheatMode").FromValue(true);
    // A binding without an id is a separate entry: it gives 7 here, while "GameClearPoint" still
    // gives 1000.
    container.Bind<int>().FromValue(7);

    EXPECT_EQ(container.Resolve<int>("GameClearPoint"), 1000);
    EXPECT_EQ(container.Resolve<int>(), 7);
    EXPECT_TRUE(container.Resolve<bool>("CheatMode"));
    // The only bool has an id, so asking without one finds nothing. TryResolve answers with null
    // where Resolve would throw.
    EXPECT_EQ(container.TryResolve<bool>(), nullptr);
    EXPECT_EQ(container.TryResolve<int>("ScoreTransform"), nullptr);
}

TEST_F(DiContainerTest, RefusalsNameTheTypeAndTheId)
{
    DiContainer container;
    container.Bind<int>().WithId("twice").FromValue(1);
    // Binding the same type and id twice is accepted here; the refusal comes when the pair is
    // resolved.
    container.Bind<int>().WithId("twice").FromValue(2);
    container.Bind<NeedsItself>().AsSingle();
    GameObject& object = GameObject::Create("gone");
    container.Bind<Transform>().WithId("UICamera").FromInstance(object.transform());
    GameObject::Destroy(object);
    // Destruction waits for the end of the frame, so a frame has to pass before the bound
    // Transform counts as gone.
    Frames(1);

    EXPECT_EQ(RefusalOf([&] { (void)container.Resolve<int>("GameClearPoint"); }),
              "No binding for int with id \"GameClearPoint\"");
    EXPECT_EQ(RefusalOf([&] { (void)container.Resolve<Clock>(); }), "No binding for Clock");
    EXPECT_EQ(RefusalOf([&] { (void)container.Resolve<int>("twice"); }), "More than one binding for int with id \"twice\"");
    EXPECT_EQ(RefusalOf([&] { (void)container.Resolve<Transform>("UICamera"); }),
              "The Transform with id \"UICamera\" bound here was destroyed");
    EXPECT_EQ(RefusalOf([&] { (void)container.Resolve<NeedsItself>(); }),
              "Circular dependency: NeedsItself is needed while it is being made");
}

TEST_F(DiContainerTest, AChildFallsBackToItsParentAndItsOwnBindingsComeFirst)
{
    DiContainer project;
    project.Bind<Clock>().AsSingle();
    project.Bind<int>().WithId("Value").FromValue(1);
    {
        // The inner block ends the scene container before the project container, which it points
        // to as its parent.
        DiContainer scene(&project);
        scene.Bind<int>().WithId("Value").FromValue(2);
        // Bound as Model alone and not as IDisposable, which is why no Dispose line appears in the
        // log after the block.
        scene.Bind<Model>().AsSingle();

        EXPECT_EQ(scene.Resolve<int>("Value"), 2);
        EXPECT_EQ(project.Resolve<int>("Value"), 1);
        // The Model is made by the scene, yet its Clock is the project's single, because the scene
        // has no Clock binding of its own.
        EXPECT_EQ(scene.Resolve<Model>().clock, &project.Resolve<Clock>());
        EXPECT_EQ(project.TryResolve<Model>(), nullptr);
    }
    EXPECT_EQ(g_log, std::vector<std::string>{"Clock made"});
}

TEST_F(DiContainerTest, InitializeAndDisposeFollowBindingAndCreationOrder)
{
    auto container = std::make_unique<DiContainer>();
    // Both models ask for this Clock as well, yet it is made once and before the first Initialize.
    container->Bind<Clock>().AsSingle().NonLazy();
    container->Bind<Model, IInitializable, IDisposable>().FromMethod([](DiContainer&) { return std::make_unique<Model>("first"); });
    // Bound between the two models so that disposal in reverse order meets the failure after
    // "second" and before "first".
    container->Bind<FailingDisposable, IDisposable>().AsSingle();
    // The id keeps this Model apart from the one above, but Initialize and Dispose reach bindings
    // with and without an id.
    container->Bind<Model, IInitializable, IDisposable>().WithId("second").FromMethod([](DiContainer&) {
        return std::make_unique<Model>("second");
    });
    std::vector<std::string> logged;
    DebugListener listener = Debug::Listen([&](const std::string& message, const std::string&, LogType) { logged.push_back(message); });

    container->Initialize();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Clock made", "first Initialize", "second Initialize"}));
    // One binding under several types gives one object. The cast is needed because the interface
    // is a base of Model and may lie at a different address inside it.
    EXPECT_EQ(&container->Resolve<IInitializable>("second"), static_cast<IInitializable*>(&container->Resolve<Model>("second")));

    g_log.clear();
    container->Dispose();
    // The reverse of the order of initialising. "first" is still disposed although the object
    // before it threw, and the exception ends as one logged message instead of leaving Dispose.
    EXPECT_EQ(g_log, (std::vector<std::string>{"second Dispose", "first Dispose"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("dispose failed"), std::string::npos) << logged[0];

    g_log.clear();
    container.reset();
    EXPECT_TRUE(g_log.empty()) << "disposing happens once";
}

TEST_F(DiContainerTest, ALazyResolvesOnFirstUseOnly)
{
    DiContainer container;
    container.Bind<Clock>().AsSingle();
    Lazy<Clock> clock(container);
    // Constructing the Lazy resolves nothing; the Clock is made by the first call to Value, and
    // the second call returns the same object.
    EXPECT_TRUE(g_log.empty());
    Clock& first = clock.Value();
    EXPECT_EQ(&clock.Value(), &first);
    EXPECT_EQ(&container.Resolve<Clock>(), &first);
    EXPECT_EQ(g_log, std::vector<std::string>{"Clock made"});
}

TEST_F(DiContainerTest, InstallersBindThroughTheContainerTheyAreGiven)
{
    struct ValueInstaller : Installer {
        // Container() gives the container that Install was called on, so an installer needs no
        // reference of its own.
        void InstallBindings() override { Container().Bind<int>().WithId("Value").FromValue(5); }
    } installer;
    DiContainer container;
    container.Install(installer);
    EXPECT_EQ(container.Resolve<int>("Value"), 5);
}

TEST_F(DiContainerTest, InjectReachesEveryComponentUnderTheObjectAwakeOrNot)
{
    DiContainer container;
    container.Bind<int>().WithId("Value").FromValue(3);
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Receiver>();
    GameObject& hidden = GameObject::Create("hidden", &root.transform());
    hidden.SetActive(false);
    hidden.AddComponent<Receiver>();
    GameObject::Create("leaf", &hidden.transform()).AddComponent<Receiver>();
    // The root is active, so adding its Receiver has already logged an Awake; clearing leaves just
    // the lines that Inject causes.
    g_log.clear();

    container.Inject(root);

    // Parents come before children, inactive objects are included, and the root, already awake, is
    // not woken a second time.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root Construct 3", "hidden Construct 3", "leaf Construct 3"}));
}

TEST_F(DiContainerTest, InstantiatedObjectsReceiveConstructBeforeTheyWakeUp)
{
    DiContainer container;
    container.Bind<int>().WithId("Value").FromValue(4);
    GameObject& parent = GameObject::Create("parent");
    // Builds a two-level tree under the transform it is handed. The container chooses that
    // transform, so it need not be the parent the caller asked for.
    const DiContainer::Template view = [](Transform& under) -> GameObject& {
        GameObject& object = GameObject::Create("view", &under);
        object.AddComponent<Receiver>();
        GameObject::Create("child", &object.transform()).AddComponent<Receiver>();
        return object;
    };

    GameObject& awake = container.Instantiate(view, &parent.transform());
    // The whole tree is injected before any part of it wakes, so an Awake may rely on what was
    // injected into its children too.
    EXPECT_EQ(g_log, (std::vector<std::string>{"view Construct 4", "child Construct 4", "view Awake", "child Awake"}));
    EXPECT_EQ(awake.parent(), &parent);
    EXPECT_TRUE(awake.activeInHierarchy());

    g_log.clear();
    // The template takes a reference, so it still receives some transform even though the caller
    // passes null; the finished object nevertheless has no parent.
    GameObject& asleep = container.InstantiateInactive(view, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view Construct 4", "child Construct 4"}));
    EXPECT_EQ(asleep.parent(), nullptr);
    EXPECT_FALSE(asleep.activeSelf());
}

TEST_F(DiContainerTest, ANewComponentOnANewObjectLivesAsLongAsItsContainer)
{
    GameObject& parent = GameObject::Create("context");
    Handle<Receiver> made;
    {
        DiContainer container;
        container.SetDefaultParent(&parent.transform());
        container.Bind<int>().WithId("Value").FromValue(6);
        container.Bind<Receiver>().FromNewComponentOnNewGameObject();
        // The component and its game object are made by this call. A handle is used because it
        // turns empty when the component is destroyed, so it can still be checked after the block.
        made = container.Resolve<Receiver>();

        EXPECT_EQ(&container.Resolve<Receiver>(), made.Get());
        EXPECT_EQ(made->gameObject().parent(), &parent);
        EXPECT_EQ(g_log, (std::vector<std::string>{"Receiver Construct 6", "Receiver Awake"}));
    }
    // The container's end requests the destruction, and the frame carries it out.
    Frames(1);
    EXPECT_FALSE(made);
}
