#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace detail {

struct RosterQuery;

/// One of a bucket's slots.
struct RosterMember {
    /// Null where one left while a walk was open: its slot stays, empty, until the last walk ends.
    Component* component;
    /// The roster's count of entries when this one entered, so that a walk can tell what came after it began.
    std::uint64_t entered;
};

/// The components of one class that are in the world, in no order that means anything.
struct RosterBucket {
    std::vector<RosterMember> members;
    /// Asked about while this was empty: each learns at the next entry whether this class is its type.
    std::vector<RosterQuery*> waiting;
    bool holed = false;  ///< Has empty slots.
};

/// One type that has been asked about, and which buckets hold that type.
struct RosterQuery {
    bool (*fits)(Component& component) = nullptr;
    std::vector<std::uint32_t> buckets;
    std::uint32_t looked = 0;  ///< The buckets below this one have been sorted in or out.
};

}  // namespace detail

/// Every component that is in the world, kept by its class as it enters (on becoming active and enabled, before its
/// `OnCreate` and `OnEnable`) and leaves (switched off, disabled or destroyed: after its `OnDisable`, before its
/// `OnDestroy`). A question about all the components of a type is then answered from the classes that are that type,
/// and walks no scene. Templates never enter. Ask through `InWorld`.
class Roster {
public:
    static const std::vector<detail::RosterBucket>& Buckets();
    /// Sorts in or out, for the type with that number, the buckets made since the last time it was asked.
    static const detail::RosterQuery& Ask(std::size_t number, bool (*fits)(Component& component));

    /// The same for a type throughout the process; the roster's tables are dropped with the run.
    template <class T>
    static std::size_t QueryNumber() {
        static const std::size_t number = NextQueryNumber();
        return number;
    }

    /// Held while something walks the roster. Meanwhile no member moves to another slot: one that leaves leaves its
    /// slot empty, one that enters takes a new slot at the end, and the empty slots are closed when the last walk ends.
    class Walk {
    public:
        Walk();
        Walk(const Walk& other);
        Walk& operator=(const Walk& other) = default;
        ~Walk();

        /// The count of entries when it began: a member that entered later is not its business.
        std::uint64_t Since() const { return since; }

    private:
        std::uint64_t since;
    };

private:
    friend class Lifecycle;

    static void Enter(Component& component);
    static void Leave(Component& component);
    static void CloseHoles();
    static std::size_t NextQueryNumber();
};

/// A walk over the roster's components of one type. It meets exactly once each component that was in the world when
/// it began and is still in it when the walk comes to it, whatever the loop takes out of the world or brings in. One
/// that leaves before it is reached is not met, even if it comes back; one that enters during the walk is left to the
/// next. So a loop may switch off, disable or destroy any of them, and make more, without counting any twice.
template <std::derived_from<Component> T>
class InWorldRange : public std::ranges::view_interface<InWorldRange<T>> {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        T& operator*() const { return static_cast<T&>(*Members()[slot - 1].component); }
        T* operator->() const { return &**this; }
        Iterator& operator++() {
            --slot;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.match == b.match && a.slot == b.slot; }
        friend bool operator==(const Iterator& at, std::default_sentinel_t) { return at.slot == 0; }

    private:
        friend class InWorldRange;

        Iterator(const detail::RosterQuery& query, std::uint64_t since)
            : buckets(&Roster::Buckets()), query(&query), since(since), slot(Unsettled) {
            Settle();
        }

        const std::vector<detail::RosterMember>& Members() const { return (*buckets)[query->buckets[match]].members; }
        // An empty slot counts as having entered after every walk, so one test passes over both it and a newcomer.
        void Settle() {
            for (; match < query->buckets.size(); ++match, slot = Unsettled) {
                const std::vector<detail::RosterMember>& members = Members();
                for (slot = std::min(slot, members.size()); slot > 0; --slot) {
                    if (members[slot - 1].entered <= since) return;
                }
            }
            slot = 0;
        }

        static constexpr std::size_t Unsettled = static_cast<std::size_t>(-1);

        const std::vector<detail::RosterBucket>* buckets = nullptr;
        const detail::RosterQuery* query = nullptr;
        std::uint64_t since = 0;
        std::size_t match = 0;  ///< Which of the query's buckets.
        std::size_t slot = 0;   ///< One past the member that it is on; 0 once it has met them all.
    };

    Iterator begin() const { return Iterator(*query, walk.Since()); }
    std::default_sentinel_t end() const { return {}; }

    explicit InWorldRange(const detail::RosterQuery& query) : query(&query) {}

private:
    const detail::RosterQuery* query;
    Roster::Walk walk;  ///< For as long as the range lives, which in a `for` loop is the loop.
};

/// The components of type `T` (its own class or a subclass) that are in the world: active and enabled, in no
/// particular order, and never in the hierarchy's (use `FindAll` for that). Costs a look at the buckets of the classes
/// that are a `T`, without a cast, so it may be asked every frame.
template <std::derived_from<Component> T>
InWorldRange<T> InWorld() {
    constexpr auto fits = [](Component& component) { return component.As<T>() != nullptr; };
    return InWorldRange<T>(Roster::Ask(Roster::QueryNumber<T>(), fits));
}

}  // namespace engine
