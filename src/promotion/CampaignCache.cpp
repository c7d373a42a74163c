// CampaignCache: downloads through the HTTP client, files in the cache folder.
#include "promotion/CampaignCache.h"

#include "platform/device/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "promotion/CampaignHelper.h"
#include "toolkit/Log.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace brindo {
namespace {

// The host part of "scheme://host[:port]/...".
std::string HostOf(const std::string& url)
{
    // Without "://" the host is empty, so the address does not count as being on the content host.
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t begin = scheme + 3;
    // The host ends at a port, path, query or fragment, whichever comes first; if none follows, it
    // runs to the end of the text.
    const std::size_t end = url.find_first_of(":/?#", begin);
    return url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::string IconFileName(const std::string& bundleID)
{
    // The identifier is cleaned before the extension is added, so the length limit cannot cut off
    // ".png".
    return CampaignHelper::SafeFileComponent(bundleID) + ".png";
}

bool Exists(const std::filesystem::path& path)
{
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::string error;
    if (AtomicFile::Write(path, bytes, error)) return true;
    Log::Warning(CampaignCache::TAG, "Could not write " + path.string() + ": " + error);
    return false;
}

} // namespace

std::string CampaignCache::contentHost = "cdn.skillz.com";
std::size_t CampaignCache::maximumIconBytes = 4u * 1024u * 1024u;
std::size_t CampaignCache::maximumVideoBytes = 16u * 1024u * 1024u;

std::filesystem::path CampaignCache::Folder() { return Application::TemporaryCachePath(); }

std::filesystem::path CampaignCache::IconPath(const std::string& bundleID, int updateCount)
{
    // The count becomes part of the name: identifier "abc" with count 2 is kept as "abc_2.png".
    return Folder() / CampaignHelper::ConvertFileName(IconFileName(bundleID), updateCount);
}

std::filesystem::path CampaignCache::VideoPath(const std::string& name)
{
    return Folder() / (CampaignHelper::SafeFileComponent(name) + ".mp4");
}

bool CampaignCache::IsOnContentHost(const std::string& url)
{
    // The whole host must match exactly, including letter case; a subdomain of it does not. An
    // empty contentHost matches nothing, so all icons then go by their remembered address.
    return !contentHost.empty() && HostOf(url) == contentHost;
}

// Picks the freshness rule by host: a content-host icon goes by its count, any other by the
// address stored in the preferences.
std::optional<RgbaImage> CampaignCache::CachedIcon(const CampaignAppDescription& app)
{
    const std::filesystem::path path = IconPath(app.bundleID, app.iconChangeCount);
    if (IsOnContentHost(app.iconUrl)) {
        // This check also changes the disk: it removes an older copy when it finds one. Finding
        // one forces a download even if a file for the current count exists.
        if (CampaignHelper::IsUpdateSource(Folder(), IconFileName(app.bundleID), app.iconChangeCount)) return std::nullopt;
    } else if (PlayerPrefs::GetString(app.bundleID) != app.iconUrl) {
        return std::nullopt;
    }
    if (!Exists(path)) return std::nullopt;
    return LoadTextureFromFile(path);
}

// Tries the cache, then fetches, decodes, scales and stores. Nothing is written until the bytes
// have decoded, so a bad answer never becomes a cached icon.
Task<std::optional<RgbaImage>> CampaignCache::DownloadIconAsync(CampaignAppDescription app)
{
    if (std::optional<RgbaImage> cached = CachedIcon(app)) co_return cached;
    Task<std::optional<std::string>> fetching = FetchAsync(app.iconUrl, maximumIconBytes);
    const std::optional<std::string> bytes = co_await std::move(fetching);
    if (!bytes) co_return std::nullopt;
    const std::optional<RgbaImage> downloaded = ImageCodec::Decode(*bytes);
    if (!downloaded) {
        Log::Warning(TAG, "The icon of " + app.bundleID + " is no picture: " + app.iconUrl);
        co_return std::nullopt;
    }
    RgbaImage icon = CampaignHelper::ScaleTexture(*downloaded, ICON_SIZE, ICON_SIZE);
    // The result of the save is not needed here: if writing fails, the icon is still returned and
    // shown.
    SaveTextureToFile(IconPath(app.bundleID, app.iconChangeCount), icon);
    // Remembered only after a successful decode; CachedIcon compares this address with the app's
    // next time.
    if (!IsOnContentHost(app.iconUrl)) PlayerPrefs::SetString(app.bundleID, app.iconUrl);
    co_return icon;
}

Task<std::optional<std::filesystem::path>> CampaignCache::DownloadVideoAsync(std::string name, std::string url)
{
    const std::filesystem::path path = VideoPath(name);
    // The name alone decides: a file already there is used whatever `url` says.
    if (Exists(path)) {
        Log::Debug(TAG, "이미 다운로드한 비디오를 불러옴");
        co_return path;
    }
    Task<std::optional<std::string>> fetching = FetchAsync(url, maximumVideoBytes);
    const std::optional<std::string> bytes = co_await std::move(fetching);
    // The save runs only if bytes arrived, and a path is returned only if the file was written.
    if (!bytes || !SaveVideoToFile(path, *bytes)) co_return std::nullopt;
    co_return path;
}

Task<std::optional<std::string>> CampaignCache::FetchAsync(std::string url, std::size_t maximumBytes)
{
    // Without a client the download counts as failed, with no log line.
    if (!HttpClient::HasCurrent()) co_return std::nullopt;
    HttpRequest request{.method = HttpMethod::Get, .url = url, .headers = {}, .body = {},
                        .maximumAnswerBytes = maximumBytes};
    Task<HttpResponse> sending = HttpClient::Current().Send(std::move(request));
    HttpResponse response = co_await std::move(sending);
    if (response.IsTransportError()) {
        Log::Warning(TAG, response.error);
        co_return std::nullopt;
    }
    if (response.IsHttpError()) {
        Log::Warning(TAG, "HTTP " + std::to_string(response.statusCode) + " for " + url);
        co_return std::nullopt;
    }
    // The explicit move is needed because a member of a local object is not moved on return by
    // itself; without it the whole body would be copied.
    co_return std::move(response.body);
}

std::optional<RgbaImage> CampaignCache::LoadTextureFromFile(const std::filesystem::path& fullPath)
{
    // A file that does not open yields no bytes, so GetImageSize below turns it away as too short.
    std::ifstream file(fullPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    const std::optional<PngSize> size = CampaignHelper::GetImageSize(data);
    if (!size) return std::nullopt;
    std::optional<RgbaImage> image = ImageCodec::Decode(data);
    // The decoded picture must agree with the size read from the header. GetImageSize reads only
    // 16 bits for each side, so a picture wider or higher than 65535 is also refused.
    if (!image || image->width != size->width || image->height != size->height) return std::nullopt;
    return image;
}

bool CampaignCache::SaveTextureToFile(const std::filesystem::path& fullPath, const RgbaImage& texture)
{
    const std::string png = ImageCodec::EncodePng(texture);
    // An empty encoding means failure and is not written, so no empty file appears in the cache.
    return !png.empty() && WriteFile(fullPath, png);
}

bool CampaignCache::SaveVideoToFile(const std::filesystem::path& fullPath, const std::string& datas)
{
    return WriteFile(fullPath, datas);
}

} // namespace brindo
