// PlayerPrefs: the plain key-value preference store (ints, floats, strings).
// Values live in memory; Save writes them to "PlayerPrefs.json" in the
// persistent data folder atomically (a temporary file, flushed to disk, then
// renamed over the old one), so a crash during a save keeps the previous
// file. The app calls Save at a clean exit. A file that cannot be read is
// logged, kept beside as "PlayerPrefs.json.bad", and the store starts empty.
#pragma once

#include <string>

namespace brindo {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    // The value under key, or defaultValue when the key is absent or holds
    // another type (which is logged: the file was edited or damaged).
    [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
    // The value must be finite.
    static void SetFloat(const std::string& key, float value);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    [[nodiscard]] static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every value to the file. False (and logged) when the file could
    // not be written; the values stay in memory and the old file stays whole.
    static bool Save();

    // Reads the file of the current data folder again, dropping unsaved
    // changes. The store loads itself on first use; call this after the data
    // folder changes (the command line's --data-dir, tests).
    static void Load();
};

} // namespace brindo
