// Image: a sprite (or, without one, a plain rectangle of its colour) on a
// layout rectangle. Simple images stretch the sprite over the rectangle
// (or fit it, with preserveAspect, or cover it, with envelopeAspect); sliced images keep the sprite's border
// (its data-slice) at its size and stretch the middle; filled images show
// fillAmount of the sprite, horizontally, vertically or as a clock hand sweep.
// With the Blur material an image shows what is drawn behind it, blurred
// by the material's "_Size" (canvas units) and tinted by its colour.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace brindo {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values for each fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    // Covers the whole rectangle with the sprite at its own aspect, reaching beyond two of its sides.
    bool envelopeAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    // An OriginHorizontal, OriginVertical or Origin360 value, by fill method.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    // Scales a sliced sprite's border (2 halves it).
    float pixelsPerUnitMultiplier = 1;

    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize() override;
    void AppendTo(const GraphicContext& context) override;

private:
    // Where the sprite is drawn: the rectangle, or the sprite's aspect fitted
    // into it (preserveAspect) or around it (envelopeAspect), about the pivot.
    [[nodiscard]] Rect DrawRect() const;
    // Sprite pixels per canvas unit, given the canvas's reference pixels per unit.
    [[nodiscard]] float SpritePixelsPerUnit(float referencePixelsPerUnit) const;
    void AppendQuad(const GraphicContext& context, const DrawSource& source, Rect local, UvRect uv) const;
    void AppendSimple(const GraphicContext& context, Rect rect) const;
    void AppendBlur(const GraphicContext& context, Rect rect) const;
    void AppendSliced(const GraphicContext& context, Rect rect) const;
    void AppendFilled(const GraphicContext& context, Rect rect) const;
    void AppendRadial(const GraphicContext& context, const DrawSource& source, Rect rect) const;
};

} // namespace brindo
