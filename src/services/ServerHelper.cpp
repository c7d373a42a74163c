// Addresses, standard headers and links of the backend.
#include "services/ServerHelper.h"

#include "platform/device/Application.h"

namespace brindo {
namespace {

// Builds request addresses, standard headers and web links for the backend. One shared string
// holds the base address: SetUrl replaces it, and GetUrl and the redirection links read it on each
// call, so a change reaches whatever is built afterwards. The string is created on first use with
// the default address.
std::string& TheUrl()
{
    static std::string url = ServerHelper::DefaultUrl;
    return url;
}

void AddHeader(HttpRequest& request, std::string name, std::string value)
{
    // Appends without looking for an existing name, so filling the same request twice, or with
    // both fill methods, leaves duplicate headers.
    request.headers.push_back({std::move(name), std::move(value)});
}

} // namespace

// Returns the shared string itself: a reference kept by the caller shows the new address after
// SetUrl.
const std::string& ServerHelper::Url() { return TheUrl(); }

void ServerHelper::SetUrl(std::string url) { TheUrl() = std::move(url); }

std::string ServerHelper::GetUrl(std::string_view api) { return TheUrl() + "/" + std::string(api); }

void ServerHelper::FillHeader(HttpRequest& request)
{
    AddHeader(request, "Content-Type", "application/json");
    AddHeader(request, "cp-bid", Application::Identifier());
    AddHeader(request, "cp-pfm", GetPlatform());
    AddHeader(request, "cp-ver", Application::Version());
}

void ServerHelper::FillHeaderWithEnv(HttpRequest& request, bool isSandbox)
{
    AddHeader(request, "Content-Type", "application/json");
    AddHeader(request, "cp-stt", GetStoreType(Application::Identifier()));
    AddHeader(request, "cp-bid", Application::Identifier());
    AddHeader(request, "cp-pfm", GetPlatform());
    AddHeader(request, "cp-ver", Application::Version());
    AddHeader(request, "cp-env", GetEnvironment(isSandbox));
    AddHeader(request, "cp-mkt", GetMarket());
}

std::string ServerHelper::GetPlatform() { return "2"; }

std::string ServerHelper::GetMarket() { return "gp"; }

std::string ServerHelper::GetEnvironment(bool isSandbox) { return isSandbox ? "s" : "p"; }

std::string ServerHelper::GetStoreType(std::string_view applicationIdentifier)
{
    return applicationIdentifier.find("skillz") != std::string_view::npos ? "0" : "1";
}

// The address is a fixed constant: unlike the redirection links, it does not follow SetUrl.
void ServerHelper::OpenCompanyLink() { Application::OpenURL(DefaultCompanyLink); }

std::string ServerHelper::GetRedirectionLink(std::string_view bundleId)
{
    return GetUrl("CP/Gateway?st=1&bundleID=" + std::string(bundleId));
}

std::string ServerHelper::GetRedirectionLinkThisApp() { return GetRedirectionLink(Application::Identifier()); }

void ServerHelper::OpenRedirectionLink(std::string_view bundleId)
{
    Application::OpenURL(GetRedirectionLink(bundleId));
}

void ServerHelper::OpenRedirectionLinkThisApp() { OpenRedirectionLink(Application::Identifier()); }

} // namespace brindo
