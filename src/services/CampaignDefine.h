// CampaignDefine: names shared by the connection flow and the promotion views.
#pragma once

namespace brindo {

struct CampaignDefine {
    // Plain preference holding the app's counted running seconds (a float).
    static constexpr const char* VideoPlayerPrefsKey = "CheckedSecondsForVideoPlay";
};

} // namespace brindo
