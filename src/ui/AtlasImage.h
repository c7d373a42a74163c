// AtlasImage: an image that takes its sprites by name from a sprite atlas.
// ButtonAtlasImagePair: a button with such an image.
#pragma once

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string_view>

namespace brindo {

class Button;

class AtlasImage : public Image {
public:
    std::shared_ptr<SpriteAtlas> m_Atlas;

    // Shows the atlas's sprite of this name, sized to it when asked. Without an
    // atlas nothing happens; a name the atlas lacks is logged and keeps the sprite.
    void ChangeSprite(std::string_view spriteName, bool nativeSize = false);
};

struct ButtonAtlasImagePair {
    Handle<Button> button;
    Handle<AtlasImage> image;
};

} // namespace brindo
