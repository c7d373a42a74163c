// HorizontalLayoutGroup: lays its active children out in a row, in sibling
// order, inside its rectangle less the padding: each at its layout
// element's preferred size (or its own), spacing apart, the row and each
// child placed by childAlignment. It lays out in every update, so children
// added or resized show in place by the time the canvas draws.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBehaviour.h"

namespace brindo {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class HorizontalLayoutGroup : public UIBehaviour {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    void SetLayoutHorizontal();

    void Update() override { SetLayoutHorizontal(); }
};

} // namespace brindo
