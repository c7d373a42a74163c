// Graphic: the base of everything an interface canvas draws (images and
// texts). Its colour is multiplied by a tint that selectable controls fade
// between their states, and by the opacity of the canvas groups above it.
// A graphic with raycastTarget catches touches inside its rectangle.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/SceneChanges.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/tween/IColorTweenTarget.h"

#include <array>
#include <optional>

namespace brindo {

class Canvas;
class DrawList;

// What is in force where a graphic is drawn.
struct GraphicContext {
    DrawList& list;
    float alpha = 1;
    int clip = -1;
    // Screen pixels per canvas unit (the root canvas's scale factor).
    float pixelsPerUnit = 1;
    // Sprite pixels per canvas unit (the scaler's reference pixels per unit).
    float referencePixelsPerUnit = 100;
};

class Graphic : public UIBehaviour, public IColorTweenTarget {
public:
    Color color = Color::White();
    Tracked<bool> raycastTarget{true};

    // The nearest canvas at or above this graphic's object, or null.
    [[nodiscard]] Canvas* canvas() const;

    // Fades the tint to `target` over `duration` seconds (scaled or unscaled time);
    // without useAlpha the tint keeps its alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint now (white unless a control tinted it).
    [[nodiscard]] Color tint() const;

    // Whether a screen point falls on this graphic (inside its rectangle).
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;
    virtual void AppendTo(const GraphicContext& context) = 0;
    // Sizes the rectangle to the content's own size, where it has one.
    virtual void SetNativeSize() {}

    [[nodiscard]] Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }

protected:
    // The colour to draw with: colour × tint × the groups' opacity.
    [[nodiscard]] Color DrawColor(Color base, float groupAlpha) const;
    // A rectangle in this graphic's local space as screen corners (bottom-left, top-left, top-right, bottom-right).
    [[nodiscard]] std::array<Vector2, 4> ScreenCorners(Rect local) const;

private:
    struct Fade {
        Color from = Color::White();
        Color to = Color::White();
        double start = 0;
        float duration = 0;
        bool unscaled = true;
    };
    Fade _fade;
};

} // namespace brindo
