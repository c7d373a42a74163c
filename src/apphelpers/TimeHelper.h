// TimeHelper: the local date and time, and keyed timers on the frame loop.
// A keyed timer ticks at once and then every interval (real time), counting
// down from (or up to) its complete time; before the end each tick raises
// the key's next event with the remaining (or elapsed) seconds, and at the
// end it stops and raises the complete event once. The listeners belong to
// the key, so several screens can follow one timer; Unregister stops it.
#pragma once

#include "platform/locale/DateTime.h"
#include "apphelpers/TimeCheckData.h"

#include <string>
#include <string_view>

namespace brindo {

class TimeHelper {
public:
    using NextAction = TimeCheckAction<double>;
    using CompleteAction = TimeCheckAction<>;
    // Whether a timer removes its key when it completes.
    enum class AutoComplete { No, Yes };

    [[nodiscard]] static DateTime Now();

    // Counts `completeTime` seconds down. An empty key does nothing. When the
    // key is registered its running timer is replaced and its listeners stay
    // (the actions given here are then not added).
    static void RegisterRemainingTimeEvent(const std::string& key, double completeTime, NextAction nextAction = {},
                                           CompleteAction completeAction = {}, double intervalTime = 1,
                                           AutoComplete autoComplete = AutoComplete::Yes);
    // Counts up from 0 to `completeTime` seconds; otherwise as above.
    static void RegisterElapsedTimeEvent(const std::string& key, double completeTime, NextAction nextAction = {},
                                         CompleteAction completeAction = {}, double intervalTime = 1,
                                         AutoComplete autoComplete = AutoComplete::Yes);

    [[nodiscard]] static bool HasTimeCheckEvent(std::string_view key);
    // Adds or removes listeners of a registered key; an unknown key does nothing.
    static void AddTimeCheckEvent(std::string_view key, const NextAction& nextAction,
                                  const CompleteAction& completeAction = {});
    static void RemoveTimeCheckEvent(std::string_view key, const NextAction& nextAction,
                                     const CompleteAction& completeAction = {});
    // Stops the key's timer and forgets the key with its listeners.
    static void Unregister(std::string_view key);
};

} // namespace brindo
