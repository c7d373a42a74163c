/*
 * Checks glyph coverage, rich text parsing and line layout. Expected widths are measured with the
 * loaded font, not written as pixel counts. Settings prepares the input of LayoutText, whose block
 * holds the positioned runs, line count and size that the tests inspect. The tutorial test takes
 * the game's localized texts and passes each at three widths to ExpectLinesKeepTheRules, which
 * walks the text and its laid-out lines side by side.
 */
#include "platform/core/AssetPaths.h"
#include "platform/json/Json.h"
#include "platform/render/Fonts.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace brindo;

namespace {

// The default size has to match the font size in Settings, because the tests compare these widths
// with laid-out lines.
int Width(const std::string& text, int pixelSize = 24)
{
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(Fonts::Get(pixelSize), text.c_str(), &width, &height);
    return width;
}

// A wrap width of 0 means that lines break only at newlines.
TextSettings Settings(std::string text, float wrapWidth = 0)
{
    TextSettings settings;
    settings.text = std::move(text);
    settings.fontSize = 24;
    settings.wrapWidth = wrapWidth;
    return settings;
}

// The lines of a block without colour tags (one run each), top to bottom.
std::vector<std::string> LinesOf(const TextBlock& block)
{
    std::vector<std::string> lines;
    for (const TextRun& run : block.runs) lines.push_back(run.text);
    return lines;
}

bool IsSpace(char c) { return c == ' ' || c == '\n'; }

std::u32string CodePoints(std::string_view text)
{
    std::u32string codePoints;
    // NextCodePoint moves i past the character it reads, so the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();) codePoints += NextCodePoint(text, i);
    return codePoints;
}

// Japanese and Chinese: what may not start a line (closing punctuation, small kana, "ー") and what may not end one.
const std::u32string NEVER_FIRST = U"。、，．：；？！）」』】〕〉》］｝ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・";
// Held as code points because these characters take several bytes in UTF-8, and a search by byte
// could match part of another character.
const std::u32string NEVER_LAST = U"「『（【〔〈《［｛";

} // namespace

TEST(Fonts, EveryLanguageOfTheGameHasItsGlyphs)
{
    const char* samples[] = {
        "한국어 점수 야찌",            "日本語のテキスト、ゲーム",  "简体中文游戏设置",
        "Configuración ¿Qué? ñ á é", "Português ação ã õ ç ê",    "tiếng Việt ặ ẫ ờ ỡ ự đ",
        "Bahasa Indonesia: Pengaturan", "English 0123456789 %+/:",
    };
    TTF_Font* font = Fonts::Get(24);
    for (const char* sample : samples) {
        const std::string_view text(sample);
        for (std::size_t i = 0; i < text.size();) {
            const char32_t codePoint = NextCodePoint(text, i);
            // A missing glyph doesn't stop the loop, so one run reports all of them.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint)) << sample << " U+" << std::hex << static_cast<std::uint32_t>(codePoint);
        }
    }
}

TEST(Fonts, AMissingFontFailsNamingThePackageToInstall)
{
    setenv("BRINDO_FONT", "/nonexistent/NotoSansCJK-Regular.ttc", 1);
    try {
        Fonts::Require();
        // Reached only if Require returns normally, which would otherwise let the test pass
        // without an error having been seen.
        ADD_FAILURE() << "no error for a missing font";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-noto-cjk"), std::string::npos) << error.what();
    }
    unsetenv("BRINDO_FONT");
    // The earlier failure must not be remembered: once the variable is gone, the font is found
    // again.
    EXPECT_NO_THROW(Fonts::Require());
}

