// LayoutElement: the size a layout group gives an element: its preferred
// width and height in canvas units (negative: unset, the element keeps its
// own size along that axis).
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace brindo {

class LayoutElement : public UIBehaviour {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
};

} // namespace brindo
