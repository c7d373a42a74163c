#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(CommandLine, ReadsEveryFlagWithSeparateOrInlineValues)
{
    const ParseResult result =
        CommandLine::Parse({"--headless", "--data-dir", "/tmp/b", "--fixed-dt=0.016", "--frames", "30"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.dataDirectory, "/tmp/b");
    EXPECT_FLOAT_EQ(*result.options.fixedDeltaTime, 0.016f);
    EXPECT_EQ(*result.options.frames, 30);
}

TEST(CommandLine, RefusesBadInputWithAMessageThatNamesTheFlag)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option --fly (try --help)"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds between 0 and 1"},
        {{"--data-dir="}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine::Parse(c.arguments).error, c.error) << c.arguments[0];
    }
}

TEST(CommandLine, HelpListsEveryFlag)
{
    const std::string help = CommandLine::HelpText();
    for (const char* flag : {"--help", "--version", "--headless", "--data-dir", "--fixed-dt", "--frames"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}
