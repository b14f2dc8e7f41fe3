#pragma once
#include <cstdint>
#include <utility>

#include "engine/math/random.h"

namespace RandomExt {

/// 0 is never and anything above 1 always.
inline bool Bool(float trueChance) {
    return engine::Random::Shared().Value() < trueChance;
}

/// Seeds the shared source for its own lifetime. Afterwards the source goes on as if nothing had been drawn.
class ScopedSeed {
public:
    explicit ScopedSeed(std::uint64_t seed) : saved(std::exchange(engine::Random::Shared(), engine::Random(seed))) {}
    ~ScopedSeed() { engine::Random::Shared() = saved; }
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;

private:
    engine::Random saved;
};

}  // namespace RandomExt
