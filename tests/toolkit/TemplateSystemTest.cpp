/*
 * Checks how templates are found by category and name, turned into objects and put away again. The
 * fixture registers one builder under several paths, and the tests combine root, category and name
 * to reach them. Spawning is tried directly, through replaceable handlers and as a coroutine with
 * cancellation. The last test covers SimpleTemplatePool, which moves its objects between an idle
 * parent and the parent they are used under.
 */
#include "TestEngine.h"

#include "platform/resources/Resources.h"
#include "toolkit/Exceptions.h"
#include "toolkit/SimpleTemplatePool.h"
#include "toolkit/TemplateSystem.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// Has no behaviour; it gives the typed spawn calls a component to find on the new object.
class Marker : public Component {};

GameObject& BuildDie(Transform* parent)
{
    GameObject& root = GameObject::Create("Die", parent);
    root.AddComponent<Marker>();
    return root;
}

class TemplateSystemTest : public EngineTest {
protected:
    TemplateSystemTest()
    {
        Resources::RegisterTemplate("Game/Die", BuildDie);
        // The same template under a root path, for the test that sets the root to Root.
        Resources::RegisterTemplate("Root/Game/Die", BuildDie);
        Resources::RegisterTemplate("Pool/Item", BuildDie);
    }

    TemplateSystem& system = GameObject::Create("Templates").AddComponent<TemplateSystem>();
    GameObject& board = GameObject::Create("Board");
};

// Returns the message of the expected exception type, or a fixed text if nothing was thrown. Other
// exception types pass through and fail the test.
template <typename Exception, typename Call>
std::string FailureOf(Call call)
{
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace

TEST_F(TemplateSystemTest, GetPathJoinsRootCategoryAndName)
{
    const struct {
        const char* root;
        const char* category;
        const char* expected;
    } cases[] = {
        {"R", "C", "R/C/N"},
        {"", "C", "C/N"},
        {"", " ", "N"},
        {"", "", "N"},
        {"R", "\t", "R/N"},
    };
    // Parts that are blank are left out together with their separator: root R with a tab as
    // category gives R/N, not a path with a gap in it.
    for (const auto& each : cases) {
        system.SetRootPath(each.root);
        EXPECT_EQ(system.GetPath(each.category, "N"), each.expected) << each.root << "|" << each.category;
    }
}

TEST_F(TemplateSystemTest, MissingTemplatesFailWithTheirMessages)
{
    // Both names get a description, but no template is registered for Cup. Its description is
    // therefore found while loading the template fails.
    system.Load("Game", {{.TemplateName = "Die", .Path = "Game"}, {.TemplateName = "Cup", .Path = "Game"}});
    using From = TemplateSystem::From;

    EXPECT_EQ(FailureOf<KeyNotFoundException>([&] { (void)system.GetTemplateDesc("Menu", "Die"); }),
              "Menu 는 존재하지 않는 카테고리이다.");
    EXPECT_EQ(FailureOf<KeyNotFoundException>([&] { (void)system.GetTemplateDesc("Game", "Board"); }),
              "Board 는 존재하지 않는 템플릿이다.");
    EXPECT_EQ(FailureOf<NullReferenceException>([&] { (void)system.GetTemplate("Game", "Cup", From::List); }),
              "Game/Cup 를 찾을수 없다.");
    // Without From::List the lookup reports the path it could not load, even though the category
    // itself is unknown.
    EXPECT_EQ(FailureOf<NullReferenceException>([&] { (void)system.GetTemplate("Menu", "Die"); }),
              "Menu/Die 를 찾을수 없다.");
    EXPECT_EQ(FailureOf<NullReferenceException>([&] { (void)system.GetTemplate("Game", "Die", From::Addressable); }),
              "GetTemplate메소드는 Addressable 지원하지 않는다.");
    // A value outside the enumeration gives an empty result instead of an exception.
    EXPECT_FALSE(system.GetTemplate("Game", "Die", static_cast<From>(7)).has_value());
    EXPECT_EQ(system.GetTemplate("Game", "Die", From::List)->path(), "Game/Die");

    // Initialize forgets the loaded descriptions: Die was found on the line before and is now an
    // unknown key.
    system.Initialize();
    EXPECT_THROW((void)system.GetTemplateDesc("Game", "Die"), KeyNotFoundException);
}

TEST_F(TemplateSystemTest, SpawnAndDespawnGoThroughTheHandlersWhenSet)
{
    system.SetRootPath("Root");
    // No handlers are set yet, so this object is made by the system itself. It still counts among
    // the board's children at the end.
    Marker* direct = system.Spawn<Marker>("Game", "Die", &board.transform(), {3, 4, 0});
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->transform().position(), Vector3(3, 4, 0));

    std::vector<std::string> made;
    int destroyed = 0;
    system.InstantiateDelegates = [&](const Template& source, Vector3 position, float rotation,
                                      Transform* parent) -> GameObject& {
        made.push_back(source.path());
        return source.Instantiate(parent, position, rotation);
    };
    // This handler only counts. The object therefore stays under the board, which proves that
    // Despawn left the destruction to the handler.
    system.DestroyDelegates = [&](GameObject&) { ++destroyed; };
    GameObject& routed = system.Spawn("Game", "Die", &board.transform());
    system.Despawn(routed);
    Frames(1);
    EXPECT_EQ(made, std::vector<std::string>{"Root/Game/Die"});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(board.children().size(), 2u);
}

