// SerializableDictionary<TKey, TValue>: an ordered dictionary kept as a list
// of key-value pairs (its stored form, filled by layout data), with an index
// from key to position that is built on first use and again after reading.
// Keys need operator<; JSON reading and writing need nlohmann conversions
// for TKey and TValue.
#pragma once

#include "storage/SerializableKeyValuePair.h"
#include "toolkit/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace brindo {

template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    // The value of a key; a missing key is a KeyNotFoundException.
    [[nodiscard]] const TValue& operator[](const TKey& key) const
    {
        const auto position = Find(key);
        if (!position) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return list[*position].Value;
    }
    // Replaces the value of a present key in place, or appends a new pair.
    void Set(const TKey& key, TValue value)
    {
        if (const auto position = Find(key)) {
            list[*position].SetValue(std::move(value));
        } else {
            Append(key, std::move(value));
        }
    }
    // An ArgumentException when the key is present.
    void Add(const TKey& key, TValue value)
    {
        if (ContainsKey(key)) throw ArgumentException("An element with the same key already exists in the dictionary.");
        Append(key, std::move(value));
    }

    [[nodiscard]] bool ContainsKey(const TKey& key) const { return Find(key).has_value(); }
    // By key only.
    [[nodiscard]] bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }

    // Removes the pair; later pairs move up one place.
    bool Remove(const TKey& key)
    {
        const auto position = Find(key);
        if (!position) return false;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*position));
        auto& index = Index();
        index.erase(key);
        for (std::size_t i = *position; i < list.size(); ++i) index[list[i].Key] = i;
        return true;
    }

    // The value, or TValue's default when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const auto position = Find(key);
        value = position ? list[*position].Value : TValue{};
        return position.has_value();
    }

    // The keys and the values, in list order.
    [[nodiscard]] std::vector<TKey> Keys() const { return Collect(&Pair::Key); }
    [[nodiscard]] std::vector<TValue> Values() const { return Collect(&Pair::Value); }

    [[nodiscard]] int Count() const { return static_cast<int>(list.size()); }
    [[nodiscard]] bool IsReadOnly() const { return false; }
    void Clear()
    {
        list.clear();
        _keyPositions.reset();
    }

    // Copies the pairs, in order, into array from arrayIndex on; an
    // ArgumentException "arrayIndex" when they do not fit.
    void CopyTo(std::vector<Pair>& array, std::size_t arrayIndex) const
    {
        if (arrayIndex > array.size() || array.size() - arrayIndex < list.size()) throw ArgumentException("arrayIndex");
        std::copy(list.begin(), list.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }

    [[nodiscard]] auto begin() const { return list.begin(); }
    [[nodiscard]] auto end() const { return list.end(); }

    // {"list": [{"Key": ..., "Value": ...}, ...]}
    [[nodiscard]] nlohmann::ordered_json ToJson() const
    {
        nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
        for (const Pair& pair : list) pairs.push_back({{"Key", pair.Key}, {"Value", pair.Value}});
        return {{"list", std::move(pairs)}};
    }
    // Throws nlohmann::json::exception when the document does not fit.
    bool FromJson(const nlohmann::ordered_json& json)
    {
        std::vector<Pair> read;
        for (const auto& pair : json.value("list", nlohmann::ordered_json::array())) {
            read.push_back({pair.at("Key").template get<TKey>(), pair.at("Value").template get<TValue>()});
        }
        list = std::move(read);
        _keyPositions.reset();
        return true;
    }

    // The stored form: the pairs in order. Fill it before the first lookup;
    // the index is built from it then.
    std::vector<Pair> list;

private:
    template <typename Field>
    [[nodiscard]] std::vector<Field> Collect(Field Pair::*field) const
    {
        std::vector<Field> collected;
        collected.reserve(list.size());
        for (const Pair& pair : list) collected.push_back(pair.*field);
        return collected;
    }

    void Append(const TKey& key, TValue value)
    {
        list.push_back({key, std::move(value)});
        Index()[key] = list.size() - 1;
    }

    [[nodiscard]] std::optional<std::size_t> Find(const TKey& key) const
    {
        const auto& index = Index();
        const auto found = index.find(key);
        if (found == index.end()) return std::nullopt;
        return found->second;
    }

    std::map<TKey, std::size_t>& Index() const
    {
        if (!_keyPositions) {
            _keyPositions.emplace();
            for (std::size_t i = 0; i < list.size(); ++i) (*_keyPositions)[list[i].Key] = i;
        }
        return *_keyPositions;
    }

    mutable std::optional<std::map<TKey, std::size_t>> _keyPositions;
};

} // namespace brindo
