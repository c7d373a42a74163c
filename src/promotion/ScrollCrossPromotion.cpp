// ScrollCrossPromotion: choosing the tabs and showing the selected panel.
#include "promotion/ScrollCrossPromotion.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "promotion/CampaignHelper.h"
#include "promotion/ScrollCrossPromotionPanel.h"
#include "services/ServerConnector.h"

namespace brindo {

void ScrollCrossPromotion::Awake()
{
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        if (toggles[static_cast<std::size_t>(i)] == nullptr) continue;
        // The index is captured by value, so each toggle keeps reporting its own tab after the
        // loop has moved on.
        toggles[static_cast<std::size_t>(i)]->onValueChanged.AddListener([this, i](bool isOn) { OnValueChanged(isOn, i); });
    }
    for (ScrollCrossPromotionPanel* panel : scrollCpPanels) {
        if (panel != nullptr) panel->gameObject().SetActive(false);
    }
    if (closeButton != nullptr) {
        closeButton->onClick.AddListener([this] {
            // The action is looked up at click time, so SetCloseButtonAction may be called before
            // or after Awake.
            if (_closeButtonAction) _closeButtonAction();
        });
    }
}

bool ScrollCrossPromotion::GetAppList()
{
    const ServerConnector& connector = ServerConnector::Instance();
    _skillzAppListDatas = connector.GetSkillzAppsData();
    _storeAppListDatas = connector.GetStoreAppsData();
    // Only two null lists count as no data here. A list that came but is empty passes, and its tab
    // is hidden further down.
    if (!_skillzAppListDatas && !_storeAppListDatas) {
        StopAllRoutines();
        gameObject().SetActive(false);
        return false;
    }
    scrollCpPanels[HEAD_TO_HEAD_TAB]->SetCpData(_skillzAppListDatas);
    scrollCpPanels[STORE_TAB]->SetCpData(_storeAppListDatas);
    const bool headToHead = ShowHeadToHeadTab && CampaignHelper::NotNullAndAny(_skillzAppListDatas);
    toggles[HEAD_TO_HEAD_TAB]->gameObject().SetActive(headToHead);
    toggles[STORE_TAB]->gameObject().SetActive(CampaignHelper::NotNullAndAny(_storeAppListDatas));
    // _toggleTab must be set before SetIsOn: a change event raised by it then reaches
    // OnValueChanged with the index already selected and returns, so the panel is not shown a
    // second time beside Show. With no head-to-head games, _toggleTab becomes 1 and
    // OnValueChanged(true, 1) does nothing.
    _toggleTab = headToHead ? HEAD_TO_HEAD_TAB : STORE_TAB;
    toggles[static_cast<std::size_t>(_toggleTab)]->SetIsOn(true);
    return true;
}

Task<> ScrollCrossPromotion::ShowAppList()
{
    // Both panels are hidden first; SetUI then activates the selected one again.
    for (ScrollCrossPromotionPanel* panel : scrollCpPanels) panel->gameObject().SetActive(false);
    Task<> building = scrollCpPanels[static_cast<std::size_t>(_toggleTab)]->SetUI();
    co_await std::move(building);
}

void ScrollCrossPromotion::OnValueChanged(bool isOn, int index)
{
    // Events from a toggle going off are dropped, so a change of tab is handled once, by the
    // toggle that went on.
    if (!isOn || index == _toggleTab) return;
    _toggleTab = index;
    StartRoutine(ShowAppList());
}

} // namespace brindo
