/*
 * Lays out a world object's text at the size it has on screen and adds it to the draw list as one
 * upright quad, keeping the layout until a setting or the on-screen scale changes.
 */
#include "platform/render/TextRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

#include <utility>

namespace brindo {

void TextRenderer::AppendTo(DrawList& list, const Camera& camera) const
{
    if (text.empty()) return;
    const Transform& own = transform();
    const Vector2 centre = camera.WorldToScreenPoint(own.TransformPoint({0, 0})).Xy();
    const Vector2 unitUp = camera.WorldToScreenPoint(own.TransformPoint({0, 1})).Xy();
    // The object's unit up vector measured in screen pixels, so object scale and camera both
    // count. Only its length is used: turning the object does not turn the text.
    const float pixelsPerUnit = (unitUp - centre).Magnitude();
    if (pixelsPerUnit <= 0) return;
    TextSettings settings;
    settings.text = text;
    settings.fontSize = fontSize;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.style.bold = bold;
    settings.color = color;
    settings.richText = false;
    settings.align = TextAlign::Center;
    // Compared with the settings asked for, not with the block's own, in which LayoutText may have
    // replaced the colour.
    if (!_block || !(settings == _settings)) {
        _block = LayoutText(settings);
        _settings = std::move(settings);
    }
    if (_block->width <= 0 || _block->height <= 0) return;
    const Vector2 half{static_cast<float>(_block->width) * 0.5f, static_cast<float>(_block->height) * 0.5f};
    const std::array<Vector2, 4> corners = {Vector2{centre.x - half.x, centre.y - half.y},
                                            Vector2{centre.x - half.x, centre.y + half.y},
                                            Vector2{centre.x + half.x, centre.y + half.y},
                                            Vector2{centre.x + half.x, centre.y - half.y}};
    list.AddQuad(DrawSource::Text(*_block), corners, {}, _block->tint, -1);
}

} // namespace brindo
