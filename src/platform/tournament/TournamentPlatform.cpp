// The local tournament platform: launching its screens, running matches,
// answering score submissions and progression requests on later frames.
#include "platform/tournament/TournamentPlatform.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/tournament/TournamentRandom.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <random>

namespace brindo {
namespace {

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// references would dangle across the wait.
Task<> RunNextFrame(CancellationToken alive, std::function<void()> answer)
{
    co_await NextFrame(alive);
    answer();
}

std::filesystem::path DataFolderOf(const TournamentPlatformSettings& settings)
{
    if (!settings.dataFolder.empty()) return settings.dataFolder;
    return std::filesystem::path(Application::PersistentDataPath()) / "tournament";
}

// Uses the wall clock, since the value is stored and must keep its meaning after a restart.
// Fractions of a second are cut off.
std::int64_t SecondsSince1970()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// A count in the environment variable; none when it is unset or not a count (logged).
std::optional<int> CountFromEnvironment(const char* variable)
{
    const char* text = std::getenv(variable);
    // A variable that is set but empty counts as unset and gives no warning.
    if (text == nullptr || *text == '\0') return std::nullopt;
    const std::string_view value(text);
    int count = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The whole text must be a number of zero or more: "3" is taken, "3x" and "-1" are logged and
    // ignored. "0" is a valid count and so overrides the profile's setting.
    if (error == std::errc() && end == value.data() + value.size() && count >= 0) return count;
    Debug::LogWarning("Tournament platform: " + std::string(variable) + "=\"" + std::string(value) +
                      "\" is not a count of submissions; using the profile's failSubmissions");
    return std::nullopt;
}

} // namespace

TournamentPlatform& TournamentPlatform::Main()
{
    // Built at the first call, with default settings, and kept until the program ends.
    static TournamentPlatform platform;
    return platform;
}

// Members are initialized in the order the class declares them, not in the order written here. The
// catalog, data folder and profile must therefore be declared before the history and progression
// that are built from them.
TournamentPlatform::TournamentPlatform(TournamentPlatformSettings settings)
    : _catalog(TournamentCatalog::Load(settings.catalogFile.empty() ? TournamentCatalog::DefaultFile()
                                                                    : settings.catalogFile)),
      _dataFolder(DataFolderOf(settings)),
      _profile(PlayerProfile::LoadOrCreate(_dataFolder / "profile.json")),
      _history(_dataFolder / "matches.json"),
      _progression(_dataFolder / "progression.json", _catalog.playerDataDefaults, _profile.installDate)
{
    // NOTE: touched here so that the random source outlives even the Main() platform,
    // whose destructor ends a running match.
    (void)TournamentRandom::IsMatchInProgress();
    // The environment variable is read only here; changing it later has no effect on this
    // platform. StartMatch copies the count for each match.
    _failSubmissions = FailSubmissionsSetting();
}

TournamentPlatform::~TournamentPlatform()
{
    // Pending answers hold this token and may capture the platform, so they are cancelled before
    // anything else is taken down.
    _alive.Cancel();
    // Without this the delegate's destructor would later call Detach on a platform that is gone.
    if (_delegate != nullptr) _delegate->_launchedOn = nullptr;
    if (_currentMatchId) TournamentRandom::EndMatch();
}

// Values outside the range are moved to its nearest end: 1.5 becomes 1 and -0.2 becomes 0.
void TournamentPlatform::SetSfxVolume(float volume) { _sfxVolume = std::clamp(volume, 0.0f, 1.0f); }

void TournamentPlatform::SetMusicVolume(float volume) { _musicVolume = std::clamp(volume, 0.0f, 1.0f); }

void TournamentPlatform::SetBackgroundMusic(std::string fileName) { _backgroundMusic = std::move(fileName); }

void TournamentPlatform::Launch(TournamentMatchDelegate& matchDelegate)
{
    // A platform has one delegate and a delegate one platform. Both old links are cut before the
    // new pair is joined, so no back pointer is left to a platform that no longer knows the
    // delegate. Launching the same delegate again just shows the lobby.
    if (_delegate != nullptr && _delegate != &matchDelegate) Detach(*_delegate);
    if (matchDelegate._launchedOn != nullptr && matchDelegate._launchedOn != this) {
        matchDelegate._launchedOn->Detach(matchDelegate);
    }
    _delegate = &matchDelegate;
    matchDelegate._launchedOn = this;
    _screen.SetValue(TournamentScreen::Lobby);
}

void TournamentPlatform::SubmitScore(int score, SuccessCallback onSuccess, FailureCallback onFailure)
{
    assert(onSuccess && onFailure && "SubmitScore needs both callbacks");
    std::string reason;
    // Comes before the count of failures, so a submission outside a match does not use one up.
    if (!_currentMatchId) {
        reason = "no match is in progress";
    } else if (_failuresLeft > 0) {
        // With failSubmissions at 2, the first call reports 1 more to fail, the second 0 more, and
        // the third reaches the history.
        --_failuresLeft;
        reason = "failed on purpose (failSubmissions " + std::to_string(_failSubmissions) + "), " +
                 std::to_string(_failuresLeft) + " more to fail";
    } else if (ScoreCurrentMatch(score, reason)) {
        Later(std::move(onSuccess));
        // The match stays current after its score is stored; it ends through ReturnToPlatform,
        // FinishWithResults or the start of another match or watch.
        return;
    }
    LaterFailure(std::move(onFailure), std::move(reason));
}

void TournamentPlatform::ShowTournamentResults(int score) { FinishWithResults(score, "results shown"); }

void TournamentPlatform::ReportFinalScore(int score) { FinishWithResults(score, "final score reported"); }

bool TournamentPlatform::ReturnToPlatform()
{
    if (_delegate == nullptr) {
        Debug::LogWarning("Tournament platform: cannot return to its screens, it was never launched");
        return false;
    }
    // The copy must be taken before EndCurrentMatch, which clears the id that CurrentMatch looks
    // up.
    const std::optional<TournamentMatchRecord> match = CurrentMatch();
    EndCurrentMatch();
    // Any stored score leads to the results, even 0. Without one, and after a watch, which has no
    // current match, the lobby is shown.
    _screen.SetValue(match && match->score ? TournamentScreen::Results : TournamentScreen::Lobby);
    return true;
}

TournamentEnvironment TournamentPlatform::Environment() const { return _catalog.environment; }

void TournamentPlatform::GetProgressionData(const std::string& space, const std::vector<std::string>& keys,
                                            ProgressionCallback onSuccess, FailureCallback onFailure)
{
    assert(onSuccess && onFailure && "GetProgressionData needs both callbacks");
    std::string reason;
    // The values are read now and only the answer waits, so an update made before the next frame
    // does not show in it.
    std::optional<ProgressionData> data = _progression.Read(space, keys, reason);
    if (!data) {
        LaterFailure(std::move(onFailure), std::move(reason));
        return;
    }
    Later([onSuccess = std::move(onSuccess), data = std::move(*data)] { onSuccess(data); });
}

void TournamentPlatform::UpdateProgressionData(const std::string& space,
                                               const std::map<std::string, std::string>& values,
                                               SuccessCallback onSuccess, FailureCallback onFailure)
{
    assert(onSuccess && onFailure && "UpdateProgressionData needs both callbacks");
    std::string reason;
    // The store has changed by the time this call returns; the callback only reports it a frame
    // later.
    if (_progression.Write(space, values, reason)) {
        Later(std::move(onSuccess));
    } else {
        LaterFailure(std::move(onFailure), std::move(reason));
    }
}

namespace {

// One source for the whole process, shared by every platform. Being a local static, it is
// constructed before its first use.
std::function<std::uint32_t()>& SeedSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}

// An empty source falls back to the system's random device, so setting an empty function brings
// random seeds back.
std::uint32_t NewSeed() { return SeedSource() ? SeedSource()() : std::random_device{}(); }

} // namespace

