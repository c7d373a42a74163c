/*
 * Switches each normal button against its highlighted partner, so an index outside the strip, such
 * as -1, leaves every tab normal.
 */
#include "ui/EasyTabButton.h"

#include "platform/engine/GameObject.h"

namespace brindo {

void EasyTabButton::SetActive(int index)
{
    for (std::size_t i = 0; i < _normalButtonArray.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (GameObject* normal = _normalButtonArray[i].Get()) normal->SetActive(!chosen);
        // The highlighted array may be shorter; a tab without a partner only has its normal button
        // switched.
        if (i >= _highlightButtonArray.size()) continue;
        if (GameObject* highlight = _highlightButtonArray[i].Get()) highlight->SetActive(chosen);
    }
}

} // namespace brindo
