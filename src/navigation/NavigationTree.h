// NavigationTree: the tree navigator's records. A branch is named after a
// page and holds that page at its bottom and the views opened over it (its
// leaves) above; the tree keeps the branches by name, the root branch, the
// branch on screen and the order in which branches were entered.
#pragma once
#include "navigation/ViewDescription.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class NavigationBranch {
public:
    explicit NavigationBranch(std::string name) : Name(std::move(name)) {}

    std::string Name;

    void Push(ViewDescription desc) { _records.push_back(std::move(desc)); }
    ViewDescription Pop();
    [[nodiscard]] const ViewDescription& Top() const { return _records.back(); }
    [[nodiscard]] const ViewDescription& Bottom() const { return _records.front(); }
    [[nodiscard]] int Count() const { return static_cast<int>(_records.size()); }
    [[nodiscard]] bool Empty() const { return _records.empty(); }
    // Bottom first.
    [[nodiscard]] const std::vector<ViewDescription>& Records() const { return _records; }

private:
    std::vector<ViewDescription> _records;
};

class NavigationTree {
public:
    using BranchPointer = std::shared_ptr<NavigationBranch>;

    // A branch lives on while the navigator still holds it, also once it has left the tree.
    BranchPointer Root;
    BranchPointer TopBranch;
    // Branch names in the order they were entered; the last is the current branch.
    std::vector<std::string> BranchHistory;

    // The branch of that name, made and registered when there is none.
    BranchPointer GetBranch(const std::string& name);
    [[nodiscard]] bool HasBranch(const std::string& name) const { return _branches.contains(name); }
    // Puts a branch (back) in the tree under its name.
    void Register(BranchPointer branch) { _branches[branch->Name] = std::move(branch); }
    void Remove(const std::string& name) { _branches.erase(name); }
    // Every branch but the root.
    [[nodiscard]] std::vector<BranchPointer> GetBranches() const;
    // Forgets every branch but the root.
    void ClearBranch();
    [[nodiscard]] bool IsEmptyOpenedView() const { return !TopBranch || TopBranch->Empty(); }

    struct Popped {
        ViewDescription record;
        // The record now on top, if any is.
        std::optional<ViewDescription> uncovered;
    };
    // Pops the top record of the top branch. A branch it empties leaves the
    // tree and the history, and the branch entered before it becomes the top.
    // The top branch must not be empty.
    Popped PopFromTopBranch();
    // The top branch's top record's name, or "None".
    [[nodiscard]] std::string GetTopViewName() const;
    // Removes the latest entry of `name` from the history.
    void TryRemoveBranchHistory(const std::string& name);
    void Deinit();

private:
    std::map<std::string, BranchPointer> _branches;
};

} // namespace brindo
