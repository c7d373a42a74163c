// ResponseEnvelope<Data>: the answer every backend endpoint sends, one JSON
// object with `data` (its type depends on the endpoint) and `error` (empty or
// null on success, otherwise the server's message).
#pragma once

#include "platform/json/JsonFields.h"

#include <string>

namespace brindo {

template <typename Data>
struct ResponseEnvelope {
    Data data{};
    std::string error;

    // Whether the server reported an error text.
    [[nodiscard]] bool HasError() const { return !error.empty(); }

    static auto Fields()
    {
        return JsonFields{JsonField{"data", &ResponseEnvelope::data}, JsonField{"error", &ResponseEnvelope::error}};
    }
};

} // namespace brindo
