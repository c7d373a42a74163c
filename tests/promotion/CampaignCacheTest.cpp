/*
 * Tests the on-disk cache for campaign icons and videos against a local development server. A test
 * starts the server, downloads through the cache and then looks at the files, the preferences or
 * the log. Destroying the server is the usual way to prove a cache hit, because an answer can then
 * come from disk alone. The cache settings are static, so the fixture sets and restores them
 * around each test.
 */
#include "services/ServiceTest.h"

#include "platform/prefs/PlayerPrefs.h"
#include "promotion/CampaignCache.h"
#include "promotion/CampaignHelper.h"

#include <filesystem>
#include <fstream>

using namespace brindo;
using brindo::testing::ServiceTest;

namespace fs = std::filesystem;

namespace {

class CampaignCacheTest : public ServiceTest {
protected:
    // Makes the local server count as the content host, where the change count decides whether an
    // icon is fetched again.
    CampaignCacheTest() { CampaignCache::contentHost = "127.0.0.1"; }
    ~CampaignCacheTest() override
    {
        // These values are shared by the whole process and would otherwise leak into tests that
        // run later.
        CampaignCache::contentHost = "cdn.skillz.com";
        CampaignCache::maximumVideoBytes = 16u * 1024u * 1024u;
    }

    // A server whose campaign list holds the game, so it paints its icon.
    void Serve(const std::string& bundleID)
    {
        ServerData documents;
        documents.campaign = R"({"mainApps":[{"name":"Pip","bundleID":")" + bundleID + R"("}]})";
        server = StartServer({"--data-dir", WriteServerData(documents)});
    }

    [[nodiscard]] CampaignAppDescription Icon(const std::string& bundleID, int count) const
    {
        // The address is built from the running server, so Serve has to come first, and a test
        // that stops the server must build its description before that.
        CampaignAppDescription app;
        app.name = "Pip";
        app.bundleID = bundleID;
        app.iconChangeCount = count;
        app.iconUrl = server->BaseUrl() + "/dev/icons/" + bundleID + ".png";
        return app;
    }

    std::optional<RgbaImage> Download(const CampaignAppDescription& app)
    {
        return Await(CampaignCache::DownloadIconAsync(app));
    }

    // Files of the cache folder, by name.
    static std::vector<std::string> CachedFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(CampaignCache::Folder())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<devserver::DevServerProcess> server;
};

} // namespace

TEST_F(CampaignCacheTest, DownloadsTheIconOnceAsA256PngAndReadsTheCacheAfterwards)
{
    Serve("com.dworla.pip");
    const auto icon = Download(Icon("com.dworla.pip", 1));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 256);
    EXPECT_EQ(icon->height, 256);
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{"com.dworla.pip_1.png"});
    const auto stored = CampaignCache::LoadTextureFromFile(CampaignCache::IconPath("com.dworla.pip", 1));
    ASSERT_TRUE(stored);
    // PNG is lossless, so the stored copy must match the returned picture byte for byte.
    EXPECT_EQ(stored->pixels, icon->pixels);

    // A later start reads the cache: with the server gone the icon still comes.
    const auto app = Icon("com.dworla.pip", 1);
    server.reset();
    const auto again = Download(app);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, icon->pixels);
}

TEST_F(CampaignCacheTest, ARaisedCountOnTheContentHostReplacesTheOlderCopy)
{
    Serve("com.dworla.pip");
    ASSERT_TRUE(Download(Icon("com.dworla.pip", 1)));
    ASSERT_TRUE(Download(Icon("com.dworla.pip", 2)));
    // The count is part of the file name, so the new copy does not overwrite the old one; the
    // older file has to be deleted.
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{"com.dworla.pip_2.png"});
}

TEST_F(CampaignCacheTest, AnIconElsewhereIsFetchedAgainWhenItsAddressChanges)
{
    // With another content host the icon counts as foreign. Its address, remembered in the
    // preferences under the bundle ID, then decides whether the cached copy may be used.
    CampaignCache::contentHost = "cdn.example";
    Serve("com.dworla.pip");
    const auto first = Icon("com.dworla.pip", 1);
    ASSERT_TRUE(Download(first));
    EXPECT_EQ(PlayerPrefs::GetString("com.dworla.pip"), first.iconUrl);
    auto moved = first;
    moved.iconUrl += "?v=2";
    // The server no longer answers, so an icon can come only from the cache: the changed address must not use it.
    server.reset();
    EXPECT_FALSE(Download(moved));
    // The failed attempt must leave both the cached file and the remembered address as they were.
    EXPECT_TRUE(Download(first));
}

