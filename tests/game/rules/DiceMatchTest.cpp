// The dice match model on tables of move sequences: what each sequence
// emits, where an impossible move is refused, and that a refused move
// changes nothing.
#include "game/rules/DiceMatch.h"
#include "game/rules/GameDefine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// Joins the faces with no separator, which stays readable because a face is a single digit: {1, 6,
// 6, 4, 6} becomes "16646".
std::string Digits(const auto& faces)
{
    std::string text;
    for (int face : faces) text += std::to_string(face);
    return text;
}

// One event as a short line: "rolled 0 666 16646", "held 3", "score 15 0", ...
// A throw is left out (empty): the landing tells the same faces; ThrowIsToldBeforeTheLanding covers it.
struct Describe {
    // The empty string is a marker: the sink in Played drops an empty line, so a throw never
    // reaches the expected text.
    std::string operator()(const DiceThrown&) const { return {}; }
    std::string operator()(const DiceRolled& e) const
    {
        // The first group holds just the dice that were thrown, the second all five in slot order.
        // With 1 held in slot 0 and 4 in slot 3, drawing 6 6 6 gives "666" and then "16646".
        return "rolled " + std::to_string(e.turn) + " " + Digits(e.faces()) + " " + Digits(e.kept);
    }
    std::string operator()(const DiceHeld& e) const { return (e.held ? "held " : "released ") + std::to_string(e.slot); }
    std::string operator()(const RowWritten& e) const
    {
        return "write " + std::to_string(static_cast<int>(e.row)) + " " + std::to_string(e.points) + "+" +
               std::to_string(e.bonus);
    }
    std::string operator()(const ScoreAdded& e) const
    {
        // The type is printed as its enum number, so renumbering ScoreType changes the expected
        // strings. In the table 0 goes with a row's points and 2 with the Yatzy bonus.
        return "score " + std::to_string(e.score) + " " + std::to_string(static_cast<int>(e.type));
    }
    std::string operator()(const TurnScored& e) const { return "turns " + std::to_string(e.turns); }
    std::string operator()(const TurnStarted& e) const { return "turn " + std::to_string(e.turn); }
    std::string operator()(const SheetCompleted&) const { return "complete"; }
    std::string operator()(const MatchEnded& e) const { return std::string("end ") + ToString(e.reason); }
};

// Compares against ToString, so the move texts use the same spelling as the events. Any name
// outside the three listed, "None" and a misspelling included, becomes None, which is what the
// "end None" moves rely on.
GameOverReason ReasonNamed(const std::string& name)
{
    for (GameOverReason reason : {GameOverReason::TimeUp, GameOverReason::Clear, GameOverReason::Force}) {
        if (name == ToString(reason)) return reason;
    }
    return GameOverReason::None;
}

