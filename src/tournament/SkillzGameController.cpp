// The tournament controller: handing over to the platform, entering a match,
// the score operations and the way back, and the progression data.
#include "tournament/SkillzGameController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/ConfigHelper.h"
#include "apphelpers/MatchReplay.h"
#include "game/rules/GameDefine.h"
#include "game/rules/MatchMoveLogJson.h"
#include "navigation/NavigationHelper.h"
#include "platform/tournament/TournamentPlatform.h"
#include "services/Analytics.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace brindo {
namespace {

using NavScene = NavigationHelper::Scene;

constexpr const char* SUBMIT_TAG = "SubmitScore";

// "https://cdn/flags/KR.png" → "kr".
std::string CountryOf(std::string_view flagImageUrl)
{
    // Text without a slash is taken whole, and only the last extension is dropped, so
    // "flags/KR.big.png" gives "kr.big".
    const std::size_t slash = flagImageUrl.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? flagImageUrl : flagImageUrl.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    std::string country(name);
    std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::tolower(c); });
    return country;
}

// The text as a 32-bit integer, or none unless all of it is one.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    // from_chars stops at the first character that does not fit, so "12a" is refused by the end
    // check, while a number too large for int is refused by the error code. Leading spaces and a
    // plus sign are not accepted either.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Falls back to 300 both when the parameter is missing and when it is not an integer. A parsed
// value is passed on without a range check, so "0" stays 0.
int PlayTimeOf(const TournamentMatch& match)
{
    const auto found = match.gameParameters.find("play_time");
    if (found == match.gameParameters.end()) return 300;
    return ParseInt(found->second).value_or(300);
}

// The tournament's game: its "mode" parameter, the dice when it has none.
eGameMode GameModeOf(const TournamentMatch& match)
{
    const auto found = match.gameParameters.find("mode");
    if (found == match.gameParameters.end()) return eGameMode::Dice;
    if (const std::optional<eGameMode> mode = GameModeFromParameter(found->second)) return *mode;
    Log::Warning(SkillzGameController::TAG, "Unknown game mode \"" + found->second + "\"; the match plays the dice");
    return eGameMode::Dice;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// A platform callback that calls the controller's handler while the controller lives.
template <typename... Arguments>
auto WhileAlive(SkillzGameController& controller, void (SkillzGameController::*handler)(Arguments...))
{
    // Captures a handle rather than the controller itself, because the platform may answer after
    // the controller is destroyed; the call is then dropped silently.
    return [self = Handle<SkillzGameController>(&controller), handler](Arguments... arguments) {
        if (SkillzGameController* alive = self.Get()) (alive->*handler)(arguments...);
    };
}

} // namespace

SkillzGameController::SkillzGameController()
    : keysDefaultPlayerData{"games_played",        "cash_games_played", "games_won",
                            "cash_games_won",      "best_score_lifetime", "average_score",
                            "player_level",        "skillz_level",      "install_date"},
      keysPlayerData{GameDefine::KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT}
{
}

// ---- The match lifecycle ----

void SkillzGameController::ToGame(const std::string& tournamentName)
{
    Log::Verbose(TAG, "ToGame In");
    if (!tournamentName.empty()) Log::Verbose(TAG, "ToGame tournament: " + tournamentName);
    StartRoutine(ToGameAsync());
}

Task<> SkillzGameController::ToGameAsync()
{
    // The Blank scene replaces the current one before the platform is launched, and the game's
    // music stops before the platform receives its own.
    co_await NavigationHelper::ChangeSceneAsync(NavScene::Blank, nullptr, TransitionType::None);
    AudioHelper::StopBus(Bus::bgm);
    LaunchSkillz(ConfigHelper::SfxVolume(), ConfigHelper::MusicVolume(), MENU_MUSIC);
}

void SkillzGameController::LaunchSkillz(float sfxVolume, float musicVolume, const std::string& bgmName)
{
    Log::Verbose(TAG, "LaunchSkillz In");
    TournamentPlatform& platform = Platform();
    platform.SetSfxVolume(sfxVolume);
    platform.SetMusicVolume(musicVolume);
    platform.SetBackgroundMusic(bgmName);
    // The volumes and music are handed over before the launch. Passing the controller makes it the
    // delegate through which match events come back.
    platform.Launch(*this);
    Log::Verbose(TAG, "LaunchSkillz Out");
}

