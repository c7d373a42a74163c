// Short random-player runs of the real program, headless: a few seeds of a
// few thousand frames end with every invariant kept, and a seed replays
// the same run. A seed that once found a fault joins SEEDS, with the frames
// it took. Each run is a process of its own, as in a campaign, so a seed
// found there replays here.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace brindo;

namespace {

constexpr long SHORT_RUN_FRAMES = 3000;
// A few everyday seeds and the seeds that found a fault, each with the
// frames it took to find it.
const std::vector<std::pair<std::uint64_t, long>> SEEDS = {
    {1, SHORT_RUN_FRAMES}, {2, SHORT_RUN_FRAMES}, {3, SHORT_RUN_FRAMES},
    {1104, 60},  // Escape on the entry page popped its only view: an unobserved failure
    {50003, 18800},  // a watch finished from the pause popup freed the log its replayer still read
    {34432, 9000},  // a row written while "time up" played still counts: the watch took it for a late score
    {300006, 2600},  // a block-merge match finished before its first block went unheard as a match
};

class MonkeyRunTest : public ::testing::Test {
protected:
    ~MonkeyRunTest() override { std::filesystem::remove_all(folder); }

    // The run's exit status; its output is kept beside its trace.
    int Monkey(std::uint64_t seed, long frames, const std::string& run) const
    {
        std::filesystem::create_directories(folder);
        // A backend that refuses at once: no answer's timing changes the run.
        std::vector<std::string> arguments = {"--fixed-dt", "0.016", "--server-url", "https://127.0.0.1:9",
                                              "--monkey", std::to_string(seed), "--frames", std::to_string(frames),
                                              "--data-dir", (folder / run).string(),
                                              "--trace", (folder / (run + ".jsonl")).string()};
        const int status = brindo::testing::GameProcess::Run(arguments, {}, folder / (run + ".txt"));
        if (status != 0) ADD_FAILURE() << Read(folder / (run + ".txt"));
        return status;
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindo-monkey-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(MonkeyRunTest, ShortRandomRunsKeepEveryInvariant)
{
    for (const auto& [seed, frames] : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(Monkey(seed, frames, "seed-" + std::to_string(seed)), 0);
    }
}

TEST_F(MonkeyRunTest, ASeedReplaysTheSameRun)
{
    ASSERT_EQ(Monkey(4, SHORT_RUN_FRAMES, "first"), 0);
    ASSERT_EQ(Monkey(4, SHORT_RUN_FRAMES, "again"), 0);
    const std::string trace = Read(folder / "first.jsonl");
    EXPECT_NE(trace.find("\"event\":\"begin\""), std::string::npos) << "the run reaches a match";
    EXPECT_EQ(trace, Read(folder / "again.jsonl"));
}

