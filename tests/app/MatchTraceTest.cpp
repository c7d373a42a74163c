// The match trace: its lines for the seeds, a roll and a hold on the dice
// table; and a whole match on the real game scene — three rolls a turn with
// dice held and released between them, on a tournament match of a fixed
// seed — gives the same trace line for line (frames and times included) as
// the one kept in golden/held-match.jsonl, and the platform keeps its move
// log as golden/held-match-moves.json has it; that log verifies, and
// replayed by the plain model it tells the trace's rolls, holds and rows.
// A block-merge match keeps no move log, even right after a dice match.
#include "GameProcess.h"
#include "game/dice/DiceTableFixture.h"
#include "screens/GameSceneFixture.h"

#include "app/MatchMoveRecorder.h"
#include "app/MatchTrace.h"
#include "app/TraceWriter.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "game/rules/MatchMoveLogJson.h"
#include "game/rules/DiceMatchEvents.h"
#include "platform/rx/MessageBroker.h"
#include "game/rules/MatchVerifier.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "util/Random.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brindo::testing {
namespace {

const std::string HELD_MATCH_TRACE = std::string(BRINDO_TEST_GOLDEN) + "/held-match.jsonl";
const std::string HELD_MATCH_MOVES = std::string(BRINDO_TEST_GOLDEN) + "/held-match-moves.json";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DiceTableTraceTest : public DiceTableTest {};

TEST_F(DiceTableTraceTest, TheTraceRecordsTheSeedsEveryLandedRollAndEveryHoldChange)
{
    const auto path = dataFolder.parent_path() / ("brindo-dice-trace-" + std::to_string(::getpid()) + ".jsonl");
    ASSERT_TRUE(TraceWriter::Open(path.string()));
    const MatchTrace trace;
    master->NewGame();
    PressRoll();
    Tap(kept(4));
    TraceWriter::Close();
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "begin");
    ASSERT_EQ(lines[0]["seeds"].size(), 13u);
    EXPECT_EQ(lines[0]["seeds"][12], SkillzRandomHelper::GetNRandom("12").seed());
    EXPECT_EQ(lines[1]["event"], "roll");
    EXPECT_EQ(lines[1]["turn"], 0);
    EXPECT_EQ(lines[1]["faces"].get<std::vector<int>>(), StreamDraws(0, 5));
    EXPECT_EQ(lines[1]["kept"].get<std::vector<int>>(), KeptFaces());
    EXPECT_EQ(lines[2]["event"], "hold");
    EXPECT_EQ(lines[2]["index"], 4);
    EXPECT_EQ(lines[2]["held"], true);
}


class MatchTraceTest : public GameSceneTest {
protected:
    // The tutorial counts as seen only for this match, not for a later test of the process.
    ~MatchTraceTest() override { PlayerPrefs::DeleteKey(TutorialPopupController::TUTORIAL_REVIEW_KEY); }

    std::vector<std::string> Lines(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    void Roll()
    {
        Run(0.3);
        Page()->rollButtonController().OnClock_Roll();
        Run(0.1);
        for (int i = 0; i < 600 && !Dice().rollDiceController->isLastRollMoveComplete; ++i) Frames(1, FRAME);
    }

    // A press over the kept die in one frame and the release in the next, as a finger does.
    void Tap(int slot)
    {
        FinalDice& dice = *Dice().finalDiceController->finalDiceList()[static_cast<std::size_t>(slot)];
        const Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
        const Vector3 screen = camera->WorldToScreenPoint(dice.transform().position());
        engine.input().Press(0, {screen.x, screen.y});
        Frames(1, FRAME);
        engine.input().Release(0, {screen.x, screen.y});
        Frames(1, FRAME);
    }

    void WriteFirstOpenRow()
    {
        Run(0.3);
        for (SectionItem* row : Page()->sectionController().sectionItemList()) {
            const bool writable = row->sectionItemType() != eSectionItemType::SubTotalBonus;
            if (writable && row->IsActiveBtnScore() && row->GetViewBtnScore() >= 0) {
                row->OnClick_BtnScore();
                return;
            }
        }
        ADD_FAILURE() << "no open row to write";
    }

    const std::filesystem::path trace = dataFolder.parent_path() / ("brindo-held-match-" + std::to_string(::getpid()) + ".jsonl");
};

TEST_F(MatchTraceTest, AMatchWithHoldsAndThreeRollsATurnWritesTheKeptTrace)
{
    Random::InitState(5);
    BeginPlatformMatch(0);
    ASSERT_TRUE(TraceWriter::Open(trace.string()));
    const MatchTrace matchTrace;
    const MatchMoveRecorder moveRecorder;
    StartMatch();
    for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
        Roll();
        Tap(turn % 5);
        Tap((turn + 2) % 5);
        Roll();
        Tap(turn % 5);
        Tap((turn + 1) % 5);
        Roll();
        WriteFirstOpenRow();
    }
    Run(8);
    TraceWriter::Close();

