/*
 * Checks a roll from the throw to the score sheet. The faces come from the turn's own stream,
 * while the engine's random numbers shape just the movement, so the tests compare faces with a
 * fresh copy of the stream. Dice tumble first, then fly one after another to the kept row, and
 * after the last landing the sheet gets its preview. Held dice take no draw, so the place in the
 * stream depends on how many dice earlier rolls threw.
 */
#include "DiceTableFixture.h"

#include "game/dice/Dice.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

using namespace brindo;
using brindo::testing::DiceTableTest;

namespace {

class RollDiceControllerTest : public DiceTableTest {};

} // namespace

TEST_F(RollDiceControllerTest, FirstRollThrowsFiveDiceWithTheTurnsDrawsInListOrder)
{
    button().OnClock_Roll();
    Frames(1, FRAME);
    for (int i = 0; i < 5; ++i) {
        const RollDice& thrown = *roller().rollDiceList[static_cast<std::size_t>(i)];
        EXPECT_TRUE(thrown.gameObject().activeSelf()) << i;
        EXPECT_EQ(thrown.dice->state(), Dice::RollStarte::Roll) << i;
        // While a die tumbles it has no face to read yet, and -1 says so.
        EXPECT_EQ(thrown.dice->pip(), -1) << i;
        EXPECT_FALSE(thrown.dice->body().isKinematic()) << i;
    }
    Frames(90, FRAME);  // 1.5 s: every tumble has stopped and shows its face
    const auto tray = GameObject::Find("Tray")->GetComponent<SpriteRenderer>()->WorldCorners();
    for (const RollDice* thrown : roller().rollDiceList) {
        const Vector2 at = thrown->dice->body().position();
        // Corners 0 and 2 lie opposite each other, the first with the lower x and y, so together
        // they bound the tray.
        EXPECT_TRUE(at.x > tray[0].x && at.x < tray[2].x && at.y > tray[0].y && at.y < tray[2].y) << thrown->index();
    }
    std::vector<int> shown;
    for (const RollDice* thrown : roller().rollDiceList) shown.push_back(thrown->dice->pip());
    // Turn 0 draws five times from the start of its stream, and die i must show draw i.
    const std::vector<int> expected = StreamDraws(0, 5);
    EXPECT_EQ(shown, expected);
    FinishRoll();
    EXPECT_EQ(KeptFaces(), expected);
    EXPECT_EQ(roller().GetRemainRollCount(), GameDefine::MAX_ROLL_COUNT - 1);
    for (const RollDice* thrown : roller().rollDiceList) EXPECT_FALSE(thrown->gameObject().activeSelf());
    EXPECT_FALSE(roller().colliderObj->activeSelf());
}

TEST_F(RollDiceControllerTest, HeldDiceKeepTheirFacesAndTheOthersTakeTheNextDrawsLeftToRight)
{
    PressRoll();
    const std::vector<int> first = KeptFaces();
    Tap(kept(1));
    Tap(kept(3));
    ASSERT_TRUE(kept(1).IsHold() && kept(3).IsHold());
    PressRoll();
    // The first roll used five draws, so the three free dice take the sixth to the eighth. Slots
    // 0, 2 and 4 receive them in that order, and slots 1 and 3 keep what they had.
    const std::vector<int> next = StreamDraws(0, 3, 5);
    EXPECT_EQ(KeptFaces(), (std::vector<int>{next[0], first[1], next[1], first[3], next[2]}));
    EXPECT_EQ(roller().notHoldList().size(), 3u);
    EXPECT_TRUE(kept(1).IsHold() && kept(3).IsHold());
}

TEST_F(RollDiceControllerTest, TheSameStreamAndHoldsGiveTheSameFacesWhateverTheThrowLooksLike)
{
    // Two tables with the same streams, then different throws: directions,
    // forces, start places and tumble times come from the engine's random,
    // which is re-seeded, and the frames have other lengths.
    auto play = [this](unsigned throwSeed, double frame) {
        Random::InitState(throwSeed);
        button().OnClock_Roll();
        // Sixty frames are one second at the first frame length and two at the second, so the two
        // plays also differ in time.
        Frames(60, frame);
        Vector2 firstDie = roller().rollDiceList[0]->dice->body().position();
        FinishRoll();
        // Holding the first die makes the second roll throw four, so the comparison covers a draw
        // count that depends on a hold.
        Tap(kept(0));
        button().OnClock_Roll();
        FinishRoll();
        return std::pair{KeptFaces(), firstDie};
    };
    const auto [faces, place] = play(7, FRAME);
    // A new match on the same streams: the same seeds give the same draws.
    const std::int32_t seed = SkillzRandomHelper::GetNRandom("0").seed();
    master->NewGame();
    // Puts the first match's seed back into the new match's stream. Assigning through the
    // reference changes the stream that the game itself will draw from.
    SkillzRandomHelper::GetNRandom("0") = SubRandom(seed);
    const auto [againFaces, againPlace] = play(99, 1.0 / 30.0);
    EXPECT_EQ(againFaces, faces);
    // The throws must really have differed, or equal faces would say nothing about being
    // independent of them.
    EXPECT_GT((againPlace - place).Magnitude(), 0.01f);
}

