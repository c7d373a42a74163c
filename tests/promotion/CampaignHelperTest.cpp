/*
 * Checks the helpers behind the campaign list: ordering and shuffling apps, building store
 * addresses, reading and scaling images, forming file names and filtering links. Most of them are
 * plain functions that need no engine or server, so the tests call them with small hand-made
 * values. Two things reach beyond that: the shuffle draws on the shared random state, and
 * IsUpdateSource deletes files.
 */
#include "platform/render/ImageCodec.h"
#include "promotion/CampaignDescriptionSpreadController.h"
#include "promotion/CampaignHelper.h"
#include "util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace brindo;

namespace {

CampaignAppDescription App(const std::string& name, int weight, bool isNew = false)
{
    CampaignAppDescription app;
    app.name = name;
    app.bundleID = "com.dworla." + name;
    app.weight = weight;
    app.isNew = isNew;
    return app;
}

std::vector<std::string> Names(const std::vector<CampaignAppDescription>& apps)
{
    std::vector<std::string> names;
    for (const auto& app : apps) names.push_back(app.name);
    return names;
}

// Appends the four RGBA bytes once per pixel, rows packed without padding.
RgbaImage Solid(int width, int height, std::array<std::uint8_t, 4> colour)
{
    RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
    return image;
}

} // namespace

TEST(CampaignHelperTest, OrdersByWeightHighestFirstKeepingTiesInOrder)
{
    const auto ordered = CampaignHelper::OrderByWeight({App("a", 5), App("b", 9), App("c", 5), App("d", 9)});
    // The two apps of weight 9 come first, then those of weight 5, and each pair keeps its input
    // order. An unstable sort could swap them.
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST(CampaignHelperTest, SpreadsShuffleACopyAndSequenceKeepsTheWeightOrder)
{
    // A fixed seed makes the shuffle repeatable, so the check that the order changed cannot fail
    // by chance.
    Random::InitState(7);
    std::vector<CampaignAppDescription> list;
    for (int i = 0; i < 12; ++i) list.push_back(App("g" + std::to_string(i), i % 3));
    auto shuffled = Names(CampaignDescriptionSpreadController::RandomSpread(list));
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    auto original = Names(list);
    std::sort(original.begin(), original.end());
    // Equal sorted names show that the shuffle neither lost nor doubled an app.
    EXPECT_EQ(sorted, original);
    EXPECT_NE(shuffled, Names(list));

    CampaignDescriptionSpreadController sequence;
    auto spread = list;
    sequence.SetCampaignListBySpreadMethod(spread);
    // The comparison is strict, so neighbours of equal weight are accepted and the list merely
    // must not rise.
    EXPECT_TRUE(std::is_sorted(spread.begin(), spread.end(),
                               [](const auto& a, const auto& b) { return a.weight > b.weight; }));
}

TEST(CampaignHelperTest, MarketUrlPointsAtTheStoreOrTheTournamentGamePage)
{
    // This call and the next differ in the bundle ID alone, so that is what chooses between the
    // store link and the game page. The last argument appears in the page address only.
    EXPECT_EQ(CampaignHelper::GetMarketUrl("1", "com.dworla.store.word", "77"),
              "market://details?id=com.dworla.store.word");
    const std::string page = CampaignHelper::GetMarketUrl("1", "com.dworla.skillz.pip", "77");
    EXPECT_TRUE(page.starts_with("http://")) << page;
    EXPECT_TRUE(page.ends_with("/game/77")) << page;
}

TEST(CampaignHelperTest, ReadsThePngSizeFromTheHeaderAndRefusesWhatIsNoPngHeader)
{
    RgbaImage picture = Solid(300, 20, {1, 2, 3, 255});
    const std::string png = ImageCodec::EncodePng(picture);
    const auto size = CampaignHelper::GetImageSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 20);
    // A PNG states its size in bytes 16 to 23, after the 8-byte signature and the chunk's length
    // and type. With 23 bytes the last byte of the height is missing.
    EXPECT_FALSE(CampaignHelper::GetImageSize(png.substr(0, 23)));
    std::string wrongSignature = png;
    wrongSignature[1] = 'X';
    EXPECT_FALSE(CampaignHelper::GetImageSize(wrongSignature));
    EXPECT_FALSE(CampaignHelper::GetImageSize(""));
}

