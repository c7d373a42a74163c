// PlacementDesc: one advert placement of the mediation component, with its
// format and the load state its network last reported.
#pragma once

#include <string>
#include <string_view>

namespace brindo {

enum class AdFormat { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };

enum class PageLoadState {
    None = 0,
    Ready = 1,
    Closed = 2,
    Loading = 3,
    NotLoading = 4,
    NoFill = 5,
    LoadingTimeout = 6,
    Error = 7,
};

[[nodiscard]] std::string_view ToString(AdFormat format);
[[nodiscard]] std::string_view ToString(PageLoadState state);

struct PlacementDesc {
    // The page name callers use.
    std::string Name;
    // The network's placement or ad-unit identifier.
    std::string Id;
    AdFormat Format = AdFormat::None;
    PageLoadState LoadState = PageLoadState::NotLoading;

    // "name : (Format, id)"
    [[nodiscard]] std::string ToString() const;
};

} // namespace brindo
