// ServerTime: the backend's clock. One update asks the server for its time
// and keeps the difference to the device clock; Now then follows the server.
// A failed update keeps the previous difference (none at first), so Now
// falls back to the device clock.
#pragma once

#include "platform/core/Task.h"
#include "platform/json/JsonFields.h"
#include "platform/locale/DateTime.h"
#include "services/ResponseEnvelope.h"

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace brindo {

class ServerTime {
public:
    // 100-nanosecond ticks.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    struct ServerTimeData {
        // Milliseconds since 1970-01-01 00:00:00 UTC, as decimal text.
        std::string ts;

        static auto Fields() { return JsonFields{JsonField{"ts", &ServerTimeData::ts}}; }
    };
    using ServerTimeResponseBody = ResponseEnvelope<ServerTimeData>;

    // Fetches the server's time once and updates the clock difference. The
    // last update to finish wins.
    static Task<> UpdateFromServerTimeRoutine();

    // The device's local now plus the clock difference.
    [[nodiscard]] static DateTime Now();
    // Server clock minus device clock at the last successful update (zero before).
    [[nodiscard]] static TimeSpan OffsetTime();
    // The server's clock at the last successful update, in local time (year 1 before).
    [[nodiscard]] static DateTime ServerDateTime();
};

} // namespace brindo
