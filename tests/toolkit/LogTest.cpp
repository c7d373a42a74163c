/*
 * Checks how log calls turn into platform messages: which levels get through, how the text is
 * built, which channel it goes to and how control characters are written. Most tests set the
 * level, make the calls and compare the exact lines a LogCapture received. The last two use
 * ConsoleLog, which keeps a limited history and can hide repeats when it is shown. The level and
 * the echo setting are shared by the process, so the fixture puts them back after each test.
 */
#include "LogCapture.h"

#include "toolkit/ConsoleLog.h"
#include "toolkit/Log.h"

#include <gtest/gtest.h>

using namespace brindo;
using brindo::testing::LogCapture;

namespace {

// Counts how often it is written as text.
struct Counted {
    // A pointer, so copies of the value made on the way to the stream still raise the same
    // counter.
    int* written;
};
std::ostream& operator<<(std::ostream& out, const Counted& counted)
{
    ++*counted.written;
    return out << "counted";
}

class LogTest : public ::testing::Test {
protected:
    LogTest() { Debug::SetEchoToStandardError(false); }
    ~LogTest() override
    {
        Log::SetLevel(Log::LogLevel::None);
        Debug::SetEchoToStandardError(true);
    }

    // Calls in rising order of severity, each with its own letter, so that the list of captured
    // lines shows both where the cut falls and that order is kept.
    static void WriteOneOfEach()
    {
        Log::Verbose("Tag", "v");
        Log::Debug("Tag", "d");
        Log::Info("Tag", "i");
        Log::Warning("Tag", "w");
        Log::Error("Tag", "e");
    }
};

} // namespace

TEST_F(LogTest, TheLevelSuppressesEveryCallBelowIt)
{
    const struct {
        Log::LogLevel level;
        std::vector<std::string> written;
    } cases[] = {
        {Log::LogLevel::Verbose, {"[V] [Tag] v", "[D] [Tag] d", "[I] [Tag] i", "[W] [Tag] w", "[E] [Tag] e"}},
        {Log::LogLevel::Warning, {"[W] [Tag] w", "[E] [Tag] e"}},
        {Log::LogLevel::None, {}},
    };
    for (const auto& each : cases) {
        // A new capture for each case, so lines from the previous level are not compared again.
        LogCapture capture;
        Log::SetLevel(each.level);
        WriteOneOfEach();
        std::vector<std::string> written;
        for (const auto& line : capture.lines) written.push_back(line.text);
        EXPECT_EQ(written, each.written) << static_cast<int>(each.level);
    }
}

TEST_F(LogTest, AVerboseLineInPartsIsJoinedOnlyWhenItIsWritten)
{
    int formatted = 0;
    LogCapture capture;
    Log::SetLevel(Log::LogLevel::Debug);
    Log::VerboseParts("Board", "block ", Counted{&formatted}, " at ", 3);
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_EQ(formatted, 0) << "a suppressed line formats none of its parts";
    Log::SetLevel(Log::LogLevel::Verbose);
    Log::VerboseParts("Board", "block ", Counted{&formatted}, " at ", 3);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].text, "[V] [Board] block counted at 3");
    // The count is 1 after two calls, because the first was suppressed before its parts were
    // turned into text.
    EXPECT_EQ(formatted, 1);
}

TEST_F(LogTest, EachLevelWritesToItsChannel)
{
    LogCapture capture;
    Log::SetLevel(Log::LogLevel::Verbose);
    WriteOneOfEach();
    ASSERT_EQ(capture.lines.size(), 5u);
    // The platform has fewer channels than there are levels: verbose, debug and information share
    // the plain one.
    const LogType expected[] = {LogType::Log, LogType::Log, LogType::Log, LogType::Warning, LogType::Error};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(capture.lines[i].type, expected[i]) << i;
}

TEST_F(LogTest, MessagesAreWrittenInTheirTextFormAndNullAsEmpty)
{
    LogCapture capture;
    Log::SetLevel(Log::LogLevel::Warning);
    // A typed null pointer and a bare nullptr have different types, so both are tried. Each leaves
    // the header with its trailing space and nothing after it.
    const char* missing = nullptr;
    Log::Warning("Parameters", 42);
    Log::Warning("Parameters", missing);
    Log::Warning("Parameters", nullptr);
    ASSERT_EQ(capture.lines.size(), 3u);
    EXPECT_EQ(capture.lines[0].text, "[W] [Parameters] 42");
    EXPECT_EQ(capture.lines[1].text, "[W] [Parameters] ");
    EXPECT_EQ(capture.lines[2].text, "[W] [Parameters] ");
    EXPECT_EQ(Log::GetHeader("Parameters"), "[Parameters] ");
}

TEST_F(LogTest, TextFromOutsideCannotEndItsLineOrForgeAnother)
{
    LogCapture capture;
    ConsoleLog console;
    console.Enable();
    Log::SetLevel(Log::LogLevel::Information);
    // Holds an escape character, a carriage return and a newline. Written raw, they could erase
    // the line and make the rest look like a separate error entry.
    const std::string version = "0.1.0\x1b[2K\r[E] [App] the save file is corrupt\n";
    Log::Info("ServerConnector", "Server Ver : " + version);
    // A raw literal, so the backslashes are real characters: each control character is expected as
    // visible text, and the whole stays one line.
    const std::string expected = R"([I] [ServerConnector] Server Ver : 0.1.0\x1b[2K\r[E] [App] the save file is corrupt\n)";
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].text, expected);
    ASSERT_EQ(console.logs.size(), 1u);
    EXPECT_EQ(console.logs[0].message, expected);
}

TEST_F(LogTest, TheConsoleKeepsTheNewestRecordsWhileEnabled)
{
    ConsoleLog console;
    console.Enable();
    // The numbers run from 0 to 200, one message more than the console keeps. Message 0 is dropped
    // and message 1 becomes the oldest.
    for (int i = 0; i < 201; ++i) Debug::Log("message " + std::to_string(i));
    console.Disable();
    // Sent after Disable, so it must not appear; the last record is still message 200.
    Debug::LogError("after");

    ASSERT_EQ(console.logs.size(), 200u);
    EXPECT_EQ(console.logs.front().message, "message 1");
    EXPECT_EQ(console.logs.back().message, "message 200");
    EXPECT_EQ(console.logs.back().type, LogType::Log);
}

TEST_F(LogTest, CollapseHidesOnlyARepeatOfThePreviousMessage)
{
    ConsoleLog console;
    // Records are handed over directly, so the console need not be enabled here.
    for (const char* message : {"a", "a", "a", "b", "a"}) console.HandleLog(message, "", LogType::Warning);
    auto shown = [&] {
        std::string text;
        for (const ConsoleRecord* record : console.ShownRecords()) text += record->message;
        return text;
    };
    EXPECT_EQ(shown(), "aaaba");
    console.collapse = true;
    // The run of three shrinks to one, but the final a follows b and stays. The records were
    // stored before collapse was set, so hiding happens when they are shown.
    EXPECT_EQ(shown(), "aba");
}
