// NavigatorLayout: the program's one navigator on its own canvas — the view
// layers with their fade cover, and over the views the network indicator and
// the toast banner. It is kept across scene changes; the caller gives it its
// spawn and despawn handlers.
#pragma once

namespace brindo {

class SingleNavigation;

class NavigatorLayout {
public:
    // Builds the navigator, or returns the one that exists.
    static SingleNavigation& Build();
};

} // namespace brindo
