// MonkeyWatch: the invariants a random run must keep, heard on the message
// bus and the platform log while it lives. A match (from its begin) ends
// once (a clear of the sheet written while the time-up overlay plays is the
// same ending: its row and the zero time bonus still count); every submission
// sends the sum of the points that counted; one result popup applies it to
// the records, and nothing counts after it opened. No
// fire-and-forget task fails unobserved; the navigator is never busy for
// more than a few seconds. After the run, every file in the data folder
// must still read back. The first broken invariant is kept, with its frame.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/core/Debug.h"
#include "platform/rx/Subscription.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class MonkeyWatch {
public:
    static constexpr double MAX_BUSY_SECONDS = 5;

    MonkeyWatch();

    // Once a frame, after it ran.
    void CheckFrame();
    // After the run: every stored file under the folder reads back.
    void CheckStoredData(const std::filesystem::path& folder);

    // Empty while every invariant holds; the first one broken otherwise.
    [[nodiscard]] const std::string& failure() const { return _failure; }
    void Break(const std::string& what);

private:
    struct Match {
        int number = 0;
        long scored = 0;
        std::optional<GameOverReason> ending;
        int popups = 0;
    };

    void OnBegin();
    void OnScore(int points);
    void OnEnd(GameOverReason reason, int score);
    void OnRecordsApplied();
    void OnSubmit(int score);
    [[nodiscard]] std::string Name() const;

    std::vector<Subscription> _subscriptions;
    DebugListener _log;
    std::optional<Match> _match;
    int _matches = 0;
    std::optional<double> _busySince;
    std::string _failure;
};

} // namespace brindo
