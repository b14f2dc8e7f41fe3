/*
 * Tests the small tools the game shares: number formatting, a heap, list functions, routines, a
 * call batcher, singletons and object pools. The first two need no engine and run as plain tests,
 * while the others use the core fixture for its log, scenes and clock. Many cases sit on an edge,
 * such as an empty list, a full heap, a paused game or a pool with no free copy.
 */
#include "core/helpers/collection_ext.h"
#include "core/helpers/first_last_call_batcher.h"
#include "core/helpers/heap.h"
#include "core/helpers/math_ext.h"
#include "core/helpers/routine_ext.h"
#include "core/pool/object_pool.h"
#include "core/singleton.h"
#include "support/core_test.h"

using namespace testing;
using namespace CollectionExt;

namespace {

TEST(FormatNumber, ShowsOneDecimalAndASuffixFromAThousandUp) {
    struct Case {
        double number;
        std::string_view nearest, up, down;
    };
    // Negative numbers keep their digits. A tie goes to the even digit, so 1050 gives 1.0K and
    // 1150 gives 1.2K. The suffix is chosen after rounding: 999950 would read 1000.0K and so
    // becomes 1.0M, but stays 999.9K when rounded down.
    for (const Case& c : std::initializer_list<Case>{
             {0, "0", "0", "0"},
             {-1500, "-1500", "-1500", "-1500"},
             {999, "999", "999", "999"},
             {1000, "1.0K", "1.0K", "1.0K"},
             {1049, "1.0K", "1.1K", "1.0K"},
             {1050, "1.0K", "1.1K", "1.0K"},
             {1150, "1.2K", "1.2K", "1.1K"},
             {12345, "12.3K", "12.4K", "12.3K"},
             {99999, "100.0K", "100.0K", "99.9K"},
             {999949, "999.9K", "1.0M", "999.9K"},
             {999950, "1.0M", "1.0M", "999.9K"},
             {999999, "1.0M", "1.0M", "999.9K"},
             {1.5e6, "1.5M", "1.5M", "1.5M"},
             {1.5e9, "1.5B", "1.5B", "1.5B"},
             {2e12, "2.0T", "2.0T", "2.0T"},
             {7e15, "7.0Q", "7.0Q", "7.0Q"},
             {1e18, "1.0E", "1.0E", "1.0E"},
             {2.5e20, "250.0E", "250.0E", "250.0E"},
             {1e21, "1.0E", "1.0E", "1.0E"},
         }) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(MathExt::FormatNumber(c.number, RoundingType::Default), c.nearest);
        EXPECT_EQ(MathExt::FormatNumber(c.number, RoundingType::Up), c.up);
        EXPECT_EQ(MathExt::FormatNumber(c.number, RoundingType::Down), c.down);
    }
}

struct Ranked {
    int rank = 0;
    int slot = 0;

    // A positive result means that this item leaves the heap before the other.
    int CompareTo(const Ranked& other) const { return rank - other.rank; }
    int HeapIndex() const { return slot; }
    void SetHeapIndex(int index) { slot = index; }
};

