/*
 * Brings new items into the world with a show, either a pop out of the floor or a leap to a random
 * landing point. Each TriggerEffect puts the item at its start, locks it or turns its collision
 * off, and starts a tween sequence or the Explode routine. The caller's completion runs at the
 * end, once the item has been released again.
 */
#include "world/spawning/spawn_effects.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "world/items/resource_pickup.h"

using engine::Ease, engine::Vec3;
namespace Tweens = engine::Tweens;

namespace {

constexpr float PopRiseSeconds = 0.4f;
constexpr float PopStretchSeconds = 0.2f;  ///< The end of the rise.
constexpr float PopSettleSeconds = 0.4f;
constexpr float FullTurn = 360;
constexpr int VerticalAxis = 1;

// Takes its arguments by value because the routine outlives the call that starts it. A reference
// to the caller's completion could dangle after the first wait.
engine::Routine Explode(engine::Ref<ResourcePickup> item, Vec3 landing, engine::Asset<ResourceExplodeEffectData> data,
                        ResourceSpawnEffect::Completion onCompleted) {
    engine::SceneObject& object = item->Object();
    const Vec3 angles =
        engine::EulerAngles(data->freezeRotation ? object.Rotation() : engine::Random::Shared().Rotation());
    // The hop is in the parent's space, and a storage has made the item its child by now.
    const Vec3 localLanding = object.Parent() ? object.Parent()->InverseTransformPoint(landing) : landing;

    // The handle tells only that the hop is over, not why. This flag is set by the hop's own
    // completion, and so tells a landing from a hop that was cut short.
    const auto landed = std::make_shared<bool>(false);
    const engine::RoutineHandle hop =
        item->AnimateFlyPositionLocal(localLanding, angles, engine::One, data->height, data->duration,
                                      {item, [landed] { *landed = true; }}, Ease::Linear);

    Vec3 velocity = engine::Zero;
    for (Vec3 last = object.Position(); hop;) {
        // A frame without movement keeps the last velocity, since a zero would take away the speed
        // that the item lands with. A move of 0.2 in a step of 0.02 seconds gives 10 units per
        // second.
        if (object.Position() != last) velocity = (object.Position() - last) / engine::Time::PhysicsStep();
        last = object.Position();
        co_await engine::NextFrame{};
    }
    // Whoever broke the hop off has taken charge of the item, and of its collider.
    if (!*landed) co_return;

    item->ToggleCollision(true);
    item->ToggleKinematic(data->kinematicAfter);
    item->AddForce(velocity);
    // Last, so that what a holder then does to the item stands.
    onCompleted(*item);
}

}  // namespace

void ResourceElasticPopEffectData::Describe(engine::Type<ResourceElasticPopEffectData>& type) {
    type.Field("spawnOffset", &ResourceElasticPopEffectData::spawnOffset)
        .Field("elasticScale", &ResourceElasticPopEffectData::elasticScale)
        .Field("punchRotationAxis", &ResourceElasticPopEffectData::punchRotationAxis);
}

void ResourceElasticPopEffect::Describe(engine::Type<ResourceElasticPopEffect>& type) {
    type.Field("origin", &ResourceElasticPopEffect::origin).Field("data", &ResourceElasticPopEffect::data);
}

void ResourceElasticPopEffect::TriggerEffect(ResourcePickup& resource, const Completion& onCompleted) {
    // A timed lock, because a holder that lays its stock out kills the tweens below.
    resource.LockCooldown(PopRiseSeconds + PopSettleSeconds);

    engine::SceneObject& item = resource.Object();
    item.SetLocalScale(engine::Zero);
    // The tween below brings only the height back to the origin, so a sideways part of the offset
    // stays.
    item.SetPosition(origin->Position() + data->spawnOffset);

    // Stretch and spin start at 0.4 - 0.2 = 0.2 seconds and end with the rise at 0.4. Until they
    // start, the item has a scale of zero. Settling runs from 0.4 to 0.8 seconds, which is also
    // the length of the lock.
    constexpr float StretchAt = PopRiseSeconds - PopStretchSeconds;
    const Vec3 spin = data->punchRotationAxis * FullTurn;
    Tweens::Sequence(item)
        .Insert(0, Tweens::MoveAxis(item, VerticalAxis, origin->Position().y, PopRiseSeconds).SetEase(Ease::InCubic))
        .Insert(StretchAt, Tweens::Scale(item, data->elasticScale, PopStretchSeconds))
        .Insert(StretchAt, Tweens::PunchRotation(item, spin, PopStretchSeconds).SetEase(Ease::InCirc))
        .Insert(PopRiseSeconds, Tweens::Scale(item, engine::One, PopSettleSeconds).SetEase(Ease::OutBounce))
        .OnComplete(resource, [&resource, onCompleted] {
            // Unlocked before the completion runs, so that a holder finds the item free when it
            // lays out its stock.
            resource.EndLockCooldown();
            onCompleted(resource);
        });
}

void ResourceExplodeEffectData::Describe(engine::Type<ResourceExplodeEffectData>& type) {
    type.Field("radius", &ResourceExplodeEffectData::radius)
        .Field("height", &ResourceExplodeEffectData::height)
        .Field("duration", &ResourceExplodeEffectData::duration)
        .Field("startScale", &ResourceExplodeEffectData::startScale)
        .Field("freezeRotation", &ResourceExplodeEffectData::freezeRotation)
        .Field("kinematicAfter", &ResourceExplodeEffectData::kinematicAfter);
}

void ResourceExplodeEffect::Describe(engine::Type<ResourceExplodeEffect>& type) {
    type.Field("origin", &ResourceExplodeEffect::origin)
        .Field("landPointTransform", &ResourceExplodeEffect::landPointTransform)
        .Field("data", &ResourceExplodeEffect::data);
}

void ResourceExplodeEffect::TriggerEffect(ResourcePickup& resource, const Completion& onCompleted) {
    // The disc lies flat, so the sample's y becomes z. With a radius of 6, a sample of (0.5, -0.5)
    // shifts the landing by 3 on x and by -3 on z.
    const engine::Vec2 scatter = engine::Random::Shared().InsideUnitCircle() * data->radius;
    const Vec3 landing = (landPointTransform ? landPointTransform : origin)->Position() + Vec3{scatter.x, 0, scatter.y};

    resource.Object().SetPosition(origin->Position());
    resource.Object().SetLocalScale(data->startScale);
    // Stays off during the flight. Explode turns it on again only after a landing.
    resource.ToggleCollision(false);
    resource.Start(Explode(resource, landing, data, onCompleted));
}
