/*
 * Wraps DOTween::To for the properties screens animate most simply: each function passes a
 * component, a getter and a setter for one property, the end value and the duration. The lambdas
 * hold a reference to the component, not a copy, so they act on the live object and depend on the
 * tween ending with it. The returned tween can be configured further by the caller.
 */
#include "platform/ui/UITweens.h"

#include "platform/tween/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brindo {

Tween& DOFade(CanvasGroup& group, float endAlpha, float duration)
{
    return DOTween::To(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, endAlpha, duration);
}

Tween& DOFade(Graphic& graphic, float endAlpha, float duration)
{
    return DOTween::To(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float alpha) { graphic.color.a = alpha; },
        endAlpha, duration);
}

// Writes the whole colour, alpha included, so running it beside DOFade on one graphic makes both
// write alpha.
Tween& DOColor(Graphic& graphic, Color endColor, float duration)
{
    return DOTween::To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color color) { graphic.color = color; }, endColor,
        duration);
}

Tween& DOAnchorPos(RectTransform& rect, Vector2 endPosition, float duration)
{
    return DOTween::To(
        rect, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vector2 position) { rect.SetAnchoredPosition(position); }, endPosition, duration);
}

Tween& DOSizeDelta(RectTransform& rect, Vector2 endSize, float duration)
{
    return DOTween::To(
        rect, [&rect] { return rect.sizeDelta(); }, [&rect](Vector2 size) { rect.SetSizeDelta(size); }, endSize,
        duration);
}

Tween& DOFillAmount(Image& image, float endAmount, float duration)
{
    return DOTween::To(
        image, [&image] { return image.fillAmount; }, [&image](float amount) { image.fillAmount = amount; }, endAmount,
        duration);
}

} // namespace brindo
