// IRequireUpdatePanelView: what the update panel's layout offers its logic —
// two texts and three buttons (update, only-update, close) with captions.
#pragma once

#include <functional>
#include <string>

namespace brindo {

class IRequireUpdatePanelView {
public:
    enum class Button { Update, OnlyUpdate, Close };

    virtual ~IRequireUpdatePanelView() = default;

    virtual void SetMainText(const std::string& text) = 0;
    virtual void SetSubText(const std::string& text) = 0;
    virtual void SetButtonText(Button button, const std::string& text) = 0;
    virtual void SetButtonVisible(Button button, bool visible) = 0;
    // Adds an action to the button's click; earlier actions stay.
    virtual void AddButtonClick(Button button, std::function<void()> action) = 0;
};

} // namespace brindo
