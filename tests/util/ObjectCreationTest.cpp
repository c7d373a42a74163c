/*
 * Checks the helpers that create objects or attach them to a parent. The fixture registers a small
 * template under a path, and the tests build from it both by template and by path, then look at
 * parent, layout and name. The main distinction is that AddChild resets the layout of an existing
 * object, while children made from a template keep what their builder set.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "toolkit/Exceptions.h"
#include "util/ComponentHelper.h"
#include "util/Shortcuts.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class ObjectCreationTest : public EngineTest {
protected:
    ObjectCreationTest()
    {
        // The builder captures nothing, and its parent is the parameter, not the fixture's member,
        // so the registered function does not depend on the fixture's lifetime. The position (3,
        // 4) shows later whether the layout was kept.
        Resources::RegisterTemplate("Test/Badge", [](Transform* parent) -> GameObject& {
            GameObject& badge = GameObject::Create("Badge", parent);
            badge.transform().SetLocalPosition({3, 4});
            GameObject::Create("Icon", &badge.transform());
            return badge;
        });
    }

    // Initialised after the EngineTest base and before the constructor body.
    Transform& parent = GameObject::Create("parent").transform();
};

} // namespace

TEST_F(ObjectCreationTest, AddChildMovesTheObjectUnderTheParentWithAResetLayout)
{
    GameObject& loose = GameObject::Create("loose");
    loose.transform().SetLocalPosition({9, 9});
    loose.transform().SetLocalScale({2, 2, 2});
    // The object itself is moved and returned, not a copy.
    EXPECT_EQ(&ComponentHelper::AddChild(parent, loose), &loose);
    EXPECT_EQ(loose.transform().parent(), &parent);
    EXPECT_EQ(loose.transform().localPosition(), Vector3::Zero());
    EXPECT_EQ(loose.transform().localScale(), Vector3::One());
}

TEST_F(ObjectCreationTest, ChildrenFromTemplatesKeepTheirBuilderLayout)
{
    GameObject& fromTemplate = ComponentHelper::CreateChild(parent, *Resources::LoadTemplate("Test/Badge"));
    GameObject& fromPath = ComponentHelper::CreateChildFromResources(parent, "Test/Badge");
    for (GameObject* badge : {&fromTemplate, &fromPath}) {
        EXPECT_EQ(badge->transform().parent(), &parent);
        EXPECT_EQ(badge->transform().localPosition(), (Vector3{3, 4}));
        EXPECT_NE(badge->transform().Find("Icon"), nullptr);
    }
    EXPECT_NE(&fromTemplate, &fromPath);
    // An unknown path throws and must leave nothing behind: the parent still has the two children
    // made above.
    EXPECT_THROW(ComponentHelper::CreateChildFromResources(parent, "Test/Missing"), NullReferenceException);
    EXPECT_EQ(parent.childCount(), 2);
}

TEST_F(ObjectCreationTest, ShortcutsNameWhatTheyMake)
{
    // The given name replaces the Badge set by the builder.
    GameObject& named = Shortcuts::Instantiate(*Resources::LoadTemplate("Test/Badge"), &parent, "Gold");
    EXPECT_EQ(named.name(), "Gold");
    EXPECT_EQ(named.transform().parent(), &parent);

    GameObject& empty = Shortcuts::NewSceneObject(&parent, "Slot");
    EXPECT_EQ(empty.transform().parent(), &parent);
    EXPECT_EQ(empty.components().size(), 1u);
    // A null parent makes a root object, which can then be found by name.
    GameObject& root = Shortcuts::NewSceneObject(nullptr, "Root");
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Root"), &root);
}
