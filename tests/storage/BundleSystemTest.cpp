/*
 * Checks how typed records are kept in JSON files: what loading gives when a file is absent or
 * unreadable, which instance a save writes, and what a failed save leaves behind. Most tests go
 * through LoadScore, which starts over with a fresh registration, so calling it after a save shows
 * what reached the disk. The records are shared pointers, which lets a test tell a replaced
 * instance from a changed one. The last test turns to single binary files.
 */
#include "StorageFixture.h"
#include "toolkit/LogCapture.h"

#include "storage/EasyFile.h"
#include "toolkit/Exceptions.h"

#include <csignal>
#include <sys/resource.h>

using namespace brindo;
using brindo::testing::LogCapture;
using brindo::testing::ScoreRecord;
using brindo::testing::StorageTest;

namespace {

constexpr const char* FILE_NAME = "PeriodScore.json";

class BundleSystemTest : public StorageTest {
protected:
    std::shared_ptr<ScoreRecord> LoadScore()
    {
        // Registering a type twice or loading twice throws, so everything is cleared first.
        // Records handed out earlier stay alive with their own values.
        bundles.Clear();
        bundles.Register<ScoreRecord>(FILE_NAME);
        bundles.Load();
        return bundles.GetBundle<ScoreRecord>();
    }
};

// Lets this process write files of at most `bytes` bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // Writing past the limit raises this signal, which ends the process by default. Ignored,
        // it lets the write fail with an error instead, so it must be set before the limit.
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        // Only the soft limit is lowered; an unprivileged process could not raise the hard one
        // again.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the handler returns, so the low limit never meets the default
    // action.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

} // namespace

TEST_F(BundleSystemTest, FirstStartGivesADefaultRecordAndSavingCreatesTheFile)
{
    auto score = LoadScore();
    EXPECT_EQ(score->todayScore, 0);
    // This value cannot come from a file: there is none yet, and the saved text below has no such
    // member.
    EXPECT_EQ(score->initialized, 1);
    EXPECT_FALSE(std::filesystem::exists(File(FILE_NAME)));

    score->todayScore = 120;
    EXPECT_TRUE(bundles.Save());
    EXPECT_EQ(Read(FILE_NAME), R"({"todayScore":120,"dayOfYear":0,"note":""})");
    EXPECT_EQ(LoadScore()->todayScore, 120);
}

TEST_F(BundleSystemTest, AnUnreadableFileGivesADefaultRecordAndIsKeptAsBad)
{
    // Valid JSON that is not an object, or has a member of the wrong type, counts as unreadable
    // just like broken text.
    for (const char* text : {"not json at all", "", "[1, 2]", R"({"todayScore": "high"})", "null", "180", "\"x\""}) {
        Write(FILE_NAME, text);
        LogCapture capture;
        auto score = LoadScore();
        EXPECT_EQ(score->todayScore, 0) << text;
        EXPECT_EQ(score->initialized, 1);
        EXPECT_EQ(Read(std::string(FILE_NAME) + ".bad"), text);
        ASSERT_EQ(capture.lines.size(), 1u);
        EXPECT_EQ(capture.lines[0].type, LogType::Warning);
        EXPECT_NE(capture.lines[0].text.find(File(FILE_NAME).string()), std::string::npos) << capture.lines[0].text;

        EXPECT_TRUE(bundles.Save());
        EXPECT_TRUE(std::filesystem::exists(File(FILE_NAME)));
        EXPECT_EQ(Read(std::string(FILE_NAME) + ".bad"), text);
    }
}

TEST_F(BundleSystemTest, SavingWithSaveFuncsReplacesTheLiveInstanceFirst)
{
    auto loaded = LoadScore();
    loaded->todayScore = 5;
    auto produced = std::make_shared<ScoreRecord>();
    produced->todayScore = 999;
    bundles.RegisterSaveFunc<ScoreRecord>([produced] { return produced; });

    EXPECT_TRUE(bundles.Save(BundleSave::LiveInstances));
    EXPECT_EQ(LoadScore()->todayScore, 5);

    // The function has to be registered again because LoadScore cleared the first one.
    bundles.RegisterSaveFunc<ScoreRecord>([produced] { return produced; });
    EXPECT_TRUE(bundles.Save(BundleSave::UseSaveFuncs));
    // The save puts the produced object itself in place and does not copy into the old one, so
    // `loaded` still holds 5 at the end.
    EXPECT_EQ(bundles.GetBundle<ScoreRecord>(), produced);
    EXPECT_EQ(LoadScore()->todayScore, 999);
    EXPECT_EQ(loaded->todayScore, 5);
}

