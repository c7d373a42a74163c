// TreeNavigationLab: a development scene for the tree navigator, on a
// navigator of its own. The root page Home opens the Shop and Bag branches;
// Shop opens an offer popup as its leaf (or two at once, the second refused)
// and enters Bag; Bag changes branch to Shop, leaving only the root and the
// new branch; every page goes back a step (back key or button) or home. A
// banner over the pages shows the branch history, the top view and the last
// refusal.
#pragma once

namespace brindo {

class SceneManager;

class TreeNavigationLabScene {
public:
    static constexpr const char* NAME = "TreeNavigationLab";

    static void Register(SceneManager& scenes);
};

} // namespace brindo
