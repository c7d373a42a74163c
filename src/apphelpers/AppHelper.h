// AppHelper: start-up settings of the app, quitting, and destroying scene objects.
#pragma once

namespace brindo {

class Component;
class GameObject;

class AppHelper {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    // Once, after the entry scene's transition: the frame rate, the saved
    // volumes and the saved vibration switch. (Fire-and-forget tasks already
    // write their unobserved failures to the log as exceptions.)
    static void Initialize();
    static void Quit();
    // Destroyed at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
};

} // namespace brindo