void SkillzGameController::StartMatch(const std::string&)
{
    Log::Verbose(TAG, "StartMatch In");
    // The Game scene takes its settings from GameDefine, so both match callbacks set the play time
    // and mode before they call StartMatch.
    NavigationHelper::ChangeScene(NavScene::Game, &NavigationHelper::SpawnParam(), TransitionType::Fade);
    Log::Verbose(TAG, "StartMatch Out");
}

void SkillzGameController::ToTitle() { NavigationHelper::ChangeScene(NavScene::Title, nullptr, TransitionType::Fade); }

void SkillzGameController::SubmitScore(int score, int, SuccessCallback onSuccess, FailureCallback onFailure)
{
    // Calling an empty std::function throws bad_function_call, so omitted callbacks are replaced
    // with ones that do nothing.
    if (!onSuccess) onSuccess = [] {};
    if (!onFailure) onFailure = [](const std::string&) {};
    Platform().SubmitScore(score, std::move(onSuccess), std::move(onFailure));
}

void SkillzGameController::OnSuccess_SubmitScore(int score, int playTime)
{
    // The description exists only between OnMatchWillBegin and the end of EndMatchAsync; outside
    // that span there is no match to report against.
    if (!_storedMatchDesc) {
        Log::Warning(TAG, "OnSuccess_SubmitScore: no match has begun, the match end is not reported");
        return;
    }
    StartRoutine(Analytics::EndMatchRoutine(*_storedMatchDesc, score, playTime));
}

Task<> SkillzGameController::ForceSubmitScore(int score, int playTime)
{
    Log::Verbose(TAG, "[ForceSubmitScore] score: " + std::to_string(score) + ", playTime: " + std::to_string(playTime));
    // The scene change may destroy the controller. The platform reference is fetched beforehand,
    // so the score is still shown afterwards without touching a member, and only the analytics
    // report depends on the controller being alive.
    const Handle<SkillzGameController> self(this);
    TournamentPlatform& platform = Platform();
    co_await NavigationHelper::ChangeSceneAsync(NavScene::Blank, nullptr, TransitionType::None);
    Log::Verbose(SUBMIT_TAG, "여러번 점수 제출에 실패 할 경우 대체 점수 제출 함수를 호출하고 skillz UI로 빠져나간다.");
    platform.ShowTournamentResults(score);
    if (SkillzGameController* controller = self.Get()) controller->OnSuccess_SubmitScore(score, playTime);
}

Task<> SkillzGameController::ReturnToSkillz(bool fromResult)
{
    Log::Verbose(TAG, "[ReturnToSkillz]");
    // Fetched before the scene change for the same reason as in ForceSubmitScore: nothing after
    // the wait reads a member of the controller.
    TournamentPlatform& platform = Platform();
    co_await NavigationHelper::ChangeSceneAsync(NavScene::Blank, nullptr, TransitionType::None);
    // Coming from the result page, both the music and the effects are silenced before the platform
    // takes over; other callers leave the buses as they are.
    if (fromResult) {
        AudioHelper::StopBus(Bus::bgm);
        AudioHelper::StopBus(Bus::fx);
    }
    const bool result = platform.ReturnToPlatform();
    Log::Verbose(TAG, "[ReturnToSkillz] result : " + BoolText(result));
}

void SkillzGameController::EndMatch(int score, int playTime)
{
    // Counted right away, outside the routine, so the play is recorded even if the routine does
    // not run to its end.
    ConfigHelper::IncreasePlayCount();
    StartRoutine(EndMatchAsync(score, playTime));
}

Task<> SkillzGameController::EndMatchAsync(int score, int playTime)
{
    co_await NavigationHelper::ChangeSceneAsync(NavScene::Blank, nullptr, TransitionType::None);
    // The score goes to the platform whether or not a match description is stored; only the
    // analytics report needs one.
    Platform().ReportFinalScore(score);
    if (_storedMatchDesc) {
        Task<> report = Analytics::EndMatchRoutine(*_storedMatchDesc, score, playTime);
        co_await std::move(report);
    } else {
        Log::Warning(TAG, "EndMatch: no match has begun, the match end is not reported");
    }
    // Cleared once the report has completed, so a later OnSuccess_SubmitScore logs a warning
    // instead of reporting the same match again.
    _storedMatchDesc.reset();
}

