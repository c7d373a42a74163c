/*
 * Feeds script text to the parser and checks the actions or the one error that come back. A good
 * script gives its actions in order, each with a kind, a target, seconds and its line. A bad one
 * gives a message naming the line and no actions.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(ScriptParser, ReadsEveryActionAndSkipsCommentsAndBlankLines)
{
    const ScriptParseResult result = ScriptParser::Parse(
        "# a match\n"
        "waitfor TitlePage/StartButton 5\n"
        "tap TitlePage/StartButton   # go\n"
        "\n"
        "wait 2.5\n"
        "back\n"
        "screenshot out/title.png\n"
        "waitfor Result Popup\n"
        "stop\n"
        "waitscene Title 20\n"
        "waitview ResultPopup\n"
        "key Space\n"
        "resize 400x1000\n"
        "key Shift+Tab\n");
    ASSERT_EQ(result.error, "");
    // Fourteen lines less the comment and the blank one.
    ASSERT_EQ(result.actions.size(), 12u);
    EXPECT_EQ(result.actions[0].kind, ScriptActionKind::WaitFor);
    EXPECT_EQ(result.actions[0].target, "TitlePage/StartButton");
    EXPECT_FLOAT_EQ(result.actions[0].seconds, 5);
    EXPECT_EQ(result.actions[1].target, "TitlePage/StartButton");
    EXPECT_EQ(result.actions[1].line, 3);
    EXPECT_FLOAT_EQ(result.actions[2].seconds, 2.5f);
    EXPECT_EQ(result.actions[3].kind, ScriptActionKind::Back);
    EXPECT_EQ(result.actions[4].target, "out/title.png");
    EXPECT_EQ(result.actions[5].target, "Result Popup");
    // The target may contain a space. As no number follows it, the wait gets the default of 10
    // seconds.
    EXPECT_FLOAT_EQ(result.actions[5].seconds, 10);
    EXPECT_EQ(result.actions[6].kind, ScriptActionKind::Stop);
    EXPECT_EQ(result.actions[7].kind, ScriptActionKind::WaitScene);
    EXPECT_EQ(result.actions[7].target, "Title");
    EXPECT_FLOAT_EQ(result.actions[7].seconds, 20);
    EXPECT_EQ(result.actions[8].kind, ScriptActionKind::WaitView);
    EXPECT_EQ(result.actions[8].target, "ResultPopup");
    EXPECT_EQ(result.actions[9].kind, ScriptActionKind::Key);
    EXPECT_EQ(result.actions[9].target, "Space");
    EXPECT_EQ(result.actions[10].kind, ScriptActionKind::Resize);
    EXPECT_EQ(result.actions[10].target, "400x1000");
    // The action keeps the combination as text, and Keys splits it with the modifier first.
    EXPECT_EQ(ScriptParser::Keys(result.actions[11].target), (std::vector<KeyCode>{KeyCode::Shift, KeyCode::Tab}));
}

TEST(ScriptParser, NamesTheLineOfAnActionItDoesNotUnderstand)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump", "line 1: unknown action jump"},
        {"wait\n", "line 1: wait needs seconds (a number >= 0)"},
        {"\nwait -1", "line 2: wait needs seconds (a number >= 0)"},
        {"tap", "line 1: tap needs an object path or name"},
        {"back now", "line 1: back takes no argument"},
        {"waitscene", "line 1: waitscene needs a scene name"},
        {"key", "line 1: key needs a key name"},
        {"key F13", "line 1: unknown key F13"},
        {"key Shift+", "line 1: unknown key Shift+"},
        {"resize 400", "line 1: resize needs a size WxH"},
        {"resize 0x10", "line 1: resize needs a size WxH"},
        {"resize 4x5 big", "line 1: resize needs a size WxH"},
    };
    for (const auto& [script, error] : cases) {
        const ScriptParseResult result = ScriptParser::Parse(script);
        EXPECT_EQ(result.error, error) << script;
        EXPECT_TRUE(result.actions.empty());
    }
    // A file that cannot be read is reported in the same error field, without a line number.
    EXPECT_EQ(ScriptParser::ParseFile("/nonexistent/script.txt").error, "cannot read the script /nonexistent/script.txt");
}
