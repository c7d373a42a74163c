// Tween shortcuts for interface elements: fade a canvas group or a graphic,
// tint a graphic, move or resize a layout rectangle, run an image's fill.
// Each tween is bound to its component, so it ends when the component is
// destroyed and DOTween::Kill(component) stops it.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace brindo {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween& DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween& DOFade(Graphic& graphic, float endAlpha, float duration);
Tween& DOColor(Graphic& graphic, Color endColor, float duration);
Tween& DOAnchorPos(RectTransform& rect, Vector2 endPosition, float duration);
Tween& DOSizeDelta(RectTransform& rect, Vector2 endSize, float duration);
Tween& DOFillAmount(Image& image, float endAmount, float duration);

} // namespace brindo
