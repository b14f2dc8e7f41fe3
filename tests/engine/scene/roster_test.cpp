/*
 * Checks which components a walk over InWorld meets, and when they enter and leave it. The tests
 * switch, disable, create and destroy probes, then compare the sorted names of what a fresh walk
 * finds. Two of them change the world in the middle of a walk, which must neither repeat a member
 * that stays nor meet one that came in late. The last sorts a walk's result and holds it against
 * the order of FindAll.
 */
#include "engine/scene/roster.h"

#include <map>
#include <stdexcept>

#include "engine/scene/probe.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

// Naming Probe as its base is what lets a walk over Probe include this class. It adds no hooks of
// its own, so it writes the same journal entries as its base.
class LongProbe : public Probe {
public:
    static void Describe(Type<LongProbe>& type) { type.Base<Probe>(); }
};

class TheRoster : public ProbeTest {
protected:
    // The base fixture has registered Probe by now, since base constructors run first.
    TheRoster() { Types().Add<LongProbe>(); }

    /// The names of the objects of those in the world, sorted, as the roster keeps no order.
    template <class T>
    static Names Listed() {
        // Nothing removes duplicates here, so a member met twice shows up as a repeated name and
        // fails the comparison.
        Names names;
        for (T& each : InWorld<T>()) names.push_back(each.Object().Name());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(TheRoster, HoldsWhatIsActiveAndEnabledAsObjectsAndComponentsAreSwitched) {
    // One probe for each state: A is active and enabled, B sits on an inactive child, and C is a
    // disabled component on an active object. Only A qualifies at first.
    LoadScene(R"([{"name": "A", "components": {"Probe": {}},
                   "children": [{"name": "B", "active": false, "components": {"Probe": {}}}]},
                  {"name": "C", "components": {"Probe": {"enabled": false}}}])");
    Content::Provide("pair",
                     R"({"components": {"Probe": {}}, "children": [{"name": "D", "components": {"Probe": {}}}]})");
    // Building the template makes probes that belong to no scene. Neither its own probe nor D's
    // may turn up in the walk.
    Content::Template("pair");
    EXPECT_EQ(Listed<Probe>(), Names({"A"}));

    Object("A/B").SetActive(true);
    EXPECT_EQ(Listed<Probe>(), Names({"A", "B"}));
    Get<Probe>("C").SetEnabled(true);
    EXPECT_EQ(Listed<Probe>(), Names({"A", "B", "C"}));
    // B goes with its parent although its own switch stays on, which leaves C alone.
    Object("A").SetActive(false);
    EXPECT_EQ(Listed<Probe>(), Names({"C"}));
    Get<Probe>("C").SetEnabled(false);
    EXPECT_THAT(Listed<Probe>(), testing::IsEmpty());
    // B comes back with A because its own switch was never turned off again, while C is still
    // disabled.
    Object("A").SetActive(true);
    EXPECT_EQ(Listed<Probe>(), Names({"A", "B"}));
}

TEST_F(TheRoster, ADestroyedOneIsGoneBeforeItsDestroyHook) {
    Make<Probe>("A");
    Make<Probe>("B");
    Names seenByTheHook;
    // The hook walks the roster itself, so what it sees is the state at the moment of destruction
    // and not the state after the frame.
    On("A.destroy", [&](Probe&) { seenByTheHook = Listed<Probe>(); });

    Destroy(Object("A"));
    // Destroy only marks the object, so A is still listed until a frame has run. DestroyNow
    // further down needs no frame.
    EXPECT_EQ(Listed<Probe>(), Names({"A", "B"}));
    Frames();
    EXPECT_EQ(seenByTheHook, Names({"B"}));
    EXPECT_EQ(Listed<Probe>(), Names({"B"}));
    DestroyNow(Object("B"));
    EXPECT_THAT(Listed<Probe>(), testing::IsEmpty());
}

