#include "platform/FileTest.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/StoredFile.h"

#include <filesystem>
#include <string>

using namespace brindo;
namespace fs = std::filesystem;

namespace {

class StoredFileTest : public brindo::testing::FileTest {
protected:
    ~StoredFileTest() override { StoredFile::SetKeptInMemory(false); }
};

} // namespace

TEST_F(StoredFileTest, AWriteMakesTheFolderAndReplacesTheFileWhole)
{
    const fs::path file = folder / "tournament" / "profile.json";
    std::string error;
    ASSERT_TRUE(StoredFile::Write(file, "{\"a\":1}", error)) << error;
    ASSERT_TRUE(StoredFile::Write(file, "{}", error)) << error;
    EXPECT_EQ(StoredFile::ReadText(file, error), "{}");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(StoredFileTest, WhileRecordsAreKeptInMemoryWritesSucceedAndTouchNothing)
{
    WriteText(folder / "file", "a regular file");
    Application::SetDataDirectory((folder / "file" / "data").string());
    PlayerPrefs::Load();
    StoredFile::SetKeptInMemory(true);

    PlayerPrefs::SetInt("PlayCount", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    std::string error;
    EXPECT_TRUE(StoredFile::Write(folder / "record.json", "{}", error));
    EXPECT_FALSE(fs::exists(folder / "record.json"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 3);

    EXPECT_TRUE(StoredFile::TakeInMemoryNotice());
    EXPECT_FALSE(StoredFile::TakeInMemoryNotice()) << "the player is told once";
}
