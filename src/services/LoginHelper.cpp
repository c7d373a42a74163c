// The saved user identifier and login state.
#include "services/LoginHelper.h"

#include "storage/EncryptedPlayerPrefs.h"
#include "toolkit/Log.h"

namespace brindo {
namespace {

constexpr const char* TAG = "LoginHelper";

std::string& UniqueId()
{
    static std::string id;
    return id;
}

} // namespace

const std::string& LoginHelper::UID() { return UniqueId(); }

int LoginHelper::State() { return EncryptedPlayerPrefs::GetInt(KeyLoginState, 0); }

void LoginHelper::LoadUID(const std::string& defaultId)
{
    // NOTE: the encrypted store gives the default for a stored empty string as
    // well, so a deleted identifier comes back as the default here too.
    UniqueId() = EncryptedPlayerPrefs::GetString(KeyUID, defaultId);
    if (UniqueId().empty()) {
        UniqueId() = defaultId;
        Log::Warning(TAG, "기존에 저장된 UID가 잘못되어 기본값(" + defaultId + ")으로 설정되었다.");
    }
    Log::Verbose(TAG, "Loaded Uid : " + UniqueId());
}

void LoginHelper::SetNewUID(const std::string& id)
{
    Log::Verbose(TAG, "SetNewUID = " + id);
    UniqueId() = id;
    // Every write of the encrypted store is flushed to disk.
    EncryptedPlayerPrefs::SetString(KeyUID, id);
}

void LoginHelper::DeleteUID()
{
    UniqueId().clear();
    EncryptedPlayerPrefs::SetString(KeyUID, "");
}

void LoginHelper::SetLoginState(LoginState state)
{
    EncryptedPlayerPrefs::SetInt(KeyLoginState, static_cast<int>(state));
}

bool LoginHelper::IsGuest() { return State() == static_cast<int>(LoginState::Guest); }

bool LoginHelper::IsPlatformAuth() { return State() == static_cast<int>(LoginState::PlatformAuth); }

} // namespace brindo
