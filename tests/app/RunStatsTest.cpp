/*
 * Checks the run statistics twice: directly, with frame times whose percentiles are known, and
 * through the real program, whose printed line is matched by its form because the measured values
 * differ from run to run.
 */
#include "GameProcess.h"
#include "app/RunStats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

using namespace brindo;

TEST(RunStats, PercentilesAreTheNearestRankOfTheFrameWorkTimes)
{
    RunStats stats;
    // Without frames the answer is 0.
    EXPECT_EQ(stats.FrameSecondsAt(0.5), 0);
    // 100 frames of 1..100 ms, shuffled.
    for (int i = 0; i < 100; ++i) stats.AddFrame(((i * 37) % 100 + 1) / 1000.0);
    struct Case {
        double fraction;
        double milliseconds;
    };
    // The factor 37 shares no divisor with 100, so each time from 1 to 100 ms occurs once,
    // beginning 1, 38, 75, 12. Rank and milliseconds are then equal, and fraction 0 gives the
    // first rank.
    for (const Case c : {Case{0.5, 50}, Case{0.95, 95}, Case{0.99, 99}, Case{1.0, 100}, Case{0.0, 1}}) {
        EXPECT_NEAR(stats.FrameSecondsAt(c.fraction) * 1000, c.milliseconds, 1e-9) << c.fraction;
    }
    EXPECT_EQ(stats.frames(), 100);
}

TEST(RunStats, AHeadlessRunWithStatsPrintsItsCostAtExit)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("brindo-stats-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    brindo::testing::GameProcess process({"--headless", "--stats", "--frames", "12", "--fixed-dt", "0.016", "--scene",
                                  "Gallery", "--data-dir", (folder / "data").string()},
                                 {}, folder / "output.txt");
    EXPECT_EQ(process.Wait(std::chrono::minutes(1)), 0);
    // The output is read after the exit and before its folder is removed.
    const std::string output = process.Output();
    fs::remove_all(folder);
    const std::regex line(R"(stats: 12 frames; frame work median [0-9.]+ ms, p95 [0-9.]+ ms, p99 [0-9.]+ ms, )"
                          R"(max [0-9.]+ ms; CPU [0-9.]+ s; peak memory [1-9][0-9.]* MiB)");
    EXPECT_TRUE(std::regex_search(output, line)) << output;
}
