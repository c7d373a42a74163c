// RatingBarController: cells made once from the template, check marks by value, cell sizes.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "ui/RatingBarController.h"

#include <memory>

using namespace brindo;

namespace {

class RatingBarControllerTest : public brindo::testing::UiTest {
protected:
    // The members are initialised before this body runs, so rating already exists when its
    // template and mark name are set. The name must match the "Check" child the template builds,
    // because the marks are found by it.
    RatingBarControllerTest()
    {
        rating._cellPrefab = Template("Test/StarCell", std::make_shared<TemplateBuilder>([](Transform* parent) -> GameObject& {
            Image& star = UIFactory::CreateImage("Star", *parent);
            star.rectTransform().SetSizeDelta({60, 60});
            star.gameObject().AddComponent<LayoutElement>();
            UIFactory::CreateImage("Check", star.transform());
            return star.gameObject();
        }));
        rating._checkMarkName = "Check";
    }

    // Counts the marks by their own active flag. A row child without a "Check" would be
    // dereferenced as null, so the row may hold only cells.
    int ShownMarks() const
    {
        int shown = 0;
        for (int i = 0; i < row.childCount(); ++i) {
            shown += row.GetChild(i).Find("Check")->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // Declared before rating, which is added to this row's object.
    RectTransform& row = UIFactory::CreateRect("Rating", canvas.transform(), {500, 100});
    RatingBarController& rating = row.gameObject().AddComponent<RatingBarController>();
};

} // namespace

TEST_F(RatingBarControllerTest, AValueShowsThatManyCheckMarksOfFiveCellsMadeOnce)
{
    // No Init call comes first, so SetValue has to make the cells itself. A value of 3 shows the
    // marks at indices 0 to 2 and hides the one at index 3.
    rating.SetValue(3);
    EXPECT_EQ(row.childCount(), 5);
    EXPECT_EQ(ShownMarks(), 3);
    EXPECT_TRUE(row.GetChild(2).Find("Check")->gameObject().activeSelf());
    EXPECT_FALSE(row.GetChild(3).Find("Check")->gameObject().activeSelf());
    // A second Init must not add five more cells.
    rating.Init();
    rating.SetValue(0);
    EXPECT_EQ(row.childCount(), 5);
    EXPECT_EQ(ShownMarks(), 0);
    // A value above the number of cells shows every mark and adds no cell.
    rating.SetValue(9);
    EXPECT_EQ(ShownMarks(), 5);
}

TEST_F(RatingBarControllerTest, ACellSizeBecomesEachCellsPreferredSizeInTheRow)
{
    // Set before Init, which passes the size on to the cells as it makes them.
    rating.cellSize = {80, 70};
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = TextAnchor::MiddleCenter;
    rating.Init();
    Frames(1);
    const auto& first = static_cast<RectTransform&>(row.GetChild(0));
    const auto& last = static_cast<RectTransform&>(row.GetChild(4));
    EXPECT_EQ(first.sizeDelta(), (Vector2{80, 70}));
    // Five cells of 80 with four gaps of 10 make a row of 440, centred in 500.
    EXPECT_FLOAT_EQ(first.anchoredPosition().x, 30 + 40);
    // Each step along the row is 80 + 10 = 90, so the fifth cell's centre lies at 30 + 360 + 40 =
    // 430.
    EXPECT_FLOAT_EQ(last.anchoredPosition().x, 30 + 4 * 90 + 40);
    EXPECT_FLOAT_EQ(first.anchoredPosition().y, -50);
}

TEST_F(RatingBarControllerTest, AZeroCellSizeKeepsTheTemplatesSize)
{
    rating.Init();
    // The template never sets a preferred width, so -1 shows that Init has written none either.
    EXPECT_EQ(row.GetChild(0).gameObject().GetComponent<LayoutElement>()->preferredWidth, -1);
}
