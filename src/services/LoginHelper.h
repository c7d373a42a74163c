// LoginHelper: the user identifier and the login state, both kept in the
// encrypted preference store so they survive restarts.
#pragma once

#include <string>

namespace brindo {

enum class LoginState { None = 0, Guest = 1, PlatformAuth = 2 };

class LoginHelper {
public:
    static constexpr const char* KeyUID = "KEY_UNIQUE_ID";
    static constexpr const char* KeyLoginState = "KEY_LOGIN_STATE";

    // The current user identifier (empty until LoadUID or SetNewUID).
    [[nodiscard]] static const std::string& UID();
    // The stored login state as its integer (0 when none is stored).
    [[nodiscard]] static int State();

    // Restores the saved identifier, or takes defaultId when none is saved;
    // the default is not written back.
    static void LoadUID(const std::string& defaultId);
    // Takes and saves a new identifier.
    static void SetNewUID(const std::string& id);
    // Forgets the identifier and saves an empty one.
    static void DeleteUID();
    static void SetLoginState(LoginState state);

    [[nodiscard]] static bool IsGuest();
    [[nodiscard]] static bool IsPlatformAuth();
};

} // namespace brindo
