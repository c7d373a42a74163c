/*
 * Gathers the graphics under an object and fades them together to the colour of a selection state.
 * Callers can keep the collected handles between calls, as ButtonMultiGraphicTarget does, because
 * tinting skips a handle that no longer yields a graphic.
 */
#include "ui/GraphicsTint.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace brindo {
namespace {

Color StateColor(const ColorBlock& colors, SelectionState state)
{
    switch (state) {
    case SelectionState::Normal: return colors.normalColor;
    case SelectionState::Highlighted: return colors.highlightedColor;
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Disabled: return colors.disabledColor;
    }
    // Reached only by a value outside the four named states, which is then treated as normal.
    return colors.normalColor;
}

} // namespace

std::vector<Handle<Graphic>> CollectGraphics(const GameObject& root)
{
    std::vector<Graphic*> found;
    // Passing true takes in inactive children, so parts that are switched off at the time are
    // tinted as well.
    root.GetComponentsInChildren(found, true);
    return {found.begin(), found.end()};
}

void TintGraphics(const std::vector<Handle<Graphic>>& graphics, const ColorBlock& colors, SelectionState state,
                  bool instant)
{
    const Color tint = StateColor(colors, state);
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha along with the colour: at 2, a channel of 0.4 becomes 0.8.
    const Color target{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    for (const Handle<Graphic>& handle : graphics) {
        if (Graphic* graphic = handle.Get()) graphic->CrossFadeColor(target, instant ? 0 : colors.fadeDuration, true, true);
    }
}

} // namespace brindo
