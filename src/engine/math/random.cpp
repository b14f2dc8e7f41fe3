/*
 * Draws numbers, points and rotations from one 64-bit state. Everything goes through `operator()`,
 * so each draw moves the stream on, and the order and number of draws decide what later callers
 * get.
 */
#include "engine/math/random.h"

#include "engine/math/scalar.h"
#include "engine/scene/per_run.h"

namespace engine {

Random& Random::Shared() {
    static PerRun<Random> shared;
    return *shared;
}

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
Random::result_type Random::operator()() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<result_type>((mixed ^ mixed >> 31) >> 32);
}

float Random::Value() {
    // A float holds every whole number of 24 bits exactly, so the division can reach both 0 and 1.
    constexpr result_type Steps = (1 << 24) - 1;
    return static_cast<float>((*this)() & Steps) / Steps;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the 32-bit draw to the span: with a span of 6, a draw of 2^31 gives 3. The 64-bit
    // types hold even the span from the lowest int to the highest.
    return static_cast<int>(min + static_cast<std::int64_t>((*this)() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y; function arguments would leave it to the
        // compiler.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 Random::OnUnitSphere() {
    while (true) {
        // `Normalized` gives zero for a point too near the centre, which has no usable direction,
        // so another is drawn.
        if (const Vec3 direction = Normalized(InsideUnitSphere()); direction != Zero) return direction;
    }
}

Quat Random::Rotation() {
    const Quat heading = LookRotation(OnUnitSphere());
    return heading * AngleAxis(Range(0.f, 360.f), Forward);
}

}  // namespace engine
