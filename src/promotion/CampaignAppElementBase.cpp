// CampaignAppElementBase: the title, the icon and the tap.
#include "promotion/CampaignAppElementBase.h"

#include "platform/render/ImageCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotion/CampaignCache.h"
#include "promotion/CampaignHelper.h"

namespace brindo {

// Shows one promoted game and opens its link on a tap. SetUp stores the description before
// anything else, because the label, the icon download and the tap all read it; the tap reads the
// link when it happens, so a later SetUp changes where it leads. Widgets that are null are
// skipped.
void CampaignAppElementBase::Awake()
{
    if (button != nullptr) button->onClick.AddListener([this] { CampaignHelper::OpenLink(_app.link); });
}

Task<> CampaignAppElementBase::SetUp(CampaignAppDescription app)
{
    _app = std::move(app);
    if (appNameLabel != nullptr) appNameLabel->text = _app.name;
    Task<> downloading = DownloadIconRoutine(_app.iconUrl, _app.iconChangeCount);
    co_await std::move(downloading);
}

Task<> CampaignAppElementBase::DownloadIconRoutine(std::string url, int updateCount)
{
    if (url.empty()) co_return;
    // The cache finds an icon by bundle identifier, address and count, so the copy takes the
    // address and count given here.
    CampaignAppDescription wanted = _app;
    wanted.iconUrl = std::move(url);
    wanted.iconChangeCount = updateCount;
    Task<std::optional<RgbaImage>> loading = CampaignCache::DownloadIconAsync(std::move(wanted));
    const std::optional<RgbaImage> icon = co_await std::move(loading);
    if (!icon) co_return;
    _hasIcon = true;
    if (iconImage != nullptr) iconImage->sprite = ImageCodec::ToSprite("Icon/" + _app.bundleID, *icon);
}

} // namespace brindo
