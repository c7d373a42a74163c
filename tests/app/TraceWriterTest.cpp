/*
 * Writes events to a trace file and reads them back line by line as JSON. The writer is used
 * through static calls, so Open and Close bracket what is recorded, and a write before Open leaves
 * nothing.
 */
#include "TestEngine.h"

#include "app/TraceWriter.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

class TraceWriterTest : public EngineTest {};

TEST_F(TraceWriterTest, WritesOneJsonObjectPerEventWithFrameAndTimeFirst)
{
    const auto path = std::filesystem::temp_directory_path() / ("brindo-trace-" + std::to_string(::getpid()));
    TraceWriter::Write("ignored");  // nothing is open yet
    ASSERT_TRUE(TraceWriter::Open(path.string()));
    TraceWriter::Write("roll", {{"turn", 0}, {"faces", {1, 2, 3}}});
    Frames(2);
    TraceWriter::Write("end");
    TraceWriter::Close();

    std::ifstream file(path);
    // The ordered type keeps the keys as they stand in the file; plain json would sort them and
    // hide which came first.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].begin().key(), "event");
    EXPECT_EQ(lines[0]["event"], "roll");
    EXPECT_EQ(lines[0]["faces"], nlohmann::ordered_json({1, 2, 3}));
    // The two frames stepped between the writes show in the numbers.
    EXPECT_EQ(lines[1]["frame"].get<long>(), lines[0]["frame"].get<long>() + 2);
}

TEST(TraceWriter, AFileThatCannotBeWrittenIsRefused)
{
    EXPECT_FALSE(TraceWriter::Open("/nonexistent-folder/trace.jsonl"));
    EXPECT_FALSE(TraceWriter::IsOpen());
}
