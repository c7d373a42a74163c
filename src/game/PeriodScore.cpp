/*
 * Measures a match's score against the bests of the day, the week and all time. Initialize clears
 * the bests whose period has changed, UpdateScore only replaces the current score, and the bests
 * move when Apply is called.
 */
#include "game/PeriodScore.h"

#include "storage/BundleSystem.h"

namespace brindo {

void PeriodScore::Initialize() { InitializeAt(DateTime::Now()); }

void PeriodScore::InitializeAt(const DateTime& now)
{
    IsNewRecordToday = false;
    IsNewRecordWeekly = false;
    IsNewRecordAll = false;
    _currentScore = 0;
    const int week = GetWeekOfYear(now);
    if (week != weekOfYear) {
        weekOfYear = week;
        weeklyScore = 0;
    }
    if (now.dayOfYear() != dayOfYear) {
        dayOfYear = now.dayOfYear();
        todayScore = 0;
    }
}

void PeriodScore::Apply()
{
    // Each best is tested on its own: with bests of 40, 90 and 200, a score of 100 sets a daily
    // and a weekly record but leaves the all-time best.
    if (todayScore < _currentScore) {
        todayScore = _currentScore;
        IsNewRecordToday = true;
    }
    if (weeklyScore < _currentScore) {
        weeklyScore = _currentScore;
        IsNewRecordWeekly = true;
    }
    if (allScore < _currentScore) {
        allScore = _currentScore;
        IsNewRecordAll = true;
    }
}

int PeriodScore::GetWeekOfYear(const DateTime& date, const std::optional<CultureInfo>& culture)
{
    return (culture ? *culture : CultureInfo::CurrentCulture()).GetWeekOfYear(date);
}

std::shared_ptr<PeriodScore> PeriodScoreOf(eGameMode mode)
{
    BundleSystem& bundles = BundleSystem::Instance();
    if (mode == eGameMode::BlockMerge) return bundles.GetBundle<MergePeriodScore>();
    return bundles.GetBundle<PeriodScore>();
}

} // namespace brindo
