// LanguagePopupController: the chosen language, applied as soon as it is tapped.
#include "screens/LanguagePopupController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "platform/ui/Button.h"
#include "screens/LanguageItem.h"

namespace brindo {

// All three buttons only close the popup; apply has nothing left to do, since a tap on a row
// already set the language.
void LanguagePopupController::OnCreated()
{
    PopupController::OnCreated();
    for (Button* button : {btnBlind, btnClose, btnApply}) {
        if (button != nullptr) button->onClick.AddListener([this] { OnClick_Close(); });
    }
}

void LanguagePopupController::OnPush(Parameters& parameters)
{
    PopupController::OnPush(parameters);
    // Read again on each push, and before the loop because Init marks its row from this value.
    tempLanguageIndex = DataHelper::LanguageIndex();
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->Init(*this, static_cast<int>(i));
}

// Moves the mark, then stores the index before making the language current. Closing the popup
// afterwards does not undo the choice.
void LanguagePopupController::SelectLanguage(int index)
{
    tempLanguageIndex = index;
    for (LanguageItem* item : items) item->RefreshMark(index);
    DataHelper::SetLanguageIndex(index);
    DataHelper::SetCurrentLanguage();
}

void LanguagePopupController::OnClick_Close()
{
    AudioHelper::Play_Button_Click();
    OnClickClose();
}

} // namespace brindo
