#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"

namespace engine {

/// Turns who touches whom in each step into enter, stay and exit hooks: those for triggers, or those for collisions.
class ContactHooks {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactHooks(Kind kind) : kind(kind) {}

    /// Whether a component on the collider's object, or on its body's, overrides one of these hooks.
    bool AreHeardBy(const Collider& collider) const;
    /// Notes that `listener` touches `contact.collider` in this step. Noting it twice is harmless.
    void Note(Collider& listener, const Collision& contact);
    /// Calls the hooks for the step: the exits, and then the rest, each with the oldest colliders first.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Touch {
        std::tuple<int, int, int> ids;  ///< The listener's, the other's, and the order in which it was noted.
        Ref<Collider> listener;
        Collision contact;

        std::pair<int, int> Pair() const { return {std::get<0>(ids), std::get<1>(ids)}; }
    };

    void Tell(const Touch& touch, Phase phase);

    Kind kind;
    std::vector<Touch> current;
    std::vector<Touch> previous;
    std::vector<Ref<Component>> listeners;  ///< Kept from call to call, so that gathering does not allocate.
};

}  // namespace engine