TEST_F(TheRoster, ATypeAnswersForItsSubclasses) {
    Make<Probe>("P");
    Make<LongProbe>("L");
    Make<Inert>("Q");
    EXPECT_EQ(Listed<Probe>(), Names({"L", "P"}));
    EXPECT_EQ(Listed<LongProbe>(), Names({"L"}));
    EXPECT_EQ(Listed<Inert>(), Names({"Q"}));
    // Asking for the common base finds the three of them, whatever their class.
    EXPECT_EQ(Listed<Component>(), Names({"L", "P", "Q"}));
}

TEST_F(TheRoster, ATypeAskedAboutBeforeAnyOfItIsInTheWorldFindsThoseThatComeLater) {
    // Asking while there are none comes first on purpose: an empty answer must not be kept once
    // one arrives.
    EXPECT_THAT(Listed<LongProbe>(), testing::IsEmpty());
    // A class whose last one has left by the time that its base is first asked about.
    DestroyNow(Make<LongProbe>("Gone").Object());
    EXPECT_THAT(Listed<Probe>(), testing::IsEmpty());

    Make<LongProbe>("Later");
    EXPECT_EQ(Listed<LongProbe>(), Names({"Later"}));
    EXPECT_EQ(Listed<Probe>(), Names({"Later"}));
}

TEST_F(TheRoster, AWalkMayTakeEachOneOutOfTheWorld) {
    // Each way removes the very member that the walk stands on, the last by destroying it, so the
    // walk has to find its next member without the current one.
    const std::vector<std::pair<std::string_view, std::function<void(Probe&)>>> ways = {
        {"switched off", [](Probe& probe) { probe.Object().SetActive(false); }},
        {"disabled", [](Probe& probe) { probe.SetEnabled(false); }},
        {"destroyed", [](Probe& probe) { DestroyNow(probe.Object()); }},
    };
    for (const auto& [way, takeOut] : ways) {
        SCOPED_TRACE(way);
        for (const std::string name : {"A", "B", "C", "D"}) Make<Probe>(name);
        Names met;
        for (Probe& probe : InWorld<Probe>()) {
            met.push_back(probe.Object().Name());
            takeOut(probe);
        }
        // The order of a walk is not promised, so only the set of names is compared. Four names
        // show that no removal made the walk skip a neighbour.
        std::ranges::sort(met);
        EXPECT_EQ(met, Names({"A", "B", "C", "D"}));
        EXPECT_THAT(Listed<Probe>(), testing::IsEmpty());
        // Objects switched off or disabled still exist, and the next way makes new ones under the
        // same names.
        for (const auto& root : Scenes::Roots()) DestroyNow(*root);
    }
}

