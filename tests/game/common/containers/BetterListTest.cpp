// BetterList: growth, insertion, removal and its cleared slots, trimming, sorting, iteration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/containers/BetterList.h"

namespace Velmora {
namespace {

// Copies only the entries below Size(), because iteration stops there. Slots left over in the
// buffer do not show up in comparisons.
template <typename T> std::vector<T> Entries(const BetterList<T>& list) {
    std::vector<T> out;
    for (const T& v : list) out.push_back(v);
    return out;
}

BetterList<int> ListOf(std::initializer_list<int> values) {
    BetterList<int> list;
    for (int v : values) list.Add(v);
    return list;
}

// Growth happens only when an Add finds the buffer full. The 33rd entry takes the capacity from 32
// to 64, and the 65th takes it to 128.
TEST(BetterList, GrowsTo32ThenDoubles) {
    BetterList<int> list;
    EXPECT_FALSE(list.HasBuffer());
    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 1; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32) << "full, not grown yet";
    list.Add(32);
    EXPECT_EQ(list.Capacity(), 64);
    for (int i = 33; i < 65; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 128);
    EXPECT_EQ(list.Size(), 65);
    for (int i = 0; i < 65; ++i) ASSERT_EQ(list[i], i) << "entries survive every growth";

    BetterList<int> inserted;
    inserted.Insert(0, 7);
    EXPECT_EQ(inserted.Capacity(), 32) << "Insert grows a missing buffer too";
}

// Only an index from 0 to Size() - 1 shifts entries. Any other index appends, so no call leaves a
// gap or fails.
TEST(BetterList, InsertShiftsInsideAndAppendsOutside) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {0, {9, 1, 2, 3}},  {1, {1, 9, 2, 3}}, {2, {1, 2, 9, 3}},
        {3, {1, 2, 3, 9}},  // at Size(): appends
        {10, {1, 2, 3, 9}}, // beyond Size(): appends
        {-1, {1, 2, 3, 9}}, // negative: appends
    };
    for (const Case& c : cases) {
        BetterList<int> list = ListOf({1, 2, 3});
        list.Insert(c.index, 9);
        EXPECT_EQ(Entries(list), c.expected) << "index " << c.index;
    }

    // Inserting into a full buffer has to grow and shift in one call: 32 entries become 33, and
    // the old last entry, 31, moves from slot 31 to slot 32.
    BetterList<int> full;
    for (int i = 0; i < 32; ++i) full.Add(i);
    full.Insert(0, -1);
    EXPECT_EQ(full.Capacity(), 64);
    EXPECT_EQ(full.Size(), 33);
    EXPECT_EQ(full[0], -1);
    EXPECT_EQ(full[32], 31);
}

// Removal closes the gap by moving later entries down, then sets the slot after the new end to the
// default value, so a removed string does not linger in the buffer.
TEST(BetterList, RemovalShiftsDownAndResetsTheFreedSlot) {
    BetterList<std::string> list;
    for (const char* s : {"a", "b", "c", "b"}) list.Add(s);
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_EQ(list.IndexOf("z"), -1);
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "c", "b"})) << "only the first equal entry";
    // operator[] reaches any slot of the buffer, also those at or beyond Size(). The tests use
    // this to look at freed slots.
    EXPECT_EQ(list[3], "") << "the freed slot is reset";
    EXPECT_FALSE(list.Remove("z"));

    list.RemoveAt(5);
    list.RemoveAt(-1);
    list.RemoveAt(3); // inside the buffer but beyond Size(): ignored
    EXPECT_EQ(list.Size(), 3);
    list.RemoveAt(0);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"c", "b"}));

    // Pop takes the last entry and resets its slot as RemoveAt does, so slot 1 is empty once "b"
    // is out.
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list.Pop(), "c");
    EXPECT_EQ(list.Pop(), "") << "empty: the default value";
    EXPECT_EQ(list.Size(), 0);
}

