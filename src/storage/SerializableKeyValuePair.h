// SerializableKeyValuePair: one entry of a SerializableDictionary, stored
// as {"Key": ..., "Value": ...}.
#pragma once

#include <utility>

namespace brindo {

template <typename TKey, typename TValue>
struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};

    void SetValue(TValue value) { Value = std::move(value); }
};

} // namespace brindo
