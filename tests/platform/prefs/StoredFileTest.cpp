/*
 * Checks the file layer beneath the preferences: it replaces files whole, reads regular files only
 * and can be switched to leave the disk alone. That switch is static and also governs saves of the
 * preferences, so the fixture turns it off after each test.
 */
#include "platform/FileTest.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/StoredFile.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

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
    // The second text is shorter, so any remains of the first would show in the read.
    ASSERT_TRUE(StoredFile::Write(file, "{}", error)) << error;
    EXPECT_EQ(StoredFile::ReadText(file, error), "{}");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(StoredFileTest, WhileRecordsAreKeptInMemoryWritesSucceedAndTouchNothing)
{
    WriteText(folder / "file", "a regular file");
    // A folder can't exist beneath a regular file, so a real save here would have to fail.
    Application::SetDataDirectory((folder / "file" / "data").string());
    PlayerPrefs::Load();
    StoredFile::SetKeptInMemory(true);

    PlayerPrefs::SetInt("PlayCount", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    std::string error;
    EXPECT_TRUE(StoredFile::Write(folder / "record.json", "{}", error));
    // This folder can be written to, so the file is absent only because the write was skipped.
    EXPECT_FALSE(fs::exists(folder / "record.json"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 3);

    EXPECT_TRUE(StoredFile::TakeInMemoryNotice());
    // Taking the notice also clears it.
    EXPECT_FALSE(StoredFile::TakeInMemoryNotice()) << "the player is told once";
}

TEST_F(StoredFileTest, OnlyARegularFileIsRead)
{
    std::string error;
    fs::create_directory(folder / "folder");
    EXPECT_FALSE(StoredFile::ReadText(folder / "folder", error));
    EXPECT_EQ(error, "not a regular file");
    // Opening a pipe that has no writer can wait forever, so the kind of file must be known before
    // it is opened.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(StoredFile::ReadText(folder / "pipe", error)) << "a pipe would block the read";
    EXPECT_EQ(StoredFile::SetAside(folder / "pipe"), "kept as " + (folder / "pipe.bad").string());
    // The link points to itself. A check that follows links finds no file there, so absence has to
    // be judged by the link's own entry.
    fs::create_symlink("loop", folder / "loop");
    EXPECT_FALSE(StoredFile::IsAbsent(folder / "loop")) << "a link that leads nowhere is still something to set aside";
    EXPECT_FALSE(StoredFile::ReadText(folder / "loop", error));
    EXPECT_TRUE(StoredFile::IsAbsent(folder / "nothing"));
}