// ---- The platform's match delegate ----

void SkillzGameController::OnMatchWillBegin(const TournamentMatch& match)
{
    Log::Verbose(TAG, "OnMatchWillBegin In");
    const auto player = std::ranges::find_if(match.players, &TournamentPlayer::isCurrentPlayer);
    // DescribeMatch dereferences these optional fields unchecked, so this test is its
    // precondition. A match that fails it never reaches the Game scene.
    if (player == match.players.end() || !match.id || !match.isCash || !match.entryPoints || !match.entryCash) {
        Log::Error(TAG, "OnMatchWillBegin: the match data lacks its identifier, cash flag, entry fees or current "
                        "player; the match cannot start");
        return;
    }
    // Stored first because the begin report here and the end report later both read it.
    _storedMatchDesc = DescribeMatch(match, *player);
    StartRoutine(Analytics::BeginMatchRoutine(*_storedMatchDesc));
    GameDefine::PLAY_TIME = PlayTimeOf(match);
    GameDefine::GAME_MODE = GameModeOf(match);
    StartMatch(match.name);
    Log::Verbose(TAG, "OnMatchWillBegin Out");
}

// A watched match is not reported: only the game page replays it.
void SkillzGameController::OnWatchWillBegin(const TournamentMatch& match, const JsonDocument& moves, int speed)
{
    JsonResult<MatchMoveLog> log = MatchMoveLogJson::Read(moves);
    if (!log) {
        Log::Error(TAG, "OnWatchWillBegin: the stored move log is unreadable: " + log.error);
        // Without a readable log there is nothing to replay, so control goes back to the platform;
        // the task is detached because this callback cannot wait for it.
        ReturnToSkillz(false).Forget();
        return;
    }
    // The replay and the game settings must be in place before StartMatch changes to the Game
    // scene. The mode is fixed to the dice here, whatever the match's "mode" parameter says.
    MatchReplay::Begin(std::move(*log.value), speed);
    GameDefine::PLAY_TIME = PlayTimeOf(match);
    GameDefine::GAME_MODE = eGameMode::Dice;
    StartMatch(match.name);
}

void SkillzGameController::OnPlatformWillExit() { ToTitle(); }

void SkillzGameController::OnProgressionRoomEnter() { Log::Verbose(TAG, "OnProgressionRoomEnter In"); }

// Requires id, isCash, entryPoints and entryCash to be set, which OnMatchWillBegin checks before
// calling.
SkillzMatchDesc SkillzGameController::DescribeMatch(const TournamentMatch& match, const TournamentPlayer& player) const
{
    return {.matchId = *match.id,
            .playerId = player.id,
            .playerCountry = CountryOf(player.flagImageUrl),
            .playerDisplayName = player.displayName,
            .matchType = match.name,
            .matchIsCash = *match.isCash,
            .matchEntryPoint = *match.entryPoints,
            .matchEntryCash = *match.entryCash,
            .isSandbox = Platform().Environment() == TournamentEnvironment::Sandbox};
}

TournamentPlatform& SkillzGameController::Platform() const
{
    // A platform set on the controller takes precedence; otherwise the process-wide one is used.
    return _platform != nullptr ? *_platform : TournamentPlatform::Main();
}

// ---- Progression data ----

void SkillzGameController::GetDefaultPlayerData()
{
    ReadProgression("GetDefaultPlayerData", ProgressionStore::DEFAULT_PLAYER_DATA, keysDefaultPlayerData,
                    &SkillzGameController::OnReceived_DefaultPlayerData_Success,
                    &SkillzGameController::OnReceived_DefaultPlayerData_Fail);
}

void SkillzGameController::GetPlayerData()
{
    ReadProgression("GetPlayerData", ProgressionStore::PLAYER_DATA, keysPlayerData,
                    &SkillzGameController::OnReceived_PlayerData_Success,
                    &SkillzGameController::OnReceived_PlayerData_Fail);
}

