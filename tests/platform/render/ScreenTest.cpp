/*
 * Sets the static screen size and checks that the safe area covers it, and that a new size
 * discards a safe area set earlier.
 */
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(Screen, TheSafeAreaIsTheWholeScreenUntilSetAndAgainAfterANewSize)
{
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea({0, 60, 1080, 1780});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1780}));
    Screen::SetSize(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
}
