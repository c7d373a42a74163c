// EasyBuildSettings: the build's identity as the game shows it: the version
// ("1.0.0") and the build number, for example "Ver 1.0.0 (1)" in settings.
#pragma once

#include <string>

namespace brindo {

struct EasyBuildSettings {
    std::string BundleVersion = "1.0.0";
    int BundleCode = 1;

    // This build's settings: the application's version and the configured build number.
    [[nodiscard]] static EasyBuildSettings Load();

    // "Ver " + BundleVersion
    [[nodiscard]] std::string GetDisplayVersion() const;
    // "Ver <BundleVersion> (<BundleCode>)"
    [[nodiscard]] std::string GetDisplayBuildVersion() const;
    [[nodiscard]] int GetVersionCode() const { return BundleCode; }
};

} // namespace brindo
