/*
 * Runs a bot frame by frame: its behaviour acts first, then the bot either turns on the spot or
 * steers toward the current path node. The pathfinder drives the stopped flag through two events,
 * a new path clearing it and an arrival setting it. Replaced behaviours are parked rather than
 * freed at once, so one can swap itself out from inside its own call.
 */
#include "pawns/bots/bot.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/data/type.h"
#include "engine/scene/guard.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/pawn_physics.h"

namespace {

/// Units a second. A bot that is no faster than this is not getting anywhere.
constexpr float StuckSpeed = 5;

}  // namespace

void Bot::Describe(engine::Type<Bot>& type) {
    type.Base<Pawn>()
        .Field("pathFinder", &Bot::pathFinder)
        .Field("stuckDelay", &Bot::stuckDelay)
        .State("currentBehaviourName", &Bot::CurrentBehaviourName)
        .State("isStopped", &Bot::isStopped);
}

void Bot::Initialise() {
    Pawn::Initialise();
    // Starts with the full delay, which gives a bot time to gather speed before it can count as
    // stuck.
    stuckTimer = stuckDelay;
    SetBehaviour(std::make_unique<BotBehaviourWait>());
    pathFinder->onNewPoint.Add(this, [this] { StopMovement(false); });
    pathFinder->onReachedTargetPoint.Add(this, [this] { StopMovement(true); });
}

void Bot::OnDestroy() {
    if (currentBehaviour) currentBehaviour->Retire();
}

void Bot::SetBehaviour(std::unique_ptr<BotBehaviour> behaviour) {
    // A loop, since a behaviour's `OnDestroy` may itself set one.
    while (currentBehaviour) {
        // The move empties `currentBehaviour` before `OnDestroy` runs. A behaviour set from there
        // therefore finds nothing to replace and is installed, and the next turn of the loop
        // retires it in favour of the one asked for here.
        BotBehaviour& replaced = *replacedBehaviours.emplace_back(std::move(currentBehaviour));
        engine::Guard("OnDestroy of a behaviour", this, [&] { replaced.OnDestroy(); });
        replaced.Retire();
    }
    currentBehaviour = std::move(behaviour);
    // `Initialize` may set another behaviour at once, so this one must already be in the member
    // for that nested call to find and retire it.
    if (currentBehaviour) currentBehaviour->Initialize(*this);
}

void Bot::StopMovement(bool toggle) {
    isStopped = toggle;
    // Only stopping touches the velocity; going on is left to the next `Steer`.
    if (toggle) Physics()->SetTargetVelocity(engine::Zero);
}

void Bot::OnFrame() {
    replacedBehaviours.clear();
    if (currentBehaviour) currentBehaviour->OnUpdate();

    if (isStopped) {
        if (const auto lookAt = pathFinder->TargetLookAtPoint()) Physics()->RotateToPosition(*lookAt);
    } else if (!pathFinder->IsPathNull()) {
        DetectStuck() ? OnStuck() : Steer();
    }
}

// Counts only in frames where the bot is on a path and not stopped. With a delay of 10, a frame
// above 5 units a second refills the timer; ten seconds without one return true once and refill
// it, so a bot that stays stuck reports again ten seconds later.
bool Bot::DetectStuck() {
    stuckTimer -= engine::Time::Delta();
    const bool isMoving = Physics()->GetCurrentSpeed() > StuckSpeed;
    const bool isStuck = !isMoving && stuckTimer <= 0;
    if (isMoving || isStuck) stuckTimer = stuckDelay;
    return isStuck;
}

void Bot::Steer() {
    const engine::Vec3 way = Object().InverseTransformDirection(pathFinder->GetCurrentPathNode() - Object().Position());
    MoveInDirection(engine::Flat(engine::Normalized(way)));
}

std::string Bot::CurrentBehaviourName() const {
    if (!currentBehaviour) return {};
    const BotBehaviour& behaviour = *currentBehaviour;
    // `__cxa_demangle` allocates its result with malloc, hence `free` as the deleter. It returns
    // null when it fails, and then the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(behaviour).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : typeid(behaviour).name();
}
