#pragma once
#include <functional>
#include <map>
#include <optional>

#include "drive/play/walker.h"

namespace NavMesh {
class NavPoint;
}

class PawnStackInventory;

/// Going somewhere and standing there until something has happened. It remembers where that came to nothing.
class Errands {
public:
    using Done = std::function<bool()>;

    Errands(Driver& driver, Aim aim) : driver(driver), walker(driver, aim) {}

    /// Walks onto `place`, and waits there for `patience` seconds at most. Tells whether `done` came to hold.
    bool StandOn(const engine::SceneObject& place, double patience, const Done& done);
    /// The same at a worker's stand point, facing the work.
    bool WorkAt(const NavMesh::NavPoint& point, double patience, const Done& done);
    /// Walks round and round `center`, for `patience` seconds at most.
    bool Circle(engine::Vec3 center, float radius, double patience, const Done& done);
    /// Lifts the thumb, if it is down, which takes a frame.
    void LetGo() { walker.LetGo(); }
    /// False for a while after an errand there has failed, so that the others get their turn.
    bool IsWorthTrying(const engine::SceneObject& place) const;

    static PawnStackInventory& Stack();
    static float DistanceTo(const engine::Component& component);

    /// The nearest active `T` that `wanted` accepts, if any.
    template <class T, class Wanted>
    static engine::Ref<T> Nearest(const std::vector<engine::Ref<T>>& candidates, Wanted wanted) {
        engine::Ref<T> nearest;
        for (const engine::Ref<T>& candidate : candidates) {
            if (!candidate || !candidate->Object().IsActive() || !wanted(*candidate)) continue;
            if (!nearest || DistanceTo(*candidate) < DistanceTo(*nearest)) nearest = candidate;
        }
        return nearest;
    }

private:
    /// `work` is what a worker would look at from `stand`, if anything.
    bool Visit(const engine::SceneObject& place, engine::Vec3 stand, std::optional<engine::Vec3> work, double patience,
               const Done& done);
    void StepBack(engine::Vec3 stand, engine::Vec3 facing);

    Driver& driver;
    Walker walker;
    std::map<int, double> failedAt;  ///< By instance id.
};
