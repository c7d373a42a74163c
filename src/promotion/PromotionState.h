// PromotionState: how far a promotion view has come — nothing yet, the
// campaign list has arrived, or the view found data to show.
#pragma once

namespace brindo {

enum class PromotionState { None = 0, RequestPromotionApps = 1, ResponsePromotionData = 2 };

} // namespace brindo
