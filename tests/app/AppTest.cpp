#include "app/App.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace brindo;

namespace {

class AppTest : public ::testing::Test {
protected:
    AppTest() { std::filesystem::create_directories(folder); }
    ~AppTest() override { std::filesystem::remove_all(folder); }

    Options HeadlessOptions(const std::string& scene) const
    {
        Options options;
        options.headless = true;
        options.scene = scene;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.frames = 600;
        options.dataDirectory = (folder / "data").string();
        return options;
    }

    std::string WriteScript(const std::string& text) const
    {
        const auto path = folder / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("brindo-app-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(AppTest, AScriptDrivesTheGalleryAndEndsTheRun)
{
    const auto screenshot = folder / "gallery.png";
    Options options = HeadlessOptions("Gallery");
    options.script = WriteScript("waitfor Gallery/Widgets/PrimaryButton 2\n"
                                 "tap ThrowButton\n"
                                 "tap Gallery/Sounds/SoundList/Viewport/Content/Sound ready\n"
                                 "wait 0.5\n"
                                 "screenshot " + screenshot.string() + "\n");
    EXPECT_EQ(App(options).Run(), 0);
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
}

TEST_F(AppTest, AScriptThatTapsAMissingObjectFailsTheRun)
{
    Options options = HeadlessOptions("Gallery");
    options.script = WriteScript("tap NoSuchButton\n");
    EXPECT_EQ(App(options).Run(), 2);
}

TEST_F(AppTest, AnUnknownSceneIsRefused)
{
    EXPECT_EQ(App(HeadlessOptions("Nowhere")).Run(), 2);
}
