/*
 * Gives every live object a slot in one shared table plus a generation that rises each time the
 * slot is taken, so a lookup with an outdated pair yields null instead of the slot's new occupant.
 */
#include "platform/engine/Object.h"

#include <vector>

namespace brindo {
namespace {

struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> free;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

Object::Object()
{
    Registry& registry = TheRegistry();
    if (registry.free.empty()) {
        _slot = static_cast<std::uint32_t>(registry.entries.size());
        registry.entries.push_back({});
    } else {
        _slot = registry.free.back();
        registry.free.pop_back();
    }
    Entry& entry = registry.entries[_slot];
    entry.object = this;
    // The first object in a slot gets generation 1, while an empty Handle carries 0. If slot 3 is
    // freed and taken again, its generation goes from 1 to 2 and old handles stop matching.
    entry.generation += 1;
    _generation = entry.generation;
}

Object::~Object()
{
    Registry& registry = TheRegistry();
    registry.entries[_slot].object = nullptr;
    registry.free.push_back(_slot);
}

Object* Object::Find(std::uint32_t slot, std::uint32_t generation)
{
    const Registry& registry = TheRegistry();
    if (slot >= registry.entries.size()) return nullptr;
    const Entry& entry = registry.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

} // namespace brindo
