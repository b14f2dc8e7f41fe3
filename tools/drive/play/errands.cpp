/*
 * Walks the player to a place, waits there for a condition, and notes when that came to nothing.
 * StandOn and WorkAt differ only in what they hand to Visit, which does the walking, turning and
 * waiting. Failures are kept with the driver's time, so IsWorthTrying can turn a place down until
 * it has been left alone long enough. An OutOfTime thrown on the way passes through and marks no
 * place as failed.
 */
#include "drive/play/errands.h"

#include "drive/driver.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

using engine::Vec3;

namespace {

constexpr double LongestWalk = 30;
constexpr double SulkTime = 8;
/// Far enough that nothing at the stand point is within reach.
constexpr float StepBackDistance = 6;
constexpr float AlreadyThere = 3;
constexpr double GraceTime = 0.5;
constexpr int TurnFrames = 6;
constexpr float CircleStepDegrees = 25;

}  // namespace

PawnStackInventory& Errands::Stack() {
    return *PlayerManager::I()->PlayerInstance()->Inventory();
}

float Errands::DistanceTo(const engine::Component& component) {
    return engine::Distance(Walker::PlayerPosition(), component.Object().Position());
}

bool Errands::IsWorthTrying(const engine::SceneObject& place) const {
    const auto failure = failedAt.find(place.InstanceId());
    // A place that failed at 100 seconds is open again once 108 have passed.
    return failure == failedAt.end() || driver.Elapsed() > failure->second + SulkTime;
}

bool Errands::StandOn(const engine::SceneObject& place, double patience, const Done& done) {
    return Visit(place, place.Position(), {}, patience, done);
}

bool Errands::WorkAt(const NavMesh::NavPoint& point, double patience, const Done& done) {
    // A point with nothing to look at gives no work, and Visit then leaves out the turn.
    const auto work = point.LookAtPoint() ? std::optional(point.LookAtPoint()->Position()) : std::nullopt;
    return Visit(point.Object(), point.Destination(), work, patience, done);
}

bool Errands::Visit(const engine::SceneObject& place, Vec3 stand, std::optional<Vec3> work, double patience,
                    const Done& done) {
    const int id = place.InstanceId();
    const Vec3 facing = work ? engine::Flat(*work - stand) : engine::Zero;
    // A person heads for the thing that answers, not for where a worker would stand, and turns to it from wherever
    // the thumb stopped.
    const bool isLoose = walker.GetAim() == Aim::Loose;
    const Vec3 goal = isLoose && work ? *work : stand;
    // Wheels and markers answer only to someone who arrives.
    const bool isThere = engine::Length(engine::Flat(goal - Walker::PlayerPosition())) < AlreadyThere;
    // Waits briefly first, as the place may already be answering; only if it does not is it worth
    // leaving and arriving again.
    if (isThere && !driver.WaitUntil(done, GraceTime)) StepBack(goal, facing);

    if (walker.WalkTo(goal, LongestWalk, done)) {
        const Vec3 turn = isLoose && work ? engine::Flat(*work - Walker::PlayerPosition()) : facing;
        // Turning is done by pushing, which also moves the player, so it lasts a few frames at
        // most and stops once `done` holds.
        for (int frame = 0; frame < TurnFrames && turn != engine::Zero && !done(); ++frame) walker.Push(turn);
        walker.LetGo();
        // Patience starts on arrival; the walk does not use it up.
        if (driver.WaitUntil(done, patience)) return true;
    }
    // Drops expired entries, so the map holds only places that are still being avoided.
    std::erase_if(failedAt, [this](const auto& failure) { return driver.Elapsed() > failure.second + SulkTime; });
    failedAt[id] = driver.Elapsed();
    return false;
}

void Errands::StepBack(Vec3 stand, Vec3 facing) {
    constexpr double Patience = 1.5;
    // With nothing to face, backs away from where the player is looking.
    const Vec3 ahead = facing == engine::Zero ? Stack().Object().Forward() : engine::Normalized(facing);
    walker.WalkTo(stand - ahead * StepBackDistance, Patience);
}

bool Errands::Circle(Vec3 center, float radius, double patience, const Done& done) {
    const double deadline = driver.Elapsed() + patience;
    while (!done() && driver.Elapsed() < deadline && Walker::HasControl()) {
        const Vec3 outward = engine::Normalized(engine::Flat(Walker::PlayerPosition() - center));
        // Aims at the point of the circle 25 degrees further on from where the player is now.
        // Working it out anew each time also corrects the distance: someone 3 away from the center
        // of a circle of radius 2 is drawn inwards while going round.
        walker.Push(engine::Flat(center + engine::Euler(0, CircleStepDegrees, 0) * outward * radius -
                                 Walker::PlayerPosition()));
    }
    walker.LetGo();
    return done();
}
