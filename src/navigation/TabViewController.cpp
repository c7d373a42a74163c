// TabViewController: tabs and their sheets, switched by the tab toggles.
#include "navigation/TabViewController.h"
#include "platform/engine/GameObject.h"
#include <algorithm>

namespace brindo {

void TabViewController::OnCreated()
{
    SubViewController::OnCreated();
    for (TabSheetController* sheet : sheetControllers) sheet->isShowOnPushed = false;
    _tabViews.clear();
    if (tabViewStyle == TabViewStyle::MultipleSheet) {
        // Toggles and sheets are paired by position and the surplus is left out: four toggles with
        // three sheets give three pairs, and the fourth toggle gets no listener.
        const std::size_t count = std::min(tabToggles.size(), sheetControllers.size());
        for (std::size_t i = 0; i < count; ++i) {
            _tabViews.push_back({static_cast<int>(i), tabToggles[i], sheetControllers[i]});
        }
    } else if (!sheetControllers.empty()) {
        // Every toggle shares the first sheet, which learns the chosen tab from the index passed
        // to ChangedTab.
        for (std::size_t i = 0; i < tabToggles.size(); ++i) {
            _tabViews.push_back({static_cast<int>(i), tabToggles[i], sheetControllers.front()});
        }
    }
    for (const TabViewPair& pair : _tabViews) {
        // The listener is held by the toggle and may outlive this view or the sheet, so it
        // captures handles and checks both before each use.
        Handle<TabViewController> self(this);
        Handle<TabSheetController> sheet(pair.View);
        pair.Tab->onValueChanged.AddListener([self, sheet, index = pair.Index](bool value) {
            TabViewController* tabs = self.Get();
            TabSheetController* view = sheet.Get();
            if (tabs != nullptr && view != nullptr) tabs->OnToggleChanged(index, value, *view);
        });
    }
    if (!tabToggles.empty()) _toggleGroup = tabToggles.front()->group();
}

void TabViewController::OnPush(Parameters& parameters)
{
    // Without pairs the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (!_tabViews.empty()) {
        // With three tabs, a requested 5 becomes 2 and -1 becomes 0. The value must be stored as
        // int, or the read throws std::bad_any_cast; a missing key is normal, so no warning is
        // logged.
        const int requested = parameters.GetValueOrDefault<int>(TAB_INDEX_KEY, startTabIndex, false);
        // An index outside the tabs opens the nearest tab.
        const int index = std::clamp(requested, 0, static_cast<int>(_tabViews.size()) - 1);
        TabToggle& tab = *_tabViews[static_cast<std::size_t>(index)].Tab;
        // Switching off first makes the next line a real change even if this tab was already on.
        tab.SetIsOn(false);
        tab.SetIsOn(true);
    }
    SubViewController::OnPush(parameters);
}

Task<> TabViewController::OnShowAsync()
{
    if (TabToggleGroup* group = _toggleGroup.Get()) group->allowSwitchOff = false;
    // Returning the sheet's own task makes this view's show last until the sheet of the first
    // switched-on tab is shown. With no tab on, it completes at once.
    auto on = std::find_if(_tabViews.begin(), _tabViews.end(), [](const TabViewPair& pair) { return pair.Tab->isOn(); });
    if (on == _tabViews.end()) return CompletedTask();
    return on->View->ShowAsync();
}

Task<> TabViewController::OnHideAsync()
{
    if (TabToggleGroup* group = _toggleGroup.Get()) group->allowSwitchOff = true;
    // Goes through all sheets rather than the pairs, so a sheet left without a toggle is hidden as
    // well.
    for (TabSheetController* sheet : sheetControllers) sheet->ForceHide();
    return CompletedTask();
}

void TabViewController::OnPop()
{
    SubViewController::OnPop();
    // The sheets among this view's own sub-views were popped with it already.
    for (TabSheetController* sheet : sheetControllers) {
        // Skipping sheets that the base class has already popped keeps them from being popped
        // twice.
        const bool popped = std::find(SubViews().begin(), SubViews().end(), sheet) != SubViews().end();
        if (!popped) sheet->Pop();
    }
}

void TabViewController::OnToggleChanged(int index, bool value, TabSheetController& sheet)
{
    // Toggles can change while the view is not pushed; such changes must not show or hide sheets.
    if (!Pushed()) return;
    if (value) {
        // The sheet learns its tab before it is shown, so it can set up its content first. In
        // OneSheet style it is often shown already, and then this call and the event are all that
        // happens.
        sheet.ChangedTab(index);
        if (!sheet.Showed()) sheet.ShowAsync().Forget();
        // Raised without waiting for the show to finish, so listeners may run while the sheet is
        // still appearing.
        OnChangedSheet.Invoke(index, &sheet);
    } else if (tabViewStyle == TabViewStyle::MultipleSheet) {
        // Only separate sheets are hidden; in OneSheet style the tab turning on uses the same
        // sheet as the one turning off.
        sheet.HideAsync().Forget();
    }
}

void TabViewController::SetActives(const std::vector<bool>& enables)
{
    if (!MatchesPairs(enables.size())) return;
    for (std::size_t i = 0; i < enables.size(); ++i) {
        _tabViews[i].Tab->gameObject().SetActive(enables[i]);
        _tabViews[i].View->gameObject().SetActive(enables[i]);
    }
}

void TabViewController::SetInteractable(const std::vector<bool>& enables)
{
    if (!MatchesPairs(enables.size())) return;
    for (std::size_t i = 0; i < enables.size(); ++i) _tabViews[i].Tab->interactable = enables[i];
}

void TabViewController::SetToggleEnables(const std::vector<bool>& enables)
{
    if (enables.empty() || !MatchesPairs(enables.size())) return;
    for (std::size_t i = 0; i < enables.size(); ++i) _tabViews[i].Tab->SetEnabled(enables[i]);
}

void TabViewController::SetArrangingTabViews(const std::vector<int>& order)
{
    if (order.empty() || !MatchesPairs(order.size())) return;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // With {1, -1, 0}, pair 0 goes to place 1, pair 1 is not moved and pair 2 goes to place 0,
        // in that order.
        if (order[i] == -1) continue;
        _tabViews[i].Tab->transform().SetSiblingIndex(order[i]);
        _tabViews[i].View->transform().SetSiblingIndex(order[i]);
    }
}

int TabViewController::FindActiveOnTabCanvas() const
{
    // Starting at 0 means the result cannot tell "first sheet shown" from "no sheet shown".
    int found = 0;
    for (const TabViewPair& pair : _tabViews) {
        if (pair.View->Showed()) found = std::max(found, pair.Index);
    }
    return found;
}

} // namespace brindo
