/*
 * Passes each colour change of the button to a whole list of graphics, which is gathered once and
 * then kept.
 */
#include "screens/FreezeButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "ui/GraphicsTint.h"

namespace brindo {

const std::vector<Handle<Graphic>>& FreezeButton::Graphics()
{
    // A graphic added below the target after the first call is not in the kept list.
    if (!_graphicsCollected) {
        _graphicsCollected = true;
        if (Graphic* target = targetGraphic.Get()) m_graphics = CollectGraphics(target->gameObject());
    }
    return m_graphics;
}

void FreezeButton::DoStateTransition(SelectionState state, bool instant)
{
    if (!gameObject().activeInHierarchy() || transition != Transition::ColorTint || targetGraphic.Get() == nullptr) {
        return;
    }
    TintGraphics(Graphics(), colors, state, instant);
}

} // namespace brindo
