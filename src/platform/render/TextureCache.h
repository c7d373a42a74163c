// TextureCache: textures made from rasters, kept by key while they are
// used and released once they have gone unused for a number of frames.
#pragma once

#include "platform/render/SdlPointers.h"

#include <cstddef>
#include <iterator>
#include <unordered_map>

namespace brindo {

template <typename Key, typename Hash = std::hash<Key>>
class TextureCache {
public:
    // The texture for this key, marked as used in `frame`; null when there is none.
    SDL_Texture* Find(const Key& key, long frame)
    {
        auto found = _entries.find(key);
        if (found == _entries.end()) return nullptr;
        found->second.lastUsed = frame;
        return found->second.texture.get();
    }

    SDL_Texture* Insert(const Key& key, TexturePtr texture, long frame)
    {
        Entry& entry = _entries[key];
        entry.texture = std::move(texture);
        entry.lastUsed = frame;
        return entry.texture.get();
    }

    // Releases the textures that no frame after `frame - keepFrames` used.
    void ReleaseUnused(long frame, long keepFrames)
    {
        std::erase_if(_entries, [&](const auto& entry) { return entry.second.lastUsed < frame - keepFrames; });
    }

    [[nodiscard]] std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        TexturePtr texture;
        long lastUsed = 0;
    };
    std::unordered_map<Key, Entry, Hash> _entries;
};

} // namespace brindo
