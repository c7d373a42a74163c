/*
 * Cancels a source whose first callback drops the registration of the second, and checks that the
 * second is skipped while the third still runs.
 */
#include "platform/core/Cancellation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace brindo;

TEST(CancellationTest, ARegistrationDisposedByAnEarlierCallbackDoesNotRun)
{
    CancellationTokenSource source;
    std::vector<int> ran;
    // Optional, so that the first callback can dispose it in the middle of Cancel.
    std::optional<CancellationRegistration> second;
    CancellationRegistration first = source.Token().Register([&] {
        ran.push_back(1);
        second.reset();
    });
    second = source.Token().Register([&] { ran.push_back(2); });
    CancellationRegistration third = source.Token().Register([&] { ran.push_back(3); });
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}
