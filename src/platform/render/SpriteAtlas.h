// SpriteAtlas: a named set of sprites, listed in a JSON file
// atlases/NAME.json under the assets folder, each name mapped to a sprite's
// resource path:
//
//   {"sprites": {"star_on": "UI/star_full", "star_off": "UI/star_empty"}}
//
// A sprite is loaded (through Sprites) the first time it is asked for.
#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brindo {

class SpriteAtlas {
public:
    // The atlas in atlases/NAME.json; null (and logged) when the file is missing or is no such list.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);
    // An atlas from JSON text of the form above; null (and logged) when the text is no such list.
    static std::shared_ptr<SpriteAtlas> FromJson(std::string name, std::string_view json);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int spriteCount() const { return static_cast<int>(_paths.size()); }
    // The sprite of this name, or null when the atlas lists none.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

private:
    SpriteAtlas(std::string name, std::map<std::string, std::string, std::less<>> paths);

    std::string _name;
    std::map<std::string, std::string, std::less<>> _paths;
};

} // namespace brindo
