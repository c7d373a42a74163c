/*
 * Compares EscapeControlCharacters with a table in which well-formed printable UTF-8 stays as it
 * is, while control characters and malformed bytes turn into backslash escapes.
 */
#include "platform/core/EscapeControlCharacters.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(EscapeControlCharactersTest, ControlCharactersAndBrokenBytesBecomeVisibleEscapes)
{
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"plain text, 서버 버전 and ünïcode", "plain text, 서버 버전 and ünïcode"},
        {"line\nbreak\r\ttab", "line\\nbreak\\r\\ttab"},
        {"\x1b[2K\x1b]0;title\x07", "\\x1b[2K\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "31m", "c1 \\u009b31m"},
        {"lone \x9b and \xff", "lone \\x9b and \\xff"},
        {"cut \xe3\x82", "cut \\xe3\\x82"},
        {"overlong \xc0\x8a", "overlong \\xc0\\x8a"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"emoji \xf0\x9f\x8e\xb2", "emoji \xf0\x9f\x8e\xb2"},
    };
    for (const auto& each : cases) EXPECT_EQ(EscapeControlCharacters(each.text), each.escaped) << each.escaped;
}
