// GraphicsTint: the colour tint of a button spread over many graphics (a
// face, its icon and its label), for buttons whose look is more than their
// target graphic.
#pragma once

#include "platform/ui/Selectable.h"

#include <vector>

namespace brindo {

class GameObject;
class Graphic;

// Every graphic at and below `root`, inactive ones included.
[[nodiscard]] std::vector<Handle<Graphic>> CollectGraphics(const GameObject& root);

// Cross-fades every graphic to the state's colour of `colors` times its
// multiplier, over the fade duration in unscaled time (at once when instant).
void TintGraphics(const std::vector<Handle<Graphic>>& graphics, const ColorBlock& colors, SelectionState state,
                  bool instant);

} // namespace brindo
