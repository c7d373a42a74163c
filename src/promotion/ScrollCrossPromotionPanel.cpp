// ScrollCrossPromotionPanel: building the list once, and pull-to-more.
#include "promotion/ScrollCrossPromotionPanel.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "promotion/CampaignHelper.h"
#include "promotion/CrossPromotionBase.h"
#include "promotion/ScrollAppElement.h"
#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {

void ScrollCrossPromotionPanel::Awake()
{
    if (scrollRect != nullptr) scrollRect->onValueChanged.AddListener([this](Vector2 v) { ScrollValueChanged(v); });
}

void ScrollCrossPromotionPanel::SetCpData(const CampaignAppList& appList)
{
    // A null or empty list leaves _appList as it was; it does not clear an earlier one.
    if (!CampaignHelper::NotNullAndAny(appList)) {
        Log::Debug(TAG, CrossPromotionBase::NO_APP_DATA);
        return;
    }
    // The panel holds its own ordered copies, so the regrouping in BuildAsync does not touch the
    // connector's list.
    _appList = CampaignHelper::OrderByWeight(*appList);
}

Task<> ScrollCrossPromotionPanel::SetUI()
{
    gameObject().SetActive(true);
    if (_appList.empty()) {
        Log::Debug(TAG, CrossPromotionBase::NO_APP_DATA);
        if (newObject != nullptr) newObject->SetActive(false);
        if (bestObject != nullptr) bestObject->SetActive(false);
        co_return;
    }
    // Existing elements mark the list as built: coming back to the tab only activates the panel
    // and adds no duplicates.
    if (!_appElements.empty()) co_return;
    Task<> building = BuildAsync();
    co_await std::move(building);
}

Task<> ScrollCrossPromotionPanel::BuildAsync()
{
    // The partition must be stable to keep the weight order inside both groups. For example
    // A(old), B(new), C(old), D(new) becomes B, D, A, C.
    std::stable_partition(_appList.begin(), _appList.end(), [](const auto& app) { return app.isNew; });
    // An entry that matches this app does not count towards a heading, so a group holding nothing
    // else gets none. The entry is still passed to AddElement below.
    const bool anyNew = std::any_of(_appList.begin(), _appList.end(),
                                    [](const auto& app) { return app.isNew && !app.EqualThisApp(); });
    const bool anyOther = std::any_of(_appList.begin(), _appList.end(),
                                      [](const auto& app) { return !app.isNew && !app.EqualThisApp(); });
    if (newObject != nullptr) newObject->SetActive(anyNew);
    if (bestObject != nullptr) bestObject->SetActive(anyOther);
    if (moreLayout != nullptr) moreLayout->preferredHeight = anyNew ? SEPARATOR_AFTER_NEW : SEPARATOR_ALONE;
    bool separatorPlaced = false;
    for (const CampaignAppDescription& app : _appList) {
        // The separator goes to the end of the content just before the first game that is not new
        // is added. Once is enough, because the partition has put the new games in front.
        if (!app.isNew && !separatorPlaced && moreTransform != nullptr) {
            moreTransform->SetAsLastSibling();
            separatorPlaced = true;
        }
        AddElement(app);
    }
    auto allLoaded = [this] {
        // The check reads _appElements afresh each time, so entries appended by a pull during the
        // wait must load too before the panel becomes visible.
        return std::all_of(_appElements.begin(), _appElements.end(), [](const auto* e) { return e->isLoaded; });
    };
    auto loading = WaitUntil(allLoaded);
    co_await loading;
    if (canvasGroup != nullptr) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
    }
}

ScrollAppElement& ScrollCrossPromotionPanel::AddElement(const CampaignAppDescription& app)
{
    ScrollAppElement& element = templateElement(scrollRect->content->transform());
    element.transform().SetLocalScale({1, 1, 1});
    element.transform().SetLocalPosition({0, 0, 0});
    element.gameObject().SetActive(true);
    // SetUp takes its description by value, so the routine keeps its own copy and the caller's
    // list may go away while it runs, as the placeholder list in MoreGamesAsync does.
    element.StartRoutine(element.SetUp(app));
    _appElements.push_back(&element);
    return element;
}

void ScrollCrossPromotionPanel::ScrollValueChanged(Vector2 value)
{
    // The guard ends by the clock rather than a timer routine, which would stop for good when the tab is hidden.
    if (_reqMoreGames && NowFor(DelayType::DeltaTime) - _reqMoreGamesAt >= MORE_GAMES_GUARD) _reqMoreGames = false;
    if (_reqMoreGames || scrollRect == nullptr) return;
    // A list that scrolls only sideways is judged by x, all others by y. Values below 0 lie past
    // the left or bottom end.
    const float position = scrollRect->horizontal && !scrollRect->vertical ? value.x : value.y;
    if (position >= 0) return;
    _reqMoreGames = true;
    _reqMoreGamesAt = NowFor(DelayType::DeltaTime);
    scrollRect->StartRoutine(MoreGamesAsync());
}

Task<> ScrollCrossPromotionPanel::MoreGamesAsync()
{
    // The routine runs on scrollRect, not on this panel, so the panel may be destroyed during the
    // delay. The handle is tested before any member is used.
    const Handle<ScrollCrossPromotionPanel> self(this);
    co_await Delay(MORE_GAMES_DELAY);
    if (!self) co_return;
    for (const CampaignAppDescription& app : PlaceholderApps()) AddElement(app);
}

std::vector<CampaignAppDescription> ScrollCrossPromotionPanel::PlaceholderApps()
{
    std::vector<CampaignAppDescription> apps(2);
    apps[0].name = "Dice Derby";
    apps[1].name = "Coin Cascade";
    for (auto& app : apps) app.desc = PLACEHOLDER_DESC;
    return apps;
}

} // namespace brindo