TEST_F(CampaignCacheTest, AMissingIconGivesNoIconAndWritesNothing)
{
    Serve("com.dworla.pip");
    auto app = Icon("com.dworla.pip", 1);
    app.iconUrl = server->BaseUrl() + "/dev/icons/com.dworla.unknown.png";
    EXPECT_FALSE(Download(app));
    // Listing a folder that does not exist would throw, so the cache folder has to be there even
    // with nothing in it.
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_EQ(CountLines("HTTP 404"), 1);
}

TEST_F(CampaignCacheTest, ACachedFileThatIsNoWholePngIsFetchedAgain)
{
    Serve("com.dworla.pip");
    const auto app = Icon("com.dworla.pip", 1);
    // One sample begins like a PNG and breaks off, the other has no PNG signature. The second pass
    // overwrites the good icon that the first one fetched.
    for (const std::string& broken : {std::string("\x89PNG\r\n"), std::string(64, 'x')}) {
        std::ofstream(CampaignCache::IconPath(app.bundleID, 1), std::ios::binary) << broken;
        EXPECT_FALSE(CampaignCache::LoadTextureFromFile(CampaignCache::IconPath(app.bundleID, 1)));
        ASSERT_TRUE(Download(app));
        EXPECT_TRUE(CampaignCache::LoadTextureFromFile(CampaignCache::IconPath(app.bundleID, 1)));
    }
}

TEST_F(CampaignCacheTest, HostileNamesFromTheCampaignListStayInsideTheCacheFolder)
{
    Serve("com.dworla.pip");
    const std::string names[] = {"../../escaped", "/tmp/absolute", "..", "a/../../b", std::string(400, 'n') + "/x"};
    for (const auto& name : names) {
        auto app = Icon("com.dworla.pip", 1);
        // Only the name changes; the icon address still holds the valid bundle ID, so the server
        // answers and the odd name affects nothing but the cache path.
        app.bundleID = name;
        ASSERT_TRUE(Download(app)) << name;
    }
    const auto inside = fs::weakly_canonical(CampaignCache::Folder());
    // The search covers the whole data directory, so an icon written beside the cache folder is
    // found too.
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        EXPECT_EQ(fs::weakly_canonical(entry.path().parent_path()), inside) << entry.path();
    }
    // One file for each name means that no two of them were mapped to the same file.
    EXPECT_EQ(CachedFiles().size(), std::size(names));
    EXPECT_FALSE(fs::exists("/tmp/absolute_1.png"));
}

TEST_F(CampaignCacheTest, AVideoIsStoredAsReceivedOnceAndATooLargeOneIsRefused)
{
    ServerData documents;
    const std::string folder = WriteServerData(documents);
    const std::string bytes(200'000, 'v');
    // The video is in place before the server starts on this folder.
    fs::create_directories(fs::path(folder) / "videos");
    std::ofstream(fs::path(folder) / "videos" / "pip.mp4", std::ios::binary) << bytes;
    server = StartServer({"--data-dir", folder});
    const std::string url = server->BaseUrl() + "/dev/videos/pip.mp4";

    // Half the size of the 200,000-byte video, so the download must be refused and leave no file
    // behind.
    CampaignCache::maximumVideoBytes = 100'000;
    EXPECT_FALSE(Await(CampaignCache::DownloadVideoAsync("Pip Rally", url)));
    EXPECT_FALSE(fs::exists(CampaignCache::VideoPath("Pip Rally")));
    EXPECT_EQ(CountLines("answer too large"), 1);

    CampaignCache::maximumVideoBytes = 16u * 1024u * 1024u;
    const auto path = Await(CampaignCache::DownloadVideoAsync("Pip Rally", url));
    ASSERT_TRUE(path);
    // Unlike an icon, a video is stored under its name without a count.
    EXPECT_EQ(path->filename(), "Pip Rally.mp4");
    EXPECT_EQ(fs::file_size(*path), bytes.size());
    server.reset();
    EXPECT_EQ(Await(CampaignCache::DownloadVideoAsync("Pip Rally", url)), path);
    // A single log line shows that the first successful call really downloaded and that just the
    // second one used the stored file.
    EXPECT_EQ(CountLines("이미 다운로드한 비디오를 불러옴"), 1);
}
