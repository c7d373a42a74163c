// RequireUpdatePanel: presents an optional update (update and close buttons)
// or a forced one (only the only-update button), with texts and click
// actions from the screen that shows it. Click actions are added, never
// replaced: setting the panel up twice makes one click run both actions.
#pragma once

#include "services/IRequireUpdatePanelView.h"
#include "services/VersionState.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace brindo {

class RequireUpdatePanel {
public:
    using Action = std::function<void()>;

    // The view must outlive the panel.
    explicit RequireUpdatePanel(IRequireUpdatePanelView& view) : _view(view) {}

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

private:
    using Button = IRequireUpdatePanelView::Button;

    void SetTexts(const std::string& mainString, const std::string& subString);
    // Shows these buttons and hides the others.
    void ShowOnly(std::initializer_list<Button> shown);

    IRequireUpdatePanelView& _view;
};

} // namespace brindo
