// EasyTabButton: a strip of tabs, each drawn by a normal button and a
// highlighted one (parallel arrays); SetActive(index) highlights one tab.
#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class EasyTabButton : public Component {
public:
    std::vector<Handle<GameObject>> _normalButtonArray;
    std::vector<Handle<GameObject>> _highlightButtonArray;

    // Shows the highlighted button of tab `index` and the normal button of every other tab.
    void SetActive(int index);
};

} // namespace brindo
