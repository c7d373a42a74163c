// VerticalLayoutGroup: lays its active children out in a column, in sibling
// order, from the top of its rectangle less the padding: each at its layout
// element's preferred size (or its own), spacing apart, across the inner
// width when childExpandWidth is set. With fitHeight it also takes the
// column's height itself, so a scroll view's content grows with its list.
// It lays out in every update.
#pragma once

#include "platform/ui/HorizontalLayoutGroup.h"

namespace brindo {

class VerticalLayoutGroup : public UIBehaviour {
public:
    RectOffset padding;
    float spacing = 0;
    bool childExpandWidth = true;
    bool fitHeight = true;

    // Places the children (and sizes itself) now.
    void SetLayoutVertical();

    void Update() override { SetLayoutVertical(); }
};

} // namespace brindo
