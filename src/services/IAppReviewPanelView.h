// IAppReviewPanelView: what the review panel's layout offers its logic —
// texts, a row of star buttons with their lit images, and the close,
// only-close and submit buttons.
#pragma once

#include <functional>
#include <string>

namespace brindo {

class IAppReviewPanelView {
public:
    enum class Text { Title, SubTitle, Close, OnlyClose, Submit };
    enum class Button { Close, OnlyClose, Submit };

    virtual ~IAppReviewPanelView() = default;

    virtual void SetText(Text part, const std::string& text) = 0;
    // Number of star buttons (the layout decides).
    [[nodiscard]] virtual int StarCount() const = 0;
    virtual void SetStarLit(int index, bool lit) = 0;
    virtual void SetButtonVisible(Button button, bool visible) = 0;
    virtual void OnStarClick(int index, std::function<void()> action) = 0;
    virtual void OnButtonClick(Button button, std::function<void()> action) = 0;
};

} // namespace brindo
