// The navigation lab run headless from a script: a dialog, an alert over
// it, the dialog answered, a toast, the network wait and a fade to the twin.
#include "app/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace brindo;

TEST(NavigationLabTest, AScriptOpensAndAnswersDialogsShowsAToastAndChangesScene)
{
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-navlab-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "lab.txt";
    const auto screenshot = folder / "lab.png";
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
    Options options;
    options.headless = true;
    options.scene = "NavigationLab";
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.frames = 2000;
    options.dataDirectory = (folder / "data").string();
    options.script = script.string();

    EXPECT_EQ(App(options).Run(), 0);
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
    std::filesystem::remove_all(folder);
}
