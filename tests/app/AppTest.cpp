/*
 * Runs the whole App headless, driven by small text scripts, and judges it from outside: by the
 * exit code of Run, the files it leaves and the JSON lines of its trace. Each test fills Options
 * from HeadlessOptions and calls Run; the match tests then read the trace back and check that its
 * events agree with one another. Expected exit codes are 0 for a finished run and 2 for a failed
 * script step or an unknown scene. Fatal asserts guard results that later lines index or read.
 */
#include "app/App.h"
#include "game/rules/GameDefine.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace brindo;

namespace {

// Gives each test a folder for its script, data, trace and pictures. The member is initialized
// before the constructor body, so create_directories can already use it; the destructor removes
// it, so nothing carries over to the next test.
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
        // 600 frames of 1/60 second cap a run at 10 seconds of frame time; longer scripts raise
        // the count.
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
        // The marker must be there: without it find gives npos and replace throws, which also
        // catches a script file that could not be opened, since its text is empty.
        script.replace(script.find("{SCREENSHOT}"), std::string("{SCREENSHOT}").size(), screenshot.string());
        return script;
    }

    std::string WriteScript(const std::string& text) const
    {
        const auto path = folder / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before App reads it. The name is fixed: a second call in one test overwrites the first
        // script.
        std::ofstream(path) << text;
        return path.string();
    }

    // The trace's lines of one kind, in order.
    static std::vector<nlohmann::json> TraceEvents(const std::string& file, const std::string& kind)
    {
        std::vector<nlohmann::json> events;
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["event"] == kind) events.push_back(std::move(event));
        }
        return events;
    }

    // The process id keeps test processes running side by side out of one another's folders.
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
    // The screenshot is the script's last step, so its file shows that the steps before it were
    // passed.
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
}

TEST_F(AppTest, TheDevelopmentConsoleIsThereOnlyInADevelopmentRun)
{
    for (const bool dev : {false, true}) {
        Options options = HeadlessOptions("Gallery");
        options.dev = dev;
        options.script = WriteScript("waitfor Console 0.5\n");
        // One script serves both runs: without the console the wait runs out and Run gives a
        // nonzero code, so success must equal `dev`.
        EXPECT_EQ(App(options).Run() == 0, dev) << "--dev " << dev;
    }
}

