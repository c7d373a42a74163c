// The update panel's logic.
#include "services/RequireUpdatePanel.h"

#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& closeString)
{
    SetButtonString(updateString, updateString, closeString);
}

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& onlyUpdateString,
                                         const std::string& closeString)
{
    _view.SetButtonText(Button::Update, updateString);
    _view.SetButtonText(Button::OnlyUpdate, onlyUpdateString);
    _view.SetButtonText(Button::Close, closeString);
}

void RequireUpdatePanel::SetUpdatePanel(VersionState versionState, const std::string& mainString,
                                        const std::string& subString, Action updateButtonAction,
                                        Action closeButtonAction)
{
    switch (versionState) {
    case VersionState::RequireForceUpdate:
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
    ShowOnly({Button::Update, Button::Close});
    _view.AddButtonClick(Button::Update, std::move(updateButtonAction));
    _view.AddButtonClick(Button::Close, std::move(closeButtonAction));
}

void RequireUpdatePanel::SetForceUpdatePanel(const std::string& mainString, const std::string& subString,
                                             Action updateButtonAction)
{
    SetTexts(mainString, subString);
    ShowOnly({Button::OnlyUpdate});
    _view.AddButtonClick(Button::OnlyUpdate, std::move(updateButtonAction));
}

void RequireUpdatePanel::SetTexts(const std::string& mainString, const std::string& subString)
{
    _view.SetMainText(mainString);
    _view.SetSubText(subString);
}

void RequireUpdatePanel::ShowOnly(std::initializer_list<Button> shown)
{
    for (const Button button : {Button::Update, Button::OnlyUpdate, Button::Close}) {
        _view.SetButtonVisible(button, std::find(shown.begin(), shown.end(), button) != shown.end());
    }
}

} // namespace brindo