void TournamentPlatform::SetSeedSource(std::function<std::uint32_t()> source) { SeedSource() = std::move(source); }

TournamentMatchRecord TournamentPlatform::StartMatch(const Tournament& tournament, std::optional<std::uint32_t> seed)
{
    assert(_delegate != nullptr && "StartMatch needs the platform launched with a match delegate");
    // Ends the old match or watch first, because it closes the random source and clears the id
    // that are both set anew below.
    EndCurrentMatch();
    // A given seed of 0 is used like any other, since the test is whether there is one. MatchFor
    // leaves the id empty; the returned record must carry one, as it is dereferenced below.
    const TournamentMatchRecord record = _history.Begin({.match = MatchFor(tournament),
                                                         .tournamentId = tournament.id,
                                                         .seed = seed ? *seed : NewSeed(),
                                                         .startedAt = SecondsSince1970(),
                                                         .score = std::nullopt,
                                                         .moves = std::nullopt});
    _currentMatchId = record.match.id;
    // Each match starts with the full count of failures again.
    _failuresLeft = _failSubmissions;
    // Seeded before the game hears of the match, so its first draw already comes from this seed.
    TournamentRandom::BeginMatch(record.seed);
    const std::string match = "Tournament platform: match " + std::to_string(*record.match.id);
    Debug::Log(match + " of \"" + tournament.name + "\" begins");
    // NOTE: the seed tells the match's dice; only a developer's verbose log shows it.
    Debug::LogVerbose(match + " has the seed " + std::to_string(record.seed));
    _screen.SetValue(TournamentScreen::None);
    // Captures a copy of the match, because the call runs after this function has returned.
    LaterToDelegate([match = record.match](TournamentMatchDelegate& game) { game.OnMatchWillBegin(match); });
    return record;
}

