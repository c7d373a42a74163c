/*
 * Checks the calls that tie the game to its host: opening an address, reading network state,
 * quitting, and vetting the data folder. The launcher, the interface folder and the data folder
 * are set through static functions, so a test points them at its own temporary folder, calls
 * Application and compares the result. The launcher runs detached, so its outcome comes back
 * through a file that the fixture waits for. The quit test uses a separate fixture, because it
 * needs a running engine instead of a folder.
 */
#include "TestEngine.h"
#include "platform/FileTest.h"
#include "platform/UnwritableFolder.h"

#include "platform/device/Application.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace brindo;
namespace fs = std::filesystem;

namespace {

class ApplicationTest : public brindo::testing::FileTest {
protected:
    // The setters are static, so a launcher or interface folder inside this test's folder would
    // stay in force for later tests unless it is put back here.
    ~ApplicationTest() override
    {
        Application::SetUrlLauncher("xdg-open");
        Application::SetNetworkInterfaceFolder("/sys/class/net");
    }

    // A launcher that writes its argument count and arguments, one per line, beside itself.
    fs::path RecordingLauncher()
    {
        const fs::path script = folder / "launcher";
        // The argument count goes first, so an address split in two would show up as 2. The record
        // is written under another name and then renamed, so a waiting test cannot read it half
        // written.
        WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // Waits for the detached launcher to leave its record.
    std::string LauncherRecord()
    {
        const fs::path out = folder / "launcher.out";
        // Gives up after 500 waits of 10 ms, about five seconds, so a launcher that leaves no
        // record fails the test instead of hanging it.
        for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string record = ReadText(out);
        // The record is removed so that the next call waits for a new one instead of reading this
        // one again.
        fs::remove(out);
        return record;
    }
};

} // namespace

TEST_F(ApplicationTest, OpenURLHandsTheAddressOverAsOneUntouchedArgument)
{
    Application::SetUrlLauncher(RecordingLauncher().string());
    const std::string marker = (folder / "shell-ran").string();
    // The second and third addresses contain commands that would create the marker file if a shell
    // ever parsed them, so its absence at the end shows that none did.
    for (const std::string& address : {
             std::string("https://example.com/CP/Gateway?st=1&bundleID=com.dworla.skillz.brindo"),
             std::string("market://details?id=a b; touch ") + marker,
             std::string("$(touch ") + marker + ") `touch " + marker + "` 'quoted' \"double\" | & > <",
         }) {
        ASSERT_TRUE(Application::OpenURL(address)) << address;
        EXPECT_EQ(LauncherRecord(), "1\n" + address + "\n");
    }
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ApplicationTest, OpenURLReportsALauncherThatCannotStart)
{
    const fs::path notExecutable = folder / "plain-file";
    WriteText(notExecutable, "not a program");
    // A path with no file, a file without execute permission, and a bare name with no folder must
    // each give false and one error that names the launcher.
    for (const std::string& launcher : {(folder / "missing").string(), notExecutable.string(), std::string("brindo-no-such-launcher")}) {
        errors.clear();
        Application::SetUrlLauncher(launcher);
        EXPECT_FALSE(Application::OpenURL("https://example.com")) << launcher;
        ASSERT_EQ(errors.size(), 1u) << launcher;
        EXPECT_NE(errors[0].find(launcher), std::string::npos) << errors[0];
    }
}

TEST_F(ApplicationTest, ReachabilityNeedsAnInterfaceOtherThanLoopbackWithItsLinkUp)
{
    struct Interface {
        const char* name;
        const char* operstate;
        const char* type;
    };
    struct Case {
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    // The case with loop1 is up yet unreachable because its type matches that of lo, so the name
    // alone does not decide. Values appear with and without a trailing newline and must read the
    // same.
    const std::vector<Case> cases = {
        {{}, NetworkReachability::NotReachable},
        {{{"lo", "unknown", "772"}}, NetworkReachability::NotReachable},
        {{{"lo", "up", "772"}, {"loop1", "up\n", "772\n"}}, NetworkReachability::NotReachable},
        {{{"lo", "unknown", "772"}, {"eth0", "down", "1"}, {"wlan0", "dormant", "1"}}, NetworkReachability::NotReachable},
        {{{"lo", "unknown", "772"}, {"eth0", "down", "1"}, {"wlan0", "up\n", "1\n"}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {{{"enp3s0", "up", ""}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path net = folder / std::to_string(i);
        // The first case lists no interfaces, so nothing else would create its folder.
        fs::create_directories(net);
        for (const Interface& interface : cases[i].interfaces) {
            WriteText(net / interface.name / "operstate", interface.operstate);
            // An empty type stands for an interface without a type file, which still counts as
            // reachable when it is up.
            if (*interface.type != '\0') WriteText(net / interface.name / "type", interface.type);
        }
        Application::SetNetworkInterfaceFolder(net.string());
        EXPECT_EQ(Application::InternetReachability(), cases[i].expected) << "case " << i;
    }
    Application::SetNetworkInterfaceFolder((folder / "absent").string());
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
}

class ApplicationQuitTest : public brindo::testing::EngineTest {};

TEST_F(ApplicationQuitTest, QuitEndsTheCurrentEnginesLoop)
{
    EXPECT_FALSE(engine.IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(ApplicationTest, TheDataFolderSaysWhyItCannotKeepFiles)
{
    WriteText(folder / "file", "a regular file");
    // An empty problem means the folder can be used. The other two cases put a regular file in the
    // way, once as the parent and once as the folder itself.
    const struct {
        fs::path data;
        std::string problem;
    } cases[] = {
        {folder / "data", ""},
        {folder / "file" / "data", "it cannot be made (Not a directory)"},
        {folder / "file", "it is a file, not a folder"},
    };
    for (const auto& c : cases) {
        Application::SetDataDirectory(c.data.string());
        EXPECT_EQ(Application::PersistentDataProblem(), c.problem) << c.data;
    }
    // is_empty throws for a path that does not exist, so this also shows that the first case made
    // the folder.
    EXPECT_TRUE(fs::is_empty(folder / "data")) << "the check leaves nothing behind";
}

TEST_F(ApplicationTest, AFolderInWhichNoFileCanBeWrittenIsReported)
{
    const brindo::testing::UnwritableFolder locked(folder / "locked");
    if (!locked.Usable()) GTEST_SKIP() << "no folder can be made unwritable here";
    Application::SetDataDirectory(locked.path().string());
    // Just the start is compared; the reason in the brackets is left open.
    EXPECT_THAT(Application::PersistentDataProblem(), ::testing::StartsWith("no file can be written in it ("));
}
