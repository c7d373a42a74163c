// A data folder that cannot be used: named on the command line it stops the
// program with one clear line; the standard one is reported and the game
// plays on with its records in memory.
#include "GameProcess.h"
#include "platform/UnwritableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace brindo::testing;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Keeps a regular file named "file" in a folder of its own. A path that goes through that file
// cannot be created, which gives the tests a data folder that fails with "Not a directory".
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest()
    {
        fs::create_directories(folder);
        std::ofstream(folder / "file") << "a regular file";
    }
    ~DataFolderTest() override { fs::remove_all(folder); }

    // Moves on by one character after a match, so overlapping matches count: "aa" is found twice
    // in "aaa".
    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    // The process id keeps test processes running side by side apart. This member must stay above
    // output, which is built from it.
    const fs::path folder = fs::temp_directory_path() / ("brindo-data-folder-" + std::to_string(::getpid()));
    const fs::path output = folder / "output.txt";
};

} // namespace

TEST_F(DataFolderTest, ANamedFolderThatCannotBeUsedStopsTheProgramWithOneLine)
{
    const UnwritableFolder locked(folder / "locked");
    const struct {
        fs::path data;
        // The start of the expected reason. The last case ends at the bracket, leaving the
        // system's own wording open.
        std::string reason;
    } cases[] = {
        {folder / "file" / "data", "it cannot be made (Not a directory)"},
        {folder / "file", "it is a file, not a folder"},
        {locked.path(), "no file can be written in it ("},
    };
    for (const auto& c : cases) {
        // Drops just the locked case when the helper cannot provide such a folder; the other two
        // still run.
        if (c.data == locked.path() && !locked.Usable()) continue;
        GameProcess game({"--data-dir", c.data.string(), "--frames", "10"}, {}, output);
        // A timeout gives an empty optional and a signal gives 128 or more, so neither can pass
        // for the status 2.
        EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 2) << c.data;
        EXPECT_THAT(game.Output(), ::testing::StartsWith("brindo: cannot use the data folder " + c.data.string() +
                                                         ": " + c.reason));
        EXPECT_EQ(Count(game.Output(), "\n"), 1) << game.Output();
    }
}

TEST_F(DataFolderTest, AStandardFolderThatCannotBeUsedIsReportedOnceAndTheGamePlaysOn)
{
    const std::string standard = (folder / "file" / "share" / "brindo").string();
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "waitview TitlePage 20\nwait 3\n";
    // The cache gets a folder that can be made, so the data folder is the one set up to fail.
    const GameProcess::Environment environment = {{"XDG_DATA_HOME", (folder / "file" / "share").string()},
                                                  {"XDG_CACHE_HOME", (folder / "cache").string()}};
    // No --data-dir is given, which makes the program fall back to the standard folder under
    // XDG_DATA_HOME.
    GameProcess game({"--fixed-dt", "0.016", "--script", script.string(), "--server-url", "https://127.0.0.1:1"},
                     environment, output);

    EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 0) << game.Output();
    const std::string log = game.Output();
    EXPECT_EQ(Count(log, "The data folder " + standard + " cannot be used: it cannot be made (Not a directory)."),
              1)
        << log;
    // The report itself is the one error entry allowed, so a later save that logged an error would
    // raise the count to 2.
    EXPECT_EQ(Count(log, "[E]"), 1) << "no failed saves after the report\n" << log;
}