    const std::vector<std::string> written = Lines(trace);
    const std::vector<std::string> kept = Lines(HELD_MATCH_TRACE);
    std::filesystem::remove(trace);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.size(), kept.size());
    for (std::size_t i = 0; i < std::min(written.size(), kept.size()); ++i) {
        EXPECT_EQ(written[i], kept[i]) << "line " << i + 1;
    }

    const std::vector<TournamentMatchRecord> recent = TournamentPlatform::Main().RecentMatches(1);
    ASSERT_TRUE(!recent.empty() && recent.front().moves);
    const JsonDocument& moves = *recent.front().moves;
    EXPECT_EQ(moves, *Json::Parse(ReadText(HELD_MATCH_MOVES)).value) << Json::Dump(moves, JsonFormat::Indented);
    const MatchVerdict verdict = MatchVerifier::Verify(*MatchMoveLogJson::Read(moves).value);
    EXPECT_TRUE(verdict.verified) << verdict.reason;
}

TEST_F(MatchTraceTest, ABlockMergeMatchHandsNoMoveLogToThePlatformEvenAfterADiceMatch)
{
    const MatchMoveRecorder moveRecorder;
    // The process's last match was a dice match, still heard as recording.
    MessageBroker::Default().Publish(DiceMatchBegan{});
    GameDefine::GAME_MODE = eGameMode::BlockMerge;
    BeginPlatformMatch(0);
    StartMatch();
    Run(0.5);
    Master().FlushGameOverReason(GameOverReason::Force);
    for (int i = 0; i < 300 && Result() == nullptr; ++i) Frames(1, FRAME);
    Run(0.5);
    GameDefine::GAME_MODE = eGameMode::Dice;
    ASSERT_NE(Result(), nullptr);

    const std::vector<TournamentMatchRecord> recent = TournamentPlatform::Main().RecentMatches(1);
    ASSERT_FALSE(recent.empty());
    EXPECT_TRUE(recent.front().score.has_value()) << "the match was submitted";
    EXPECT_FALSE(recent.front().moves.has_value()) << "a block-merge match has no dice moves to keep";
}

// The roll, hold and write lines a replayed match would trace, without frames and times.
std::vector<nlohmann::json> ReplayedLines(const MatchMoveLog& log, MatchVerdict& verdict)
{
    std::vector<nlohmann::json> lines;
    verdict = MatchVerifier::Verify(log, [&lines](const DiceMatchEvent& event) {
        if (const auto* rolled = std::get_if<DiceRolled>(&event)) {
            const std::span<const int> faces = rolled->faces();
            lines.push_back({{"event", "roll"}, {"turn", rolled->turn}, {"faces", std::vector<int>(faces.begin(), faces.end())}, {"kept", rolled->kept}});
        } else if (const auto* held = std::get_if<DiceHeld>(&event)) {
            lines.push_back({{"event", "hold"}, {"index", held->slot}, {"held", held->held}});
        } else if (const auto* written = std::get_if<RowWritten>(&event)) {
            lines.push_back({{"event", "write"}, {"row", static_cast<int>(written->row)}, {"points", written->points}, {"bonus", written->bonus}});
        }
    });
    return lines;
}

