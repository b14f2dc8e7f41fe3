#pragma once
#include <cstdint>

#include "engine/math/rotation.h"

namespace engine {

/// A stream of pseudo-random numbers, the same on every platform. Copy it to save its state.
/// It is also a standard bit generator.
class Random {
public:
    using result_type = std::uint32_t;

    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The stream that game play draws from. What is merely seen or heard keeps a stream of its own.
    static Random& Shared();

    /// In [0, 1], both ends included.
    float Value();
    /// `max` is included.
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()();

private:
    std::uint64_t state;
};

}  // namespace engine
