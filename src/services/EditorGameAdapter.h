// EditorGameAdapter: the game-platform adapter for running without a
// platform. Sign-in records a guest with the given identifier; achievements,
// leaderboards and saved games do nothing (their callbacks are not called).
#pragma once

#include "services/IGameAdapter.h"

namespace brindo {

class EditorGameAdapter final : public IGameAdapter {
public:
    [[nodiscard]] std::string PlayerId() const override { return {}; }
    [[nodiscard]] std::string PlayerName() const override { return _playerName; }
    [[nodiscard]] std::shared_ptr<const Sprite> PlayerImage() const override { return _playerImage; }
    [[nodiscard]] std::string PlayerImageUrl() const override { return _playerImageUrl; }
    [[nodiscard]] bool IsAuthenticated() const override;
    [[nodiscard]] bool IsLoggedIn() const override { return _isLoggedIn; }
    [[nodiscard]] bool IsPlatformAuth() const override { return true; }
    [[nodiscard]] std::string PlatformTag() const override { return "n"; }
    [[nodiscard]] bool IsGuestUser() const override;

    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    void SetPlayerImage(std::shared_ptr<const Sprite> image) { _playerImage = std::move(image); }
    void SetPlayerImageUrl(std::string url) { _playerImageUrl = std::move(url); }

    void Initialize() override;
    // Records a guest with this identifier; leaves IsLoggedIn as it is.
    void LoginGuest(const std::string& id, Completion callback) override;
    // Records a guest with this identifier and logs in.
    void Login(const std::string& id, Completion callback) override;
    void Login(const std::string& id, CompletionWithMessage callback) override;
    void Logout() override;
    void ShowAchievementsUi() override {}
    void UnlockAchievement(const std::string&, Completion) override {}
    void SetDefaultLeaderBoard(const std::string&) override {}
    void PostScore(std::int64_t, Completion, const std::string&) override {}
    void ShowLeaderBoardUi() override {}
    void ShowLeaderBoardUi(const std::string&) override {}
    void LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)>) override {}

    void SavedGameData(const std::string&, Completion) {}
    void LoadGameData(std::function<void(bool, const std::string&)>) {}
    void DeleteGameData(Completion) {}

private:
    void SignInAsGuest(const std::string& id);

    std::string _playerName;
    std::shared_ptr<const Sprite> _playerImage;
    std::string _playerImageUrl;
    bool _isLoggedIn = false;
};

} // namespace brindo