TEST_F(AppTest, ANormalStartWithoutABackendSaysSoOnceAndLittleElse)
{
    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed before the vector its lambda writes to by
    // reference.
    const DebugListener capture =
        Debug::Listen([&lines](const std::string& message, const std::string&, LogType) { lines.push_back(message); });
    Options options = HeadlessOptions("");
    options.frames = 300;
    // Normally nothing listens on port 1 of the local machine, so requests there go unanswered.
    options.serverUrl = "https://127.0.0.1:1";
    EXPECT_EQ(App(options).Run(), 0);
    std::string written;
    for (const std::string& line : lines) written += line + "\n";
    // At most three lines in all, and exactly one of them about the missing answer; the joined
    // text shows in a failure.
    EXPECT_LE(lines.size(), 3u) << written;
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.find("no answer from") != std::string::npos; }), 1)
        << written;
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
    // 20000 frames of 0.016 seconds allow 320 seconds.
    options.frames = 20000;
    options.fixedDeltaTime = 0.016f;
    options.script = WriteScript(script);
    options.trace = (folder / "match.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0);

    std::ifstream trace(options.trace);
    int rolls = 0;
    int writes = 0;
    long scored = 0;
    // Stays null if the trace has no end event, which the assert below catches before its fields
    // are read.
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
    // The total reported at the end must equal the sum of the score events along the way.
    EXPECT_EQ(end["score"].get<long>(), scored);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(AppTest, AScriptOfKeysAlonePlaysAWholeMatchOfTheGameScene)
{
    const auto screenshot = folder / "selection.png";
    Options options = HeadlessOptions("Game");
    options.frames = 20000;
    options.fixedDeltaTime = 0.016f;
    options.script = WriteScript(StoredScript("keyboard-match.txt", screenshot));
    options.trace = (folder / "match.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0);

    const auto rolls = TraceEvents(options.trace, "roll");
    const auto holds = TraceEvents(options.trace, "hold");
    // 13 turns with one roll each, plus the second roll of the first: 14.
    ASSERT_EQ(rolls.size(), 14u) << "the first turn rolls twice";
    ASSERT_EQ(holds.size(), 4u) << "two holds, and their release when the next turn starts";
    EXPECT_EQ(holds[0]["index"], 0);
    EXPECT_EQ(holds[1]["index"], 2);
    EXPECT_TRUE(holds[1]["held"].get<bool>());
    // Dice 0 and 2 are held, so 5 - 2 = 3 are thrown.
    EXPECT_EQ(rolls[1]["faces"].size(), 3u) << "the second roll throws only the dice not held";
    EXPECT_EQ(TraceEvents(options.trace, "write").size(), 13u);
    const auto ends = TraceEvents(options.trace, "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["reason"], "Clear");
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(AppTest, AScriptOfKeysAloneTravelsTheWholeRoadAndThePopupsOfTheTitle)
{
    const auto screenshot = folder / "language-focus.png";
    Options options = HeadlessOptions("");
    options.frames = 40000;
    options.fixedDeltaTime = 0.016f;
    options.script = WriteScript(StoredScript("keyboard-road.txt", screenshot));
    options.trace = (folder / "road.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0) << "every view the script waits for came on top";

    // The counts fix one full match and one submit on the whole road; a repeat of either would
    // fail.
    EXPECT_EQ(TraceEvents(options.trace, "write").size(), 13u);
    EXPECT_EQ(TraceEvents(options.trace, "end").size(), 1u);
    EXPECT_EQ(TraceEvents(options.trace, "submit").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(AppTest, AScriptedMatchOnTheMergeTableFillsTheBoardWithATraceThatAddsUp)
{
    const auto screenshot = folder / "merge.png";
    Options options = HeadlessOptions("MergeTable");
    options.frames = 20000;
    options.fixedDeltaTime = 0.016f;
    options.script = WriteScript(StoredScript("mergetable-match.txt", screenshot));
    options.trace = (folder / "merge.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0);

    long scored = 0;
    for (const auto& score : TraceEvents(options.trace, "score")) scored += score["score"].get<long>();
    for (const auto& merge : TraceEvents(options.trace, "merge"))
        EXPECT_EQ(merge["points"].get<int>(), merge["number"].get<int>() * GameDefine::MERGE_PER_BONUS);
    const auto blocks = TraceEvents(options.trace, "block");
    const auto landings = TraceEvents(options.trace, "land");
    // Equal counts mean no block is left without a landing when the match ends, the one that fills
    // the board included.
    EXPECT_EQ(blocks.size(), landings.size());
    ASSERT_FALSE(landings.empty());
    EXPECT_TRUE(landings.back()["full"].get<bool>());
    const auto ends = TraceEvents(options.trace, "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["reason"], "GameOver");
    EXPECT_EQ(ends[0]["score"].get<long>(), scored);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(AppTest, ScriptedTapsOnKeptDiceHoldAndReleaseThemAndTheNextRollThrowsOnlyTheOthers)
{
    Options options = HeadlessOptions("DiceTable");
    options.frames = 3000;
    options.fixedDeltaTime = 0.016f;
    // The second tap on Slot4 releases what the first held, so dice 1 and 3 stay held for the next
    // roll.
    options.script = WriteScript("waitfor BtnRoll 5\n"
                                 "wait 1\n"
                                 "tap BtnRoll\n"
                                 "wait 3.6\n"
                                 "tap KeptRow/Slot1/FinalDice\n"
                                 "tap KeptRow/Slot3/FinalDice\n"
                                 "tap KeptRow/Slot4/FinalDice\n"
                                 "tap KeptRow/Slot4/FinalDice\n"
                                 "tap BtnRoll\n"
                                 "wait 3.6\n"
                                 "stop\n");
    options.trace = (folder / "holds.jsonl").string();
    ASSERT_EQ(App(options).Run(), 0);

    const auto holds = TraceEvents(options.trace, "hold");
    ASSERT_EQ(holds.size(), 4u);
    // One event per tap, in the order of the taps; Slot4 appears twice, held and then released.
    const std::pair<int, bool> expected[] = {{1, true}, {3, true}, {4, true}, {4, false}};
    for (std::size_t i = 0; i < holds.size(); ++i) {
        EXPECT_EQ(holds[i]["index"], expected[i].first) << "hold " << i;
        EXPECT_EQ(holds[i]["held"], expected[i].second) << "hold " << i;
    }
    const auto rolls = TraceEvents(options.trace, "roll");
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[0]["faces"].size(), 5u);
    EXPECT_EQ(rolls[1]["faces"].size(), 3u);
    // `kept` is indexed by die, so the two held ones must show the same face after the second
    // roll.
    EXPECT_EQ(rolls[1]["kept"][1], rolls[0]["kept"][1]);
    EXPECT_EQ(rolls[1]["kept"][3], rolls[0]["kept"][3]);
}

// The settings popup slows game time almost to a stop, so no fixed step
// comes while it is open; the back key must not wait for one.
TEST_F(AppTest, AScriptedBackClosesThePopupThatAlmostStopsGameTime)
{
    const auto screenshot = folder / "title.png";
    Options options = HeadlessOptions("Title");
    // 3000 frames of 1/60 second are 50 seconds; the script's waits add up to at most 20 + 1.5 + 5
    // + 1 + 5 = 32.5.
    options.frames = 3000;
    options.script = WriteScript("waitview TitlePage 20\n"
                                 "wait 1.5\n"
                                 "tap SettingsButton\n"
                                 "waitview SettingsPopup 5\n"
                                 "wait 1\n"
                                 "back\n"
                                 "waitview TitlePage 5\n"
                                 "screenshot " + screenshot.string() + "\n");
    EXPECT_EQ(App(options).Run(), 0);
    // The picture is taken after the second waitview TitlePage, so it exists only if the back key
    // brought the title back on top.
    EXPECT_TRUE(std::filesystem::exists(screenshot)) << "the script did not get past the back key";
}