TEST(CampaignHelperTest, ScalesBilinearlyAtTheNormalisedSamplePoints)
{
    // Two columns, black and white: the samples run from black at the left edge to white at the right.
    RgbaImage source{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    const RgbaImage scaled = CampaignHelper::ScaleTexture(source, 4, 2);
    ASSERT_EQ(scaled.width, 4);
    ASSERT_EQ(scaled.height, 2);
    ASSERT_EQ(scaled.pixels.size(), 4u * 2u * 4u);
    // The values fit samples at x / 4, with the source pixel centres at 0.25 and 0.75. The first
    // two samples give black, the one at 0.5 lies midway and rounds 127.5 up to 128, and the one
    // at 0.75 is white.
    const std::uint8_t expected[] = {0, 0, 128, 255};
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(scaled.pixels[static_cast<std::size_t>((row * 4 + x) * 4)], expected[x]) << x << "," << row;
            EXPECT_EQ(scaled.pixels[static_cast<std::size_t>((row * 4 + x) * 4 + 3)], 255);
        }
    }
    const RgbaImage icon = CampaignHelper::ScaleTexture(Solid(192, 192, {10, 200, 30, 255}), 256, 256);
    EXPECT_EQ(icon.pixels.size(), 256u * 256u * 4u);
    // The green byte of the pixel at (128, 128); scaling a single colour must not change it.
    EXPECT_EQ(icon.pixels[4 * (256 * 128 + 128) + 1], 200);
}

TEST(CampaignHelperTest, FileNamesCarryTheCountAndStayOneComponent)
{
    // The count goes between the name and its extension, and a count of 0 is written as well.
    EXPECT_EQ(CampaignHelper::ConvertFileName("com.dworla.pip.png", 3), "com.dworla.pip_3.png");
    EXPECT_EQ(CampaignHelper::ConvertFileName("Pip Rally.mp4", 0), "Pip Rally_0.mp4");

    // Separators, colons and control characters become underscores, and so do leading dots, while
    // dots further in stay. In "../../etc/passwd" the first three characters turn into "___" and
    // the second ".." is kept, which is harmless once no separator is left. An empty name becomes
    // "_", and Korean text passes unchanged.
    const struct {
        std::string name;
        std::string safe;
    } cases[] = {
        {"com.dworla.pip", "com.dworla.pip"},
        {"../../etc/passwd", "___.._etc_passwd"},
        {"..", "__"},
        {"/absolute", "_absolute"},
        {"a\\b:c", "a_b_c"},
        {"line\nbreak\x7f", "line_break_"},
        {"", "_"},
        {"파이프 랠리", "파이프 랠리"},
    };
    for (const auto& c : cases) EXPECT_EQ(CampaignHelper::SafeFileComponent(c.name), c.safe) << c.name;
    // An overlong name is cut to exactly the limit.
    EXPECT_EQ(CampaignHelper::SafeFileComponent(std::string(5000, 'x')).size(), CampaignHelper::MAX_FILE_COMPONENT);
}

TEST(CampaignHelperTest, UpdateSourceDeletesTheNewestOlderCopy)
{
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-update-source-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "pip_1.png") << "old";
    // The file on disk already has count 1, so it is not an older copy.
    EXPECT_FALSE(CampaignHelper::IsUpdateSource(folder, "pip.png", 1));
    // Count 2 was never stored, so the search has to go further back to find count 1. The call
    // also deletes that file, which is why the same question is answered with false afterwards.
    EXPECT_TRUE(CampaignHelper::IsUpdateSource(folder, "pip.png", 3));
    EXPECT_FALSE(std::filesystem::exists(folder / "pip_1.png"));
    EXPECT_FALSE(CampaignHelper::IsUpdateSource(folder, "pip.png", 3));
    std::filesystem::remove_all(folder);
}

TEST(CampaignHelperTest, OnlyWebAndStoreAddressesMayBeOpened)
{
    // The scheme decides, but an allowed one is not enough: the https address with a line break in
    // it is refused too.
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://127.0.0.1:6542/CP/Gateway?st=1&bundleID=x", true},
        {"http://skillz.com/game/77", true},
        {"market://details?id=com.dworla.store.word", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://host/\nsecond", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CampaignHelper::IsOpenableLink(c.address), c.openable) << c.address;
}
