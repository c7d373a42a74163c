// The campaign list of the maker's other games, as the backend sends it:
// one description per promoted game and the four sub-lists of the answer.
// A sub-list missing from the answer stays absent (std::nullopt), which is
// not the same as an empty one.
#pragma once

#include "platform/json/JsonFields.h"
#include "services/ResponseEnvelope.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

struct CampaignAppDescription {
    std::string name;
    std::string desc;
    std::string skillzID;
    std::string appleID;
    std::string bundleID;
    std::string iconUrl;
    int iconChangeCount = 0;
    std::string videoUrl;
    bool isNew = false;
    int weight = 0;
    std::string link;

    // Whether this entry describes this game itself.
    [[nodiscard]] bool EqualThisApp() const;

    static auto Fields()
    {
        using D = CampaignAppDescription;
        return JsonFields{JsonField{"name", &D::name},         JsonField{"desc", &D::desc},
                          JsonField{"skillzID", &D::skillzID}, JsonField{"appleID", &D::appleID},
                          JsonField{"bundleID", &D::bundleID}, JsonField{"iconUrl", &D::iconUrl},
                          JsonField{"iconChangeCount", &D::iconChangeCount},
                          JsonField{"videoUrl", &D::videoUrl}, JsonField{"isNew", &D::isNew},
                          JsonField{"weight", &D::weight},     JsonField{"link", &D::link}};
    }
};

using CampaignAppList = std::optional<std::vector<CampaignAppDescription>>;

struct CampaignData {
    // Set by the client once the answer has arrived.
    bool isResposed = false;
    CampaignAppList videoApps;
    CampaignAppList mainApps;
    CampaignAppList skillzApps;
    CampaignAppList storeApps;

    // Received, and at least one of the four lists is present (an empty list counts).
    [[nodiscard]] bool GetDataSuccessfully() const;

    static auto Fields()
    {
        return JsonFields{JsonField{"isResposed", &CampaignData::isResposed},
                          JsonField{"videoApps", &CampaignData::videoApps},
                          JsonField{"mainApps", &CampaignData::mainApps},
                          JsonField{"skillzApps", &CampaignData::skillzApps},
                          JsonField{"storeApps", &CampaignData::storeApps}};
    }
};

// Body of the campaign request.
struct RequestCampaignList {
    int count = 2;

    static auto Fields() { return JsonFields{JsonField{"count", &RequestCampaignList::count}}; }
};

using ResponseCampaignList = ResponseEnvelope<CampaignData>;

} // namespace brindo