// A match that plays moves written as text: "roll 1 2 3 4 5", "land",
// "hold 2", "release 2", "write 12", "bonus", "end TimeUp", "end Clear 100".
class Played {
public:
    // Plays the moves; the index of the first refused move, or -1. Later moves are not played.
    int Play(const std::vector<std::string>& moves)
    {
        // Stops at the first refusal, so the events hold only what came before it. The index
        // counts from 0 over all moves, those of a joined turn included.
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Only DiceMatchError counts as a refusal. Any other exception leaves Play and fails
            // the test.
            try {
                Move(moves[i]);
            } catch (const DiceMatchError&) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Parses one move and passes it to the match without checking it, so a refusal comes out as
    // the match's own exception. ARefusedMoveChangesNothing calls this directly to expect that
    // exception for each move.
    void Move(const std::string& move)
    {
        std::istringstream in(move);
        std::string verb;
        in >> verb;
        if (verb == "roll") {
            std::vector<int> faces;
            // Reads until no number follows. A bare "roll" therefore passes an empty list, which
            // is the right count when all five dice are held, so that case tests the rule on held
            // dice and not a wrong count.
            for (int face; in >> face;) faces.push_back(face);
            match.Roll(faces);
        } else if (verb == "land") {
            match.Land();
        } else if (verb == "hold" || verb == "release") {
            int slot = 0;
            in >> slot;
            match.SetHold(slot, verb == "hold");
        } else if (verb == "write") {
            int row = 0;
            in >> row;
            // The cast takes whatever number the text gives, so row 6, the sub-total, reaches the
            // match and is refused there.
            match.Write(static_cast<eSectionItemType>(row));
        } else if (verb == "bonus") {
            match.GrantSubTotalBonus();
        } else if (verb == "end") {
            std::string reason;
            // The initial 0 serves moves without a number: after "end TimeUp" the text is used up
            // once the reason is read, and the second read leaves this value as it is.
            int timeBonus = 0;
            in >> reason >> timeBonus;
            match.End(ReasonNamed(reason), timeBonus);
        } else {
            // Marks the test as failed but does not throw, so Play treats the unknown move as
            // accepted and goes on with the next one.
            ADD_FAILURE() << "unknown move " << move;
        }
    }

    // The separator goes before each line but the first. Testing for empty text works because the
    // sink stores no empty lines.
    std::string Events() const
    {
        std::string text;
        for (const std::string& line : events) text += (text.empty() ? "" : "|") + line;
        return text;
    }

    // Declared before the match, so it exists before the sink can write to it and is destroyed
    // after the match.
    std::vector<std::string> events;
    // The sink captures this, so a Played has to stay where it was built while its match is in
    // use.
    DiceMatch match{[this](const DiceMatchEvent& event) {
        std::string line = std::visit(Describe{}, event);
        if (!line.empty()) events.push_back(std::move(line));
    }};
};

// One turn: a single roll of five faces, landed, and the row written.
std::vector<std::string> Turn(const std::string& faces, int row)
{
    // A turn is exactly three moves, which the refusedAt numbers of joined cases count on: the
    // second turn starts at index 3, the third at 6.
    return {"roll " + faces, "land", "write " + std::to_string(row)};
}

// Taking an initializer list lets a case mix Turn results with bare lists such as {"bonus",
// "bonus"} in one call.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Twelve turns on every row but chance, each with a face that scores nothing there or little.
std::vector<std::string> TwelveTurns()
{
    std::vector<std::string> moves;
    // Row 6 is missing because the sub-total cannot be written, and row 13 is left open so that a
    // case can complete the sheet itself. The result is 36 moves, with indices 0 to 35.
    for (int row : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
        const auto turn = Turn("1 2 4 5 6", row);
        moves.insert(moves.end(), turn.begin(), turn.end());
    }
    return moves;
}

struct SequenceCase {
    const char* name;
    std::vector<std::string> moves;
    // Index of the move that must be refused, counted from 0 over the joined list, or -1 when
    // every move must be accepted.
    int refusedAt;
    // The events of the moves played, or null when the case checks the refusal only.
    const char* events;
};

TEST(DiceMatch, MoveSequencesEmitTheirEventsAndImpossibleMovesAreRefused)
{
    // Two indices worked out: three turns take 0 to 8, with 30 + 25 + 16 = 71 upper points the
    // first "bonus" at 9 passes, and the second at 10 is refused. After the 36 moves of
    // TwelveTurns a last turn takes 36 to 38, "end Clear" is 39 and "end Force" fails at 40. Where
    // events are given, their order counts too: the Yatzy bonus line follows the row's points even
    // when it is 0, and held dice are released after the turn is scored.
    const SequenceCase cases[] = {
        {"a first roll throws all five dice", {"roll 1 2 3 4 5", "land"}, -1, "rolled 0 12345 12345"},
        {"two held dice keep their faces and the other three are drawn",
         {"roll 1 2 3 4 5", "land", "hold 0", "hold 3", "roll 6 6 6", "land"}, -1,
         "rolled 0 12345 12345|held 0|held 3|rolled 0 666 16646"},
        {"a released die is thrown again",
         {"roll 1 2 3 4 5", "land", "hold 0", "release 0", "hold 0", "hold 0", "release 0"}, -1,
         "rolled 0 12345 12345|held 0|released 0|held 0|released 0"},
        {"a roll takes one face per die that is not held", {"roll 1 2 3"}, 0, nullptr},
        {"a face is 1 to 6", {"roll 1 2 3 4 7"}, 0, nullptr},
        {"a roll waits for the one in flight", {"roll 1 2 3 4 5", "roll 1 2 3 4 5"}, 1, nullptr},
        {"a turn has three rolls",
         {"roll 1 2 3 4 5", "land", "roll 1 2 3 4 5", "land", "roll 1 2 3 4 5", "land", "roll 1 2 3 4 5"}, 6, nullptr},
        {"five held dice cannot be rolled",
         {"roll 1 2 3 4 5", "land", "hold 0", "hold 1", "hold 2", "hold 3", "hold 4", "roll"}, 7, nullptr},
        {"an empty slot cannot be held", {"hold 0"}, 0, nullptr},
        {"a flying die cannot be held", {"roll 1 2 3 4 5", "hold 0"}, 1, nullptr},
        {"no row is written before a roll lands", {"write 0"}, 0, nullptr},
        {"no row is written while the dice fly", {"roll 1 2 3 4 5", "write 0"}, 1, nullptr},
        {"the sub-total row cannot be written", {"roll 1 2 3 4 5", "land", "write 6"}, 2, nullptr},
        {"a written row cannot be written again", Join({Turn("1 1 1 1 1", 0), {"roll 1 1 1 1 1", "land", "write 0"}}),
         5, nullptr},
        {"writing scores the row, ends the turn and releases the held dice",
         {"roll 3 3 3 3 3", "land", "hold 1", "write 12"}, -1,
         "rolled 0 33333 33333|held 1|score 70 0|score 0 2|write 12 70+0|turns 1|released 1|turn 1"},
        {"a Yatzy after a scored Yatzy row adds the bonus", Join({Turn("3 3 3 3 3", 12), Turn("3 3 3 3 3", 2)}), -1,
         "rolled 0 33333 33333|score 70 0|score 0 2|write 12 70+0|turns 1|turn 1|"
         "rolled 1 33333 33333|score 15 0|score 100 2|write 2 15+100|turns 2|turn 2"},
        {"a Yatzy row written with 0 gives no bonus", Join({Turn("1 2 3 4 6", 12), Turn("3 3 3 3 3", 2)}), -1,
         "rolled 0 12346 12346|score 0 0|score 0 2|write 12 0+0|turns 1|turn 1|"
         "rolled 1 33333 33333|score 15 0|score 0 2|write 2 15+0|turns 2|turn 2"},
        {"the earned sub-total bonus is granted once",
         Join({Turn("6 6 6 6 6", 5), Turn("5 5 5 5 5", 4), Turn("4 4 4 4 1", 3), {"bonus", "bonus"}}), 10, nullptr},
        {"the sub-total bonus waits for the bonus line", Join({Turn("6 6 6 6 6", 5), {"bonus"}}), 3, nullptr},
        {"a finish after the time ran out is refused", {"end TimeUp", "end Force"}, 1, "end TimeUp"},
        {"a time-up after a finish is refused", {"end Force", "end TimeUp"}, 1, "end Force"},
        {"a landed roll can still be written after the time ran out",
         {"roll 1 2 3 4 5", "end TimeUp", "land", "write 13"}, -1,
         "end TimeUp|rolled 0 12345 12345|score 15 0|score 0 2|write 13 15+0|turns 1|turn 1"},
        {"no row is written after a finish", {"roll 1 2 3 4 5", "land", "end Force", "write 13"}, 3, nullptr},
        {"nothing is rolled after the end", {"end TimeUp", "roll 1 2 3 4 5"}, 1, nullptr},
        {"nothing is held after the end", {"roll 1 2 3 4 5", "land", "end TimeUp", "hold 0"}, 3, nullptr},
        {"a match ends with a reason", {"end None"}, 0, nullptr},
        {"the last row asks for the clear", Join({TwelveTurns(), Turn("6 6 6 6 6", 13), {"end Clear 97", "end Force"}}),
         40, nullptr},
        {"the clear of a sheet completed after the time ran out",
         Join({TwelveTurns(), {"roll 6 6 6 6 6", "land", "end TimeUp", "write 13", "end Clear 0", "end Clear 0"}}),
         41, nullptr},
    };
    for (const SequenceCase& c : cases) {
        // Each case gets a new match, and the checks do not abort, so one failing case does not
        // hide the others.
        Played played;
        EXPECT_EQ(played.Play(c.moves), c.refusedAt) << c.name;
        if (c.events != nullptr) {
            EXPECT_EQ(played.Events(), c.events) << c.name;
        }
    }
}

TEST(DiceMatch, ARefusedMoveChangesNothing)
{
    Played played;
    // Leaves the match in the choosing phase with one roll used and slot 1 held, so the next legal
    // roll would take four faces.
    ASSERT_EQ(played.Play({"roll 2 2 4 4 4", "land", "hold 1"}), -1);
    const std::string before = played.Events();
    // Each move breaks a rule in this state: two faces for four dice, five faces with a 9 among
    // them, the sub-total row, a slot that does not exist, a bonus not yet earned, and an ending
    // without a reason.
    for (const char* move : {"roll 1 2", "roll 1 2 3 4 9", "write 6", "hold 7", "bonus", "end None"}) {
        EXPECT_THROW(played.Move(move), DiceMatchError) << move;
    }
    // Comparing the events shows that a refused move emits nothing; the checks after it read the
    // state itself.
    EXPECT_EQ(played.Events(), before);
    EXPECT_EQ(played.match.RollsLeft(), GameDefine::MAX_ROLL_COUNT - 1);
    EXPECT_EQ(played.match.Faces(), (DiceFaces{2, 2, 4, 4, 4}));
    EXPECT_TRUE(played.match.IsHeld(1));
    EXPECT_EQ(played.match.phase(), DiceMatch::Phase::Choosing);
    EXPECT_EQ(played.match.Preview(eSectionItemType::FullHouse), GameDefine::SCORE_FULL_HOUSE);
}

TEST(DiceMatch, AWholeSheetKeepsItsRowsBonusesAndEnd)
{
    Played played;
    // The Yatzy row comes first so that each later five of a kind earns the bonus. The sub-total
    // bonus is taken as soon as the upper rows reach 30 + 25 + 20 = 75, while three of them are
    // still open.
    const auto moves = Join({Turn("3 3 3 3 3", 12), Turn("6 6 6 6 6", 5), Turn("5 5 5 5 5", 4), Turn("4 4 4 4 4", 3),
                             {"bonus"}, Turn("1 1 2 2 2", 9), Turn("1 2 3 4 6", 10), Turn("2 3 4 5 6", 11),
                             Turn("3 3 3 3 3", 2), Turn("1 1 1 1 2", 0), Turn("2 2 1 1 1", 1), Turn("6 6 6 1 1", 7),
                             Turn("6 6 6 6 1", 8), Turn("6 6 6 6 6", 13), {"end Clear 41"}});
    ASSERT_EQ(played.Play(moves), -1);
    const DiceMatch& match = played.match;
    EXPECT_TRUE(match.IsSheetComplete());
    EXPECT_TRUE(match.IsWritten(eSectionItemType::Chance));
    // The sheet is complete without this row: its bonus is granted by a separate move and tracked
    // by IsSubTotalBonusGranted, not as a written row.
    EXPECT_FALSE(match.IsWritten(eSectionItemType::SubTotalBonus));
    EXPECT_EQ(match.EndReason(), GameOverReason::Clear);
    EXPECT_EQ(match.UpperSubTotal(), 30 + 25 + 20 + 15 + 4 + 4);
    EXPECT_TRUE(match.IsSubTotalBonusGranted());
    // Counts the Yatzy row itself and the five later ones in rows 5, 4, 3, 2 and 13. Only those
    // five carry the bonus, hence 5 times the bonus below.
    EXPECT_EQ(match.YatzyCount(), 6);
    EXPECT_EQ(match.YatzyBonusTotal(), 5 * GameDefine::SCORE_YATZY_BONUS);
    EXPECT_TRUE(match.HasYatzyBonus(eSectionItemType::Dice_3));
    EXPECT_FALSE(match.HasYatzyBonus(eSectionItemType::Yatzy));
    EXPECT_EQ(match.Points(eSectionItemType::Large), GameDefine::SCORE_LARGE_STRAIGHT);
    EXPECT_EQ(match.TimeBonus(), 41);
    // The rows in the order played, 363 in all. The sub-total bonus of 50, five Yatzy bonuses of
    // 100 and the time bonus of 41 bring the score to 954.
    const int rows = 70 + 30 + 25 + 20 + 30 + 40 + 50 + 15 + 4 + 4 + 20 + 25 + 30;
    EXPECT_EQ(match.Score(), rows + 50 + 500 + 41);
}

} // namespace

TEST(DiceMatchTest, ThrowIsToldBeforeTheLanding)
{
    std::vector<DiceThrown> throws;
    DiceMatch match{[&throws](const DiceMatchEvent& event) {
        // Copies the throw out, because the event is only borrowed for the duration of the call.
        if (const auto* thrown = std::get_if<DiceThrown>(&event)) throws.push_back(*thrown);
    }};
    match.Roll(std::vector{1, 2, 3, 4, 5});
    match.Land();
    match.SetHold(1, true);
    // Slot 1 is held, so four faces are due. There is no Land after this roll: the second throw
    // must have been reported while the phase is still Rolling.
    match.Roll(std::vector{6, 6, 6, 6});
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_EQ(throws[1].turn, 0);
    EXPECT_EQ(throws[1].thrown, 4);
    // Only as many entries of drawn as were thrown are compared; what the rest hold is left
    // unchecked.
    EXPECT_EQ(Digits(std::span(throws[1].drawn).first(4)), "6666");
    EXPECT_EQ(match.phase(), DiceMatch::Phase::Rolling);
}
