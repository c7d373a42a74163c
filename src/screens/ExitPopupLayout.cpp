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
    Button& cancel = PopupParts::TextButton(card, "BtnCancel", "COMMON/CANCEL", "UI/btn_light");
    cancel.rectTransform().Place({0.5f, 0}, PopupParts::BUTTON_SIZE, {-200, 60});
    controller.btnCancel = &cancel;
    Button& quit = PopupParts::TextButton(card, "ExitButton", "POPUP/EXIT");
    quit.rectTransform().Place({0.5f, 0}, PopupParts::BUTTON_SIZE, {200, 60});
    controller.exitButton = &quit;
    return PopupParts::Finish(root);
}

} // namespace brindo
