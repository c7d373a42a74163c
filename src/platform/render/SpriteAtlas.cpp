/*
 * Builds an atlas in two stages: Load reads the file and hands its text to FromJson, which parses
 * it and copies the list into the new atlas. The atlas holds paths and no sprites, so GetSprite
 * goes through Sprites::Load and shares its cache.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/core/Debug.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/render/Sprites.h"

#include <fstream>
#include <sstream>

namespace brindo {
namespace {

struct AtlasFile {
    std::map<std::string, std::string> sprites;

    // Ties the JSON key "sprites" to the member that receives it.
    static auto Fields() { return JsonFields{JsonField{"sprites", &AtlasFile::sprites}}; }
};

} // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::map<std::string, std::string, std::less<>> paths)
    : _name(std::move(name)), _paths(std::move(paths))
{
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name)
{
    const std::filesystem::path file = Sprites::AssetsRoot() / "atlases" / (std::string(name) + ".json");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Debug::LogWarning("Sprite atlas \"" + std::string(name) + "\" not found at " + file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return FromJson(std::string(name), text.str());
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, std::string_view json)
{
    JsonResult<AtlasFile> parsed = Json::FromJson<AtlasFile>(json);
    if (!parsed) {
        Debug::LogWarning("Sprite atlas \"" + name + "\" is not a list of sprites: " + parsed.error);
        return nullptr;
    }
    // The copy is ordered by std::less<>, which lets GetSprite search by string_view without
    // building a string.
    std::map<std::string, std::string, std::less<>> paths(parsed.value->sprites.begin(), parsed.value->sprites.end());
    return std::shared_ptr<SpriteAtlas>(new SpriteAtlas(std::move(name), std::move(paths)));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    const auto found = _paths.find(spriteName);
    // Null means the name is not listed; a listed name whose file is missing gives the placeholder
    // from Sprites::Load.
    return found == _paths.end() ? nullptr : Sprites::Load(found->second);
}

} // namespace brindo
