// The components bound to buttons: the pressed scale, the tint over many
// graphics, the tab strip and the image that takes sprites from an atlas.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "ui/AtlasImage.h"
#include "ui/ButtonMultiGraphicTarget.h"
#include "ui/ButtonScale.h"
#include "ui/EasyTabButton.h"

using namespace brindo;

namespace {

// Puts the button components on plain boxes and calls their handlers directly or runs frames, then
// reads the result from scale, tint, active state or sprite. The pointer data is shared by the
// press and release calls and keeps its defaults.
class ButtonPartsTest : public brindo::testing::UiTest {
protected:
    PointerEventData data;
};

} // namespace

TEST_F(ButtonPartsTest, ButtonScaleGrowsWhilePressedAndShrinksBackToItsScaleAtCreation)
{
    Image& face = Box("Face", {540, 960});
    // Set before ButtonScale is added, because the scale found at creation is the one a release
    // returns to.
    face.transform().SetLocalScale({0.5f, 0.5f, 1});
    Button& button = face.gameObject().AddComponent<Button>();
    auto& scale = face.gameObject().AddComponent<ButtonScale>();
    scale.OnPointerDown(data);
    Frames(7, 0.02);
    // The pressed scale is absolute: the face reaches 1.2 and not 0.5 * 1.2 = 0.6.
    EXPECT_NEAR(face.transform().localScale().x, 1.2f, 1e-4);
    scale.OnPointerUp(data);
    Frames(7, 0.02);
    EXPECT_NEAR(face.transform().localScale().x, 0.5f, 1e-4);

    button.interactable = false;
    scale.OnPointerDown(data);
    // The same 0.14 s that was enough to grow above, so an unchanged scale means that the press
    // was ignored.
    Frames(7, 0.02);
    EXPECT_NEAR(face.transform().localScale().x, 0.5f, 1e-4);
}

TEST_F(ButtonPartsTest, TheMultiGraphicTintReachesEveryGraphicUnderTheTargetsParent)
{
    RectTransform& holder = UIFactory::CreateRect("Holder", canvas.transform());
    Image& face = Box("Face", holder, {540, 960}, {200, 100});
    Image& icon = Box("Icon", holder, {540, 960}, {50, 50});
    // Not under the holder, so it must stay out of the tint.
    Image& outside = Box("Outside", {100, 100});
    auto& button = face.gameObject().AddComponent<ButtonMultiGraphicTarget>();
    // Without a fade the disabled colour is reached within the one frame run below.
    button.colors.fadeDuration = 0;
    Frames(1);
    // The face and the icon: the search starts at the parent of the target, which is why a sibling
    // counts too.
    EXPECT_EQ(button.Graphics().size(), 2u);
    button.interactable = false;
    Frames(1);
    EXPECT_EQ(face.tint(), button.colors.disabledColor);
    EXPECT_EQ(icon.tint(), button.colors.disabledColor);
    EXPECT_EQ(outside.tint(), Color::White());
}

TEST_F(ButtonPartsTest, ATabStripHighlightsOneTab)
{
    auto& tabs = canvas.AddComponent<EasyTabButton>();
    std::vector<GameObject*> normal;
    std::vector<GameObject*> highlighted;
    for (int i = 0; i < 3; ++i) {
        normal.push_back(&UIFactory::CreateRect("Normal", canvas.transform()).gameObject());
        highlighted.push_back(&UIFactory::CreateRect("Highlight", canvas.transform()).gameObject());
        // The two arrays are matched by index, so both get their entry for tab i in the same
        // round.
        tabs._normalButtonArray.emplace_back(normal.back());
        tabs._highlightButtonArray.emplace_back(highlighted.back());
    }
    // Tab 1 shows its highlight and hides its normal object, while tabs 0 and 2 do the reverse.
    tabs.SetActive(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(normal[i]->activeSelf(), i != 1);
        EXPECT_EQ(highlighted[i]->activeSelf(), i == 1);
    }
}

TEST_F(ButtonPartsTest, AnAtlasImageTakesANamedSpriteAtItsNativeSizeAndKeepsItsSpriteForAnUnknownName)
{
    Image& plain = Box("Star", {540, 960});
    auto& image = UIFactory::CreateRect("AtlasStar", canvas.transform()).gameObject().AddComponent<AtlasImage>();
    image.ChangeSprite("star_on", true);
    EXPECT_EQ(image.sprite, nullptr) << "nothing happens without an atlas";

    // The atlas maps a name to a sprite path, so star_on below ends up as UI/star_full.
    image.m_Atlas = SpriteAtlas::FromJson("Stars", R"({"sprites": {"star_on": "UI/star_full"}})");
    ASSERT_NE(image.m_Atlas, nullptr);
    image.ChangeSprite("star_on", true);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->path(), "UI/star_full");
    // The true passed to ChangeSprite asks for the native size, so the rect takes the size of the
    // sprite.
    EXPECT_EQ(image.rectTransform().sizeDelta(), image.sprite->size());
    // This name is not in the atlas, and the image keeps the sprite it had instead of going blank.
    image.ChangeSprite("star_off");
    EXPECT_EQ(image.sprite->path(), "UI/star_full");
    EXPECT_EQ(plain.sprite, nullptr);
}
