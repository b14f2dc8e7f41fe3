/*
 * Rewards a ball that enters the gates, then holds it above them and throws it back out. The
 * trigger reports the goal, starts the shot routine, plays the effects and spawns the prize. The
 * shot ends by making the ball pass through things for a while, and the ball restores its own
 * colliders.
 */
#include "world/pastimes/ball_game.h"

#include "core/sound/sound_data.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "sdk/quorlent.h"
#include "sdk/quorlent_config.h"
#include "world/spawning/resource_spawner.h"

namespace World::Minigames {
namespace {

constexpr int PrizeNotes = 5;
constexpr int NoteValue = 5;

constexpr float HoldHeight = 2.8f;
constexpr float HoldSeconds = 1.5f;
constexpr float ThrowSpeed = 19;
constexpr engine::Vec3 ThrowTorque{1.3f, 1.5f, 1.7f};
constexpr float SecondsPerCollider = 1;

}  // namespace

void Ball::Describe(engine::Type<Ball>& type) {
    type.Field("colliders", &Ball::colliders);
}

void Ball::Transparent() {
    for (const engine::Ref<engine::Collider>& collider : colliders) collider->SetEnabled(false);
    Start(RestoreColliders());
}

engine::Routine Ball::RestoreColliders() {
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        // The wait comes before each collider, so they return one by one in list order: with
        // three, after 1, 2 and 3 seconds.
        co_await engine::Seconds(SecondsPerCollider);
        collider->SetEnabled(true);
    }
}

void Gates::Describe(engine::Type<Gates>& type) {
    type.Field("particles", &Gates::particles).Field("spawner", &Gates::spawner).Field("goal", &Gates::goal);
}

void Gates::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Tag() != "Ball") return;

    QuorlentSpace::Quorlent::SendEvent(QuorlentConfig::EVENT_GOAL, "goal");
    // The shot takes its rigid body and ball component from this very object, so whatever carries
    // the tag needs both.
    Start(Shot(other.Object()));
    particles->Play();
    goal->Play();
    for (int note = 0; note < PrizeNotes; ++note) spawner->Spawn(NoteValue);
}

engine::Routine Gates::Shot(engine::Ref<engine::SceneObject> ball) {
    const auto body = ball->GetComponent<engine::RigidBody>();
    ball->SetPosition(Object().Position() + engine::Up * HoldHeight);
    // Kinematic for the length of the hold, so that gravity does not pull the ball down.
    body->SetKinematic(true);
    co_await engine::Seconds(HoldSeconds);

    // The colliders go off before the ball moves freely again, so the throw starts without
    // striking the gates.
    ball->GetComponent<Ball>()->Transparent();
    body->SetKinematic(false);
    // The sum of two perpendicular unit vectors is about 1.41 long, so the ball gains roughly 26.9
    // units a second, not 19.
    body->AddVelocity((Object().Forward() + Object().Up()) * ThrowSpeed);
    body->AddTorque(ThrowTorque);
}

}  // namespace World::Minigames