TEST_F(BundleSystemTest, AnInterruptedSaveLeavesThePreviousFileWhole)
{
    auto score = LoadScore();
    score->todayScore = 77;
    ASSERT_TRUE(bundles.Save());
    const std::string before = Read(FILE_NAME);

    score->note = std::string(4096, 'x');
    bool saved = true;
    {
        // The note alone is 4096 bytes, so the write must fail at 64. The block ends the limit
        // before the checks and the second save.
        const FileSizeLimit limit(64);
        saved = bundles.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(FILE_NAME), before);
    EXPECT_FALSE(std::filesystem::exists(File(std::string(FILE_NAME) + ".tmp")));
    // The failed save left the long note in the live record, so saving again is enough to store
    // it.
    EXPECT_TRUE(bundles.Save());
    EXPECT_EQ(LoadScore()->note.size(), 4096u);
}

TEST_F(BundleSystemTest, JsonTextReplacesTheLiveInstanceOnlyWhenItIsARecord)
{
    auto loaded = LoadScore();
    EXPECT_FALSE(bundles.FromJson<ScoreRecord>("{broken"));
    EXPECT_EQ(bundles.GetBundle<ScoreRecord>(), loaded);

    EXPECT_TRUE(bundles.FromJson<ScoreRecord>(R"({"dayOfYear": 12, "unknown": true})"));
    auto replaced = bundles.GetBundle<ScoreRecord>();
    // The unknown member is ignored, and todayScore, absent from the text, is 0 in the new record.
    EXPECT_EQ(replaced->dayOfYear, 12);
    EXPECT_EQ(replaced->initialized, 1);
    EXPECT_EQ(bundles.ToJson<ScoreRecord>(), R"({"todayScore":0,"dayOfYear":12,"note":""})");
}

TEST_F(BundleSystemTest, MisuseIsRefused)
{
    EXPECT_THROW((void)bundles.GetBundle<ScoreRecord>(), KeyNotFoundException);
    bundles.Register<ScoreRecord>(FILE_NAME);
    // The record type is what may be registered once; another file name does not help.
    EXPECT_THROW(bundles.Register<ScoreRecord>("Other.json"), ArgumentException);
    bundles.Load();
    EXPECT_THROW(bundles.Load(), ArgumentException);
    bundles.RegisterSaveFunc<ScoreRecord>([] { return std::make_shared<ScoreRecord>(); });
    EXPECT_THROW(bundles.RegisterSaveFunc<ScoreRecord>([] { return std::make_shared<ScoreRecord>(); }),
                 ArgumentException);
}

TEST_F(BundleSystemTest, DeleteRemovesTheFilesAndKeepsTheInstances)
{
    auto score = LoadScore();
    ASSERT_TRUE(bundles.Save());
    bundles.Delete();
    EXPECT_FALSE(std::filesystem::exists(File(FILE_NAME)));
    EXPECT_EQ(bundles.GetBundle<ScoreRecord>(), score);
}

TEST_F(BundleSystemTest, BinaryFilesRoundTripAndACorruptOneThrows)
{
    ScoreRecord record;
    record.todayScore = 31;
    ASSERT_TRUE(EasyFile::Save("sub/score.bin", record, FileType::Binary));
    EXPECT_EQ(EasyFile::Load<ScoreRecord>("sub/score.bin", FileType::Binary)->todayScore, 31);
    // A missing file gives null, while a file that cannot be decoded throws.
    EXPECT_EQ(EasyFile::Load<ScoreRecord>("missing.bin", FileType::Binary), nullptr);

    Write("corrupt.bin", "\xff\xff");
    EXPECT_ANY_THROW((void)EasyFile::Load<ScoreRecord>("corrupt.bin", FileType::Binary));
}
