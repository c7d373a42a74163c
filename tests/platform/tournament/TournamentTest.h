// Test support for the local tournament platform: an engine stepped by hand,
// a fresh data folder per test (removed afterwards), the log's warnings and
// errors, and a match delegate that records what it hears.
#pragma once

#include "TestEngine.h"

#include "platform/device/Application.h"
#include "platform/tournament/TournamentPlatform.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace brindo::testing {

struct RecordingDelegate final : TournamentMatchDelegate {
    void OnMatchWillBegin(const TournamentMatch& match) override { matches.push_back(match); }
    void OnPlatformWillExit() override { ++exits; }
    void OnProgressionRoomEnter() override { ++progressionRooms; }
    void OnWatchWillBegin(const TournamentMatch& match, const JsonDocument& moves, int speed) override
    {
        watches.push_back({match, moves, speed});
    }

    struct Watch {
        TournamentMatch match;
        JsonDocument moves;
        int speed = 0;
    };
    std::vector<TournamentMatch> matches;
    std::vector<Watch> watches;
    int exits = 0;
    int progressionRooms = 0;
};

class TournamentTest : public EngineTest {
protected:
    TournamentTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetDataDirectory(folder.string());
    }
    ~TournamentTest() override { std::filesystem::remove_all(folder); }

    // A platform over the test's data folder and the game's tournament file, launched with `game`.
    std::unique_ptr<TournamentPlatform> LaunchedPlatform()
    {
        auto platform = std::make_unique<TournamentPlatform>();
        platform->Launch(game);
        return platform;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("brindo-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path dataFolder = folder / "tournament";
    RecordingDelegate game;
    std::vector<std::string> problems;
    DebugListener listener = Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error || type == LogType::Warning) problems.push_back(message);
    });
};

} // namespace brindo::testing
