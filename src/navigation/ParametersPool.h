// ParametersPool: the process-wide pool of parameter sets. A set handed to
// a navigator with a Configuration belongs to the navigator from then on; it
// releases the set once the view is shown, so views copy what they need.
#pragma once
#include "navigation/Parameters.h"

namespace brindo {

class ParametersPool {
public:
    // A pooled or new empty set.
    [[nodiscard]] static Parameters& Get();
    // Empties the set and returns it to the pool; null is ignored.
    static void Release(Parameters* set);
    // Only empties the set.
    static void Clear(Parameters& set) { set.Clear(); }
    // Sets lent out and not yet released.
    [[nodiscard]] static int CountActive();
};

} // namespace brindo
