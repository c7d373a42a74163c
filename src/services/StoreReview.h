// StoreReview: asks the store to show its review dialog. A desktop has no
// store review service, so the request is logged and nothing is shown.
#pragma once

#include "platform/core/Task.h"

namespace brindo {

class StoreReview {
public:
    // Starts RequestInAppReviewAsync without waiting.
    static void Request();
    static Task<> RequestInAppReviewAsync();
};

} // namespace brindo
