#pragma once
#include <cstdint>

#include "engine/platform/seam.h"

namespace engine {

/// The calendar time, which runs on while the game is closed. For durations within a run, use `Time`.
class WallClock : public Seam<WallClock> {
public:
    virtual ~WallClock() = default;

    /// Seconds since 1970-01-01 00:00 UTC, with their fraction. The default is the system's clock.
    virtual double Now() const;

    /// `Now()` in whole seconds: the form that is saved.
    std::int64_t UnixSeconds() const { return static_cast<std::int64_t>(Now()); }
};

/// A clock that moves only when it is told to.
class VirtualWallClock : public WallClock {
public:
    explicit VirtualWallClock(double start) : start(start) {}

    double Now() const override { return start + passed + roundingSlack; }
    void Advance(double seconds) { passed += seconds; }

private:
    /// So that sixty sixtieths make a whole second.
    static constexpr double roundingSlack = 1e-5;

    double start;
    double passed = 0;  ///< Kept apart from `start`, whose size would round every frame's length.
};

}  // namespace engine
