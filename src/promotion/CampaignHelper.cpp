// CampaignHelper: ordering, file names, PNG header reading, scaling and links.
#include "promotion/CampaignHelper.h"

#include "platform/device/Application.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

namespace brindo {
namespace {

// Gathers the rules the promotion code shares, as functions that keep no state between calls apart
// from the settable skillzGamePageUrl. File names are made in two steps: SafeFileComponent cleans
// a backend name, then ConvertFileName adds the count that IsUpdateSource later uses to find older
// copies. GetImageSize checks a picture before it is decoded, and ScaleTexture brings it to a
// fixed size. OpenLink passes on only what IsOpenableLink accepts.
constexpr const char* TAG = "CampaignHelper";
constexpr std::array<unsigned char, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int CHANNELS = 4;

// The caller must make sure that at + 1 is inside the bytes. The casts keep values from 0x80 up
// from turning negative where char is signed. Bytes 0x01 0x00 give 256.
int BigEndian16(std::string_view bytes, std::size_t at)
{
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// One channel of the source at fractional pixel coordinates, edges clamped.
float Bilinear(const RgbaImage& image, float x, float y, int channel)
{
    // Clamping repeats the edge pixels, so the neighbours asked for below may lie one step outside
    // the picture.
    const auto at = [&](int column, int row) {
        column = std::clamp(column, 0, image.width - 1);
        row = std::clamp(row, 0, image.height - 1);
        return static_cast<float>(
            image.pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                          static_cast<std::size_t>(column)) * CHANNELS + static_cast<std::size_t>(channel)]);
    };
    // floor rather than a plain cast, because x can be negative: -0.5 gives column -1 and fx 0.5,
    // while a cast would give column 0 and a negative weight.
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float fx = x - left;
    const float fy = y - top;
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(top);
    // Mixes along the row first, then between the two rows; the weights of the four pixels add up
    // to 1.
    const float upper = at(column, row) * (1 - fx) + at(column + 1, row) * fx;
    const float lower = at(column, row + 1) * (1 - fx) + at(column + 1, row + 1) * fx;
    return upper * (1 - fy) + lower * fy;
}

} // namespace

std::string CampaignHelper::skillzGamePageUrl = "http://skillz.com/game/";

std::vector<CampaignAppDescription> CampaignHelper::OrderByWeight(std::vector<CampaignAppDescription> apps)
{
    // The comparison must be strict: with >= equal weights would break the ordering rules of the
    // sort.
    std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) { return a.weight > b.weight; });
    return apps;
}

std::string CampaignHelper::GetMarketUrl(const std::string&, const std::string& androidBundleId,
                                         const std::string& skillzGameId)
{
    if (CheckAndroidPlatform(androidBundleId)) return "market://details?id=" + androidBundleId;
    return skillzGamePageUrl + skillzGameId;
}

bool CampaignHelper::CheckAndroidPlatform(const std::string& bundleId)
{
    // Looks for lower-case "store" anywhere in the identifier, even inside a longer word.
    return bundleId.find("store") != std::string::npos;
}

std::optional<PngSize> CampaignHelper::GetImageSize(std::string_view imageData)
{
    if (imageData.size() < PNG_HEADER_BYTES) return std::nullopt;
    // The first signature byte is above 0x7F, so both sides are compared as unsigned.
    if (!std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), imageData.begin(),
                    [](unsigned char expected, char actual) { return expected == static_cast<unsigned char>(actual); }))
        return std::nullopt;
    // PNG keeps each side in four bytes, width from 16 and height from 20. Only the lower two of
    // each are read, which holds sides up to 65535.
    return PngSize{BigEndian16(imageData, 18), BigEndian16(imageData, 22)};
}

RgbaImage CampaignHelper::ScaleTexture(const RgbaImage& source, int targetWidth, int targetHeight)
{
    RgbaImage target{targetWidth, targetHeight, {}};
    if (source.IsEmpty() || target.IsEmpty()) return target;
    target.pixels.resize(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight) * CHANNELS);
    for (int y = 0; y < targetHeight; ++y) {
        // Normalised (y / targetHeight) in the source's texel space, where texel centres sit at +0.5.
        const float sy = static_cast<float>(y) / static_cast<float>(targetHeight) * static_cast<float>(source.height) - 0.5f;
        for (int x = 0; x < targetWidth; ++x) {
            // Halving a width of 512 to 256 puts x = 0 at -0.5 and x = 1 at 1.5, halfway between
            // two source columns; the clamping in Bilinear covers the first case.
            const float sx =
                static_cast<float>(x) / static_cast<float>(targetWidth) * static_cast<float>(source.width) - 0.5f;
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(targetWidth) + static_cast<std::size_t>(x)) *
                CHANNELS;
            for (int channel = 0; channel < CHANNELS; ++channel) {
                // A weighted mean of bytes stays within 0 to 255, so the cast loses nothing;
                // lround rounds to the nearest value instead of cutting off.
                target.pixels[at + static_cast<std::size_t>(channel)] =
                    static_cast<std::uint8_t>(std::lround(Bilinear(source, sx, sy, channel)));
            }
        }
    }
    return target;
}

std::string CampaignHelper::ConvertFileName(const std::string& fileName, int updateCount)
{
    const std::filesystem::path path(fileName);
    // Only the last dot splits the name, so "com.a.game.png" with 3 gives "com.a.game_3.png".
    return path.stem().string() + "_" + std::to_string(updateCount) + path.extension().string();
}

std::string CampaignHelper::SafeFileComponent(std::string_view name)
{
    std::string safe;
    // The limit counts bytes, not characters.
    for (const char c : name.substr(0, MAX_FILE_COMPONENT)) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned value matters: as signed char, the bytes of non-ASCII titles would be below
        // 0x20 and all become "_".
        const bool harmful = c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
        safe += harmful ? '_' : c;
    }
    // Dots at the start would make "..", "." or a hidden file; elsewhere they are harmless.
    for (char& c : safe) {
        if (c != '.') break;
        c = '_';
    }
    // "../a" first becomes ".._a" and then "___a"; an empty name becomes "_".
    return safe.empty() ? "_" : safe;
}

bool CampaignHelper::IsUpdateSource(const std::filesystem::path& folder, const std::string& fileName, int updateCount)
{
    // With count 3 this looks for 2, 1 and 0 and stops at the first found, so still older copies
    // stay for later calls. With count 0 there is nothing older and the answer is false.
    for (int count = updateCount - 1; count >= 0; --count) {
        const std::filesystem::path older = folder / ConvertFileName(fileName, count);
        std::error_code error;
        if (std::filesystem::exists(older, error)) {
            std::filesystem::remove(older, error);
            return true;
        }
    }
    return false;
}

bool CampaignHelper::IsOpenableLink(std::string_view address)
{
    const bool control = std::any_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
    });
    // The schemes are compared as written, so an address in capitals is refused.
    return !control &&
           (StartsWith(address, "https://") || StartsWith(address, "http://") || StartsWith(address, "market://"));
}

void CampaignHelper::OpenLink(const std::string& address)
{
    if (!IsOpenableLink(address)) {
        // Cuts the address to 200 bytes so that a long one cannot flood the log.
        Log::Warning(TAG, "Not opened (neither http(s) nor market): " + address.substr(0, 200));
        return;
    }
    Application::OpenURL(address);
}

} // namespace brindo
