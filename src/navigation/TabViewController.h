// TabViewController: a sub-view pairing a row of tab toggles with sheets;
// turning a toggle on shows its sheet. Its parent view's push, show, hide and
// pop drive it, and it opens on the tab the parameter "tab_index" names (or
// startTabIndex). The sheets are shown and hidden by the tabs only.
//
//   Parameters& parameters = ParametersPool::Get();
//   parameters.Set(TabViewController::TAB_INDEX_KEY, 2);   // opens on the third tab
#pragma once
#include "navigation/TabSheetController.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"
#include <vector>

namespace brindo {

enum class TabViewStyle { MultipleSheet = 0, OneSheet = 1 };

class TabViewController : public SubViewController {
public:
    using TabToggle = Toggle;
    using TabToggleGroup = ToggleGroup;

    static constexpr const char* TAB_INDEX_KEY = "tab_index";

    struct TabViewPair {
        int Index = 0;
        TabToggle* Tab = nullptr;
        TabSheetController* View = nullptr;
    };

    TabViewStyle tabViewStyle = TabViewStyle::MultipleSheet;
    // Set in the template, in tab order.
    std::vector<TabToggle*> tabToggles;
    std::vector<TabSheetController*> sheetControllers;
    int startTabIndex = 0;

    // Raised with the tab's index and sheet when a tab turns on while the view is pushed.
    UIEvent<int, TabSheetController*> OnChangedSheet;

    [[nodiscard]] const std::vector<TabViewPair>& TabViews() const { return _tabViews; }

    // Each operation below does nothing unless its array has one entry per pair.
    // Activates or deactivates each pair's toggle and sheet objects.
    void SetActives(const std::vector<bool>& enables);
    void SetInteractable(const std::vector<bool>& enables);
    // Enables or disables each toggle component (not for an empty array).
    void SetToggleEnables(const std::vector<bool>& enables);
    // Moves each pair's toggle and sheet to that place among their siblings; −1 leaves a pair (not for an empty array).
    void SetArrangingTabViews(const std::vector<int>& order);
    // The highest pair index whose sheet is shown, or 0.
    [[nodiscard]] int FindActiveOnTabCanvas() const;

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    Task<> OnShowAsync() override;
    Task<> OnHideAsync() override;
    void OnPop() override;

private:
    void OnToggleChanged(int index, bool value, TabSheetController& sheet);
    [[nodiscard]] bool MatchesPairs(std::size_t length) const { return length == _tabViews.size(); }

    std::vector<TabViewPair> _tabViews;
    Handle<TabToggleGroup> _toggleGroup;
};

} // namespace brindo
