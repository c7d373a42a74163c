/*
 * Looks a sprite up by name in the image's atlas and replaces the current one only once the lookup
 * has succeeded.
 */
#include "ui/AtlasImage.h"

#include "toolkit/Log.h"

#include <string>

namespace brindo {

void AtlasImage::ChangeSprite(std::string_view spriteName, bool nativeSize)
{
    if (!m_Atlas) return;
    std::shared_ptr<Sprite> found = m_Atlas->GetSprite(spriteName);
    if (!found) {
        Log::Warning("AtlasImage", "no sprite \"" + std::string(spriteName) + "\" in atlas " + m_Atlas->name());
        return;
    }
    sprite = std::move(found);
    // Has to follow the assignment, since the size is taken from the sprite now shown.
    if (nativeSize) SetNativeSize();
}

} // namespace brindo
