// CampaignCache: the promoted games' icons and videos, downloaded once into
// the temporary cache folder and read from there afterwards.
//
// Icons on the tournament platform's content host (contentHost) are kept per
// `iconChangeCount`: a raised count deletes the older copy and downloads
// again. Icons elsewhere are downloaded again when their address changed
// (the last address is kept as a plain preference under the bundle
// identifier). Icons are stored as 256 × 256 PNGs; videos as received.
//
// A cached icon shorter than a PNG header or without its signature counts as
// absent. Downloads are refused past maximumIconBytes or maximumVideoBytes, and an
// HTTP error answer is a failure like a transport error (logged, nothing written).
#pragma once

#include "platform/core/Task.h"
#include "platform/render/ImageCodec.h"
#include "services/CampaignData.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace brindo {

class CampaignCache {
public:
    static constexpr const char* TAG = "CampaignCache";
    static constexpr int ICON_SIZE = 256;

    // Settings: the tournament platform's content host, and the largest
    // downloads taken (a longer answer is refused as it arrives).
    static std::string contentHost;
    static std::size_t maximumIconBytes;
    static std::size_t maximumVideoBytes;

    [[nodiscard]] static std::filesystem::path Folder();
    [[nodiscard]] static std::filesystem::path IconPath(const std::string& bundleID, int updateCount);
    [[nodiscard]] static std::filesystem::path VideoPath(const std::string& name);

    // The app's icon from the cache or the network; absent when neither gives one.
    [[nodiscard]] static Task<std::optional<RgbaImage>> DownloadIconAsync(CampaignAppDescription app);
    // The path of the app's video in the cache, downloading it first when it is not there.
    [[nodiscard]] static Task<std::optional<std::filesystem::path>> DownloadVideoAsync(std::string name,
                                                                                        std::string url);

    // The PNG in the file; absent when it is too short, no PNG or does not decode.
    [[nodiscard]] static std::optional<RgbaImage> LoadTextureFromFile(const std::filesystem::path& fullPath);
    static bool SaveTextureToFile(const std::filesystem::path& fullPath, const RgbaImage& texture);
    static bool SaveVideoToFile(const std::filesystem::path& fullPath, const std::string& datas);

private:
    [[nodiscard]] static bool IsOnContentHost(const std::string& url);
    // The cached icon when it may be used as it is.
    [[nodiscard]] static std::optional<RgbaImage> CachedIcon(const CampaignAppDescription& app);
    // The answer body, or absent (logged) on a transport or HTTP error.
    [[nodiscard]] static Task<std::optional<std::string>> FetchAsync(std::string url, std::size_t maximumBytes);
};

} // namespace brindo
