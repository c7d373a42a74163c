// EngineExtension's collection shortcuts: indexed walks, finding, map
// inserts, chunking and removal from the middle of a stack.
#pragma once

#include "toolkit/Exceptions.h"

#include <concepts>
#include <cstddef>
#include <ranges>
#include <stack>
#include <utility>
#include <vector>

namespace brindo::EngineExtension {

// The collection holds no item.
template <typename Collection>
[[nodiscard]] bool IsEmpty(const Collection& collection) { return std::ranges::empty(collection); }
// There is no collection, or it holds no item.
template <typename Collection>
[[nodiscard]] bool IsNullOrEmpty(const Collection* collection) { return collection == nullptr || IsEmpty(*collection); }

// (item, index) pairs whose items refer to the sequence's own elements:
// `for (auto [item, index] : WithIndex(list))`.
template <std::ranges::input_range Items>
[[nodiscard]] auto WithIndex(Items& items)
{
    std::vector<std::pair<std::ranges::range_reference_t<Items>, int>> pairs;
    int index = 0;
    for (auto&& item : items) pairs.emplace_back(item, index++);
    return pairs;
}

// Calls action(item), or action(item, index) when it takes an index.
template <std::ranges::input_range Items, typename Action>
void ForEach(Items&& items, Action action)
{
    int index = 0;
    for (auto&& item : items) {
        if constexpr (std::invocable<Action&, decltype(item), int>) {
            action(item, index++);
        } else {
            action(item);
        }
    }
}

// Calls action(first[i], second[i]) over the shorter of the two.
template <std::ranges::input_range First, std::ranges::input_range Second, typename Action>
void ZipForEach(First&& first, Second&& second, Action action)
{
    auto a = std::ranges::begin(first);
    auto b = std::ranges::begin(second);
    for (; a != std::ranges::end(first) && b != std::ranges::end(second); ++a, ++b) action(*a, *b);
}

// The first matching element, or null.
template <std::ranges::forward_range Items, typename Predicate>
[[nodiscard]] auto Find(Items& items, Predicate predicate) -> decltype(&*std::ranges::begin(items))
{
    for (auto& item : items) {
        if (predicate(item)) return &item;
    }
    return nullptr;
}

// Copies of every matching element, in order.
template <std::ranges::input_range Items, typename Predicate>
[[nodiscard]] std::vector<std::ranges::range_value_t<Items>> FindAll(const Items& items, Predicate predicate)
{
    std::vector<std::ranges::range_value_t<Items>> found;
    for (const auto& item : items) {
        if (predicate(item)) found.push_back(item);
    }
    return found;
}

// Appends the value to the key's list, creating the list when missing.
template <typename Map, typename Key, typename Value>
void AddOneValue(Map& map, const Key& key, Value&& value)
{
    map[key].push_back(std::forward<Value>(value));
}

// The key's value, inserting a default-constructed one when missing.
template <typename Map, typename Key>
auto& GetOrAdd(Map& map, const Key& key)
{
    return map.try_emplace(key).first->second;
}

// Sets the key's value, inserting it when missing.
template <typename Map, typename Key, typename Value>
void SetOrAdd(Map& map, const Key& key, Value&& value)
{
    map.insert_or_assign(key, std::forward<Value>(value));
}

// Chunks of `count` items in order, the last one shorter when the items run
// out; `count` below 1 is an ArgumentException.
template <std::ranges::input_range Items>
[[nodiscard]] std::vector<std::vector<std::ranges::range_value_t<Items>>> Buffer(const Items& items, int count)
{
    if (count <= 0) throw ArgumentException("Buffer needs a chunk size of at least 1");
    std::vector<std::vector<std::ranges::range_value_t<Items>>> chunks;
    for (const auto& item : items) {
        if (chunks.empty() || chunks.back().size() == static_cast<std::size_t>(count)) {
            chunks.emplace_back().reserve(static_cast<std::size_t>(count));
        }
        chunks.back().push_back(item);
    }
    return chunks;
}

// Removes every matching item, keeping the order of the rest; returns how many went.
template <typename T, typename Container, typename Predicate>
int RemoveAll(std::stack<T, Container>& stack, Predicate predicate)
{
    std::vector<T> kept;
    int removed = 0;
    for (; !stack.empty(); stack.pop()) {
        if (predicate(std::as_const(stack.top()))) {
            ++removed;
        } else {
            kept.push_back(std::move(stack.top()));
        }
    }
    for (auto item = kept.rbegin(); item != kept.rend(); ++item) stack.push(std::move(*item));
    return removed;
}

// Removes the topmost item equal to `item`, keeping the order of the rest.
template <typename T, typename Container>
bool Remove(std::stack<T, Container>& stack, const T& item)
{
    bool found = false;
    return RemoveAll(stack, [&](const T& candidate) {
        if (found || !(candidate == item)) return false;
        found = true;
        return true;
    }) > 0;
}

} // namespace brindo::EngineExtension
