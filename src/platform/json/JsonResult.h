// JsonResult<T>: the outcome of reading JSON. Reading never throws; a
// failure leaves `value` empty and says why in `error`.
#pragma once

#include <optional>
#include <string>

namespace brindo {

template <typename T>
struct JsonResult {
    std::optional<T> value;
    // Empty on success; otherwise where and why reading failed ("player.skillzID: expected an integer").
    std::string error;

    [[nodiscard]] explicit operator bool() const { return value.has_value(); }
};

} // namespace brindo
