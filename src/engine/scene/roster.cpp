#include "engine/scene/roster.h"

#include <atomic>
#include <memory>

namespace engine {
namespace {

constexpr std::uint32_t NoBucket = static_cast<std::uint32_t>(-1);

struct State {
    std::vector<detail::RosterBucket> buckets;
    /// By the component's kind, its class's number in the process.
    std::vector<std::uint32_t> bucketOf;
    /// By query number; empty where a type has not been asked about in this run.
    std::vector<std::unique_ptr<detail::RosterQuery>> queries;
};

State& Get() {
    static PerRun<State> state;
    return *state;
}

}  // namespace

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
        if (bucket.members.empty()) {
            bucket.waiting.push_back(query.get());
        } else if (fits(*bucket.members.front())) {
            query->buckets.push_back(query->looked);
        }
    }
    return *query;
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
    bucket.members.push_back(&component);
}

void Roster::Leave(Component& component) {
    State& state = Get();
    // One that entered in an earlier run is in no bucket of this one.
    if (component.kind >= state.bucketOf.size() || state.bucketOf[component.kind] == NoBucket) return;
    std::vector<Component*>& members = state.buckets[state.bucketOf[component.kind]].members;
    if (component.rosterSlot >= members.size() || members[component.rosterSlot] != &component) return;
    members[component.rosterSlot] = members.back();
    members[component.rosterSlot]->rosterSlot = component.rosterSlot;
    members.pop_back();
}

}  // namespace engine
