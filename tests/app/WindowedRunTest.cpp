// The game run as its own program with a window on a virtual X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class WindowedRunTest : public ::testing::Test {
protected:
    WindowedRunTest() { std::filesystem::create_directories(folder / "bin"); }
    ~WindowedRunTest() override { std::filesystem::remove_all(folder); }

    // Puts a program called `name` first on the run's PATH that only leaves a mark that it ran.
    void ShadowProgram(const std::string& name) const
    {
        const auto path = folder / "bin" / name;
        std::ofstream(path) << "#!/bin/sh\ntouch '" << (folder / (name + ".ran")).string() << "'\nexit 1\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    [[nodiscard]] bool Ran(const std::string& name) const { return std::filesystem::exists(folder / (name + ".ran")); }

    // Runs the game for a few frames in a window, with no session bus, as a desktop without one starts it.
    [[nodiscard]] int RunWindowed() const
    {
        const std::string command = "env -u SDL_VIDEODRIVER -u DBUS_SESSION_BUS_ADDRESS PATH='" +
                                    (folder / "bin").string() + "':\"$PATH\" xvfb-run -a -s '-screen 0 540x960x24' '" +
                                    BRINDO_PROGRAM + "' --frames 30 --server-url https://127.0.0.1:1 --data-dir '" +
                                    (folder / "data").string() + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindo-windowed-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(WindowedRunTest, WithoutASessionBusTheGameLaunchesNoBusThatWouldOutliveIt)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // NOTE: libdbus autolaunches a session bus through the first dbus-launch on PATH
    // (after its own, when installed); that launcher and its daemon outlive the game.
    ShadowProgram("dbus-launch");
    EXPECT_EQ(RunWindowed(), 0);
    EXPECT_FALSE(Ran("dbus-launch"));
}
