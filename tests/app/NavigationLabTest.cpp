// The navigation lab run headless from a script: a dialog, an alert over
// it, the dialog answered, a toast, the network wait and a fade to the twin;
// and the tree navigation lab from its script.
#include "app/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace brindo;

namespace {

// A step of 1/60 s makes the frame counts readable as game time: 2000 frames are about 33 seconds
// and 3000 are 50. The waits of the first script add up to at most 21.5 seconds, so its run has
// room to spare.
Options LabOptions(const std::string& scene, const std::filesystem::path& folder, const std::filesystem::path& script,
                   long frames)
{
    Options options;
    options.headless = true;
    options.scene = scene;
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.frames = frames;
    options.dataDirectory = (folder / "data").string();
    options.script = script.string();
    return options;
}

} // namespace

TEST(NavigationLabTest, AScriptOpensAndAnswersDialogsShowsAToastAndChangesScene)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    // The folder must exist before the script is written, because an ofstream creates no
    // directories.
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-navlab-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "lab.txt";
    const auto screenshot = folder / "lab.png";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the run reads it.
    std::ofstream(script) << "waitfor NavigationLabPage/DialogButton 3\n"
                             "tap DialogButton\n"
                             "waitfor MessagePopup/Card/AlertButton 3\n"
                             "tap AlertButton\n"
                             "waitfor Alert/Card/OkButton 3\n"
                             "tap Alert/Card/OkButton\n"
                             "waitfor MessagePopup/Card/CancelButton 3\n"
                             "tap MessagePopup/Card/CancelButton\n"
                             "wait 0.5\n"
                             "tap ToastButton\n"
                             "waitfor ToastText 1\n"
                             "tap NetworkButton\n"
                             "wait 2\n"
                             "tap SceneButton\n"
                             "waitfor NavigationLabTwinPage/SceneButton 5\n"
                             "wait 1\n"
                             "screenshot " + screenshot.string() + "\n";
    EXPECT_EQ(App(LabOptions("NavigationLab", folder, script, 2000)).Run(), 0);
    // file_size throws when the file is missing, so this also fails if the script never reached
    // its screenshot step.
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
    std::filesystem::remove_all(folder);
}

TEST(NavigationLabTest, TheTreeLabScriptWalksBranchesALeafARefusalAChangeAndBack)
{
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-treelab-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ifstream source(std::string(BRINDO_TEST_SCRIPTS) + "/tree-navigation-lab.txt");
    std::stringstream text;
    text << source.rdbuf();
    std::string script = text.str();
    // Each search starts from the beginning and the loop ends when no placeholder is left, which
    // holds as long as the folder's own path does not contain one. The script then writes its
    // screenshots where the checks below look for them.
    for (std::size_t at = script.find("{SCREENSHOTS}"); at != std::string::npos; at = script.find("{SCREENSHOTS}")) {
        script.replace(at, std::string("{SCREENSHOTS}").size(), folder.string());
    }
    std::ofstream(folder / "tree.txt") << script;
    EXPECT_EQ(App(LabOptions("TreeNavigationLab", folder, folder / "tree.txt", 3000)).Run(), 0);
    for (const char* shot : {"tree-1-home.png", "tree-2-offer-over-shop.png", "tree-3-bag.png",
                             "tree-4-changed-to-shop.png", "tree-5-back-home.png"}) {
        // The name is printed on failure, since the five checks share one line.
        EXPECT_GT(std::filesystem::file_size(folder / shot), 10000u) << shot;
    }
    std::filesystem::remove_all(folder);
}
