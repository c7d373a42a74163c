// Sprites: sprites by resource path. "SectionItem/sectionItem_on_0" is the
// file sprites/SectionItem/sectionItem_on_0.svg (or .png) under the assets
// folder, which is $BRINDO_ASSETS or else the repository's assets folder.
// Loaded sprites are kept until UnloadUnused finds nothing else holds them.
#pragma once

#include "platform/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace brindo {

class Sprites {
public:
    // The sprite at this resource path. One that is missing or does not
    // decode is logged once, with its path, and comes back as a placeholder.
    static std::shared_ptr<Sprite> Load(std::string_view resourcePath);
    // Decodes an image file (SVG, PNG, JPEG...) such as a downloaded icon;
    // not cached. A failure is logged and comes back as a placeholder.
    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file);

    // Forgets the loaded sprites that nothing else holds; returns how many.
    static int UnloadUnused();

    [[nodiscard]] static std::filesystem::path AssetsRoot();
    // Points resource paths at another assets folder and forgets the loaded sprites.
    static void SetAssetsRoot(std::filesystem::path root);
};

} // namespace brindo
