// The update panel.
#include "services/RequireUpdatePanel.h"

#include "platform/engine/GameObject.h"
#include "toolkit/Log.h"

namespace brindo {
namespace {

// Fills the panel's texts and shows the buttons that fit the version state. SetUpdatePanel picks
// one of two setups; each writes the texts, switches the buttons' game objects on or off and then
// attaches the click actions. The file-local helpers test each handle first, so the setups need no
// checks of their own.
void SetText(const Handle<Text>& text, const std::string& value)
{
    if (text) text->text = value;
}

void Show(const Handle<Button>& button, bool shown)
{
    if (button) button->gameObject().SetActive(shown);
}

void AddClick(const Handle<Button>& button, RequireUpdatePanel::Action action)
{
    // An empty action adds no listener, because calling an empty std::function on a click would
    // throw.
    if (button && action) button->onClick.AddListener(std::move(action));
}

} // namespace

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& closeString)
{
    // The update caption is passed twice, so both setups show the same text on their update
    // button.
    SetButtonString(updateString, updateString, closeString);
}

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& onlyUpdateString,
                                         const std::string& closeString)
{
    SetText(updateButtonText, updateString);
    SetText(onlyUpdateButtonText, onlyUpdateString);
    SetText(closeButtonText, closeString);
}

void RequireUpdatePanel::SetUpdatePanel(VersionState versionState, const std::string& mainString,
                                        const std::string& subString, Action updateButtonAction,
                                        Action closeButtonAction)
{
    switch (versionState) {
    case VersionState::RequireForceUpdate:
        // closeButtonAction is dropped here, as the forced setup hides the close button.
        SetForceUpdatePanel(mainString, subString, std::move(updateButtonAction));
        return;
    case VersionState::RequireUpdate:
        SetRequireUpdatePanel(mainString, subString, std::move(updateButtonAction), std::move(closeButtonAction));
        return;
    default:
        Log::Warning("RequireUpdatePanel", "VersionState is not correct: " + std::string(ToString(versionState)));
    }
}

void RequireUpdatePanel::SetRequireUpdatePanel(const std::string& mainString, const std::string& subString,
                                               Action updateButtonAction, Action closeButtonAction)
{
    SetTexts(mainString, subString);
    Show(closeButton, true);
    Show(updateButton, true);
    // Each setup sets the visibility of all three buttons, so changing from a forced to an
    // optional update leaves no button over from the earlier one.
    Show(onlyUpdateButton, false);
    AddClick(updateButton, std::move(updateButtonAction));
    AddClick(closeButton, std::move(closeButtonAction));
}

void RequireUpdatePanel::SetForceUpdatePanel(const std::string& mainString, const std::string& subString,
                                             Action updateButtonAction)
{
    SetTexts(mainString, subString);
    Show(onlyUpdateButton, true);
    Show(updateButton, false);
    Show(closeButton, false);
    AddClick(onlyUpdateButton, std::move(updateButtonAction));
}

void RequireUpdatePanel::SetTexts(const std::string& mainString, const std::string& subString)
{
    SetText(mainText, mainString);
    SetText(subText, subString);
}

} // namespace brindo
