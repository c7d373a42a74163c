// NavigationLab: a development scene for the view navigation. Its page opens
// a message dialog (which can open an alert over itself) and shows how it
// was answered, shows a toast, shows the network indicator for a moment and
// changes with a fade to its twin scene and back.
#pragma once

namespace brindo {

class SceneManager;

class NavigationLabScene {
public:
    static constexpr const char* NAME = "NavigationLab";
    static constexpr const char* TWIN_NAME = "NavigationLabTwin";

    // Registers the lab and its twin.
    static void Register(SceneManager& scenes);
};

} // namespace brindo
