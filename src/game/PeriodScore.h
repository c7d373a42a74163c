// PeriodScore: the player's best scores of the day, the week and all time,
// kept in "PeriodScore.json" through the bundle store. Each match starts by
// resetting the daily and weekly best when the day or week number changed,
// and ends by folding its score into the three bests. MergePeriodScore is
// the same record for the block-merge mode in a file of its own, so that a
// block-merge score never counts as a dice record.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/locale/CultureInfo.h"
#include "platform/locale/DateTime.h"
#include "storage/IBundle.h"
#include "storage/JsonFieldsRecord.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace brindo {

class PeriodScore : public JsonFieldsRecord<PeriodScore, IBundle> {
public:
    std::int64_t todayScore = 0;
    std::int64_t weeklyScore = 0;
    std::int64_t allScore = 0;
    std::int32_t dayOfYear = 0;
    std::int32_t weekOfYear = 0;

    static auto Fields()
    {
        return JsonFields{JsonField{"todayScore", &PeriodScore::todayScore},
                          JsonField{"weeklyScore", &PeriodScore::weeklyScore},
                          JsonField{"allScore", &PeriodScore::allScore},
                          JsonField{"dayOfYear", &PeriodScore::dayOfYear},
                          JsonField{"weekOfYear", &PeriodScore::weekOfYear}};
    }

    // Start of a match: flags and current score cleared; a new day or week clears its best.
    void Initialize() override;
    // The same as Initialize with the local date given (for tests).
    void InitializeAt(const DateTime& now);
    void UpdateScore(std::int64_t score) { _currentScore = score; }
    // Folds the current score into the bests; a score equal to a best is not a record.
    void Apply();

    // The week number of the date under the culture's rules (the current culture when absent).
    [[nodiscard]] static int GetWeekOfYear(const DateTime& date, const std::optional<CultureInfo>& culture = {});

    [[nodiscard]] std::int64_t CurrentScore() const { return _currentScore; }
    bool IsNewRecordToday = false;
    bool IsNewRecordWeekly = false;
    bool IsNewRecordAll = false;

private:
    std::int64_t _currentScore = 0;
};

// The bests of block-merge matches ("MergePeriodScore.json").
class MergePeriodScore final : public PeriodScore {};

// The record of the mode's matches.
[[nodiscard]] std::shared_ptr<PeriodScore> PeriodScoreOf(eGameMode mode);

} // namespace brindo
