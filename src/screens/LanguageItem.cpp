// LanguageItem: a language row that tells its popup when it is chosen.
#include "screens/LanguageItem.h"

#include "apphelpers/AudioHelper.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/LanguagePopupController.h"

namespace brindo {

void LanguageItem::Awake()
{
    if (btnSelect != nullptr) btnSelect->onClick.AddListener([this] { OnClick_Select(); });
}

// The index must lie within GameDefine::aLanguageName, as it is not checked. It is stored before
// RefreshMark, which compares against it.
void LanguageItem::Init(LanguagePopupController& popup, int index)
{
    _languagePopupController = &popup;
    _index = index;
    if (textLanguage != nullptr) textLanguage->text = GameDefine::aLanguageName[static_cast<std::size_t>(index)];
    RefreshMark(popup.tempLanguageIndex);
}

void LanguageItem::RefreshMark(int chosenIndex)
{
    if (nowObj != nullptr) nowObj->SetActive(chosenIndex == _index);
}

// The row does not mark itself: SelectLanguage calls RefreshMark on every row, which also clears
// the old mark. Before Init there is no popup, and a tap only plays the sound.
void LanguageItem::OnClick_Select()
{
    AudioHelper::Play_Button_Click();
    if (_languagePopupController != nullptr) _languagePopupController->SelectLanguage(_index);
}

} // namespace brindo
