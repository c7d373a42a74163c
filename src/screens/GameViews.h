// GameViews: the templates of every page and popup of the game, by view
// name — the view set the project installer makes views from.
#pragma once

#include "navigation/NavigationViewSet.h"

namespace brindo {

class GameViews {
public:
    [[nodiscard]] static NavigationViewSet Create();
};

} // namespace brindo
