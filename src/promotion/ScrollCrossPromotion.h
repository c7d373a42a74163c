// ScrollCrossPromotion: the two tabbed scrolling lists of the "more games"
// popup — tab 0 the games on the tournament platform (head-to-head), tab 1
// those in the store. A tab shows only when its list has games (the
// head-to-head tab also only while ShowHeadToHeadTab is set); the first tab
// shown is selected. Without either list the view hides itself.
#pragma once

#include "promotion/CrossPromotionBase.h"
#include "services/CampaignData.h"

#include <array>
#include <functional>

namespace brindo {

class Button;
class ScrollCrossPromotionPanel;
class Toggle;

class ScrollCrossPromotion : public CrossPromotionBase {
public:
    static constexpr const char* TAG = "ScrollCrossPromotion";
    static constexpr int HEAD_TO_HEAD_TAB = 0;
    static constexpr int STORE_TAB = 1;

    static inline bool ShowHeadToHeadTab = true;

    Button* closeButton = nullptr;
    std::array<Toggle*, 2> toggles{};
    std::array<ScrollCrossPromotionPanel*, 2> scrollCpPanels{};

    void Awake() override;
    void SetCloseButtonAction(std::function<void()> closeAction) { _closeButtonAction = std::move(closeAction); }
    void OnValueChanged(bool isOn, int index);
    [[nodiscard]] int SelectedTab() const { return _toggleTab; }

protected:
    bool GetAppList() override;
    Task<> ShowAppList() override;

private:
    CampaignAppList _skillzAppListDatas;
    CampaignAppList _storeAppListDatas;
    int _toggleTab = HEAD_TO_HEAD_TAB;
    std::function<void()> _closeButtonAction;
};

} // namespace brindo
