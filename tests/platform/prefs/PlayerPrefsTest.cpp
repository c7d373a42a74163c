/*
 * Saves, reloads and damages a small key-value store and checks what its memory, its file and the
 * error log hold afterwards. The store is static, so the fixture points it at the test folder and
 * loads it before each test. A save goes through a temporary file beside the real one; a load
 * replaces the memory with the file's contents, or moves a file it can't use aside and starts
 * empty.
 */
#include "platform/FileTest.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"

#include <filesystem>
#include <string>

using namespace brindo;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public brindo::testing::FileTest {
protected:
    PlayerPrefsTest()
    {
        // The directory comes first because loading reads from it. The load also drops values an
        // earlier test left in the static store.
        Application::SetDataDirectory(folder.string());
        PlayerPrefs::Load();
    }

    // The suffix picks a neighbour of the store's file: ".tmp" for a save under way, ".bad" for a
    // file set aside.
    fs::path File(const std::string& suffix = "") const { return folder / ("PlayerPrefs.json" + suffix); }
};

} // namespace

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot)
{
    PlayerPrefs::SetInt("PlayCount", -3);
    // A whole number must come back as a float; stored like an integer, it would count as another
    // type.
    PlayerPrefs::SetFloat("SfxVolume", 1.0f);
    // 0.3 has no exact binary form, so the exact comparison below needs enough digits in the file.
    PlayerPrefs::SetFloat("MusicVolume", 0.3f);
    PlayerPrefs::SetString("icon", "https://example.com/a b.png \"김\"");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("PlayCount", 99);
    PlayerPrefs::SetInt("Unsaved", 1);

    PlayerPrefs::Load();

    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SfxVolume"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("icon"), "https://example.com/a b.png \"김\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, AbsentKeysAndOtherTypesReadAsTheDefaultGivenAndAnOtherTypeIsLogged)
{
    PlayerPrefs::SetInt("int", 1);
    PlayerPrefs::SetFloat("float", 2.0f);
    PlayerPrefs::SetString("string", "3");
    ASSERT_TRUE(PlayerPrefs::Save());
    // After the reload, types are judged by what the file says rather than by the setters.
    PlayerPrefs::Load();
    int warnings = 0;
    const DebugListener counting = Debug::Listen([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Warning && message.find("holds a value of another type") != std::string::npos) ++warnings;
    });

    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    // One for each of the six reads with the wrong type; the missing key adds none.
    EXPECT_EQ(warnings, 6);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterSaving)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    // Deleting changes the memory, and this save carries it to the file; without it the reload
    // would bring "a" back.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, AnInterruptedSaveLeavesTheOldFileInForce)
{
    PlayerPrefs::SetInt("PlayCount", 7);
    ASSERT_TRUE(PlayerPrefs::Save());
    // What a crash halfway through writing the next save leaves behind.
    WriteText(File(".tmp"), "{\"PlayCount\": 8, \"Sfx");

    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 7);
    EXPECT_TRUE(errors.empty());

    PlayerPrefs::SetInt("PlayCount", 9);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The leftover doesn't hinder the next save, which reuses the name and leaves nothing under
    // it.
    EXPECT_FALSE(fs::exists(File(".tmp")));
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 9);
}

TEST_F(PlayerPrefsTest, AFailedSaveSaysSoAndKeepsBothFileAndMemory)
{
    PlayerPrefs::SetInt("PlayCount", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadText(File());
    fs::create_directory(File(".tmp")); // the temporary file cannot be created

    PlayerPrefs::SetInt("PlayCount", 2);
    EXPECT_FALSE(PlayerPrefs::Save());

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PlayerPrefs.json.tmp"), std::string::npos) << errors[0];
    EXPECT_EQ(ReadText(File()), saved);
    // The newer value stays in memory, so a later save can still store it.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 2);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // In turn: cut off, not an object, an unsupported value type, 2^32 (too large for a 32-bit
    // integer), empty, and null.
    for (const char* text : {"{\"PlayCount\": 3", "[1, 2]", "{\"a\": true}", "{\"a\": 4294967296}", "", "null"}) {
        // Errors and the set-aside file are cleared each round, so the checks below see only this
        // text's results.
        errors.clear();
        fs::remove(File(".bad"));
        WriteText(File(), text);

        PlayerPrefs::Load();

        // Nothing is salvaged, not even the 3 that can be read before the first text breaks off.
        EXPECT_FALSE(PlayerPrefs::HasKey("PlayCount")) << text;
        EXPECT_FALSE(fs::exists(File())) << text;
        EXPECT_EQ(ReadText(File(".bad")), text);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("PlayerPrefs.json.bad"), std::string::npos) << errors[0];
    }
    PlayerPrefs::SetInt("PlayCount", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}
