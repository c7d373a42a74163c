// TournamentPlatform: the local tournament platform that stands in for the
// real one, so the game can be played on this machine without it. It plays
// every role the game relies on:
//
//  - the game sets the volumes and menu music of the platform's screens and
//    launches them with its match delegate; the screens (a lobby and a
//    results screen, drawn elsewhere) follow CurrentScreen() and only call
//    this class;
//  - the lobby starts a match of a tournament: the match data carries the
//    tournament's game parameters ("play_time"), TournamentRandom is seeded
//    with the match's seed (the same seed replays the same dice), and the
//    delegate hears that the match begins;
//  - the game submits its score and hears back through exactly one of its
//    two callbacks; it can instead show the platform's results with a score,
//    or report a final score; then it returns to the platform's screens, and
//    the delegate hears when the player leaves them;
//  - progression data in the namespaces "DefaultPlayerData" and "PlayerData";
//  - the game hands the running match's move log, kept with the match; a
//    check the program sets (SetMoveLogCheck) tells from the log and the
//    score whether a stored match is verified.
//
// Its files live in "tournament" in the persistent data folder: the player
// profile (profile.json), the matches with their scores (matches.json) and
// the progression data (progression.json), each saved atomically at every
// change. The tournaments come from assets/tournaments/tournaments.json.
//
// Everything runs on the frame loop: every callback and delegate call comes
// on a later frame than the call that caused it, never inside it, so a
// current Engine is needed. Callbacks still pending when the platform is
// destroyed are dropped.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tournament/MatchHistory.h"
#include "platform/tournament/PlayerProfile.h"
#include "platform/tournament/ProgressionStore.h"
#include "platform/tournament/TournamentCatalog.h"
#include "platform/tournament/TournamentMatchDelegate.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

// Which of the platform's screens has the display; None while the game has it.
enum class TournamentScreen { None, Lobby, Results };

struct TournamentPlatformSettings {
    // The tournament file; empty means TournamentCatalog::DefaultFile().
    std::filesystem::path catalogFile;
    // The folder of the platform's files; empty means "tournament" in the persistent data folder.
    std::filesystem::path dataFolder;
};