TEST_F(TemplateSystemTest, SpawnAsyncResetsTheLayoutAndHonoursActivationAndCancellation)
{
    CancellationTokenSource cancel;
    Marker* active = nullptr;
    GameObject* inactive = nullptr;
    // A made-up address that is not null and is never dereferenced. Only an assignment from the
    // cancelled spawn can turn it into null.
    GameObject* cancelled = reinterpret_cast<GameObject*>(1);
    // The closure is kept in a named variable because the coroutine reads its captures through it
    // after each wait. The three spawns run one after the other.
    auto spawn = [&]() -> Task<> {
        active = co_await system.SpawnAsync<Marker>("Game", "Die", &board.transform(), InstanceActivation::Active);
        inactive = co_await system.SpawnAsync("Game", "Die", &board.transform(), {7, 7, 0}, 45,
                                              InstanceActivation::Inactive);
        cancelled = co_await system.SpawnAsync("Game", "Die", &board.transform(), InstanceActivation::Active,
                                               cancel.Token());
    };
    spawn().Forget();
    Frames(2);
    // The timing matters: the first two spawns must be done by now and the third still waiting, or
    // there would be nothing left to cancel.
    cancel.Cancel();
    Frames(2);

    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->gameObject().activeSelf());
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->activeSelf());
    // The spawn asked for position 7, 7 and a rotation of 45, yet the asynchronous form leaves the
    // local layout at zero.
    EXPECT_EQ(inactive->transform().localPosition(), Vector3::Zero());
    EXPECT_FLOAT_EQ(inactive->transform().localRotation(), 0);
    EXPECT_EQ(cancelled, nullptr);
    // The cancelled spawn leaves no object behind under the board.
    EXPECT_EQ(board.children().size(), 2u);
}

TEST_F(TemplateSystemTest, APoolGrowsWhenEmptyAndNamesItemsByTheNumberInUse)
{
    GameObject& idle = GameObject::Create("Idle");
    // The pool starts with two inactive objects under the idle parent, so the third spawn below
    // has to make one more.
    SimpleTemplatePool pool(idle.transform(), *Resources::LoadTemplate("Pool/Item"), 2);
    pool.IsSmartName = true;
    EXPECT_EQ(idle.children().size(), 2u);
    EXPECT_FALSE(idle.children()[0]->activeSelf());

    GameObject& first = pool.Spawn(&board.transform());
    pool.Spawn(&board.transform());
    GameObject& third = pool.Spawn(&board.transform());
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(first.name(), "Item 1");
    // The number is the count in use after the spawn: the first object makes 1, the third makes 3.
    EXPECT_EQ(third.name(), "Item 3");
    EXPECT_TRUE(third.activeSelf());
    EXPECT_EQ(board.transform().GetChild(2).gameObject().name(), "Item 3");

    pool.Despawn(first);
    // The idle object is reused, so the pool does not grow and the same address comes back.
    EXPECT_EQ(&pool.Spawn(&board.transform()), &first);

    pool.ForceDespawnAll();
    EXPECT_EQ(pool.CountInactive(), 3);
    EXPECT_EQ(board.children().size(), 0u);
    EXPECT_EQ(idle.children().size(), 3u);
    // The next spawn must give the third object, so the order in which ForceDespawnAll puts
    // objects back is tested too.
    EXPECT_EQ(&pool.Spawn(&board.transform()), &third);
}
