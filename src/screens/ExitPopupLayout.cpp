// ExitPopupLayout: builds the exit popup and wires its controller.
#include "screens/ExitPopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ExitPopupController.h"
#include "screens/PopupParts.h"

namespace brindo {

GameObject& ExitPopupLayout::Build(Transform* parent)
{
    GameObject& root = PopupParts::Root("ExitPopup", parent);
    Button& blind = PopupParts::Blind(root);
    RectTransform& card = PopupParts::Card(root, {PopupParts::CARD_WIDTH, 620});
    auto& controller = root.AddComponent<ExitPopupController>();
    controller.btnBlind = &blind;
    PopupParts::Title(card, "POPUP/EXIT_TITLE");
    Text& message = PopupParts::Label(card, "MessageText", "POPUP/EXIT_MESSAGE", 48);
    message.alignment = TextAnchor::MiddleCenter;
    message.rectTransform().Place({0.5f, 1}, {800, 220}, {0, -150});
    controller.btnCancel =
        &PopupParts::BottomButton(card, "BtnCancel", "COMMON/CANCEL", "UI/btn_light", -PopupParts::SIDE_X);
    controller.exitButton = &PopupParts::BottomButton(card, "ExitButton", "POPUP/EXIT", "UI/btn_primary", PopupParts::SIDE_X);
    return PopupParts::Finish(root);
}

} // namespace brindo
