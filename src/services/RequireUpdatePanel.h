// RequireUpdatePanel: presents an optional update (update and close
// buttons) or a forced one (only the only-update button), with texts and
// click actions from the screen that shows it. Click actions are added,
// never replaced: setting the panel up twice makes one click run both.
// The layout sets the parts; a part it leaves out is skipped.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/VersionState.h"

#include <functional>
#include <string>

namespace brindo {

class RequireUpdatePanel : public Component {
public:
    using Action = std::function<void()>;

    // Update and only-update captions = updateString; close caption = closeString.
    void SetButtonString(const std::string& updateString, const std::string& closeString);
    void SetButtonString(const std::string& updateString, const std::string& onlyUpdateString,
                         const std::string& closeString);
    // RequireForceUpdate and RequireUpdate set the panel up; any other state is logged and changes nothing.
    void SetUpdatePanel(VersionState versionState, const std::string& mainString, const std::string& subString,
                        Action updateButtonAction, Action closeButtonAction);
    void SetRequireUpdatePanel(const std::string& mainString, const std::string& subString, Action updateButtonAction,
                               Action closeButtonAction);
    void SetForceUpdatePanel(const std::string& mainString, const std::string& subString, Action updateButtonAction);

    Handle<Text> mainText;
    Handle<Text> subText;
    Handle<Button> updateButton;
    Handle<Text> updateButtonText;
    Handle<Button> onlyUpdateButton;
    Handle<Text> onlyUpdateButtonText;
    Handle<Button> closeButton;
    Handle<Text> closeButtonText;

private:
    void SetTexts(const std::string& mainString, const std::string& subString);
};

} // namespace brindo
