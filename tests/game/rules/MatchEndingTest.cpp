/*
 * Runs AcceptsEnding over a table of current and next reasons: a match without an ending takes any
 * real reason, an ended one takes none, except that Clear may still follow TimeUp. None is refused
 * as the next reason in both rows that try it.
 */
#include "game/rules/MatchEnding.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(MatchEnding, AMatchEndsOnceExceptForTheClearOfASheetCompletedAfterItsTimeRanOut)
{
    using enum GameOverReason;
    const struct {
        GameOverReason current;
        GameOverReason next;
        bool accepted;
    } cases[] = {
        {None, TimeUp, true},   {None, Clear, true},    {None, Force, true},     {None, GameOver, true},
        {None, None, false},    {TimeUp, Clear, true},  {TimeUp, Force, false},  {TimeUp, TimeUp, false},
        {TimeUp, None, false},  {Clear, TimeUp, false}, {Clear, Clear, false},   {Clear, Force, false},
        {Force, TimeUp, false}, {Force, Clear, false},  {GameOver, Force, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AcceptsEnding(c.current, c.next), c.accepted)
            << ToString(c.current) << " then " << ToString(c.next);
    }
}