TEST(RichText, ColourBoldAndSizeTagsSplitTheTextIntoStyledSpans)
{
    // The defaults in Expected below repeat this base style, so each case spells out only what its
    // tags change.
    const TextSpan base{{}, 30, {}, Color::White(), false};
    struct Expected {
        std::string text;
        Color color = Color::White();
        bool bold = false;
        float size = 30;
    };
    struct Case {
        std::string text;
        bool richText;
        std::vector<Expected> spans;
    };
    const Color red{1, 0, 0, 1};
    // Inner tags add to the outer style, and eight hex digits carry alpha, so 80 becomes 128 /
    // 255. A tag that can't be read, a closing tag without an opening one and an unfinished tag
    // stay in the text as written, as do all tags when rich text is off.
    const Case cases[] = {
        {"plain", true, {{"plain"}}},
        {"a<color=#FF0000>b</color>c", true, {{"a"}, {"b", red}, {"c"}}},
        {"<color=#FF0000>r<b>rb</b></color>", true, {{"r", red}, {"rb", red, true}}},
        {"<b>x</b>y", true, {{"x", Color::White(), true}, {"y"}}},
        {"<size=20>s</size>", true, {{"s", Color::White(), false, 20}}},
        {"<color=#00FF0080>g</color>", true, {{"g", {0, 1, 0, 128.0f / 255}}}},
        {"<color=red>n</color>", true, {{"n", red}}},
        {"<color=#zz>x</color>", true, {{"<color=#zz>x</color>"}}},
        {"x</b> <i", true, {{"x</b> <i"}}},
        {"<b>x</b>", false, {{"<b>x</b>"}}},
    };
    for (const Case& c : cases) {
        const std::vector<TextSpan> spans = ParseRichText(c.text, base, c.richText);
        // The loop below indexes both lists by the same number, so a different count has to end
        // the test here.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
            EXPECT_NEAR(spans[i].color.r, c.spans[i].color.r, 1e-3f) << c.text;
            EXPECT_NEAR(spans[i].color.g, c.spans[i].color.g, 1e-3f) << c.text;
            EXPECT_NEAR(spans[i].color.a, c.spans[i].color.a, 1e-2f) << c.text;
            EXPECT_EQ(spans[i].style.bold, c.spans[i].bold) << c.text;
            EXPECT_EQ(spans[i].size, c.spans[i].size) << c.text;
        }
    }
}

TEST(TextLayout, LinesBreakAtSpacesAtNewLinesAndInsideOverlongWords)
{
    struct Case {
        std::string text;
        float wrapWidth;
        int lines;
    };
    // One pixel more than two words need, so the third has to wrap.
    const float twoWords = static_cast<float>(Width("alpha beta")) + 1;
    // An empty line counts, so two newlines in a row make three lines. A long word is cut where it
    // stops fitting: at five letters a line the m's fill three lines and start a fourth. Japanese
    // needs no spaces, and eight characters at three a line give 3 + 3 + 2.
    const Case cases[] = {
        {"alpha beta gamma", 0, 1},
        {"alpha beta gamma", twoWords, 2},
        {"alpha\nbeta", 0, 2},
        {"alpha\n\nbeta", 0, 3},
        {"mmmmmmmmmmmmmmmm", static_cast<float>(Width("mmmmm")) + 1, 4},
        {"日本語のテキスト", static_cast<float>(Width("日本語")) + 1, 3},
        {"tiếng Việt tiếng Việt", static_cast<float>(Width("tiếng Việt")) + 1, 2},
    };
    for (const Case& c : cases) {
        auto block = LayoutText(Settings(c.text, c.wrapWidth));
        EXPECT_EQ(block->lineCount, c.lines) << c.text;
        if (c.wrapWidth > 0) {
            EXPECT_LE(block->width, c.wrapWidth) << c.text;
        }
    }
}

TEST(TextLayout, LinesAfterTheFirstBelowTheHeightAreDroppedAndShortLinesAreAligned)
{
    TextSettings settings = Settings("one\ntwo\nthree");
    const auto all = LayoutText(settings);
    // Half the height of three lines has no room for all of them, so at least one is dropped and
    // must be counted in droppedLines.
    settings.maxHeight = static_cast<float>(all->height) / 2;
    const auto truncated = LayoutText(settings);
    EXPECT_EQ(all->lineCount, 3);
    EXPECT_LT(truncated->lineCount, 3);
    EXPECT_EQ(truncated->droppedLines, 3 - truncated->lineCount);
    settings.maxHeight = 1;
    EXPECT_EQ(LayoutText(settings)->lineCount, 1) << "the first line stays";

    settings = Settings("a\nwide line");
    settings.align = TextAlign::Right;
    const auto right = LayoutText(settings);
    ASSERT_EQ(right->runs.size(), 2u);
    // The block is as wide as its widest line. The short line is pushed right until it ends at
    // that width, and the wide one starts at 0.
    EXPECT_EQ(right->runs[0].x + Width("a"), right->width);
    EXPECT_EQ(right->runs[1].x, 0);
}

