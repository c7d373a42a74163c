// LanguagePopupLayout: builds the language popup with one row per language, and wires its controller.
#include "screens/LanguagePopupLayout.h"

#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/LanguageItem.h"
#include "screens/LanguagePopupController.h"
#include "screens/PopupParts.h"

namespace brindo {
namespace {

// Row offsets are measured down from the card's top edge, where the rows are anchored: row 0 sits
// at 190, row 1 at 318, row 2 at 446.
constexpr float FIRST_ROW_TOP = 190;
// With rows 116 high, a step of 128 leaves a gap of 12 between neighbours; raise it along with the
// row height.
constexpr float ROW_STEP = 128;
constexpr Vector2 ROW_SIZE = {780, 116};
constexpr Vector2 MARK_SIZE = {64, 64};

// Both radio pictures go through here so that they share one size and place. They take no
// raycasts, which leaves a tap on the mark to the row's own button.
Image& Mark(Transform& parent, const char* name, const char* sprite)
{
    Image& mark = UIFactory::CreateImage(name, parent, Sprites::Load(sprite));
    mark.raycastTarget = false;
    mark.rectTransform().Place({0, 0.5f}, MARK_SIZE, {40, 0});
    return mark;
}

LanguageItem& BuildItem(RectTransform& card, int index)
{
    Image& row = UIFactory::CreateImage("LanguageItem_" + std::to_string(index), card, Sprites::Load("UI/list_item"));
    row.type = ImageType::Sliced;
    row.rectTransform().Place({0.5f, 1}, ROW_SIZE, {0, -FIRST_ROW_TOP - ROW_STEP * static_cast<float>(index)});
    auto& item = row.gameObject().AddComponent<LanguageItem>();
    item.btnSelect = &row.gameObject().AddComponent<Button>();
    Mark(row.transform(), "RadioOff", "UI/radio_off");
    // The highlight fills the row and carries its own "on" mark, which lands exactly over the
    // "off" mark. Switching this one object therefore changes the whole look of the row. The name
    // is created after it, so that the highlight does not cover the text.
    Image& now = UIFactory::CreateImage("NowObj", row.transform(), Sprites::Load("UI/list_item_selected"));
    now.type = ImageType::Sliced;
    now.raycastTarget = false;
    now.rectTransform().Stretch();
    Mark(now.transform(), "RadioOn", "UI/radio_on");
    item.nowObj = &now.gameObject();
    Text& name = PopupParts::Label(row.transform(), "TextLanguage", "", 48);
    name.alignment = TextAnchor::MiddleLeft;
    // The inset of 140 leaves room for the mark, which is placed at 40 and is 64 wide.
    name.rectTransform().Stretch({140, 0}, {40, 0});
    item.textLanguage = &name;
    return item;
}

} // namespace

GameObject& LanguagePopupLayout::Build(Transform* parent)
{
    const int count = static_cast<int>(GameDefine::aLanguageName.size());
    // The card grows with the language table: 5 languages give 190 + 5 * 128 = 830, and the 230
    // added below makes room for the apply button.
    const float listBottom = FIRST_ROW_TOP + ROW_STEP * static_cast<float>(count);
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<LanguagePopupController>("LanguagePopup", parent, listBottom + 230, "SETTINGS/LANGUAGE_SELECT");
    controller.btnBlind = &blind;
    controller.btnClose = &PopupParts::CloseButton(card, "BtnClose");
    // Rows are added in table order, so a row's position in `items` is also its language index.
    for (int index = 0; index < count; ++index) controller.items.push_back(&BuildItem(card, index));
    controller.btnApply = &PopupParts::BottomButton(card, "BtnApply", "COMMON/APPLY", "UI/btn_primary");
    return PopupParts::Finish(root);
}

} // namespace brindo
