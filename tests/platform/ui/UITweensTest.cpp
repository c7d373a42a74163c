/*
 * Runs fade, colour and move tweens half way and to their end, then checks that a tween goes away
 * with its target.
 */
#include "UiFixture.h"

#include "platform/tween/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITweens.h"

using namespace brindo;

namespace {
class UITweensTest : public brindo::testing::UiTest {};
} // namespace

TEST_F(UITweensTest, FadesTintsAndMovesReachTheirEndAndStopWithTheirTarget)
{
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.alpha = 0;
    Image& image = Box("Image", {500, 500});
    DOFade(group, 1, 0.3f);
    DOColor(image, Color::Red(), 0.3f).SetEase(Ease::Linear);
    DOAnchorPos(image.rectTransform(), {100, 50}, 0.3f);
    // Ten frames make 0.15 s, half the duration, so linear green is near 0.5.
    Frames(10, 0.015);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    EXPECT_GT(image.color.g, 0.2f);
    Frames(30, 0.015);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(image.color, Color::Red());
    EXPECT_EQ(image.rectTransform().anchoredPosition(), (Vector2{100, 50}));

    DOFade(image, 0, 1);
    GameObject::Destroy(image.gameObject());
    Frames(3);
    // A count of zero shows that no tween outlived the destroyed image.
    EXPECT_EQ(DOTween::KillAll(), 0);
}
