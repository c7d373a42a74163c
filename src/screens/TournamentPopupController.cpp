// TournamentPopupController: names from the buttons' captions, and the chosen one.
#include "screens/TournamentPopupController.h"

#include "apphelpers/AudioHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brindo {

std::string TournamentPopupController::NameFromLabel(std::string_view label)
{
    // With no space in the caption, find returns npos and substr takes the whole text as the name.
    return std::string(label.substr(0, label.find(' ')));
}

void TournamentPopupController::OnCreated()
{
    PopupController::OnCreated();
    for (std::size_t i = 0; i < tournamentButtons.size(); ++i) {
        const Text* label = tournamentButtons[i]->gameObject().GetComponentInChildren<Text>(true);
        // A button without a label still adds an empty name, so that _names and tournamentButtons
        // keep the same indices for the click handler.
        _names.push_back(label != nullptr ? NameFromLabel(label->text) : std::string());
        tournamentButtons[i]->onClick.AddListener([this, i] { OnClick_Tournament(i); });
    }
}

void TournamentPopupController::OnClick_Tournament(std::size_t index)
{
    AudioHelper::Play_Button_Click();
    SetResult(DialogResult::Ok);
    // Result and name are both set before closing, since the title page reads the name as the
    // popup pops.
    SelectedTournamentName = _names[index];
    OnClickClose();
}

} // namespace brindo
