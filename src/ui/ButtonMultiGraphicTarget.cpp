/*
 * Tints a whole list of graphics on a state change, where a single target would otherwise be
 * tinted. The list is gathered on first need and then kept, and a list filled in beforehand is
 * used as it is.
 */
#include "ui/ButtonMultiGraphicTarget.h"

#include "platform/engine/GameObject.h"
#include "ui/GraphicsTint.h"

namespace brindo {

const std::vector<Handle<Graphic>>& ButtonMultiGraphicTarget::Graphics()
{
    if (!_graphicsCollected && m_graphics.empty()) {
        // Set even when the search finds nothing, so later transitions do not repeat it.
        _graphicsCollected = true;
        Graphic* target = targetGraphic.Get();
        GameObject* root = target != nullptr ? target->gameObject().parent() : nullptr;
        if (root != nullptr) m_graphics = CollectGraphics(*root);
    }
    return m_graphics;
}

void ButtonMultiGraphicTarget::DoStateTransition(SelectionState state, bool instant)
{
    if (transition != Transition::ColorTint || !gameObject().activeInHierarchy()) return;
    TintGraphics(Graphics(), colors, state, instant);
}

} // namespace brindo
