/*
 * Checks that object trees can be built from templates looked up by path. The fixture registers
 * one builder function before each test and clears a shared count of Awake calls. The tests then
 * fetch the template directly, through a coroutine or as part of a folder, and instantiate it
 * under a parent. The count shows when the built components wake.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// The counter is static because the tests never hold the component itself. It therefore outlives a
// test and has to be reset by the fixture.
class Waker : public Component {
public:
    static inline int awoken = 0;
    void Awake() override { ++awoken; }
};

GameObject& BuildCell(Transform* parent)
{
    GameObject& root = GameObject::Create("Cell", parent);
    // A position other than zero lets a test tell the builder's own placement from one passed to
    // Instantiate.
    root.transform().SetLocalPosition({5, 5, 0});
    // The waking component sits on a child, so the count also shows that activation reaches below
    // the root.
    GameObject::Create("CheckMark", &root.transform()).AddComponent<Waker>();
    return root;
}

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest()
    {
        Waker::awoken = 0;
        Resources::RegisterTemplate("Test/Cell", BuildCell);
    }
};

} // namespace

TEST_F(ResourcesTest, ATemplateIsFoundByItsPathOnly)
{
    EXPECT_FALSE(Resources::LoadTemplate("Test/Missing").has_value());
    // This is the name of the built root object, which must not work as a path.
    EXPECT_FALSE(Resources::LoadTemplate("Cell").has_value());
    auto cell = Resources::LoadTemplate("Test/Cell");
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->name(), "Cell");
    EXPECT_EQ(cell, Resources::Load<Template>("Test/Cell"));
}

TEST_F(ResourcesTest, InstancesAreBuiltUnderTheParentAtTheGivenPlace)
{
    GameObject& board = GameObject::Create("Board");
    board.transform().SetLocalPosition({10, 0, 0});
    const Template cell = *Resources::LoadTemplate("Test/Cell");

    GameObject& kept = cell.Instantiate(&board.transform());
    GameObject& placed = cell.Instantiate(&board.transform(), {1, 2, 0}, 90);

    EXPECT_EQ(kept.transform().localPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(placed.transform().parent(), &board.transform());
    // The given place is in world space: taken as local to the board at x = 10, it would come out
    // as (11, 2, 0).
    EXPECT_EQ(placed.transform().position(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(placed.transform().rotation(), 90);
    EXPECT_EQ(board.children().size(), 2u);
    EXPECT_EQ(Waker::awoken, 2);
}

TEST_F(ResourcesTest, AnInactiveInstanceWakesOnlyWhenActivated)
{
    GameObject& board = GameObject::Create("Board");
    GameObject& cell = Resources::LoadTemplate("Test/Cell")->Instantiate(&board.transform(), InstanceActivation::Inactive);

    EXPECT_EQ(cell.transform().parent(), &board.transform());
    EXPECT_FALSE(cell.activeSelf());
    EXPECT_EQ(Waker::awoken, 0);
    cell.SetActive(true);
    EXPECT_EQ(Waker::awoken, 1);
}

TEST_F(ResourcesTest, AsynchronousLoadCompletesOnTheNextFrame)
{
    // The outer optional tells whether the coroutine has finished, the inner one whether the
    // template was found.
    std::optional<std::optional<Template>> loaded;
    // The closure needs a name, because the resumed coroutine still reads its captures through it
    // a frame later.
    auto load = [&]() -> Task<> { loaded = co_await Resources::LoadAsync<Template>("Test/Cell"); };
    load().Forget();
    EXPECT_FALSE(loaded.has_value());
    Frames(1);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->value().path(), "Test/Cell");
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndItsSubfolders)
{
    Resources::RegisterTemplate("Folder/A", BuildCell);
    Resources::RegisterTemplate("Folder/Inner/B", BuildCell);
    // This path begins with the same letters but lies in another folder, so comparing bare
    // prefixes would wrongly include it.
    Resources::RegisterTemplate("FolderOther/C", BuildCell);

    std::vector<std::string> paths;
    for (const Template& found : Resources::LoadAll<Template>("Folder")) paths.push_back(found.path());
    EXPECT_EQ(paths, (std::vector<std::string>{"Folder/A", "Folder/Inner/B"}));
}
