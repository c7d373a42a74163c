// SmartListPool<T>: a scoped temporary list from ListPool<T>. Take it, fill
// it, read it; it goes back to the pool on Dispose() or, on every other
// path, when it is destroyed.
#pragma once

#include "toolkit/ListPool.h"

#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

namespace brindo {

template <typename T>
class SmartListPool {
public:
    explicit SmartListPool(std::vector<T>& list) : _list(&list) {}
    SmartListPool(SmartListPool&& other) noexcept : _list(std::exchange(other._list, nullptr)) {}
    SmartListPool& operator=(SmartListPool&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            _list = std::exchange(other._list, nullptr);
        }
        return *this;
    }
    SmartListPool(const SmartListPool&) = delete;
    SmartListPool& operator=(const SmartListPool&) = delete;
    ~SmartListPool() { Dispose(); }

    [[nodiscard]] int Count() const { return static_cast<int>(List().size()); }
    void Add(T item) { List().push_back(std::move(item)); }
    template <typename Range>
    void AddRange(const Range& items)
    {
        List().insert(List().end(), std::begin(items), std::end(items));
    }
    void AddRange(std::initializer_list<T> items) { List().insert(List().end(), items); }

    // The held list itself.
    [[nodiscard]] std::vector<T>& GetList() { return List(); }
    operator std::vector<T>&() { return List(); }
    // A copy of the items.
    [[nodiscard]] std::vector<T> ToArray() const { return List(); }

    // Gives the list back to the pool; the holder is empty afterwards.
    void Dispose()
    {
        if (_list == nullptr) return;
        ListPool<T>::Release(*std::exchange(_list, nullptr));
    }

private:
    std::vector<T>& List() const
    {
        assert(_list != nullptr && "a SmartListPool was used after Dispose");
        return *_list;
    }

    std::vector<T>* _list;
};

} // namespace brindo
