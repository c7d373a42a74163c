// ServerHelper: the backend's base address, the request addresses built on
// it, the standard request headers and the codes they carry, and the web
// links of the maker. The entry page replaces Url once at start-up, before
// any request is made; it is only read afterwards.
#pragma once

#include "platform/net/HttpRequest.h"

#include <string>
#include <string_view>

namespace brindo {

class ServerHelper {
public:
    // The development backend (tools/devserver) on this machine.
    static constexpr const char* DefaultUrl = "https://localhost:6542";
    // The maker's page that lists its games (opened by OpenCompanyLink).
    static constexpr const char* DefaultCompanyLink = "https://www.dworla.com/games";
    static constexpr const char* GoogleStoreCompanyLink = "https://play.google.com/store/apps/developer?id=Dworla";
    static constexpr const char* AppleCompanyLink = "https://apps.apple.com/developer/dworla/id1000000000";

    [[nodiscard]] static const std::string& Url();
    static void SetUrl(std::string url);
    // Url + "/" + api, nothing trimmed or escaped: pass paths without a leading slash.
    [[nodiscard]] static std::string GetUrl(std::string_view api);

    // Content-Type, cp-bid, cp-pfm, cp-ver (in this order).
    static void FillHeader(HttpRequest& request);
    // Content-Type, cp-stt, cp-bid, cp-pfm, cp-ver, cp-env, cp-mkt (in this order).
    static void FillHeaderWithEnv(HttpRequest& request, bool isSandbox);

    // "2": Android.
    [[nodiscard]] static std::string GetPlatform();
    // "gp": the Android app store.
    [[nodiscard]] static std::string GetMarket();
    // "s" for the sandbox, "p" for production.
    [[nodiscard]] static std::string GetEnvironment(bool isSandbox);
    // "0" when the application identifier contains "skillz" (case-sensitive), else "1".
    [[nodiscard]] static std::string GetStoreType(std::string_view applicationIdentifier);

    static void OpenCompanyLink();
    // GetUrl("CP/Gateway?st=1&bundleID=" + bundleId); the identifier is appended unescaped.
    [[nodiscard]] static std::string GetRedirectionLink(std::string_view bundleId);
    [[nodiscard]] static std::string GetRedirectionLinkThisApp();
    static void OpenRedirectionLink(std::string_view bundleId);
    static void OpenRedirectionLinkThisApp();
};

} // namespace brindo
