/*
 * Simulates small sprites and hands them to the draw list. Begin resets the clock and sets how
 * many particles are owed; each late frame then moves and ages what is in the air before it turns
 * time, distance and bursts into whole new particles through Emit. AddTo only reads the result.
 * Particles are kept in the object's own space when `followObject` is set and in the world's
 * otherwise, so the matrices chosen in Emit and AddTo must stay opposites.
 */
#include "engine/render/particle_system.h"

#include "engine/data/type.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// For each system. What Emit cannot fit under it is dropped, not owed.
constexpr std::size_t MaxParticles = 256;

PerRun<Random> dice;

float Pick(Vec2 range) {
    return dice->Range(range.x, range.y);
}

/// Evenly over the cap of a sphere about `Up`.
Vec3 PickDirection(float spread) {
    // Equal steps of height cut equal areas from a sphere, so an even height gives an even cover.
    // A spread of 60 picks heights from 0.5 to 1, one of 180 from -1 to 1.
    const float height = dice->Range(std::cos(Radians(spread)), 1.f);
    const float bearing = dice->Range(0.f, 2 * Pi);
    // Rounding may take the square a hair past 1, and the root of a negative number is NaN.
    const float out = std::sqrt(std::max(0.f, 1 - height * height));
    return {out * std::sin(bearing), height, out * std::cos(bearing)};
}

float Factor(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("ratePerUnit", &ParticleSystem::ratePerUnit)
        .Field("area", &ParticleSystem::area)
        .Field("spread", &ParticleSystem::spread)
        .Field("speed", &ParticleSystem::speed)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("followObject", &ParticleSystem::followObject)
        .Field("colors", &ParticleSystem::colors)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Field("shape", &ParticleSystem::shape)
        .Field("texture", &ParticleSystem::texture)
        .Field("flat", &ParticleSystem::flat)
        .State("playing", &ParticleSystem::IsPlaying)
        .State("particles", &ParticleSystem::ParticleCount)
        .Action("Play", &ParticleSystem::Play)
        .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        // A loop that is playing is left alone, so repeated calls do not set off its burst again.
        // A one-shot starts over, and its earlier particles stay in the air.
        if (system->IsActiveAndEnabled() && !(system->loop && system->playing)) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    playing = false;
    particles.clear();
}

// The burst waits for the late frame, by when whoever started the system has also put it in its place.
void ParticleSystem::Begin() {
    WakeLateFrame();
    playing = true;
    clock = 0;
    owed = static_cast<float>(burst);
    lastPosition = Object().Position();
}

void ParticleSystem::OnLateFrame() {
    const float delta = Time::Delta();
    // Most systems stand idle most of the time, with nothing in the air.
    if (!particles.empty()) {
        // Exponential decay slows a particle equally over a second, however many frames that
        // second is cut into.
        const float slowing = std::exp(-drag * delta);
        const Vec3 falling = Up * (gravity * delta);
        for (Particle& particle : particles) {
            particle.velocity = particle.velocity * slowing - falling;
            particle.position += particle.velocity * delta;
            particle.angle += particle.spin * delta;
            particle.age += delta;
        }
        std::erase_if(particles, [](const Particle& particle) {
            // A lifetime of 0 never runs out; such particles go only in OnDisable.
            return particle.lifetime > 0 && particle.age >= particle.lifetime;
        });
    }
    if (!playing) {
        // Until it plays again, its frames would change nothing.
        if (particles.empty()) RestLateFrame();
        return;
    }

    // Most systems emit by time alone, and need not have their place worked out each frame.
    float byDistance = 0;
    if (ratePerUnit != 0) {
        const Vec3 position = Object().Position();
        byDistance = ratePerUnit * Distance(std::exchange(lastPosition, position), position);
    }
    // At a rate of 10 and frames of 0.016 s, 0.16 is added each frame: the seventh reaches 1.12,
    // so one particle goes out and 0.12 is carried on.
    owed += rate * delta + byDistance;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    // Comes before the clock is checked, so that even a duration of 0 lets the burst out once.
    Emit(due);

    clock += delta;
    if (clock < duration) return;
    clock = 0;
    playing = loop;
    // Goes out in the next late frame if the system loops; otherwise Begin overwrites it.
    owed += static_cast<float>(burst);
}

void ParticleSystem::Emit(int count) {
    // Its place is worked out only for a frame that emits.
    if (count <= 0 || particles.size() >= MaxParticles) return;
    const Mat4 toWorld = followObject ? Mat4(1) : Object().DrawMatrix();
    for (; count > 0 && particles.size() < MaxParticles; --count) {
        const Vec3 within = Vec3{dice->Value(), dice->Value(), dice->Value()} - 0.5f;
        const Vec3 direction = PickDirection(spread);
        // The 1 applies the object's place as well; the 0 for the velocity leaves just its turn
        // and scale.
        particles.push_back({.position = toWorld * Vec4(area * within, 1),
                             .velocity = toWorld * Vec4(direction * Pick(speed), 0),
                             .color = colors.empty() ? White : colors[dice->Range(0, static_cast<int>(colors.size()))],
                             .size = Pick(size) * Length(Vec3(toWorld[0])),
                             .angle = spin == Vec2(0) ? 0 : dice->Range(0.f, 360.f),
                             .spin = Pick(spin),
                             .age = 0,
                             .lifetime = Pick(lifetime)});
    }
}

void ParticleSystem::AddTo(DrawList& list) {
    if (particles.empty()) return;
    const Mat4 toWorld = followObject ? Object().DrawMatrix() : Mat4(1);
    const float scale = Length(Vec3(toWorld[0]));
    const Texture* picture = (Properties().texture ? Properties().texture : texture).Get();
    for (const Particle& particle : particles) {
        // Stays 0 for particles without an end, which holds their curves at the start.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 0;
        list.effects.AddSprite(toWorld * Vec4(particle.position, 1), particle.size * scale * Factor(sizeOverLife, life),
                               particle.angle, particle.color.WithAlpha(particle.color.a * Factor(alphaOverLife, life)),
                               shape, picture, flat);
    }
}

}  // namespace engine
