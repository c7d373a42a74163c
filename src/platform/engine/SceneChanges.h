// SceneChanges: counts the changes of what the scene's objects are and
// where they are: objects added, moved under another parent, reordered,
// shown, hidden or destroyed; components added, enabled, disabled or
// removed; transforms moved, turned or scaled; and the settings kept in a
// Tracked value (whether a graphic catches touches or a group lets its
// controls react, say). What depends on
// those alone (which element is under a still pointer) can keep its answer
// while the count stays the same.
//
//   const std::uint64_t seen = SceneChanges::Count();
//   ... if (SceneChanges::Count() == seen) nothing it depends on changed
#pragma once

#include <cstdint>

namespace brindo {

class SceneChanges {
public:
    [[nodiscard]] static std::uint64_t Count() { return _count; }
    static void Note() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

// A public setting whose every change counts as a scene change: it reads and
// assigns as the plain value does.
template <typename T>
class Tracked {
public:
    constexpr explicit Tracked(T value = T{}) : _value(value) {}
    Tracked(const Tracked&) = default;
    Tracked& operator=(const Tracked& other) { return *this = other._value; }
    Tracked& operator=(T value)
    {
        if (!(value == _value)) {
            _value = value;
            SceneChanges::Note();
        }
        return *this;
    }
    constexpr operator T() const { return _value; }

private:
    T _value;
};

} // namespace brindo
