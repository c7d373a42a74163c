// ViewControllerElement: a marker on a child object; with ignoreManaged set,
// the subtree below it contributes no sub-views to the view above.
#pragma once
#include "platform/engine/Component.h"

namespace brindo {

class ViewControllerElement : public Component {
public:
    bool ignoreManaged = false;
};

} // namespace brindo
