/*
 * Checks the column and row layout groups by building a parent with a few children, calling the
 * layout method directly and comparing the resulting sizes and positions. Child positions are
 * measured to their centres from the parent's top left corner, so y is negative.
 */
#include "UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace brindo;

namespace {

using LayoutGroupTest = brindo::testing::UiTest;

// A negative preferred height means that no LayoutElement is added, and the child's own size
// counts.
RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size, float preferredHeight = -1)
{
    RectTransform& child = UIFactory::CreateRect(name, parent, size);
    if (preferredHeight >= 0) child.gameObject().AddComponent<LayoutElement>().preferredHeight = preferredHeight;
    return child;
}

} // namespace

TEST_F(LayoutGroupTest, AColumnStacksActiveChildrenInSiblingOrderAndTakesTheirHeight)
{
    RectTransform& column = UIFactory::CreateRect("Column", canvas.transform(), {400, 10});
    auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.padding = {10, 10, 20, 30};
    layout.spacing = 5;
    RectTransform& first = Child(column, "First", {50, 100});
    RectTransform& hidden = Child(column, "Hidden", {50, 999});
    hidden.gameObject().SetActive(false);
    RectTransform& second = Child(column, "Second", {50, 100}, 40);
    // Moves the second child to the top, so placement must follow sibling order, not creation.
    second.SetAsFirstSibling();
    layout.SetLayoutVertical();

    // The preferred 40 replaces the second child's own height of 100, and the hidden child adds
    // neither height nor spacing: 195 in all.
    EXPECT_FLOAT_EQ(column.rect().height, 20 + 40 + 5 + 100 + 30);
    // Children span the inner width; y runs downwards from the top edge.
    EXPECT_FLOAT_EQ(second.rect().width, 380);
    EXPECT_FLOAT_EQ(second.anchoredPosition().y, -(20 + 20));
    EXPECT_FLOAT_EQ(first.anchoredPosition().y, -(20 + 40 + 5 + 50));
    EXPECT_FLOAT_EQ(first.anchoredPosition().x, 10 + 190);
}

TEST_F(LayoutGroupTest, ARowPlacesChildrenSideBySideByItsAlignment)
{
    RectTransform& row = UIFactory::CreateRect("Row", canvas.transform(), {500, 100});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = Child(row, "A", {100, 40});
    RectTransform& b = Child(row, "B", {100, 60});
    layout.SetLayoutHorizontal();
    // The row of 210 is centred in 500: it starts at 145.
    EXPECT_FLOAT_EQ(a.anchoredPosition().x, 145 + 50);
    EXPECT_FLOAT_EQ(b.anchoredPosition().x, 145 + 110 + 50);
    // Both heights, 40 and 60, centre on the middle of the 100-pixel row.
    EXPECT_FLOAT_EQ(b.anchoredPosition().y, -50);
}