bool TournamentPlatform::WatchMatch(const TournamentMatchRecord& record, int speed)
{
    assert(_delegate != nullptr && "WatchMatch needs the platform launched with a match delegate");
    const std::string match = "Tournament platform: match " + std::to_string(record.match.id.value_or(0));
    // Checked before EndCurrentMatch, so a refused watch leaves a running match untouched.
    if (!record.moves) {
        Debug::LogWarning(match + " has no move log to watch");
        return false;
    }
    Debug::Log(match + " is watched at " + std::to_string(speed) + " times its pace");
    EndCurrentMatch();
    TournamentRandom::BeginMatch(record.seed);
    // During a watch _currentMatchId stays empty, so a score or move log the game hands in is
    // turned down and the stored record is not changed. This flag is what tells EndCurrentMatch to
    // close the random source.
    _watching = true;
    _screen.SetValue(TournamentScreen::None);
    LaterToDelegate([match = record.match, moves = *record.moves, speed](TournamentMatchDelegate& game) {
        game.OnWatchWillBegin(match, moves, speed);
    });
    return true;
}

std::optional<TournamentMatchRecord> TournamentPlatform::CurrentMatch() const
{
    const TournamentMatchRecord* match = _currentMatchId ? _history.Find(*_currentMatchId) : nullptr;
    // Returns a copy, so later changes to the history do not reach the caller's record.
    return match != nullptr ? std::optional(*match) : std::nullopt;
}

std::vector<TournamentMatchRecord> TournamentPlatform::RecentMatches(std::size_t count) const
{
    return _history.Recent(count);
}

bool TournamentPlatform::KeepMoveLog(JsonDocument moves)
{
    // The reason when there is no match; SetMoves is then not called at all and cannot replace it.
    std::string error = "no match is in progress";
    if (_currentMatchId && _history.SetMoves(*_currentMatchId, std::move(moves), error)) return true;
    Debug::LogWarning("Tournament platform: the move log is not kept: " + error);
    return false;
}

bool TournamentPlatform::IsVerified(const TournamentMatchRecord& record) const
{
    // Without a check set, or without a score or a move log, a record counts as not verified.
    return _moveLogCheck && record.score && record.moves && _moveLogCheck(*record.moves, *record.score);
}

void TournamentPlatform::ShowLobby() { _screen.SetValue(TournamentScreen::Lobby); }

void TournamentPlatform::EnterProgressionRoom()
{
    LaterToDelegate([](TournamentMatchDelegate& game) { game.OnProgressionRoomEnter(); });
}

