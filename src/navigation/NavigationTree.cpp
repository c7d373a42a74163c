// NavigationTree: branches, their records and the history of entered branches.
#include "navigation/NavigationTree.h"
#include <algorithm>
#include <cassert>

namespace brindo {

// Keeps open views as one stack per branch, with the branches by name in a map and their order of
// entry in BranchHistory. Popping takes the top branch's last record; if that empties the branch,
// it leaves the map, and the last name left in the history decides the new TopBranch. Taking a
// record needs a non-empty branch.
ViewDescription NavigationBranch::Pop()
{
    ViewDescription top = std::move(_records.back());
    _records.pop_back();
    return top;
}

NavigationTree::BranchPointer NavigationTree::GetBranch(const std::string& name)
{
    BranchPointer& branch = _branches[name];
    if (!branch) branch = std::make_shared<NavigationBranch>(name);
    return branch;
}

std::vector<NavigationTree::BranchPointer> NavigationTree::GetBranches() const
{
    std::vector<BranchPointer> branches;
    for (const auto& [name, branch] : _branches) {
        if (branch != Root) branches.push_back(branch);
    }
    return branches;
}

void NavigationTree::ClearBranch()
{
    _branches.clear();
    if (Root) Register(Root);
}

NavigationTree::Popped NavigationTree::PopFromTopBranch()
{
    assert(!IsEmptyOpenedView() && "PopFromTopBranch needs an open view");
    Popped popped{TopBranch->Pop(), std::nullopt};
    if (TopBranch->Empty()) {
        if (!BranchHistory.empty()) BranchHistory.pop_back();
        // TopBranch still holds the branch here, so the name passed by reference stays valid while
        // the map entry is erased.
        Remove(TopBranch->Name);
        TopBranch = nullptr;
    }
    if (BranchHistory.empty()) return popped;
    // With history A, B and a single record in B, popping it leaves A as the top branch and A's
    // top record as the uncovered one.
    TopBranch = GetBranch(BranchHistory.back());
    if (!TopBranch->Empty()) popped.uncovered = TopBranch->Top();
    return popped;
}

std::string NavigationTree::GetTopViewName() const { return IsEmptyOpenedView() ? "None" : TopBranch->Top().Name; }

void NavigationTree::TryRemoveBranchHistory(const std::string& name)
{
    auto found = std::find(BranchHistory.rbegin(), BranchHistory.rend(), name);
    // base() of a reverse iterator points one element further on, so next() is needed to reach the
    // found entry: in A, B, A the last A goes and the first stays.
    if (found != BranchHistory.rend()) BranchHistory.erase(std::next(found).base());
}

void NavigationTree::Deinit()
{
    _branches.clear();
    BranchHistory.clear();
    Root = nullptr;
    TopBranch = nullptr;
}

} // namespace brindo
