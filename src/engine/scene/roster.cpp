#include "engine/scene/roster.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t NoBucket = static_cast<std::uint32_t>(-1);
/// Where a slot is empty: later than any walk began.
constexpr detail::RosterMember Hole{.component = nullptr, .entered = std::numeric_limits<std::uint64_t>::max()};

struct State {
    std::vector<detail::RosterBucket> buckets;
    /// By the component's kind, its class's number in the process.
    std::vector<std::uint32_t> bucketOf;
    /// By query number; empty where a type has not been asked about in this run.
    std::vector<std::unique_ptr<detail::RosterQuery>> queries;
    std::uint64_t entries = 0;  ///< In this run.
    int openWalks = 0;
    std::vector<std::uint32_t> holed;  ///< The buckets that have empty slots.
};

State& Get() {
    static PerRun<State> state;
    return *state;
}

}  // namespace

Roster::Walk::Walk() : since(Get().entries) {
    ++Get().openWalks;
}

Roster::Walk::Walk(const Walk& other) : since(other.since) {
    ++Get().openWalks;
}

Roster::Walk::~Walk() {
    State& state = Get();
    // One that outlived its run has nothing to close in the next.
    if (state.openWalks > 0 && --state.openWalks == 0 && !state.holed.empty()) CloseHoles();
}

const std::vector<detail::RosterBucket>& Roster::Buckets() {
    return Get().buckets;
}

std::size_t Roster::NextQueryNumber() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

const detail::RosterQuery& Roster::Ask(std::size_t number, bool (*fits)(Component& component)) {
    State& state = Get();
    if (number >= state.queries.size()) state.queries.resize(number + 1);
    std::unique_ptr<detail::RosterQuery>& query = state.queries[number];
    if (!query) query = std::make_unique<detail::RosterQuery>(detail::RosterQuery{.fits = fits});
    for (; query->looked < state.buckets.size(); ++query->looked) {
        detail::RosterBucket& bucket = state.buckets[query->looked];
        // A class is told from its components, so one whose last has left waits for the next to enter.
        const auto member = std::ranges::find_if(bucket.members, &detail::RosterMember::component);
        if (member == bucket.members.end()) {
            bucket.waiting.push_back(query.get());
        } else if (fits(*member->component)) {
            query->buckets.push_back(query->looked);
        }
    }
    return *query;
}

void Roster::CloseHoles() {
    State& state = Get();
    for (const std::uint32_t index : std::exchange(state.holed, {})) {
        detail::RosterBucket& bucket = state.buckets[index];
        bucket.holed = false;
        std::erase_if(bucket.members, [](const detail::RosterMember& member) { return !member.component; });
        for (std::uint32_t slot = 0; slot < bucket.members.size(); ++slot)
            bucket.members[slot].component->rosterSlot = slot;
    }
}

void Roster::Enter(Component& component) {
    State& state = Get();
    if (component.kind >= state.bucketOf.size()) state.bucketOf.resize(component.kind + 1, NoBucket);
    std::uint32_t& index = state.bucketOf[component.kind];
    if (index == NoBucket) {
        index = static_cast<std::uint32_t>(state.buckets.size());
        state.buckets.emplace_back();
    }
    detail::RosterBucket& bucket = state.buckets[index];
    for (detail::RosterQuery* query : std::exchange(bucket.waiting, {})) {
        if (query->fits(component)) query->buckets.push_back(index);
    }
    component.rosterSlot = static_cast<std::uint32_t>(bucket.members.size());
    bucket.members.push_back({.component = &component, .entered = ++state.entries});
}

void Roster::Leave(Component& component) {
    State& state = Get();
    // One that entered in an earlier run is in no bucket of this one.
    if (component.kind >= state.bucketOf.size() || state.bucketOf[component.kind] == NoBucket) return;
    const std::uint32_t index = state.bucketOf[component.kind];
    detail::RosterBucket& bucket = state.buckets[index];
    std::vector<detail::RosterMember>& members = bucket.members;
    if (component.rosterSlot >= members.size() || members[component.rosterSlot].component != &component) return;
    if (state.openWalks > 0) {
        members[component.rosterSlot] = Hole;
        if (!std::exchange(bucket.holed, true)) state.holed.push_back(index);
        return;
    }
    members[component.rosterSlot] = members.back();
    members[component.rosterSlot].component->rosterSlot = component.rosterSlot;
    members.pop_back();
}

}  // namespace engine
