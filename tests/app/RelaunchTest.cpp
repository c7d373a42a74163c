// What a player sets or earns survives a relaunch: the real program quits
// (through the exit popup, a signal, the end of its run) and starts again
// on the same data folder, and the preference file holds what it should.
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace brindo::testing;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh fixture and so an empty folder. The constructor leaves the data folder
// out, so a first launch finds no earlier preferences unless WritePreferences put them there.
class RelaunchTest : public ::testing::Test {
protected:
    RelaunchTest() { fs::create_directories(folder); }
    ~RelaunchTest() override { fs::remove_all(folder); }

    // The program's arguments for a run of the script on the data folder,
    // with no backend to answer.
    std::vector<std::string> Arguments(const std::string& script, const std::string& step = "0.016") const
    {
        // Every call overwrites the same script file, so a second launch in a test replaces the
        // script but keeps the data folder.
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        return {"--data-dir", data.string(), "--fixed-dt", step, "--script", file.string(),
                "--server-url", "https://127.0.0.1:1"};
    }

    static GameProcess::Environment Language(const std::string& locale)
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, and an empty value counts as unset.
        // Clearing both lets the given locale decide on a machine that sets them.
        return {{"LANG", locale}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
    }

    int Launch(const std::string& script, const std::string& locale, const std::string& step = "0.016") const
    {
        return GameProcess::Run(Arguments(script, step), Language(locale), folder / "output.txt");
    }

    // The stored preferences; an empty object when there is no readable file.
    [[nodiscard]] nlohmann::json Preferences() const
    {
        std::ifstream file(data / "PlayerPrefs.json");
        // With exceptions off, a missing or half-written file gives a discarded value, which is no
        // object. The signal test relies on this, as it reads the file while the game is running.
        nlohmann::json values = nlohmann::json::parse(file, nullptr, false);
        return values.is_object() ? values : nlohmann::json::object();
    }

    void WritePreferences(const nlohmann::json& values) const
    {
        fs::create_directories(data);
        std::ofstream(data / "PlayerPrefs.json") << values.dump();
    }

    // Members are initialised in the order they are declared, so the folder has to stay above the
    // data path built from it.
    const fs::path folder = fs::temp_directory_path() / ("brindo-relaunch-" + std::to_string(::getpid()));
    const fs::path data = folder / "data";
};

} // namespace

TEST_F(RelaunchTest, TheFirstLanguageIsKeptAfterQuittingThroughTheExitPopup)
{
    // The long last wait keeps the script from running out by itself, so the run ends through the
    // popup's button.
    const std::string quitThroughThePopup = "waitview TitlePage 20\n"
                                            "wait 1.5\n"
                                            "back\n"
                                            "waitview ExitPopup 5\n"
                                            "wait 1\n"
                                            "tap ExitButton\n"
                                            "wait 600\n";
    ASSERT_EQ(Launch(quitThroughThePopup, "ko_KR.UTF-8"), 0);
    ASSERT_TRUE(fs::exists(data / "PlayerPrefs.json")) << "no preference file after the exit popup";
    // The default of -1 is no stored index, so a missing key fails too. The Korean locale is
    // expected to give 1.
    EXPECT_EQ(Preferences().value("KEY_LANGUAGE_INDEX", -1), 1);

    ASSERT_EQ(Launch("waitview TitlePage 20\n", "ja_JP.UTF-8"), 0);
    EXPECT_EQ(Preferences().value("KEY_LANGUAGE_INDEX", -1), 1) << "a later device language replaced the first choice";
}

TEST_F(RelaunchTest, AnInterruptOrATerminationIsACleanQuitThatSaves)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        // Without this the second signal would find the preferences of the first run and pass on
        // them.
        fs::remove_all(data);
        GameProcess game(Arguments("waitview TitlePage 20\nwait 100000\n"), Language("ko_KR.UTF-8"),
                         folder / "output.txt");
        ASSERT_TRUE(game.IsStarted());
        // Polls for at most 400 times 50 ms, 20 seconds, until the running game has stored this
        // key. The signal then reaches a game that is past its start.
        for (int tries = 0; tries < 400 && !Preferences().contains("CheckedSecondsForVideoPlay"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        game.Signal(signal);
        EXPECT_EQ(game.Wait(std::chrono::seconds(10)), 0) << "signal " << signal << "\n" << game.Output();
        EXPECT_EQ(Preferences().value("KEY_LANGUAGE_INDEX", -1), 1) << "signal " << signal;
    }
}

TEST_F(RelaunchTest, TheReviewRequestResetsThePlayCountForTheNextLaunch)
{
    // The language is stored as well, so this launch is not a first one. The count must come back
    // as 0, and -1 would mean the key is gone.
    WritePreferences({{"KEY_LANGUAGE_INDEX", 0}, {"PlayCount", 15}});
    ASSERT_EQ(Launch("waitview TitlePage 20\nwait 3\n", "en_US.UTF-8"), 0);
    EXPECT_EQ(Preferences().value("PlayCount", -1), 0);
}

TEST_F(RelaunchTest, TheSecondsTowardsVideoPromotionsAddUpOverTwoSessions)
{
    // At 0.05 s a step, 165 seconds take 3300 steps.
    const std::string session = "waitview TitlePage 20\nwait 165\n";
    ASSERT_EQ(Launch(session, "en_US.UTF-8", "0.05"), 0);
    const float first = Preferences().value("CheckedSecondsForVideoPlay", 0.0f);
    EXPECT_GT(first, 150.0f);
    EXPECT_LT(first, 170.0f);

    ASSERT_EQ(Launch(session, "en_US.UTF-8", "0.05"), 0);
    // Two sessions make about 330 seconds, yet exactly 301 is expected: the stored count goes no
    // further. A count that started again from zero would be near 165.
    EXPECT_EQ(Preferences().value("CheckedSecondsForVideoPlay", 0.0f), 301.0f);
}