TEST(BetterList, ClearKeepsTheBufferReleaseAndTrimShrinkIt) {
    BetterList<int> list = ListOf({4, 5, 6});
    // Clear only sets the count to 0. Unlike removal it leaves the old values in place, so entries
    // that own something keep it until they are overwritten or the buffer goes.
    list.Clear();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list[1], 5) << "entries stay in the buffer";
    EXPECT_FALSE(list.Contains(5)) << "but they are no longer in the list";

    list = ListOf({4, 5, 6});
    // ToArray first trims the buffer to the exact count, so the span holds 3 entries and no spare
    // slots. The next Add has to grow the buffer, so the span must not be used after it.
    std::span<int> array = list.ToArray();
    EXPECT_EQ(list.Capacity(), 3);
    ASSERT_EQ(array.size(), 3u);
    array[0] = 40;
    EXPECT_EQ(list[0], 40) << "ToArray hands out the list's own buffer";
    list.Add(7);
    EXPECT_EQ(list.Capacity(), 32) << "grown from 3: max(6, 32)";

    list.Clear();
    // Trimming an empty list drops the buffer altogether. Release does the same while the list
    // still has an entry, and sets the count to 0 too.
    list.Trim();
    EXPECT_FALSE(list.HasBuffer());
    list.Add(1);
    list.Release();
    EXPECT_FALSE(list.HasBuffer());
    EXPECT_EQ(list.Size(), 0);
}

TEST(BetterList, SortOrdersStablyAndOrderedInputCostsOnePass) {
    struct Item {
        int key = 0;
        char tag = ' ';
        bool operator==(const Item&) const = default;
    };
    int comparisons = 0;
    // The comparer returns a negative, zero or positive number, not a bool. Zero means equal, and
    // equal items must not be swapped if the sort is to stay stable.
    auto byKey = [&](const Item& l, const Item& r) {
        ++comparisons;
        return l.key - r.key;
    };

    BetterList<Item> list;
    for (Item i : {Item{3, 'a'}, Item{1, 'b'}, Item{2, 'c'}, Item{1, 'd'}, Item{0, 'e'}, Item{3, 'f'}}) list.Add(i);
    // Sorted by key, the tags are e (0), b and d (1), c (2), a and f (3). b was added before d and
    // a before f, and both pairs stay that way.
    list.Sort(byKey);
    std::string order;
    for (const Item& i : list) order += i.tag;
    EXPECT_EQ(order, "ebdcaf") << "equal keys keep their order";

    comparisons = 0;
    list.Sort(byKey);
    // Six ordered items have five neighbouring pairs. A pass without a swap ends the sort, so no
    // second pass is made.
    EXPECT_EQ(comparisons, list.Size() - 1) << "one pass over an ordered list";

    // An empty list, which has no buffer yet, and a list of one entry must both pass through Sort
    // unchanged.
    BetterList<Item> tiny;
    tiny.Sort(byKey);
    tiny.Add({1, 'x'});
    tiny.Sort(byKey);
    EXPECT_EQ(tiny[0].tag, 'x');

    // Reversed input needs the most moves, and 40 entries also cover a buffer that has grown past
    // 32.
    BetterList<int> reversed;
    for (int i = 40; i > 0; --i) reversed.Add(i);
    reversed.Sort([](int l, int r) { return l < r ? -1 : (l > r ? 1 : 0); });
    std::vector<int> expected;
    for (int i = 1; i <= 40; ++i) expected.push_back(i);
    EXPECT_EQ(Entries(reversed), expected);
}

TEST(BetterList, IterationReadsTheCountAtEveryStep) {
    BetterList<int> list = ListOf({1, 2});
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // Entries added in the loop are visited as well: 1 adds 10, 2 adds 20, 10 adds 100 and 20
        // adds 200. The last two add nothing, which ends the loop.
        if (v < 40) list.Add(v * 10);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 10, 20, 100, 200}));

    BetterList<int> growing;
    growing.Add(0);
    int visited = 0;
    for (int v : growing) {
        ++visited;
        // The buffer is replaced when the 33rd entry goes in, so the iterator has to find its
        // place through the list and not by a pointer into the old buffer. Values 0 to 40 give 41
        // visits.
        if (v < 40) growing.Add(v + 1); // grows past 32 while iterating
    }
    EXPECT_EQ(visited, 41);
    EXPECT_EQ(growing.Capacity(), 64);

    // A list that never had a buffer must iterate zero times.
    BetterList<int> none;
    for (int v : none) ADD_FAILURE() << v;
}

// A copy gets its own buffer and count: neither writing to a slot nor adding to b may show in a.
TEST(BetterList, CopiesAreIndependent) {
    BetterList<int> a = ListOf({1, 2, 3});
    BetterList<int> b = a;
    b[0] = 9;
    b.Add(4);
    EXPECT_EQ(Entries(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Entries(b), (std::vector<int>{9, 2, 3, 4}));
}

} // namespace
} // namespace Velmora
