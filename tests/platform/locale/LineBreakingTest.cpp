#include "platform/locale/LineBreaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

// One unit per code point, so the widths in the cases below can be counted by eye.
float CodePoints(std::string_view text, std::size_t begin, std::size_t end)
{
    float count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::vector<std::string> Lines(std::string_view text, std::string_view language, float width)
{
    std::vector<std::string> lines;
    const auto ranges = BreakLines(text, language, width,
                                   [text](std::size_t begin, std::size_t end) { return CodePoints(text, begin, end); });
    for (const LineRange& range : ranges) lines.emplace_back(text.substr(range.begin, range.end - range.begin));
    return lines;
}

} // namespace

TEST(LineBreaking, EachLanguageBreaksWhereItsRulesAllow)
{
    struct Case {
        const char* language;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"en", "alpha beta gamma", 10, {"alpha beta", "gamma"}},
        {"en", "Roll (up to) three times", 8, {"Roll (up", "to)", "three", "times"}},
        // "。" and "、" never start a line, small kana and "ー" neither, and "「" never ends one.
        {"ja", "サイコロをタップするとキープできます。キープ", 9, {"サイコロをタップす", "るとキープできま", "す。キープ"}},
        {"ja", "上段の合計が63点以上で+50ボーナス。ヤッ", 17, {"上段の合計が63点以上で+50ボー", "ナス。ヤッ"}},
        {"ja", "スコアをタップして、サイコロ", 9, {"スコアをタップし", "て、サイコロ"}},
        {"ja", "ボタンを押すとキャッチ", 9, {"ボタンを押すと", "キャッチ"}},
        {"ja", "あいう「振る」をタップ", 4, {"あいう", "「振る」", "をタップ"}},
        {"zh-Hans", "设置，游戏。开始", 2, {"设", "置，", "游", "戏。", "开始"}},
        // Korean keeps each word whole and breaks at spaces.
        {"ko", "주사위를 탭하면 고정됩니다", 6, {"주사위를", "탭하면", "고정됩니다"}},
        {"ko", "점수표의 항목을 1회 탭하세요.", 7, {"점수표의", "항목을 1회", "탭하세요."}},
        {"vi", "Chạm vào xúc xắc để giữ lại", 9, {"Chạm vào", "xúc xắc", "để giữ", "lại"}},
        {"es", "¿Qué tal? (bien)", 6, {"¿Qué", "tal?", "(bien)"}},
        {"pt", "Pontuação máxima", 10, {"Pontuação", "máxima"}},
        {"id", "Ketuk (Lempar) dadu", 8, {"Ketuk", "(Lempar)", "dadu"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, c.language, c.width), c.lines) << c.language << ": " << c.text;
    }
}

TEST(LineBreaking, TheTextsOwnLineBreaksEndLinesAndWordsWiderThanTheBoxBreakBetweenCharacters)
{
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 5, {""}},
        {"alpha\n\nbeta", 0, {"alpha", "", "beta"}},
        {"alpha  \r\nbeta\n", 0, {"alpha", "beta", ""}},
        {"one two\u2028three", 20, {"one two", "three"}},
        {"abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
        {"ab\n  cd", 5, {"ab", "  cd"}},
        // An accent written as a combining mark stays on its letter: "é" is two code points wide here.
        {"e\u0301e\u0301e\u0301", 2, {"e\u0301", "e\u0301", "e\u0301"}},
        // A character wider than the box still gets a line.
        {"xyz", 0.5f, {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, "en", c.width), c.lines) << c.text;
    }
}

TEST(LineBreaking, AnUnknownOrEmptyLanguageUsesTheRulesEveryLanguageShares)
{
    const std::vector<std::string> expected = {"alpha", "beta"};
    EXPECT_EQ(Lines("alpha beta", "", 6), expected);
    EXPECT_EQ(Lines("alpha beta", "xx-Nope", 6), expected);
    EXPECT_EQ(Lines("alpha beta", "not a tag!", 6), expected);
}
