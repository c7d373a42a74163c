// ScrollAppElement: a game in the scrolling lists — the shared entry plus
// its one-line description; isLoaded once its set-up has ended (with or without icon).
#pragma once

#include "promotion/CampaignAppElementBase.h"

namespace brindo {

class ScrollAppElement : public CampaignAppElementBase {
public:
    Text* descText = nullptr;
    bool isLoaded = false;

    [[nodiscard]] Task<> SetUp(CampaignAppDescription app) override;
};

} // namespace brindo
