// TabSheetController: the base of a tab view's sheet, a sub-view told when
// its tab is chosen.
#pragma once
#include "navigation/SubViewController.h"

namespace brindo {

class TabSheetController : public SubViewController {
public:
    // Runs OnChangedTab; the tab view calls it when this sheet's tab turns on.
    void ChangedTab(int index) { OnChangedTab(index); }

protected:
    virtual void OnChangedTab(int) {}
    // For sheets that refresh themselves; the tab view never calls it.
    virtual void OnRefreshTab(int) {}
};

} // namespace brindo
