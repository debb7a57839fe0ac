// BetterEvent: duplicates, removal by identity, changes of the list during an invocation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/events/BetterEvent.h"

namespace Velmora {
namespace {

// The callbacks here are free functions, methods and lambdas, so a global list is the one place
// all of them can write to. It outlives each test, so the fixture clears it in SetUp.
std::vector<std::string> g_calls;

void FreeA() { g_calls.push_back("A"); }
void FreeB() { g_calls.push_back("B"); }

struct Listener {
    std::string name;
    void OnValue(int v) { g_calls.push_back(name + std::to_string(v)); }
    void OnOther(int v) { g_calls.push_back(name + "other" + std::to_string(v)); }
    void OnConst(int v) const { g_calls.push_back(name + "const" + std::to_string(v)); }
};

struct DerivedListener : Listener {};

class BetterEventTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(BetterEventTest, CallbackAddedTwiceRunsTwiceAndOneRemoveTakesOneCopy) {
    BetterEvent<> event(4);
    event.Add(&FreeA);
    event.Add(&FreeB);
    event.Add(&FreeA);
    event.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B", "A"}));

    g_calls.clear();
    // One Remove takes out one copy, the earliest. A, B, A becomes B, A, so the remaining
    // callbacks keep their order.
    event.Remove(&FreeA);
    EXPECT_TRUE(event.Contains(&FreeA));
    event.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A"})) << "the first copy goes";

    event.Remove(&FreeA);
    EXPECT_FALSE(event.Contains(&FreeA));
    event.Remove(&FreeA); // absent: nothing happens
    EXPECT_EQ(event.Count(), 1u);
}

// A method callback is compared by object and method together, so one built afresh from the same
// pair finds the listed one. No handle has to be kept for the removal.
TEST_F(BetterEventTest, MethodCallbacksAreEqualForTheSameObjectAndMethod) {
    Listener x{"x"}, y{"y"};
    DerivedListener d;
    d.name = "d";
    BetterEvent<int> event;
    event.Add({&x, &Listener::OnValue});
    event.Add({&x, &Listener::OnOther});
    event.Add({&y, &Listener::OnValue});
    event.Add({&y, &Listener::OnConst});
    event.Add({&d, &Listener::OnValue});

    EXPECT_TRUE(event.Contains({&x, &Listener::OnValue}));
    EXPECT_FALSE(event.Contains({&x, &Listener::OnConst}));
    event.Remove({&y, &Listener::OnValue}); // not x's, not y's other method
    // d was added through its derived type and is removed through a pointer to its base. Both name
    // the same Listener object, so they must compare as equal.
    event.Remove({static_cast<Listener*>(&d), &Listener::OnValue});
    event.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x1", "xother1", "yconst1"}));
}

TEST_F(BetterEventTest, CallableObjectsAreEqualOnlyToTheirCopies) {
    int hits = 0;
    auto count = [&hits](bool) { ++hits; };
    Callback<bool> stored(count);
    BetterEvent<bool> event;
    event.Add(stored);
    // This wraps the lambda in a new Callback, which has an identity of its own. Removing stored
    // leaves it in the list, and so Invoke counts one hit.
    event.Add(count);
    EXPECT_FALSE(event.Contains(Callback<bool>(count))) << "a new Callback of the same lambda is another one";
    event.Remove(stored);
    EXPECT_FALSE(event.Contains(stored));
    event.Invoke(true);
    EXPECT_EQ(hits, 1);
}

TEST_F(BetterEventTest, CallbackAddedDuringInvokeRunsInTheSameInvocation) {
    BetterEvent<> event;
    Callback<> late([] { g_calls.push_back("late"); });
    // Invoke reads the count again at each step, so an entry appended by a running callback is
    // reached in the same pass. The Contains check keeps later passes from adding it again.
    event.Add([&] {
        g_calls.push_back("first");
        if (!event.Contains(late)) event.Add(late);
    });
    event.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(BetterEventTest, CallbackRemovingItselfOrClearingTheListIsSafe) {
    BetterEvent<int> event;
    // Declared empty first so that the lambda can refer to it by reference. The event holds a
    // copy, so this variable remains valid as the key for Remove after the listed copy is gone.
    Callback<int> once;
    once = Callback<int>([&](int v) {
        g_calls.push_back("once" + std::to_string(v));
        event.Remove(once); // destroys the listed copy while it runs
    });
    event.Add(once);
    event.Add([](int v) { g_calls.push_back("skipped" + std::to_string(v)); });
    // Removing slot 0 moves the second callback down while the index goes on to 1. The count is
    // now 1, so the pass ends and the moved callback runs only in the next one.
    event.Invoke(1); // the second one moved into slot 0, which was already visited
    event.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"once1", "skipped2"}));

    g_calls.clear();
    event.Add([&](int) {
        g_calls.push_back("clear");
        // Clearing drops the count to 0 during the pass, so the loop ends after this callback. The
        // invocation has to keep the running callback alive until it returns.
        event.Clear();
    });
    event.Invoke(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"skipped3", "clear"}));
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
} // namespace Velmora
