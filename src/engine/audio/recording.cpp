/*
 * Renders a score to completion at most once and keeps it as 16-bit samples, with call_once making
 * concurrent callers wait for the same render.
 */
#include "engine/audio/recording.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Recording::Recording(Score score) : score(std::move(score)), sampleCount(this->score.SampleCount()) {}

std::span<const std::int16_t> Recording::Samples(std::stop_token stop) const {
    std::call_once(rendering, [this, &stop] {
        const std::vector<float> mix = score.Render(stop);
        samples.reserve(static_cast<size_t>(sampleCount) * audioChannels);
        for (float sample : mix) {
            samples.push_back(static_cast<std::int16_t>(std::lrint(sample * std::numeric_limits<std::int16_t>::max())));
        }
        // Set last, so that a true flag means the samples are complete.
        rendered = true;
    });
    return samples;
}

}  // namespace engine