class TournamentPlatform {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& reason)>;
    using ProgressionCallback = std::function<void(const ProgressionData& data)>;
    // Whether a stored move log recomputes to the stored score.
    using MoveLogCheck = std::function<bool(const JsonDocument& moves, int score)>;

    // When set to a count, it replaces the profile's failSubmissions.
    static constexpr const char* FAIL_SUBMISSIONS_VARIABLE = "BRINDO_TOURNAMENT_FAIL_SUBMISSIONS";

    // The program's platform, made on first use from the data folder of that moment.
    static TournamentPlatform& Main();

    explicit TournamentPlatform(TournamentPlatformSettings settings = {});
    TournamentPlatform(const TournamentPlatform&) = delete;
    TournamentPlatform& operator=(const TournamentPlatform&) = delete;
    ~TournamentPlatform();

    // ---- Called by the game ----

    // Volumes (0 to 1, clamped) and the music file of the platform's screens.
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void SetBackgroundMusic(std::string fileName);
    // Shows the lobby; from now on the delegate hears of matches and of the
    // player leaving. It replaces an earlier delegate.
    void Launch(TournamentMatchDelegate& matchDelegate);

    // Submits the running match's score. Exactly one callback answers, on a
    // later frame: success once the score is stored; failure with a reason
    // when no match runs, the match already has its score, the score could
    // not be stored, or a failure is due on purpose (SetFailSubmissions).
    // Both callbacks must be given.
    void SubmitScore(int score, SuccessCallback onSuccess, FailureCallback onFailure);
    // Stores the score (when the match has none yet), ends the match and
    // shows the results screen. The fallback when submitting keeps failing.
    void ShowTournamentResults(int score);
    // The final-score report without callbacks: stores the score, ends the
    // match and shows the results screen.
    void ReportFinalScore(int score);
    // Ends the running match (one without a score is left without one) or watch and
    // shows the results screen when it has a score, the lobby otherwise.
    // False, changing nothing, when the platform was never launched.
    bool ReturnToPlatform();

    // Keeps the move log with the running match (replacing an earlier one).
    // False, with a log line, when no match runs or it could not be stored.
    bool KeepMoveLog(JsonDocument moves);

    [[nodiscard]] TournamentEnvironment Environment() const;

    // Reads keys of a progression namespace; keys without a value are left
    // out of the answer. Answers on a later frame; failure for an unknown namespace.
    void GetProgressionData(const std::string& space, const std::vector<std::string>& keys,
                            ProgressionCallback onSuccess, FailureCallback onFailure);
    // Stores values in "PlayerData" (the only namespace the game may write)
    // and answers on a later frame.
    void UpdateProgressionData(const std::string& space, const std::map<std::string, std::string>& values,
                               SuccessCallback onSuccess, FailureCallback onFailure);

    // ---- Called by the platform's screens ----

    [[nodiscard]] ReadOnlyReactiveProperty<TournamentScreen> CurrentScreen() const { return _screen.AsReadOnly(); }
    [[nodiscard]] float SfxVolume() const { return _sfxVolume; }
    [[nodiscard]] float MusicVolume() const { return _musicVolume; }
    [[nodiscard]] const std::string& BackgroundMusic() const { return _backgroundMusic; }
    [[nodiscard]] const std::vector<Tournament>& Tournaments() const { return _catalog.tournaments; }
    [[nodiscard]] const Tournament* FindTournament(std::string_view id) const { return _catalog.Find(id); }
    [[nodiscard]] const PlayerProfile& Profile() const { return _profile; }

    // Starts a match of the tournament with the seed given, or a random one,
    // and hands it to the game: the display goes to the game and the
    // delegate's OnMatchWillBegin follows on a later frame. A match still
    // running is ended first. Only after Launch.
    TournamentMatchRecord StartMatch(const Tournament& tournament, std::optional<std::uint32_t> seed = std::nullopt);
    // Replays a stored match that has a move log, `speed` times faster than
    // played: its random values are seeded again with its seed, the display
    // goes to the game and the delegate's OnWatchWillBegin follows on a later
    // frame. Nothing is stored. A match still running is ended first. False,
    // changing nothing, for a match without a move log.
    bool WatchMatch(const TournamentMatchRecord& record, int speed);
    // The running match, if any.
    [[nodiscard]] std::optional<TournamentMatchRecord> CurrentMatch() const;
    // Where the seeds of matches started without one come from: the
    // system's entropy, or (for a repeatable run) the source given; an
    // empty source goes back to the entropy.
    static void SetSeedSource(std::function<std::uint32_t()> source);
    // Up to `count` stored matches, the newest first (the results screen shows the first).
    [[nodiscard]] std::vector<TournamentMatchRecord> RecentMatches(std::size_t count) const;

    // A match with a score and a move log that the check accepts.
    [[nodiscard]] bool IsVerified(const TournamentMatchRecord& record) const;

    // From the results screen back to the lobby.
    void ShowLobby();
    // The player opens the progression room; the delegate hears of it on a later frame.
    void EnterProgressionRoom();
    // The player leaves the platform's screens: the display goes back to the
    // game and the delegate's OnPlatformWillExit follows on a later frame.
    void LeavePlatform();

    // ---- Set by the program ----

    // How stored matches are verified; without one none is.
    void SetMoveLogCheck(MoveLogCheck check) { _moveLogCheck = std::move(check); }

    // ---- For trying the game's retries ----

    // The first `count` submissions of every match fail (0: none). Setting it
    // during a match restarts the count for that match.
    void SetFailSubmissions(int count);
    [[nodiscard]] int FailSubmissions() const { return _failSubmissions; }

private:
    friend class TournamentMatchDelegate;

    void Detach(TournamentMatchDelegate& matchDelegate);
    // Runs the answer on the next frame, unless the platform is gone by then.
    void Later(std::function<void()> answer);
    void LaterFailure(FailureCallback onFailure, std::string reason);
    void LaterToDelegate(std::function<void(TournamentMatchDelegate&)> call);
    [[nodiscard]] TournamentMatch MatchFor(const Tournament& tournament) const;
    bool ScoreCurrentMatch(int score, std::string& error);
    void FinishWithResults(int score, std::string_view role);
    void EndCurrentMatch();
    [[nodiscard]] int FailSubmissionsSetting() const;

    TournamentCatalog _catalog;
    std::filesystem::path _dataFolder;
    PlayerProfile _profile;
    MatchHistory _history;
    ProgressionStore _progression;
    ReactiveProperty<TournamentScreen> _screen{TournamentScreen::None};
    TournamentMatchDelegate* _delegate = nullptr;
    std::optional<std::uint64_t> _currentMatchId;
    // A stored match is being watched (its random values are in use).
    bool _watching = false;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    std::string _backgroundMusic;
    int _failSubmissions = 0;
    int _failuresLeft = 0;
    MoveLogCheck _moveLogCheck;
    CancellationTokenSource _alive;
};

} // namespace brindo
