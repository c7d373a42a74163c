// Parameters: the values handed to a view when it is opened, by text key.
// Values are stored boxed; reading one as another type than it was stored
// with fails with std::bad_any_cast. Sets travel pooled (ParametersPool).
#pragma once
#include "toolkit/Log.h"
#include <any>
#include <sstream>
#include <string>
#include <unordered_map>

namespace brindo {

class Parameters {
public:
    void Set(const std::string& key, std::any value) { _values[key] = std::move(value); }
    // Adds an entry; a key that is already present fails with ArgumentException.
    void Add(const std::string& key, std::any value);
    [[nodiscard]] bool ContainsKey(const std::string& key) const { return _values.contains(key); }
    [[nodiscard]] int Count() const { return static_cast<int>(_values.size()); }
    void Clear() { _values.clear(); }
    [[nodiscard]] const std::unordered_map<std::string, std::any>& Entries() const { return _values; }

    // The value under `key`, or TR's default (with a warning when asked) when it is missing.
    template <typename TR>
    [[nodiscard]] TR GetValue(const std::string& key, bool logWarning = true) const
    {
        if (const std::any* found = Find(key)) return std::any_cast<TR>(*found);
        if (logWarning) Log::Warning("Parameters", "Did not find expected value '" + key + "' in dictionary!");
        return TR{};
    }

    // The value under `key`, or `defaultValue` (with a warning when asked) when it is missing.
    template <typename TR>
    [[nodiscard]] TR GetValueOrDefault(const std::string& key, TR defaultValue, bool logWarning = true) const
    {
        if (const std::any* found = Find(key)) return std::any_cast<TR>(*found);
        if (logWarning) {
            std::ostringstream text;
            text << "Did not find expected value '" << key << "' in dictionary. Set default value("
                 << defaultValue << ")!";
            Log::Warning("Parameters", text.str());
        }
        return defaultValue;
    }

private:
    [[nodiscard]] const std::any* Find(const std::string& key) const;

    std::unordered_map<std::string, std::any> _values;
};

} // namespace brindo