TEST(Heap, HandsOutTheHighestFirstAndRefusesToOverflow) {
    std::vector<Ranked> items{{3}, {1}, {4}, {1}, {5}, {9}, {2}, {6}};
    Heap<Ranked> heap(Count(items));
    for (Ranked& item : items) heap.Add(item);
    Ranked extra;
    EXPECT_THROW(heap.Add(extra), std::out_of_range);
    items[1].rank = 7;
    // The heap has to be told of a changed rank. Raised from 1 to 7, the item comes out second
    // instead of among the last.
    heap.UpdateItem(items[1]);

    std::vector<int> order;
    while (heap.Count() > 0) {
        const Ranked& first = heap.RemoveFirst();
        EXPECT_FALSE(heap.Contains(first));
        order.push_back(first.rank);
    }
    EXPECT_THAT(order, ElementsAre(9, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THROW(heap.RemoveFirst(), std::out_of_range);
}

using Helpers = CoreTest;

TEST_F(Helpers, AWeightedPickFollowsThePositiveWeights) {
    // An infinite weight wins outright, and with no positive weight the result is -1.
    EXPECT_EQ(GetRandomWeightedIndex(std::vector<float>{0, INFINITY, 1}), 1);
    EXPECT_EQ(GetRandomWeightedIndex(std::vector<float>{0, -1}), -1);
    std::vector<int> picks(4);
    for (int i = 0; i < 4000; ++i) ++picks.at(GetRandomWeightedIndex(std::vector<float>{-5, 1, NAN, 3}));
    // Only the weights 1 and 3 count, so index 1 should get a quarter of 4000 picks. The spread of
    // such a count is about 27, which makes a miss by 100 rare.
    EXPECT_THAT(picks, ElementsAre(0, AllOf(Gt(900), Lt(1100)), 0, _));
}

TEST_F(Helpers, AnEmptyListGivesADefaultOrThrows) {
    std::vector<int> empty;
    EXPECT_EQ(GetRandomOrDefault(empty), 0);
    // An empty list has no length to wrap the index around, so the default has to be returned
    // before that step.
    EXPECT_EQ(ElementAtOrDefaultCircular(empty, -1), 0);
    EXPECT_EQ(MinOrValue(empty, std::negate(), 7), 7);
    EXPECT_FALSE(RemoveLast(empty));
    EXPECT_THROW(GetRandomElement(empty), std::out_of_range);
    EXPECT_THROW(First(empty), std::out_of_range);
    EXPECT_THROW(PopLast(empty), std::out_of_range);
    EXPECT_THROW(PopRandom(empty), std::out_of_range);
}

TEST_F(Helpers, ListsAreReorderedAndSelectedFrom) {
    const auto lastDigit = [](int number) { return number % 10; };
    std::vector list{11, 23, 31, 42, 53};
    EXPECT_THAT(Rotate(list, 1), ElementsAre(23, 31, 42, 53, 11));
    // A negative shift returns the list as it was, and no call of Rotate() changes the list
    // itself.
    EXPECT_EQ(Rotate(list, -2), list);
    EXPECT_THAT(DistinctBy(list, lastDigit), ElementsAre(11, 23, 42));
    // 23 and 53 share the last digit 3, and the first of them wins. The sort below keeps ties in
    // their old order as well.
    EXPECT_EQ(MaxByOrDefault(list, lastDigit), 23);
    EXPECT_EQ(Average(list), 32);
    for (int i = 0; i < 20; ++i) EXPECT_NE(GetRandomOrDefaultIgnoringIndex(list, 2), 31);

    SortByDescending(list, lastDigit);
    EXPECT_THAT(list, ElementsAre(23, 53, 42, 11, 31));
    // Going from the back lets PopAt() remove the current item without shifting those still to be
    // visited.
    ForEachReversed(list, [&](int number, int index) {
        if (number > 40) PopAt(list, index);
    });
    EXPECT_THAT(Concat(list, std::array{1}, std::array{2}), ElementsAre(23, 11, 31, 1, 2));
}

// The trace is held by reference and has to outlive the routine. Each mark is followed by a frame
// of waiting, so a routine ends one frame after its last mark.
engine::Routine Ticks(std::string& trace, char mark, int count) {
    for (int i = 0; i < count; ++i) {
        trace += mark;
        co_await engine::NextFrame{};
    }
}

TEST_F(Helpers, ParallelRoutinesEndAFrameAfterBothHaveRunOut) {
    auto& host = Make<engine::Component>();
    std::string trace;
    const auto both = TrackableRoutine::Start(host, RoutineExt::Parallel(Ticks(trace, 'a', 2), Ticks(trace, 'b', 1)));
    Frames(2);
    // Both routines leave their first mark at the start, and a adds its second a frame later. By
    // now both have run out, but the parallel routine needs one more frame to notice.
    EXPECT_EQ(trace, "aba");
    EXPECT_EQ(both.CurrentState(), TrackableRoutine::State::Started);
    Frames();
    EXPECT_EQ(both.CurrentState(), TrackableRoutine::State::Ended);

    host.Start(RoutineExt::Parallel(Ticks(trace, 'a', 1), RoutineExt::DelayedAction([] {}, 1)));
    // Parallel() does not take a routine that waits on a delay, and says so in the log.
    EXPECT_EQ(log.Take("not allowed"), 1);
}

TEST_F(Helpers, OnlyARealTimeDelayPassesWhileTheGameIsPaused) {
    auto& host = Make<engine::Component>();
    engine::Time::SetScale(0);
    std::string trace;
    RoutineExt::StartDelayed(host, [&] { trace += "game "; }, 0.5f);
    RoutineExt::StartDelayed(host, [&] { trace += "real "; }, 0.5f, true);
    RoutineExt::StartDelayed(host, [&] { trace += "now "; }, 0);
    // A delay of zero runs the action inside the call, so even a stopped clock does not hold it
    // back.
    EXPECT_EQ(trace, "now ");
    Wait(0.6);
    EXPECT_EQ(trace, "now real ");
}

TEST_F(Helpers, ABurstRunsItsFirstAndLastCalls) {
    FirstLastCallBatcher batcher(0.5f);
    std::string trace;
    const auto callThenWait = [&](char mark, double seconds) {
        batcher.BatchExecute({log, [&trace, mark] { trace += mark; }});
        Wait(seconds);
        // A held call runs from OnUpdate(), so whoever owns the batcher has to keep calling it.
        batcher.OnUpdate();
    };
    callThenWait('a', 0.1);
    callThenWait('b', 0.1);
    EXPECT_EQ(trace, "a");
    callThenWait('c', 0.4);
    callThenWait('d', 0);
    // c replaced b while the batcher was holding calls. It ran 0.6 seconds after a but just 0.4
    // after its own call, so a new call does not restart the window of 0.5. After that d runs
    // without waiting.
    EXPECT_EQ(trace, "acd");
}

struct Manager : Core::Singleton<Manager> {};
struct EarlyBird : engine::Component {
    // Bird stands first in the scene, so this asks for the manager before the one on First has
    // been created.
    void OnCreate() override { found = Manager::I(); }
    engine::Ref<Manager> found;
};

TEST_F(Helpers, ASingletonFoundBeforeItsCreationSurvivesAndItsDuplicateGoes) {
    Types().Add<Manager>();
    Types().Add<EarlyBird>();
    LoadScene(R"([{"name":"Bird","components":{"EarlyBird":{}}},
                  {"name":"First","components":{"Manager":{}}}, {"name":"Second","components":{"Manager":{}}}])");
    Frames();
    EXPECT_EQ(Get<EarlyBird>("Bird").found->Object().Name(), "First");
    EXPECT_FALSE(engine::Scenes::FindObject("Second"));

    LoadScene("[]");
    // With none in the scene, I() makes one on a new object named after the type.
    EXPECT_EQ(Manager::I()->Object().Name(), "Manager");
}

TEST_F(Helpers, APoolGrowsOnlyWhenEveryCopyIsInUse) {
    using namespace Core::Pool;
    engine::Content::Provide("test/coin", "{}");
    LoadScene(R"([{"name":"Pool","components":{"ObjectPool":{"pools":[
                    {"template":"@test/coin","type":"FlyingMoneyUI","amount":2}]}}}])");
    Frames();
    const auto take = [] {
        const auto coin = ObjectPool::I()->GetPooledObject<engine::SceneObject>(PoolType::FlyingMoneyUI).Value();
        // A copy counts as in use while it is active, so without this line the next call could
        // hand out the same one.
        coin->SetActive(true);
        return coin;
    };
    take();
    take();
    EXPECT_EQ(Object("Pool").ChildCount(), 2);
    const auto third = take();
    third->SetActive(false);
    // Switching a copy off is all it takes to give it back, and the pool stays at three.
    EXPECT_TRUE(take() == third);
    EXPECT_EQ(Object("Pool").ChildCount(), 3);

    // A pool whose copies lack the requested component gives an empty result, while a type without
    // any pool throws.
    EXPECT_FALSE(ObjectPool::I()->GetPooledObject<Manager>(PoolType::FlyingMoneyUI).Enabled());
    EXPECT_THROW(ObjectPool::I()->GetPooledObject<Manager>(PoolType::MoneyBillboard), std::out_of_range);
}

}  // namespace
