// Guest sign-in without a game platform.
#include "services/EditorGameAdapter.h"

#include "services/LoginHelper.h"
#include "toolkit/Log.h"

namespace brindo {

bool EditorGameAdapter::IsAuthenticated() const { return LoginHelper::IsGuest(); }

bool EditorGameAdapter::IsGuestUser() const { return LoginHelper::IsGuest(); }

void EditorGameAdapter::Initialize()
{
    Log::Verbose("EditorGameAdapter", "Initialize");
    _isLoggedIn = false;
}

void EditorGameAdapter::LoginGuest(const std::string& id, Completion callback)
{
    SignInAsGuest(id);
    if (callback) callback(true);
}

void EditorGameAdapter::Login(const std::string& id, Completion callback)
{
    SignInAsGuest(id);
    _isLoggedIn = true;
    if (callback) callback(true);
}

void EditorGameAdapter::Login(const std::string& id, CompletionWithMessage callback)
{
    SignInAsGuest(id);
    _isLoggedIn = true;
    if (callback) callback(true, "");
}

void EditorGameAdapter::Logout()
{
    _isLoggedIn = false;
    LoginHelper::DeleteUID();
    LoginHelper::SetLoginState(LoginState::None);
}

void EditorGameAdapter::SignInAsGuest(const std::string& id)
{
    LoginHelper::SetLoginState(LoginState::Guest);
    LoginHelper::SetNewUID(id);
}

} // namespace brindo