TEST_F(TheRoster, AWalkMeetsOnceEachThatStaysAndNoneThatEntersOnTheWay) {
    using Met = std::map<std::string, int>;
    // Each is done while the walk is on its second member, and names those that have left before they were met.
    using Change = std::function<Names(Probe & current, const Met& met)>;
    // Runs a second walk inside the outer one and returns the first probe whose name has not been
    // counted. With four probes and two of them met there is one to find, and the exception guards
    // against a case used too late.
    const auto unmet = [](const Met& met) -> Probe& {
        for (Probe& probe : InWorld<Probe>()) {
            if (!met.contains(probe.Object().Name())) return probe;
        }
        throw std::logic_error("all have been met");
    };
    const auto others = [](const Probe& current, const Met& met, bool wereMet) {
        // The pointers are gathered before anything is changed, so the callers switch probes off
        // outside this inner walk. The current probe is left out in either case.
        std::vector<Probe*> found;
        for (Probe& probe : InWorld<Probe>()) {
            if (&probe != &current && met.contains(probe.Object().Name()) == wereMet) found.push_back(&probe);
        }
        return found;
    };
    const std::vector<std::pair<std::string_view, Change>> changes = {
        {"one not met yet is switched off",
         [&](Probe&, const Met& met) {
             Probe& other = unmet(met);
             other.Object().SetActive(false);
             return Names{other.Object().Name()};
         }},
        {"one not met yet is destroyed",
         [&](Probe&, const Met& met) {
             Probe& other = unmet(met);
             // The name is copied first, as the object is gone after the next line.
             Names gone{other.Object().Name()};
             DestroyNow(other.Object());
             return gone;
         }},
        {"one not met yet leaves and comes back",
         [&](Probe&, const Met& met) {
             // Coming back counts as entering during the walk. It is therefore named as gone, and
             // the walk must not meet it although it is in the world again.
             Probe& other = unmet(met);
             other.SetEnabled(false);
             other.SetEnabled(true);
             return Names{other.Object().Name()};
         }},
        {"the one met first is disabled",
         [&](Probe& current, const Met& met) {
             // The one switched off here was met already, so nothing is reported as gone and the
             // other two must still be met once.
             for (Probe* other : others(current, met, true)) other->SetEnabled(false);
             return Names{};
         }},
        {"all the others leave",
         [&](Probe& current, const Met& met) {
             Names gone;
             // The names are taken before the switching, because a probe that has left is no
             // longer found by this search.
             for (Probe* other : others(current, met, false)) gone.push_back(other->Object().Name());
             for (Probe* other : others(current, met, false)) other->Object().SetActive(false);
             for (Probe* other : others(current, met, true)) other->Object().SetActive(false);
             return gone;
         }},
        // Another of the class, and one of the subclass.
        {"two enter",
         [&](Probe&, const Met&) {
             // Neither E nor F is reported. They are missing from the expected counts, so meeting
             // either would fail the test.
             Make<Probe>("E");
             Make<LongProbe>("F");
             return Names{};
         }},
    };
    // A subclass whose last one has gone, so that its first to come back brings its class into the walk.
    DestroyNow(Make<LongProbe>("Gone").Object());
    EXPECT_THAT(Listed<Probe>(), testing::IsEmpty());
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        for (const std::string name : {"A", "B", "C", "D"}) Make<Probe>(name);
        Met met;
        Names gone;
        bool changed = false;
        for (Probe& probe : InWorld<Probe>()) {
            // The current probe is counted before the change runs, so a change finds it among
            // those met.
            ++met[probe.Object().Name()];
            // The exchange is reached only when two names are known, and it lets the change run
            // once even if the count were to stay at two.
            if (met.size() == 2 && !std::exchange(changed, true)) gone = change(probe, met);
        }
        // Whoever was not reported as gone is expected exactly once. If C was switched off, this
        // is A, B and D with 1 each, so both a skipped and a repeated member make the maps differ.
        Met once;
        for (const std::string name : {"A", "B", "C", "D"}) {
            if (std::ranges::find(gone, name) == gone.end()) once[name] = 1;
        }
        EXPECT_EQ(met, once);
        for (const auto& root : Scenes::Roots()) DestroyNow(*root);
        // Whatever a case left behind would take part in the next one, so the world has to be
        // empty here.
        EXPECT_THAT(Listed<Component>(), testing::IsEmpty());
    }
}

TEST_F(TheRoster, SortedByFoundBeforeItComesInTheOrderOfASearch) {
    // R carries two probes, so the order of components on one object matters as well as the order
    // of objects.
    LoadScene(R"([{"name": "R", "components": {"LongProbe": {}, "Probe": {}}, "children": [
                     {"name": "X", "children": [{"name": "Deep", "components": {"Probe": {}}}]},
                     {"name": "Y", "components": {"Probe": {}}}]},
                  {"name": "S", "components": {"Probe": {}}}])");
    Scenes::MakePersistent(Make<Probe>("Kept").Object());
    Make<Probe>("Made");
    // Moving X with its child Deep from the first root to the second makes the order in the
    // hierarchy differ from the order in which they were loaded.
    Object("R/X").SetParent(Object("S"));

    const auto describe = [](const auto& probes) {
        Names described;
        for (const auto& probe : probes)
            described.push_back(probe->Object().Path() + " " + std::string(probe->GetType().Name()));
        return described;
    };
    std::vector<Ref<Probe>> sorted;
    for (Probe& probe : InWorld<Probe>()) sorted.emplace_back(probe);
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return FoundBefore(*a, *b); });
    EXPECT_EQ(describe(sorted), describe(FindAll<Probe>()));
}

}  // namespace
