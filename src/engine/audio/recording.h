#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/score.h"

namespace engine {

/// A score and, once somebody needs them, its samples. Shared between the main thread and the one that renders.
class Recording {
public:
    explicit Recording(Score score);

    /// Per channel.
    int SampleCount() const { return sampleCount; }

    /// Whether `Samples` returns at once.
    bool IsRendered() const { return rendered; }

    /// Interleaved stereo. The first call renders, which takes up to a second for a piece of music. A render that
    /// `stop` ends throws `RenderStopped`, and leaves the next call to start again.
    std::span<const std::int16_t> Samples(std::stop_token stop = {}) const;

private:
    Score score;
    int sampleCount;

    mutable std::once_flag rendering;
    mutable std::vector<std::int16_t> samples;
    mutable std::atomic<bool> rendered = false;
};

}  // namespace engine