void TournamentPlatform::LeavePlatform()
{
    // The screen goes at once, while the delegate hears of it on a later frame.
    _screen.SetValue(TournamentScreen::None);
    LaterToDelegate([](TournamentMatchDelegate& game) { game.OnPlatformWillExit(); });
}

void TournamentPlatform::SetFailSubmissions(int count)
{
    assert(count >= 0 && "a count of failing submissions cannot be negative");
    // Sets the count for coming matches and also restarts the one of the match now running.
    _failSubmissions = _failuresLeft = count;
}

void TournamentPlatform::Detach(TournamentMatchDelegate& matchDelegate)
{
    // The platform's link is cleared only if it points to this delegate; the delegate's own link
    // is cleared in either case.
    if (_delegate == &matchDelegate) _delegate = nullptr;
    matchDelegate._launchedOn = nullptr;
}

void TournamentPlatform::Later(std::function<void()> answer)
{
    // The wait for the next frame needs an engine whose loop will resume it.
    assert(Engine::HasCurrent() && "the tournament platform answers on the frame loop of a current engine");
    RunNextFrame(_alive.Token(), std::move(answer)).Forget();
}

void TournamentPlatform::LaterFailure(FailureCallback onFailure, std::string reason)
{
    Later([onFailure = std::move(onFailure), reason = std::move(reason)] { onFailure(reason); });
}

void TournamentPlatform::LaterToDelegate(std::function<void(TournamentMatchDelegate&)> call)
{
    // The delegate is looked up when the call is due: one that left meanwhile hears nothing.
    Later([this, call = std::move(call)] {
        if (_delegate != nullptr) call(*_delegate);
    });
}

TournamentMatch TournamentPlatform::MatchFor(const Tournament& tournament) const
{
    // Entry is in points only, so the cash fields are fixed. The sole player is the local one,
    // marked as current.
    return {.id = std::nullopt,
            .name = tournament.name,
            .isCash = false,
            .entryPoints = tournament.entryPoints,
            .entryCash = 0.0f,
            .players = {{.id = _profile.playerId,
                         .displayName = _profile.displayName,
                         .flagImageUrl = _profile.flagImage,
                         .isCurrentPlayer = true}},
            .gameParameters = tournament.gameParameters};
}

bool TournamentPlatform::ScoreCurrentMatch(int score, std::string& error)
{
    // Needs a current match, which both callers check first. The platform's own record counts the
    // match only after the history took the score, so a refused score does not alter the average.
    if (!_history.SetScore(*_currentMatchId, score, error)) return false;
    _progression.CountMatch(score);
    return true;
}

// Unlike SubmitScore, this ignores the failures set on purpose and gives the game no answer. The
// results screen is shown even when the score could not be stored.
void TournamentPlatform::FinishWithResults(int score, std::string_view role)
{
    std::string error = "no match is in progress";
    if (!_currentMatchId || !ScoreCurrentMatch(score, error)) {
        Debug::LogWarning("Tournament platform: " + std::string(role) + " with score " + std::to_string(score) +
                          ", which is not stored: " + error);
    }
    EndCurrentMatch();
    _screen.SetValue(TournamentScreen::Results);
}

void TournamentPlatform::EndCurrentMatch()
{
    // A watch has no stored match behind it, so its random source is closed here, before the
    // return for a missing id.
    if (_watching) TournamentRandom::EndMatch();
    _watching = false;
    if (!_currentMatchId) return;
    const TournamentMatchRecord* match = _history.Find(*_currentMatchId);
    if (match == nullptr || !match->score) {
        Debug::Log("Tournament platform: match " + std::to_string(*_currentMatchId) + " ended without a score");
    }
    TournamentRandom::EndMatch();
    // Cleared last, since the lookup and the log line above still need the id.
    _currentMatchId.reset();
}

int TournamentPlatform::FailSubmissionsSetting() const
{
    // The environment variable wins over the profile, and a negative count in the profile is taken
    // as 0.
    return CountFromEnvironment(FAIL_SUBMISSIONS_VARIABLE).value_or(std::max(_profile.failSubmissions, 0));
}

} // namespace brindo
