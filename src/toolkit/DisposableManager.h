// DisposableManager: disposals grouped by an owner object, to be run
// together later. A group stays registered after it ran: running it again
// disposes the same entries again, together with any added since.
#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace brindo {

class DisposableManager {
public:
    using DisposeAction = std::function<void()>;

    // The process-wide manager.
    [[nodiscard]] static DisposableManager& Default();

    // Appends a disposal to the owner's group.
    void Add(const Object& obj, DisposeAction disposable);
    // Runs the owner's disposals in the order they were added (empty ones skipped).
    void Disposable(const Object& obj);

private:
    using OwnerKey = std::pair<std::uint32_t, std::uint32_t>;
    static OwnerKey KeyOf(const Object& obj) { return {obj.Slot(), obj.Generation()}; }

    std::map<OwnerKey, std::vector<DisposeAction>> _disposableDict;
};

} // namespace brindo