TEST_F(RollDiceControllerTest, ADeveloperFaceGivesSixesForThatRollOnly)
{
    DataHelper::cheatYatzyNumber = 6;
    PressRoll();
    EXPECT_EQ(KeptFaces(), std::vector<int>(5, 6));
    // Used up by one roll, so the next one draws from the stream again.
    EXPECT_EQ(DataHelper::cheatYatzyNumber, 0);
    // Five sixes are a yatzy, so the page is asked for its animation once.
    EXPECT_EQ(page.yatzyAnimations, 1);
    Tap(kept(4));
    PressRoll();
    // The replaced draws still moved the stream on.
    const std::vector<int> next = StreamDraws(0, 4, 5);
    // The last die was held and keeps its 6. The other four take the sixth to the ninth draws, as
    // if the first five had been used.
    EXPECT_EQ(KeptFaces(), (std::vector<int>{next[0], next[1], next[2], next[3], 6}));
}

TEST_F(RollDiceControllerTest, FlightsStartInGrowingStepsAndTheSheetPreviewsAfterTheLastLanding)
{
    button().OnClock_Roll();
    const double thrown = Time::Now();
    std::vector<double> starts;
    // Stays at -1 until the sheet has dice, so the first moment is kept and later frames do not
    // overwrite it.
    double previewed = -1;
    while (!roller().isLastRollMoveComplete && Time::Now() - thrown < 5) {
        Frames(1, FRAME);
        // Goes on from the last die recorded and stops at the first one that is not moving yet.
        // Two dice that start within one frame are both caught.
        for (std::size_t i = starts.size(); i < 5 && roller().rollDiceList[i]->IsMoving(); ++i) {
            starts.push_back(Time::Now() - thrown - GameDefine::DICE_ROLL_DURATION);
        }
        if (previewed < 0 && sheet->diceDotList()[0] != 0) previewed = Time::Now() - thrown;
    }
    // The gaps grow by a tenth: 0.1, 0.2, 0.3 and 0.4 seconds. Starts are seen at frame ends, so a
    // few frames of tolerance are needed.
    const double expected[] = {0, 0.1, 0.3, 0.6, 1.0};
    ASSERT_EQ(starts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(starts[i], expected[i], 2.5 * FRAME) << i;
    // The last die leaves 1.0 second after the tumble and still has to fly, so the preview is due
    // when that flight ends.
    const double lastLanding = GameDefine::DICE_ROLL_DURATION + 1.0 + GameDefine::DICE_MOVE_DURATION;
    EXPECT_NEAR(previewed, lastLanding, 3 * FRAME);
    EXPECT_EQ(std::vector<int>(sheet->diceDotList().begin(), sheet->diceDotList().end()), KeptFaces());
}

TEST_F(RollDiceControllerTest, AMatchEndingDuringTheTumbleStopsTheRoll)
{
    button().OnClock_Roll();
    // Half a second in, before the first die has left for the kept row.
    Frames(30, FRAME);
    master->FlushGameOverReason(GameOverReason::TimeUp);
    // Four seconds are long enough for the rest of a roll, so empty slots afterwards mean that it
    // stopped and was not merely late.
    Frames(240, FRAME);
    EXPECT_EQ(KeptFaces(), std::vector<int>(5, 0));
    EXPECT_EQ(sheet->diceDotList()[0], 0);
    // The stopped roll never counts as complete. That keeps the button from starting another, and
    // the press below leaves the roll count as it was.
    EXPECT_FALSE(roller().isLastRollMoveComplete);
    for (const RollDice* thrown : roller().rollDiceList) {
        EXPECT_TRUE(thrown->gameObject().activeSelf());
        EXPECT_FALSE(thrown->IsMoving());
    }
    button().OnClock_Roll();
    Frames(10, FRAME);
    EXPECT_EQ(roller().GetRemainRollCount(), GameDefine::MAX_ROLL_COUNT - 1);
}

