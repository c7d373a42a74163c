// The server-time update and the corrected clock.
#include "services/ServerTime.h"

#include "services/ServerHelper.h"
#include "services/ServerRequest.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace brindo {
namespace {

constexpr const char* TAG = "ServerTime";

struct Clock {
    DateTime serverDateTime{.year = 1, .month = 1, .day = 1};
    ServerTime::TimeSpan offsetTime{0};
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

ServerTime::TimeSpan DeviceNow()
{
    return std::chrono::duration_cast<ServerTime::TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

// The whole milliseconds of a decimal text, rounded to the nearest; nothing unless the text is a number.
std::optional<std::int64_t> ParseMilliseconds(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    constexpr double LIMIT = 9.0e15; // far beyond any date a calendar shows
    if (std::fabs(value) > LIMIT) return std::nullopt;
    return std::llround(value);
}

std::string ToText(const DateTime& time)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second, time.millisecond);
    return text;
}

} // namespace

Task<> ServerTime::UpdateFromServerTimeRoutine()
{
    HttpRequest request = ServerRequest::Get(ServerHelper::GetUrl("api/info/servertime"));
    ServerHelper::FillHeader(request);
    Task<std::optional<ServerTimeResponseBody>> sending =
        ServerRequest::SendAsync<ServerTimeResponseBody>(std::move(request), TAG);
    std::optional<ServerTimeResponseBody> answer = co_await std::move(sending);
    const std::optional<ServerTimeData> data = ServerRequest::TakeData(std::move(answer), TAG);
    if (!data) co_return;
    const std::optional<std::int64_t> milliseconds = ParseMilliseconds(data->ts);
    if (!milliseconds) {
        Log::Warning(TAG, "server time is not a number: " + data->ts);
        co_return;
    }
    Clock& clock = TheClock();
    clock.serverDateTime = DateTime::FromUnixMilliseconds(*milliseconds, TimeKind::Local);
    clock.offsetTime = std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(*milliseconds)) - DeviceNow();
    Log::Info(TAG, ToText(clock.serverDateTime));
}

DateTime ServerTime::Now()
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(DeviceNow() + TheClock().offsetTime);
    return DateTime::FromUnixMilliseconds(now.count(), TimeKind::Local);
}

ServerTime::TimeSpan ServerTime::OffsetTime() { return TheClock().offsetTime; }

DateTime ServerTime::ServerDateTime() { return TheClock().serverDateTime; }

} // namespace brindo
