// CampaignAppElementBase: one promoted game in a promotion view — its icon,
// its title and a button that opens its link (only web and store addresses
// are handed to the system). SetUp shows the title, then the icon from the
// cache or the network; without an icon the layout's placeholder stays.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "services/CampaignData.h"

#include <string>

namespace brindo {

class Button;
class Image;
class Text;

class CampaignAppElementBase : public Component {
public:
    Image* iconImage = nullptr;
    Text* appNameLabel = nullptr;
    Button* button = nullptr;

    void Awake() override;
    [[nodiscard]] virtual Task<> SetUp(CampaignAppDescription app);
    [[nodiscard]] const CampaignAppDescription& App() const { return _app; }
    // Whether the icon came (from the cache or the network).
    [[nodiscard]] bool HasIcon() const { return _hasIcon; }

protected:
    [[nodiscard]] Task<> DownloadIconRoutine(std::string url, int updateCount);

    CampaignAppDescription _app;

private:
    bool _hasIcon = false;
};

} // namespace brindo
