// SettingsPopupController: the settings popup of the title page — sound
// and vibration (as in the pause popup), the language (opens the language
// popup), the tutorial, and the build's version.
#pragma once

#include "screens/SoundSettingsPopupController.h"

#include <string>

namespace brindo {

class Button;
class Text;

class SettingsPopupController : public SoundSettingsPopupController {
public:
    Button* btnBlind = nullptr;
    Text* languageText = nullptr;
    Text* versionText = nullptr;
    Button* tutorialButton = nullptr;
    Button* btnLanguage = nullptr;
    Button* btnClose = nullptr;

    // The display name of the stored language (English while none is chosen).
    [[nodiscard]] static std::string CurrentLanguageName();

    void OnClick_Close();
    void OnClick_Tutorial();
    void OnClick_Language();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    // Back on top (the language or tutorial popup closed): the language may have changed.
    void OnForeground(const std::string& viewName) override;

private:
    // The language's name and the version line ("Ver 1.0.0 (1)") in the current language.
    void RefreshTexts();
};

} // namespace brindo
