// IRemoteConfigAdapter: an analytics back-end that also serves remote
// configuration values.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace brindo {

class IRemoteConfigAdapter {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    virtual ~IRemoteConfigAdapter() = default;

    virtual void InitializeRemoteConfig(const std::map<std::string, Value>& defaults) = 0;
    virtual void FetchRemoteConfigData(std::function<void(bool)> complete) = 0;
    [[nodiscard]] virtual int GetRemoteConfigIntValue(const std::string& key) = 0;
    [[nodiscard]] virtual std::int64_t GetRemoteConfigLongValue(const std::string& key) = 0;
    [[nodiscard]] virtual double GetRemoteConfigDoubleValue(const std::string& key) = 0;
    [[nodiscard]] virtual std::string GetRemoteConfigStringValue(const std::string& key) = 0;
    [[nodiscard]] virtual bool GetRemoteConfigBoolValue(const std::string& key) = 0;
};

} // namespace brindo
