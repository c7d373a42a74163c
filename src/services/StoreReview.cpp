// The in-app review request on a desktop.
#include "services/StoreReview.h"

#include "toolkit/Log.h"

namespace brindo {

void StoreReview::Request() { RequestInAppReviewAsync().Forget(); }

Task<> StoreReview::RequestInAppReviewAsync()
{
    Log::Info("StoreReview", "in-app review requested; this platform has no store review dialog");
    co_return;
}

} // namespace brindo
