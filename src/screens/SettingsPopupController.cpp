// SettingsPopupController: the title page's settings, language and version.
#include "screens/SettingsPopupController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/LocalizeHelper.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "platform/localization/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "storage/EasyBuildSettings.h"

namespace brindo {

// An index outside the table falls back to its first entry: -1 and an index equal to the table's
// size both give entry 0. The range is checked before the cast, because a negative index would
// turn into a huge one. The table needs at least one entry.
std::string SettingsPopupController::CurrentLanguageName()
{
    const int index = DataHelper::LanguageIndex();
    // NOTE: the entry page chooses a language on the first launch; until then the tables show English.
    const bool known = index >= 0 && index < static_cast<int>(GameDefine::aLanguageName.size());
    return GameDefine::aLanguageName[known ? static_cast<std::size_t>(index) : 0];
}

// The base class connects the sliders and the vibration switch. A tap on the backdrop does the
// same as the close button, and a button that is not set is left out.
void SettingsPopupController::OnCreated()
{
    SoundSettingsPopupController::OnCreated();
    if (btnClose != nullptr) btnClose->onClick.AddListener([this] { OnClick_Close(); });
    if (btnBlind != nullptr) btnBlind->onClick.AddListener([this] { OnClick_Close(); });
    if (tutorialButton != nullptr) tutorialButton->onClick.AddListener([this] { OnClick_Tutorial(); });
    if (btnLanguage != nullptr) btnLanguage->onClick.AddListener([this] { OnClick_Language(); });
}

void SettingsPopupController::OnPush(Parameters& parameters)
{
    SoundSettingsPopupController::OnPush(parameters);
    RefreshTexts();
}

void SettingsPopupController::OnForeground(const std::string& viewName)
{
    SoundSettingsPopupController::OnForeground(viewName);
    RefreshTexts();
}

// Runs on each push and each return to the foreground, looking the texts up again so that a
// language change shows without rebuilding the popup.
void SettingsPopupController::RefreshTexts()
{
    if (languageText != nullptr) languageText->text = CurrentLanguageName();
    if (versionText != nullptr) {
        const EasyBuildSettings build = EasyBuildSettings::Load();
        // The order is part of the contract with the localized text: the version comes first and
        // the build code second.
        const std::string arguments[] = {build.BundleVersion, std::to_string(build.BundleCode)};
        versionText->text = FormatText(LocalizeHelper::FromSettings("VERSION"), arguments);
    }
}

void SettingsPopupController::OnClick_Close()
{
    AudioHelper::Play_Button_Click();
    OnClickClose();
}

// The tutorial opens on top of this popup, which is not closed first, so the player comes back to
// the settings.
void SettingsPopupController::OnClick_Tutorial()
{
    AudioHelper::Play_Button_Click();
    NavigationHelper::PushPopup(NavigationHelper::Popup::TutorialPopup);
}

void SettingsPopupController::OnClick_Language()
{
    AudioHelper::Play_Button_Click();
    NavigationHelper::PushPopup(NavigationHelper::Popup::LanguagePopup);
}

} // namespace brindo
