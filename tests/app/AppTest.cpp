#include "app/App.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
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

    // A script of tests/app/scripts with its {SCREENSHOT} pointed at `screenshot`.
    static std::string StoredScript(const std::string& name, const std::filesystem::path& screenshot)
    {
        std::ifstream source(std::string(BRINDO_TEST_SCRIPTS) + "/" + name);
        std::stringstream text;
        text << source.rdbuf();
        std::string script = text.str();
        script.replace(script.find("{SCREENSHOT}"), std::string("{SCREENSHOT}").size(), screenshot.string());
        return script;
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

TEST_F(AppTest, TheWidgetsCardScriptOpensTheCardPressesEveryKindOfControlAndKeepsAPicture)
{
    const auto screenshot = folder / "widgets.png";
    Options options = HeadlessOptions("Gallery");
    options.script = WriteScript(StoredScript("gallery-widgets.txt", screenshot));
    EXPECT_EQ(App(options).Run(), 0) << "every control the script taps exists";
    EXPECT_GT(std::filesystem::file_size(screenshot), 50000u);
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

TEST_F(AppTest, AScriptedMatchOnTheDiceTableReachesClearWithATraceThatAddsUp)
{
    const auto screenshot = folder / "table.png";
    const std::string script = StoredScript("dicetable-match.txt", screenshot);

    Options options = HeadlessOptions("DiceTable");
    options.frames = 20000;
    options.fixedDeltaTime = 0.016f;
    options.script = WriteScript(script);
    options.trace = (folder / "match.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0);

    std::ifstream trace(options.trace);
    int rolls = 0;
    int writes = 0;
    long scored = 0;
    nlohmann::json end;
    for (std::string line; std::getline(trace, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "roll") ++rolls;
        if (event["event"] == "write") ++writes;
        if (event["event"] == "score") scored += event["score"].get<long>();
        if (event["event"] == "end") end = event;
    }
    EXPECT_EQ(rolls, 13);
    EXPECT_EQ(writes, 13);
    ASSERT_FALSE(end.is_null());
    EXPECT_EQ(end["reason"], "Clear");
    EXPECT_EQ(end["score"].get<long>(), scored);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}
