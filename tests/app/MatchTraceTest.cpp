// The match trace: its lines for the seeds, a roll and a hold on the dice
// table; and a whole match on the real game scene — three rolls a turn with
// dice held and released between them, on a tournament match of a fixed
// seed — gives the same trace line for line (frames and times included) as
// the one kept in golden/held-match.jsonl.
#include "game/dice/DiceTableFixture.h"
#include "screens/GameSceneFixture.h"

#include "app/MatchTrace.h"
#include "app/TraceWriter.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "platform/render/Camera.h"
#include "util/Random.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brindo::testing {
namespace {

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
    const std::vector<std::string> kept = Lines(std::string(BRINDO_TEST_GOLDEN) + "/held-match.jsonl");
    std::filesystem::remove(trace);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.size(), kept.size());
    for (std::size_t i = 0; i < std::min(written.size(), kept.size()); ++i) {
        EXPECT_EQ(written[i], kept[i]) << "line " << i + 1;
    }
}

} // namespace
} // namespace brindo::testing
