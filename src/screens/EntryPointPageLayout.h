// EntryPointPageLayout: the entry-point page's template — the dice picture
// and a spinner on the page background while the game starts up.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class EntryPointPageLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