// The trace lines that show what the player did, without frames and times, and the final score.
std::vector<nlohmann::json> PlayerLines(const std::string& file, long& score)
{
    std::vector<nlohmann::json> lines;
    std::ifstream trace(file);
    for (std::string text; std::getline(trace, text);) {
        nlohmann::json line = nlohmann::json::parse(text);
        if (line["event"] == "end") score = line["score"].get<long>();
        if (line["event"] != "roll" && line["event"] != "hold" && line["event"] != "write") continue;
        line.erase("frame");
        line.erase("time");
        lines.push_back(line);
    }
    return lines;
}

TEST(MatchReplayTest, TheKeptMoveLogReplaysToTheKeptTraceAndScore)
{
    const JsonResult<MatchMoveLog> log = MatchMoveLogJson::Parse(ReadText(HELD_MATCH_MOVES));
    ASSERT_TRUE(log) << log.error;
    MatchVerdict verdict;
    const std::vector<nlohmann::json> replayed = ReplayedLines(*log.value, verdict);
    EXPECT_TRUE(verdict.verified) << verdict.reason;

    long tracedScore = 0;
    const std::vector<nlohmann::json> traced = PlayerLines(HELD_MATCH_TRACE, tracedScore);
    EXPECT_EQ(verdict.score, tracedScore);
    ASSERT_EQ(replayed.size(), traced.size());
    for (std::size_t i = 0; i < traced.size(); ++i) EXPECT_EQ(replayed[i], traced[i]) << "line " << i;
}

// The kept held match, stored as the platform's only match, watched four
// times faster from the lobby by the real program: its trace shows the same
// rolls, holds, rows and score as the kept trace, and nothing is stored.
TEST(MatchWatchTest, WatchingTheKeptHeldMatchReplaysItsTraceAndScoreInTheGame)
{
    const auto folder = std::filesystem::temp_directory_path() / ("brindo-watch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data" / "tournament");
    const nlohmann::json moves = nlohmann::json::parse(ReadText(HELD_MATCH_MOVES));
    const nlohmann::json history = {
        {"nextMatchId", 2},
        {"matches",
         {{{"match", {{"id", 1}, {"name", "Brindo Practice"}, {"gameParameters", {{"play_time", "300"}}}}},
           {"tournamentId", "practice"},
           {"seed", 7},
           {"score", moves["end"]["score"]},
           {"moves", moves}}}}};
    std::ofstream(folder / "data" / "tournament" / "matches.json") << history.dump();
    std::ofstream(folder / "watch.txt") << "waitview TitlePage 20\nwait 1.5\ntap StartButton\n"
                                           "waitfor WatchFastButton_1 10\ntap WatchFastButton_1\nwaitview GamePage 10\n"
                                           "waitfor PlayButton_practice 120\nstop\n";
    const int status = GameProcess::Run({"--fixed-dt", "0.016", "--data-dir", (folder / "data").string(), "--script",
                                         (folder / "watch.txt").string(), "--trace", (folder / "watch.jsonl").string()},
                                        {}, folder / "output.txt");
    ASSERT_EQ(status, 0) << ReadText((folder / "output.txt").string());

    long keptScore = 0;
    long watchedScore = -1;
    const std::vector<nlohmann::json> kept = PlayerLines(HELD_MATCH_TRACE, keptScore);
    const std::vector<nlohmann::json> watched = PlayerLines((folder / "watch.jsonl").string(), watchedScore);
    EXPECT_EQ(watchedScore, keptScore);
    ASSERT_EQ(watched.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(watched[i], kept[i]) << "line " << i;
    const nlohmann::json stored = nlohmann::json::parse(ReadText((folder / "data" / "tournament" / "matches.json").string()));
    EXPECT_EQ(stored["matches"].size(), 1u);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace brindo::testing
