/*
 * Loads sprites from disk and caches them by resource path. Load tries the cache, then finds the
 * file, decodes it and stores the result; LoadFile shares the decoding but bypasses the cache. The
 * assets root and the cache live in one static object without a lock, so calls from different
 * threads must not overlap.
 */
#include "platform/render/Sprites.h"

#include "platform/core/AssetPaths.h"
#include "platform/core/Debug.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace brindo {
namespace {

struct SpriteLibrary {
    std::optional<std::filesystem::path> root;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> loaded;
};

SpriteLibrary& Library()
{
    static SpriteLibrary library;
    return library;
}

std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The decoded sprite, or null when the file is missing or broken.
std::shared_ptr<Sprite> Decode(const std::filesystem::path& file, const std::string& name)
{
    // Only the lowercase extension ".svg" gives a vector sprite; other files are decoded to
    // pixels, and a failed IMG_Load passes through FromBitmap as null.
    if (file.extension() == ".svg") {
        auto text = ReadText(file);
        return text ? Sprite::FromSvg(name, std::move(*text)) : nullptr;
    }
    return Sprite::FromBitmap(name, SurfacePtr(IMG_Load(file.string().c_str())));
}

std::filesystem::path FindSpriteFile(std::string_view resourcePath)
{
    const std::filesystem::path base = Sprites::AssetsRoot() / "sprites" / std::string(resourcePath);
    // The order matters: when both files exist, the SVG wins.
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path candidate = base;
        // Appends to the name where replace_extension would cut it: "star.v2" becomes
        // "star.v2.svg", not "star.svg".
        candidate += extension;
        if (std::filesystem::exists(candidate)) return candidate;
    }
    // With neither file present, this path makes Decode fail and gives the warning a file to name.
    std::filesystem::path expected = base;
    return expected += ".svg";
}

} // namespace

std::shared_ptr<Sprite> Sprites::Load(std::string_view resourcePath)
{
    SpriteLibrary& library = Library();
    const std::string key(resourcePath);
    if (auto found = library.loaded.find(key); found != library.loaded.end()) return found->second;
    const std::filesystem::path file = FindSpriteFile(resourcePath);
    std::shared_ptr<Sprite> sprite = Decode(file, key);
    if (!sprite) {
        Debug::LogWarning("Sprite \"" + key + "\" could not be loaded from " + file.string() +
                          "; drawing a placeholder");
        sprite = Sprite::Placeholder(key);
    }
    // Placeholders are cached too, so a missing file is not searched for on each call. A file
    // added later is seen once its entry has been dropped by UnloadUnused or SetAssetsRoot.
    library.loaded.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> Sprites::LoadFile(const std::filesystem::path& file)
{
    if (std::shared_ptr<Sprite> sprite = Decode(file, file.string())) return sprite;
    Debug::LogWarning("Image " + file.string() + " could not be decoded; drawing a placeholder");
    return Sprite::Placeholder(file.string());
}

int Sprites::UnloadUnused()
{
    return static_cast<int>(
        std::erase_if(Library().loaded, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

std::filesystem::path Sprites::AssetsRoot()
{
    SpriteLibrary& library = Library();
    // Resolved on first use. The qualified name reaches the free function; unqualified, the call
    // would find this method and recurse.
    if (!library.root) library.root = brindo::AssetsRoot();
    return *library.root;
}

void Sprites::SetAssetsRoot(std::filesystem::path root)
{
    SpriteLibrary& library = Library();
    library.root = std::move(root);
    // Keys are relative to the root, so old entries would otherwise answer for files in the new
    // folder. Sprites held elsewhere stay alive.
    library.loaded.clear();
}

} // namespace brindo
