// SettingsPopupLayout: builds the settings popup and wires its controller.
#include "screens/SettingsPopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PopupParts.h"
#include "screens/SettingsPopupController.h"

namespace brindo {

GameObject& SettingsPopupLayout::Build(Transform* parent)
{
    // The names bind by position, so their order must follow the members of the frame that
    // PopupParts::Frame returns. Some of them are not used here, hence the attribute.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<SettingsPopupController>("SettingsPopup", parent, 1040, "SETTINGS/TITLE");
    controller.btnBlind = &blind;
    controller.btnClose = &PopupParts::CloseButton(card, "BtnClose");

    PopupParts::SoundSettings(card, controller, 170);

    RectTransform& languageRow = PopupParts::SettingRow(card, "LanguageRow", "UI/icon_language", "SETTINGS/LANGUAGE", 560);
    // The caption is left empty because RefreshTexts writes the current language's name into it on
    // the push.
    Button& language = PopupParts::TextButton(languageRow, "BtnLanguage", "", "UI/btn_light");
    language.rectTransform().Place({1, 0.5f}, {440, 120});
    controller.btnLanguage = &language;
    // The label is the button's own text, found among its children. The next line uses it
    // unchecked, so TextButton has to create a Text.
    controller.languageText = language.gameObject().GetComponentInChildren<Text>(true);
    controller.languageText->gameObject().SetName("LanguageText");

    controller.tutorialButton = &PopupParts::WideButton(card, "TutorialButton", "COMMON/HOW_TO_PLAY", 150);
    Text& version = PopupParts::Label(card, "VersionText", "", 34, Palette::SLATE);
    version.alignment = TextAnchor::MiddleCenter;
    // The version line sits 60 units above the card's bottom edge, below the tutorial button, and
    // stays empty until RefreshTexts fills it.
    version.rectTransform().Place({0.5f, 0}, {700, 60}, {0, 60});
    controller.versionText = &version;
    return PopupParts::Finish(root);
}

} // namespace brindo
