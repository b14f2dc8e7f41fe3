#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/seam.h"

namespace engine {

struct VibrationPattern {
    static constexpr int fullAmplitude = 255;

    struct Segment {
        std::int64_t milliseconds = 0;
        int amplitude = 0;  ///< 0 is a pause.
        bool operator==(const Segment&) const = default;
    };

    std::vector<Segment> segments;
    std::optional<size_t> repeatFrom;  ///< The segment to go back to, until cancelled.
};

/// The motor that shakes the device. With none plugged in there are no haptics.
class Vibrator : public Seam<Vibrator> {
public:
    virtual ~Vibrator() = default;

    /// False for a motor that is only ever on or off.
    virtual bool HasAmplitudeControl() const = 0;

    /// Replaces whatever is playing.
    virtual void Play(VibrationPattern pattern) = 0;
    virtual void Cancel() = 0;
};

/// The desktop's vibrator: rumbles the first game controller, if one is connected.
std::unique_ptr<Vibrator> MakeControllerVibrator();

}  // namespace engine
