/*
 * Runs the shared entry's set-up to its end, then fills in the description and raises isLoaded,
 * which the panel's build waits for.
 */
#include "promotion/ScrollAppElement.h"

#include "platform/ui/Text.h"

namespace brindo {

Task<> ScrollAppElement::SetUp(CampaignAppDescription app)
{
    Task<> base = CampaignAppElementBase::SetUp(std::move(app));
    co_await std::move(base);
    // Read from _app, because app was moved into the base set-up.
    if (descText != nullptr) descText->text = _app.desc;
    isLoaded = true;
}

} // namespace brindo
