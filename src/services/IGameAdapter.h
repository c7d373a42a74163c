// IGameAdapter: a game platform's sign-in, achievements and leaderboards,
// as the service layer uses them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brindo {

class Sprite;

struct UserProfile {
    std::string id;
    std::string userName;
};

class IGameAdapter {
public:
    using Completion = std::function<void(bool)>;
    using CompletionWithMessage = std::function<void(bool, const std::string&)>;

    virtual ~IGameAdapter() = default;

    [[nodiscard]] virtual std::string PlayerId() const = 0;
    [[nodiscard]] virtual std::string PlayerName() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Sprite> PlayerImage() const = 0;
    [[nodiscard]] virtual std::string PlayerImageUrl() const = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    [[nodiscard]] virtual bool IsPlatformAuth() const = 0;
    [[nodiscard]] virtual std::string PlatformTag() const = 0;
    [[nodiscard]] virtual bool IsGuestUser() const = 0;

    virtual void Initialize() = 0;
    virtual void LoginGuest(const std::string& id, Completion callback) = 0;
    virtual void Login(const std::string& id, Completion callback) = 0;
    virtual void Login(const std::string& id, CompletionWithMessage callback) = 0;
    virtual void Logout() = 0;
    virtual void ShowAchievementsUi() = 0;
    virtual void UnlockAchievement(const std::string& achievementId, Completion callback) = 0;
    virtual void SetDefaultLeaderBoard(const std::string& leaderBoardId) = 0;
    virtual void PostScore(std::int64_t score, Completion callback, const std::string& leaderBoardId) = 0;
    virtual void ShowLeaderBoardUi() = 0;
    virtual void ShowLeaderBoardUi(const std::string& leaderBoardId) = 0;
    virtual void LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)> callback) = 0;
};

} // namespace brindo