// Shared by both reads, which differ only in the data space, the keys and the handlers. The answer
// arrives through callbacks, so returning from here does not mean that the data is there.
void SkillzGameController::ReadProgression(const std::string& operation, const std::string& space,
                                           const std::vector<std::string>& keys, DataHandler onSuccess,
                                           ReasonHandler onFailure)
{
    Log::Verbose(TAG, operation + " In");
    Log::Verbose(TAG, operation + " In-1");
    Platform().GetProgressionData(space, keys, WhileAlive(*this, onSuccess), WhileAlive(*this, onFailure));
    Log::Verbose(TAG, operation + " Out");
}

// Adds a count to the stored total and sends the result: with "12" stored and a value of 2, "14"
// is stored and sent. Other keys, and counts of zero or less, are ignored.
void SkillzGameController::CheckUpdatePlayerData(const std::string& key, const std::any& value)
{
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type
    // only: a long or a string is ignored like an unknown key.
    const int* count = std::any_cast<int>(&value);
    if (key != GameDefine::KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT || count == nullptr || *count <= 0) return;
    // The total comes from the last successful GetPlayerData, so that read must have been answered
    // before counts can be added.
    const auto stored = _updatePlayerDataDict.find(key);
    const std::optional<int> origin = stored != _updatePlayerDataDict.end() ? ParseInt(stored->second) : std::nullopt;
    if (!origin) {
        // Sending the new count alone would overwrite the platform's total.
        Log::Warning(TAG, "Check UpdatePlayerData: " + key + " has not been read as a count; " +
                              std::to_string(*count) + " is not added");
        return;
    }
    const int total = *count + *origin;
    // Stored before the platform confirms, so a second count arriving meanwhile builds on the new
    // total: 14 and then 1 more gives 15.
    _updatePlayerDataDict[key] = std::to_string(total);
    Log::Verbose(TAG, "Check UpdatePlayerData newData: " + std::to_string(*count) +
                          ", originData: " + std::to_string(*origin) + ", total: " + std::to_string(total));
    UpdatePlayerData();
}

void SkillzGameController::UpdatePlayerData()
{
    // Sends the whole dictionary, including the values that were read and not changed since.
    Platform().UpdateProgressionData(ProgressionStore::PLAYER_DATA, _updatePlayerDataDict,
                                     WhileAlive(*this, &SkillzGameController::OnSent_PlayerData_Success),
                                     WhileAlive(*this, &SkillzGameController::OnSent_PlayerData_Fail));
}

void SkillzGameController::OnReceived_DefaultPlayerData_Success(const ProgressionData& data)
{
    Log::Verbose(TAG, "OnReceived DefaultPlayerData Success");
    for (const auto& [key, value] : data) Log::Verbose(TAG, "DefaultPlayerData key: " + key + ", value: " + value.Value);
}

void SkillzGameController::OnReceived_DefaultPlayerData_Fail(const std::string& reason)
{
    Log::Verbose(TAG, "DefaultPlayerData Fail: " + reason);
}

void SkillzGameController::OnReceived_PlayerData_Success(const ProgressionData& data)
{
    Log::Verbose(TAG, "OnReceived PlayerData Success");
    // Emptied first so that a key absent from this answer does not keep its value from an earlier
    // read.
    _updatePlayerDataDict.clear();
    for (const auto& [key, value] : data) {
        Log::Verbose(TAG, "PlayerData key: " + key + ", value: " + value.Value);
        _updatePlayerDataDict[key] = value.Value;
        if (key == GameDefine::KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT) {
            Log::Verbose(TAG, "PlayerData KEY_PLAYER_DATA_YATZY_COUNT: " + value.Value);
        }
    }
}

// The dictionary is left untouched: after a failed first read it holds no count, and
// CheckUpdatePlayerData refuses to add to it.
void SkillzGameController::OnReceived_PlayerData_Fail(const std::string& reason)
{
    Log::Verbose(TAG, "PlayerData Fail: " + reason);
}

void SkillzGameController::OnSent_PlayerData_Success() { Log::Verbose(TAG, "Sent PlayerData Successfully updated!"); }

// The stored total is not rolled back, so unless a new read replaces it, the next update also
// carries the count that failed to arrive here.
void SkillzGameController::OnSent_PlayerData_Fail(const std::string& reason)
{
    Log::Verbose(TAG, "Sent PlayerData Fail: " + reason);
}

} // namespace brindo
