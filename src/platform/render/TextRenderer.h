// TextRenderer: a line of text on a world object, seen through the world
// camera — the numbers written on world sprites. It is drawn among the
// sprite renderers by its sorting order, centred on its object; its font
// size is in world units and follows the object's scale.
#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLayout.h"

#include <memory>
#include <string>

namespace brindo {

class TextRenderer : public SpriteRenderer {
public:
    std::string text;
    // Height of the font in world units.
    float fontSize = 0.3f;
    bool bold = true;

    void AppendTo(DrawList& list, const Camera& camera) const override;

private:
    // The last layout and what it was made from.
    mutable std::shared_ptr<const TextBlock> _block;
    mutable TextSettings _settings;
};

} // namespace brindo
