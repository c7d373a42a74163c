/*
 * Checks that pools hand back the same objects instead of making new ones, by comparing addresses
 * before and after a release. ObjectPool is tried directly with its callbacks and counts. The list
 * tests go through ListPool, whose static functions share one pool per element type, and
 * SmartListPool, which returns its list when disposed or when it goes out of scope.
 */
#include "LogCapture.h"

#include "toolkit/ListPool.h"
#include "toolkit/ObjectPool.h"
#include "toolkit/SmartListPool.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brindo;
using brindo::testing::LogCapture;

namespace {
constexpr const char* DOUBLE_RELEASE = "Internal error. Trying to destroy object that is already released to pool.";

struct Parameters {
    int uses = 0;
    bool released = false;
};
} // namespace

TEST(PoolTest, AnObjectPoolReusesTheLastReleasedObjectAndCountsThem)
{
    // The first callback runs on each Get and the second on each Release.
    ObjectPool<Parameters> pool([](Parameters& p) { ++p.uses; }, [](Parameters& p) { p.released = true; });
    Parameters& a = pool.Get();
    Parameters& b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_TRUE(a.released);
    // The last object released comes out first: a then b went in, so b then a come out. That
    // brings a to its second use.
    EXPECT_EQ(&pool.Get(), &b);
    EXPECT_EQ(&pool.Get(), &a);
    EXPECT_EQ(a.uses, 2);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST(PoolTest, ReleasingTheSameObjectTwiceInARowIsReportedOnceAndIgnored)
{
    Debug::SetEchoToStandardError(false);
    LogCapture capture;
    ObjectPool<Parameters> pool;
    Parameters& a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    Debug::SetEchoToStandardError(true);

    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].text, DOUBLE_RELEASE);
    EXPECT_EQ(capture.lines[0].type, LogType::Error);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(&pool.Get(), &a);
    // The ignored second release left a single entry in the pool, so once a is taken the next Get
    // must make another object.
    EXPECT_NE(&pool.Get(), &a);
}

TEST(PoolTest, ASmartListGoesBackToTheListPoolOnEveryPath)
{
    std::vector<int>* held = nullptr;
    try {
        SmartListPool<int> list = ListPool<int>::GetSmart();
        list.Add(1);
        list.AddRange({2, 3});
        list.AddRange(std::vector<int>{4});
        // Remembers the address of the pooled list, to recognise it after the wrapper is gone.
        held = &list.GetList();
        // ToArray gives a separate copy: the 5 added to it leaves the list at 4 items.
        std::vector<int> copy = list.ToArray();
        copy.push_back(5);
        EXPECT_EQ(list.Count(), 4);
        throw std::runtime_error("failure while filling");
    } catch (const std::runtime_error&) {
    }
    std::vector<int>& again = ListPool<int>::Get();
    EXPECT_EQ(&again, held);
    EXPECT_TRUE(again.empty());
    // The items are cleared but the memory is kept, which is what makes reuse worthwhile.
    EXPECT_GE(again.capacity(), 4u);
    ListPool<int>::Release(again);

    SmartListPool<int> disposed = ListPool<int>::GetSmart();
    disposed.Dispose();
    // A second Dispose must not release the list again.
    disposed.Dispose();
    std::vector<int>& next = ListPool<int>::Get();
    EXPECT_EQ(&next, held);
    ListPool<int>::Release(next);
}
