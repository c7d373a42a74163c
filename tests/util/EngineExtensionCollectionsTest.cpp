/*
 * Checks the collection helpers on plain standard containers, with no engine running. They cut
 * sequences into chunks, walk them with an index, search them, fill maps and remove items from a
 * stack. Several hand back references or pointers into the caller's container, so the tests write
 * through them and then look at the container itself.
 */
#include "toolkit/Exceptions.h"
#include "util/EngineExtensionCollections.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <stack>
#include <string>
#include <vector>

using namespace brindo::EngineExtension;

namespace {

// Takes the stack by value, so popping empties only the copy. Inserting at the front turns the
// top-first order round.
std::vector<int> Contents(std::stack<int> stack)
{
    std::vector<int> bottomFirst;
    for (; !stack.empty(); stack.pop()) bottomFirst.insert(bottomFirst.begin(), stack.top());
    return bottomFirst;
}

} // namespace

TEST(EngineExtensionCollections, BufferCutsChunksWithAShortLastOne)
{
    using Chunks = std::vector<std::vector<int>>;
    EXPECT_EQ(Buffer(std::vector<int>{1, 2, 3, 4, 5}, 2), (Chunks{{1, 2}, {3, 4}, {5}}));
    // A chunk size beyond the input gives one short chunk, with no padding.
    EXPECT_EQ(Buffer(std::list<int>{1, 2}, 5), (Chunks{{1, 2}}));
    EXPECT_TRUE(Buffer(std::vector<int>{}, 2).empty());
    // A size of 0 could never use up the input and is refused with an exception.
    EXPECT_THROW((void)Buffer(std::vector<int>{1}, 0), brindo::ArgumentException);
}

TEST(EngineExtensionCollections, IndexedWalks)
{
    std::vector<int> values = {10, 20, 30};
    // The binding refers to the element itself, so the additions of 0, 1 and 2 change the vector.
    for (auto [value, index] : WithIndex(values)) value += index;
    EXPECT_EQ(values, (std::vector<int>{10, 21, 32}));

    std::vector<int> indices;
    // The callback's parameters decide whether an index is passed along.
    ForEach(values, [&](int, int index) { indices.push_back(index); });
    int total = 0;
    ForEach(values, [&](int value) { total += value; });
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(total, 63);

    std::vector<std::string> pairs;
    // Stops at the shorter sequence, so the third value is never visited.
    ZipForEach(values, std::vector<std::string>{"a", "b"},
               [&](int value, const std::string& name) { pairs.push_back(name + std::to_string(value)); });
    EXPECT_EQ(pairs, (std::vector<std::string>{"a10", "b21"}));
}

TEST(EngineExtensionCollections, FindingAndMaps)
{
    std::vector<int> values = {1, 4, 6, 7};
    // The result points into the vector. Writing 40 through it changes values[1], and FindAll then
    // finds 40 where 4 was.
    int* even = Find(values, [](int v) { return v % 2 == 0; });
    ASSERT_NE(even, nullptr);
    *even = 40;
    EXPECT_EQ(values[1], 40);
    EXPECT_EQ(Find(values, [](int v) { return v > 100; }), nullptr);
    EXPECT_EQ(FindAll(values, [](int v) { return v % 2 == 0; }), (std::vector<int>{40, 6}));

    std::map<std::string, std::vector<int>> groups;
    AddOneValue(groups, std::string("a"), 1);
    AddOneValue(groups, std::string("a"), 2);
    EXPECT_EQ(groups["a"], (std::vector<int>{1, 2}));

    std::map<std::string, int> counts;
    // A missing key starts at 0 and comes back by reference, so the two additions make 5. SetOrAdd
    // overwrites instead and leaves 8.
    GetOrAdd(counts, std::string("x")) += 2;
    GetOrAdd(counts, std::string("x")) += 3;
    SetOrAdd(counts, std::string("y"), 9);
    SetOrAdd(counts, std::string("y"), 8);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"x", 5}, {"y", 8}}));

    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    // A null pointer counts as empty and is not dereferenced.
    EXPECT_TRUE(IsNullOrEmpty(missing));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&values));
    EXPECT_TRUE(IsEmpty(empty));
}

TEST(EngineExtensionCollections, RemovalFromAStackKeepsTheOrderOfTheRest)
{
    std::stack<int> stack;
    for (int value : {1, 2, 3, 2, 4}) stack.push(value);

    // Only the 2 nearest the top goes. Removing the lower one would have left 1, 3, 2, 4.
    EXPECT_TRUE(Remove(stack, 2));
    EXPECT_EQ(Contents(stack), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(Remove(stack, 9));
    // Returns how many items were removed, here the 1 and the 3.
    EXPECT_EQ(RemoveAll(stack, [](int v) { return v % 2 == 1; }), 2);
    EXPECT_EQ(Contents(stack), (std::vector<int>{2, 4}));
}
