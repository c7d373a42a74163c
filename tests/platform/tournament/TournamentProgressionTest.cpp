/*
 * Checks the progression data that a game reads and writes through the platform, sorted by
 * namespace. Requests are answered by callback on a later frame, so the fixture's helpers send
 * one, step the frames and return what came back as a plain value. "PlayerData" belongs to the
 * game and is kept on disk, while "DefaultPlayerData" is worked out from the stored matches and
 * the profile and refuses writes.
 */
#include "TournamentTest.h"

#include <gmock/gmock.h>

using namespace brindo;
using ::testing::HasSubstr;

namespace {

// What one progression request answered.
struct Answer {
    // Raised by success and failure alike, so a request that is answered twice is noticed.
    int count = 0;
    std::map<std::string, std::string> values;
    std::string failure;
};

class TournamentProgressionTest : public brindo::testing::TournamentTest {
protected:
    // Returns the values as plain strings, or the reason in the failure field. The callbacks refer
    // to the local answer, so the request must be settled before this returns.
    Answer Read(TournamentPlatform& platform, const std::string& space, const std::vector<std::string>& keys)
    {
        Answer answer;
        platform.GetProgressionData(
            space, keys,
            [&answer](const ProgressionData& data) {
                ++answer.count;
                for (const auto& [key, value] : data) answer.values[key] = value.Value;
            },
            [&answer](const std::string& reason) {
                ++answer.count;
                answer.failure = reason;
            });
        return Settle(answer);
    }

    // A successful write leaves the failure text empty, which is what the tests compare with.
    Answer Write(TournamentPlatform& platform, const std::string& space,
                 const std::map<std::string, std::string>& values)
    {
        Answer answer;
        platform.UpdateProgressionData(
            space, values, [&answer] { ++answer.count; },
            [&answer](const std::string& reason) {
                ++answer.count;
                answer.failure = reason;
            });
        return Settle(answer);
    }

    // The answer once the frames are stepped; it must come on a later frame, and once.
    Answer Settle(Answer& answer)
    {
        EXPECT_EQ(answer.count, 0) << "not inside the call";
        // Three frames are more than one answer needs, which gives a wrongly repeated one time to
        // show.
        Frames(3);
        EXPECT_EQ(answer.count, 1);
        return answer;
    }

    // Reporting the final score also ends the match, so the lobby can be shown right after it and
    // another match can follow.
    void PlayMatch(TournamentPlatform& platform, int score)
    {
        platform.StartMatch(*platform.FindTournament("classic"));
        platform.ReportFinalScore(score);
        platform.ShowLobby();
    }
};

} // namespace

TEST_F(TournamentProgressionTest, TheGamesYatzyCountIsReadWrittenAndKeptAcrossARestart)
{
    // The second key is never written. It is left out of the answer and does not make the request
    // fail.
    const std::vector<std::string> keys{"yatzy_count_test", "never_written"};
    {
        auto platform = LaunchedPlatform();
        // Nothing has been written yet, so "0" is the starting value for this key.
        EXPECT_EQ(Read(*platform, "PlayerData", keys).values,
                  (std::map<std::string, std::string>{{"yatzy_count_test", "0"}}));
        EXPECT_EQ(Write(*platform, "PlayerData", {{"yatzy_count_test", "12"}}).failure, "");
        // Overwrites the 12, so 15 is the value that must survive the restart.
        EXPECT_EQ(Write(*platform, "PlayerData", {{"yatzy_count_test", "15"}}).failure, "");
    }
    auto platform = LaunchedPlatform();
    EXPECT_EQ(Read(*platform, "PlayerData", keys).values,
              (std::map<std::string, std::string>{{"yatzy_count_test", "15"}}));
}

TEST_F(TournamentProgressionTest, ThePlatformsOwnDataCountsScoredMatchesAndCannotBeWritten)
{
    auto platform = LaunchedPlatform();
    PlayMatch(*platform, 100);
    PlayMatch(*platform, 251);
    // A match left without a score must not count: games_played stays at 2 and the average covers
    // two scores.
    platform->StartMatch(*platform->FindTournament("rush"));
    platform->ReturnToPlatform();

    const Answer read = Read(*platform, "DefaultPlayerData",
                             {"games_played", "cash_games_played", "games_won", "cash_games_won", "best_score_lifetime",
                              "average_score", "player_level", "skillz_level", "install_date"});

    // The best score is the larger of 100 and 251. Their average, 351 / 2 = 175.5, is given as the
    // whole number 176.
    EXPECT_EQ(read.values, (std::map<std::string, std::string>{{"games_played", "2"},
                                                               {"cash_games_played", "0"},
                                                               {"games_won", "0"},
                                                               {"cash_games_won", "0"},
                                                               {"best_score_lifetime", "251"},
                                                               {"average_score", "176"},
                                                               {"player_level", "1"},
                                                               {"skillz_level", "1"},
                                                               {"install_date", platform->Profile().installDate}}));
    EXPECT_THAT(Write(*platform, "DefaultPlayerData", {{"games_played", "99"}}).failure,
                HasSubstr("cannot be written"));
    // Reads the value again, to show that the refused write of 99 changed nothing.
    EXPECT_EQ(Read(*platform, "DefaultPlayerData", {"games_played"}).values.at("games_played"), "2");
}

TEST_F(TournamentProgressionTest, AnUnknownNamespaceIsAFailure)
{
    auto platform = LaunchedPlatform();
    // An unknown namespace fails for reading and writing with the same text, unlike an unknown
    // key, which is only left out.
    EXPECT_EQ(Read(*platform, "GameData", {"a"}).failure, "no progression namespace \"GameData\"");
    EXPECT_EQ(Write(*platform, "GameData", {{"a", "1"}}).failure, "no progression namespace \"GameData\"");
}
