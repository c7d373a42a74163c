// CampaignHelper: the cross-promotion's shared rules as plain functions —
// ordering by weight, the names of cached icons and videos, reading a
// PNG's size from its header, scaling an icon, the store address of a game
// and which tapped addresses may be opened.
//
// Names that come from the backend (bundle identifiers, game titles) become
// one file-name component with SafeFileComponent before they name a cached
// file, so nothing the campaign list says can place a file outside the cache folder.
#pragma once

#include "platform/render/ImageCodec.h"
#include "services/CampaignData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

struct PngSize {
    int width = 0;
    int height = 0;
};

class CampaignHelper {
public:
    // A PNG header is this long: signature, IHDR length and type, width and height.
    static constexpr std::size_t PNG_HEADER_BYTES = 24;
    // Longest cache file-name component made from backend data (before the count and extension).
    static constexpr std::size_t MAX_FILE_COMPONENT = 96;

    // Highest weight first; equal weights keep their order.
    [[nodiscard]] static std::vector<CampaignAppDescription> OrderByWeight(std::vector<CampaignAppDescription> apps);
    [[nodiscard]] static bool NotNullAndAny(const CampaignAppList& apps) { return apps && !apps->empty(); }

    // The store page of a game whose identifier contains "store", else its
    // page on the tournament platform.
    [[nodiscard]] static std::string GetMarketUrl(const std::string& iosAppId, const std::string& androidBundleId,
                                                  const std::string& skillzGameId);
    [[nodiscard]] static bool CheckAndroidPlatform(const std::string& bundleId);

    // Width from bytes 18–19, height from bytes 22–23 (big-endian); absent
    // when the bytes are shorter than a PNG header or lack the PNG signature.
    [[nodiscard]] static std::optional<PngSize> GetImageSize(std::string_view imageData);
    // The target-sized picture whose pixel (x, y) is the source's bilinear
    // sample at (x / targetWidth, y / targetHeight).
    [[nodiscard]] static RgbaImage ScaleTexture(const RgbaImage& source, int targetWidth, int targetHeight);

    // "{name}_{count}{extension}": "a.png" with 3 gives "a_3.png".
    [[nodiscard]] static std::string ConvertFileName(const std::string& fileName, int updateCount);
    // The name as one harmless file-name component: path separators, control
    // characters and dots that would make "." or ".." become "_"; a name
    // that is empty or too long is cut or replaced, never left to escape.
    [[nodiscard]] static std::string SafeFileComponent(std::string_view name);
    // Deletes the newest older copy (counts updateCount − 1 down to 0) of the
    // cached file in `folder`; true when one was found and deleted.
    static bool IsUpdateSource(const std::filesystem::path& folder, const std::string& fileName, int updateCount);

    // An address a tap may hand to the system: http, https or the store's market scheme.
    [[nodiscard]] static bool IsOpenableLink(std::string_view address);
    // Opens the game's link when it is openable; otherwise logs and ignores it.
    static void OpenLink(const std::string& address);

    // The tournament platform's public game pages (plain HTTP, ends in "/game/").
    static std::string skillzGamePageUrl;
};

} // namespace brindo
