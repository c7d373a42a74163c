// Application: facts about this program and its surroundings, and the few
// requests it makes of the system.
//
// The data folder follows XDG ($XDG_DATA_HOME/brindo, else ~/.local/share/brindo)
// and the cache folder $XDG_CACHE_HOME/brindo (else ~/.cache/brindo); the
// command line's --data-dir replaces both (cache as DIR/cache).
#pragma once

#include <string>

namespace brindo {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

enum class SleepTimeout { SystemSetting, NeverSleep };

class Application {
public:
    // "com.dworla.skillz.brindo"
    [[nodiscard]] static const std::string& Identifier();
    // The build's version text, for example "0.1.0".
    [[nodiscard]] static const std::string& Version();

    // Persistent data folder; created on first use.
    [[nodiscard]] static const std::string& PersistentDataPath();
    // Temporary cache folder; created on first use.
    [[nodiscard]] static const std::string& TemporaryCachePath();
    // Replaces both folders (used by --data-dir and by tests).
    static void SetDataDirectory(const std::string& directory);
    // Why the persistent data folder cannot keep the game's files (it cannot
    // be created, is not a folder, or no file can be written in it); empty
    // when it can. Finds out by writing and removing a small file.
    [[nodiscard]] static std::string PersistentDataProblem();

    // Opens the address in the system's browser by starting the launcher
    // (xdg-open) with the address as its one argument, never through a
    // shell. Returns at once; false (and logged) when the launcher could not
    // be started. What the browser does with the address is not observed.
    static bool OpenURL(const std::string& address);
    // Replaces the launcher program (a name looked up on PATH, or a path).
    static void SetUrlLauncher(const std::string& program);

    // Frames per second the frame loop aims at; -1 leaves the pace to the display.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the app keeps the screen awake; the frame loop applies it.
    [[nodiscard]] static SleepTimeout ScreenSleepTimeout();
    static void SetScreenSleepTimeout(SleepTimeout timeout);

    // Ends the frame loop of the current engine after this frame.
    static void Quit();

    // Reachable through a local network when any interface other than the
    // loopback reports its link up.
    [[nodiscard]] static NetworkReachability InternetReachability();
    // Replaces the folder of network interfaces read by InternetReachability
    // (default /sys/class/net); tests point it at a folder of their own.
    static void SetNetworkInterfaceFolder(const std::string& folder);
};

} // namespace brindo
