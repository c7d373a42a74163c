// TutorialPopupLayout: builds the tutorial popup and its pages, and wires its controller.
#include "screens/TutorialPopupLayout.h"

#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/LocalizedText.h"
#include "screens/PopupParts.h"
#include "screens/TutorialPopupController.h"

#include <array>

namespace brindo {
namespace {

// Builds the popup's objects in one pass and hands the controller pointers to the parts it works
// with. PagePictures holds the picture data by page, BuildPage turns one entry into a page object
// with its explanation text, and Build calls it for indices 0 to 4 once the frame exists. The
// controller's fields are filled in before PopupParts::Finish gets the root.
struct Picture {
    const char* sprite;
    Vector2 size;
    Vector2 position;
    Color color = Color::White();
};

// The pictures of each page, over the page's picture area (centre origin).
const std::array<std::vector<Picture>, TutorialPopupLayout::PAGE_COUNT>& PagePictures()
{
    // Built once, on the first call, and kept for the life of the program, so BuildPage can loop
    // over the returned reference. The outer array holds PAGE_COUNT lists: if PAGE_COUNT grows
    // without a new list here, the added page compiles but has no pictures.
    static const std::array<std::vector<Picture>, TutorialPopupLayout::PAGE_COUNT> pictures = {{
        {{"Dice/dice_2", {130, 130}, {-220, 80}}, {"Dice/dice_5", {130, 130}, {0, 100}},
         {"Dice/dice_6", {130, 130}, {220, 80}}, {"UI/btn_roll", {380, 150}, {0, -110}},
         {"UI/icon_dice", {80, 80}, {0, -104}, Palette::INK}},
        {{"Dice/dice_4", {180, 180}, {-130, 0}}, {"Dice/hold_frame", {216, 216}, {130, 0}},
         {"Dice/dice_4", {180, 180}, {130, 0}}, {"Dice/hold", {80, 80}, {210, 80}}},
        {{"SectionItem/sectionItem_off_1", {150, 150}, {-160, 0}}, {"SectionItem/sectionItem_on_1", {150, 150}, {-160, 0}},
         {"UI/btn_score", {200, 128}, {120, 0}}},
        {{"SectionItem/sectionItem_off_7", {150, 150}, {-160, 0}}, {"SectionItem/sectionItem_on_7", {150, 150}, {-160, 0}},
         {"UI/badge", {240, 126}, {120, 0}}},
        {{"UI/icon_clock", {220, 220}, {0, 0}, Palette::INK}},
    }};
    return pictures;
}

GameObject& BuildPage(Transform& card, int index)
{
    RectTransform& page = UIFactory::CreateRect("Page_" + std::to_string(index), card);
    page.Place({0.5f, 1}, {820, 860}, {0, -160});
    RectTransform& area = UIFactory::CreateRect("Picture", page);
    area.Place({0.5f, 1}, {820, 380});
    // Numbers the pictures within their page to keep the object names apart: the second picture of
    // page 1 is "Picture_1_1".
    int count = 0;
    // The index is not checked, so it must lie between 0 and PAGE_COUNT - 1, as it does in Build's
    // loop.
    for (const Picture& picture : PagePictures()[static_cast<std::size_t>(index)]) {
        const std::string name = "Picture_" + std::to_string(index) + "_" + std::to_string(count++);
        Image& image = UIFactory::CreateImage(name, area, Sprites::Load(picture.sprite), picture.color);
        image.raycastTarget = false;
        image.preserveAspect = true;
        image.rectTransform().Place({0.5f, 0.5f}, picture.size, picture.position);
    }
    Text& info = PopupParts::Label(page, "InfoText", "TUTORIAL/TUTORIAL_INFO_" + std::to_string(index), 46);
    info.alignment = TextAnchor::MiddleCenter;
    info.rectTransform().Place({0.5f, 0}, {800, 440}, {0, 20});
    // Only the last page, index 4, has a value to fill into its text: the play time. The lookup
    // counts on PopupParts::Label having attached a LocalizedText to the label.
    if (index == TutorialPopupLayout::PAGE_COUNT - 1) {
        info.gameObject().GetComponent<LocalizedText>()->arguments = [] {
            return std::vector<std::string>{std::to_string(GameDefine::PLAY_TIME)};
        };
    }
    return page.gameObject();
}

} // namespace

GameObject& TutorialPopupLayout::Build(Transform* parent)
{
    // Only blind goes unread below; the attribute covers the whole binding because it cannot be
    // put on a single name of it.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<TutorialPopupController>("TutorialPopup", parent, 1340, "TUTORIAL/TUTORIAL_TITLE_0");
    controller.titleLocalize = title.gameObject().GetComponent<LocalizedText>();
    controller.btnClose = &PopupParts::CloseButton(card, "BtnClose");
    // Pages are appended in index order, so position i in pageInfoObjs is page i, the one that
    // shows TUTORIAL_INFO_i.
    for (int index = 0; index < PAGE_COUNT; ++index) controller.pageInfoObjs.push_back(&BuildPage(card, index));

    Text& number = PopupParts::Label(card, "PageNumberText", "", 44, Palette::SLATE);
    number.alignment = TextAnchor::MiddleCenter;
    number.rectTransform().Place({0.5f, 0}, {300, 70}, {0, 210});
    controller.pageNumberText = &number;
    controller.prevButton =
        &PopupParts::BottomButton(card, "PrevButton", "TUTORIAL/PREV", "UI/btn_light", -PopupParts::SIDE_X);
    // Next and exit sit at the same place, SIDE_X, opposite previous at -SIDE_X. They overlap
    // unless one of them is hidden.
    controller.nextButton = &PopupParts::BottomButton(card, "NextButton", "TUTORIAL/NEXT", "UI/btn_primary", PopupParts::SIDE_X);
    controller.exitButton = &PopupParts::BottomButton(card, "ExitButton", "TUTORIAL/DONE", "UI/btn_primary", PopupParts::SIDE_X);
    return PopupParts::Finish(root);
}

} // namespace brindo
