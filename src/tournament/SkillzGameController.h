// SkillzGameController: the game's single point of contact with the
// tournament platform for the life of a match. It hands the display to the
// platform's screens, hears that a match begins (play time from the match's
// "play_time" parameter, match-begin report to the backend), offers the
// score operations of the result popup, takes the player back to the
// platform, and reads and adds to the player's progression data.
//
//   SkillzGameController::Instance().ToGame("");          // title → platform
//   SkillzGameController::Instance().ReturnToSkillz(true).Forget();
#pragma once

#include "platform/core/Task.h"
#include "platform/tournament/ProgressionStore.h"
#include "platform/tournament/TournamentMatchDelegate.h"
#include "services/SkillzMatchDesc.h"
#include "toolkit/ComponentSingleton.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class TournamentPlatform;

class SkillzGameController : public ComponentSingleton<SkillzGameController>, public TournamentMatchDelegate {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& reason)>;

    static constexpr const char* TAG = "SkillzGameController";
    static constexpr const char* MENU_MUSIC = "bgm_menu.mp3";

    SkillzGameController();

    // The platform it talks to: TournamentPlatform::Main() unless another is given (tests, tools).
    void UsePlatform(TournamentPlatform& platform) { _platform = &platform; }

    // ---- The match lifecycle ----
    // Hands control to the platform: blank scene, music stopped, platform launched.
    void ToGame(const std::string& tournamentName);
    void LaunchSkillz(float sfxVolume, float musicVolume, const std::string& bgmName);
    void StartMatch(const std::string& tournamentName);
    void ToTitle();
    // Submits to the platform; playTime is not sent.
    void SubmitScore(int score, int playTime, SuccessCallback onSuccess, FailureCallback onFailure);
    // Starts the match-end report for the stored match; nothing waits for it.
    void OnSuccess_SubmitScore(int score, int playTime);
    // The fallback after repeated submission failures: the platform's results with the score.
    [[nodiscard]] Task<> ForceSubmitScore(int score, int playTime);
    // Back to the platform's screens; from the result popup both audio buses stop.
    [[nodiscard]] Task<> ReturnToSkillz(bool fromResult);
    // An ending without the result popup: reports the score without callbacks.
    void EndMatch(int score, int playTime);

    // The description of the last match that began (empty before the first).
    [[nodiscard]] static const std::optional<SkillzMatchDesc>& StoredMatchDesc() { return _storedMatchDesc; }

    // ---- The platform's match delegate ----
    void OnMatchWillBegin(const TournamentMatch& match) override;
    void OnWatchWillBegin(const TournamentMatch& match, const JsonDocument& moves, int speed) override;
    void OnPlatformWillExit() override;
    void OnProgressionRoomEnter() override;

    // ---- Progression data ----
    void GetDefaultPlayerData();
    void GetPlayerData();
    // Adds a positive count to the Yatzy counter read last and sends the game's data.
    void CheckUpdatePlayerData(const std::string& key, const std::any& value);
    void UpdatePlayerData();

    std::vector<std::string> keysDefaultPlayerData;
    std::vector<std::string> keysPlayerData;

private:
    [[nodiscard]] TournamentPlatform& Platform() const;
    [[nodiscard]] SkillzMatchDesc DescribeMatch(const TournamentMatch& match, const TournamentPlayer& player) const;
    [[nodiscard]] Task<> ToGameAsync();
    [[nodiscard]] Task<> EndMatchAsync(int score, int playTime);
    using DataHandler = void (SkillzGameController::*)(const ProgressionData&);
    using ReasonHandler = void (SkillzGameController::*)(const std::string&);
    // Logs "<operation> In", "In-1" and "Out" around the read of the namespace's keys.
    void ReadProgression(const std::string& operation, const std::string& space,
                         const std::vector<std::string>& keys, DataHandler onSuccess, ReasonHandler onFailure);

    void OnReceived_DefaultPlayerData_Success(const ProgressionData& data);
    void OnReceived_DefaultPlayerData_Fail(const std::string& reason);
    void OnReceived_PlayerData_Success(const ProgressionData& data);
    void OnReceived_PlayerData_Fail(const std::string& reason);
    void OnSent_PlayerData_Success();
    void OnSent_PlayerData_Fail(const std::string& reason);

    static inline std::optional<SkillzMatchDesc> _storedMatchDesc;
    std::map<std::string, std::string> _updatePlayerDataDict;
    TournamentPlatform* _platform = nullptr;
};

} // namespace brindo
