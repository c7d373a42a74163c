// Names of the advert formats and load states, and a placement's text form.
#include "services/PlacementDesc.h"

namespace brindo {

std::string_view ToString(AdFormat format)
{
    switch (format) {
    case AdFormat::None: return "None";
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::RewardedVideo: return "RewardedVideo";
    }
    return "Unknown";
}

std::string_view ToString(PageLoadState state)
{
    switch (state) {
    case PageLoadState::None: return "None";
    case PageLoadState::Ready: return "Ready";
    case PageLoadState::Closed: return "Closed";
    case PageLoadState::Loading: return "Loading";
    case PageLoadState::NotLoading: return "NotLoading";
    case PageLoadState::NoFill: return "NoFill";
    case PageLoadState::LoadingTimeout: return "LoadingTimeout";
    case PageLoadState::Error: return "Error";
    }
    return "Unknown";
}

std::string PlacementDesc::ToString() const
{
    return Name + " : (" + std::string(brindo::ToString(Format)) + ", " + Id + ")";
}

} // namespace brindo
