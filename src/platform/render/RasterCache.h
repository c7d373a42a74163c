// RasterCache: what was made from a raster (a texture, or pixels ready to be
// drawn transformed), kept by key while it is used and released once it has
// gone unused for a number of frames.
#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>

namespace brindo {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class RasterCache {
public:
    // The value for this key, marked as used in `frame`; null when there is none.
    Value* Find(const Key& key, long frame)
    {
        auto found = _entries.find(key);
        if (found == _entries.end()) return nullptr;
        found->second.lastUsed = frame;
        return &found->second.value;
    }

    Value& Insert(const Key& key, Value value, long frame)
    {
        Entry& entry = _entries[key];
        entry.value = std::move(value);
        entry.lastUsed = frame;
        return entry.value;
    }

    // Releases the values that no frame after `frame - keepFrames` used.
    void ReleaseUnused(long frame, long keepFrames)
    {
        std::erase_if(_entries, [&](const auto& entry) { return entry.second.lastUsed < frame - keepFrames; });
    }

    [[nodiscard]] std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Value value;
        long lastUsed = 0;
    };
    std::unordered_map<Key, Entry, Hash> _entries;
};

} // namespace brindo