TEST(TextLayout, TextsThatDifferOnlyInColourShareOneRasterUnlessTagsColourThem)
{
    TextSettings red = Settings("score");
    red.color = Color::Red();
    TextSettings white = Settings("score");
    // The colour is kept out of the block's settings and returned as tint, so texts that differ
    // only in colour compare equal and can share a raster.
    EXPECT_EQ(LayoutText(red)->settings, LayoutText(white)->settings);
    EXPECT_EQ(LayoutText(red)->tint, Color::Red());

    // With a colour tag the raster holds several colours and one tint can't produce them, so the
    // base colour becomes part of the settings.
    red.text = white.text = "<color=#00FF00>+</color>score";
    EXPECT_FALSE(LayoutText(red)->settings == LayoutText(white)->settings);
}

namespace {

// Lays the text out in a box of this width and checks its lines: each the text's next part, none wider than
// the box, and broken where the language allows.
void ExpectLinesKeepTheRules(const std::string& text, const std::string& language, float width)
{
    // LinesOf takes each run as a line, so the text must not contain colour tags.
    TextSettings settings = Settings(text, width);
    settings.fontSize = 23;
    settings.language = language;
    const auto block = LayoutText(settings);
    const std::string where = language + " at " + std::to_string(width) + ": " + text;
    EXPECT_LE(block->width, width + 0.5f) << where;
    // Picks the rule for breaks: ja and zh-Hans are held to the two character lists, ko and vi to
    // spaces alone, and the other languages to spaces or a hyphen.
    const bool ideographic = language == "ja" || language == "zh-Hans";
    const bool spacesOnly = language == "ko" || language == "vi";
    // A byte offset into the text, just past the last line matched.
    std::size_t at = 0;
    std::string previous;
    for (const std::string& line : LinesOf(*block)) {
        ASSERT_FALSE(line.empty()) << where;
        // Taken before the spaces are skipped, so at > lineStart later proves that a space or
        // newline lay at the break. For "ab cd" split in two, lineStart is 2 and at becomes 3.
        const std::size_t lineStart = at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        // Matching each line at the current offset catches lost, repeated and reordered text. A
        // mismatch ends the check, as later offsets would mean nothing.
        ASSERT_EQ(text.compare(at, line.size(), line), 0) << where << "\n\"" << line << "\" is not the next part";
        if (!previous.empty() && ideographic) {
            EXPECT_EQ(NEVER_FIRST.find(CodePoints(line).front()), std::u32string::npos) << where << "\n" << line;
            EXPECT_EQ(NEVER_LAST.find(CodePoints(previous).back()), std::u32string::npos) << where << "\n" << previous;
        }
        // Korean and Vietnamese break at spaces only; the Latin languages also after a hyphen ("segurá-lo").
        const bool afterHyphen = !previous.empty() && previous.back() == '-' && !spacesOnly;
        if (!previous.empty() && !ideographic && !afterHyphen) {
            EXPECT_GT(at, lineStart) << where << "\na break that is not at a space, before \"" << line << "\"";
        }
        at += line.size();
        previous = line;
    }
    // Reaching the end shows that no line was dropped. Spaces are skipped only in front of a line,
    // so the text must not end with one.
    EXPECT_EQ(at, text.size()) << where;
}

// The tutorial's explanation of a page in a language (by its code), as the game shows it for a 300-second match.
std::string TutorialInfo(const std::string& language, int page)
{
    std::ifstream file(AssetsRoot() / "localization" / (language + ".json"));
    std::stringstream contents;
    contents << file.rdbuf();
    const JsonResult<JsonDocument> table = Json::Parse(contents.str());
    EXPECT_TRUE(table) << language << ": " << table.error;
    if (!table) return {};
    std::string text = table.value->at("TUTORIAL").at("TUTORIAL_INFO_" + std::to_string(page)).get<std::string>();
    if (const std::size_t placeholder = text.find("{0}"); placeholder != std::string::npos) {
        // Filled in before layout because the number's width affects where lines break. Only the
        // first placeholder is replaced.
        text.replace(placeholder, 3, "300");
    }
    return text;
}

} // namespace

TEST(TextLayout, TheTutorialsTextsKeepEachLanguagesLineBreakingRulesAtNarrowWidths)
{
    // Each code names the localization file and also selects the line-breaking rules.
    for (const char* language : {"en", "ko", "zh-Hans", "ja", "es", "pt", "vi", "id"}) {
        for (int page = 0; page < 5; ++page) {
            const std::string text = TutorialInfo(language, page);
            // The tutorial popup's 23 px explanation in its 400 px box on a 540 × 960 screen, and narrower
            // boxes that every word still fits in.
            for (float width : {400.0f, 240.0f, 160.0f}) ExpectLinesKeepTheRules(text, language, width);
        }
    }
}
