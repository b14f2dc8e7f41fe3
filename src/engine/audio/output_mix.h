#pragma once
#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"

namespace engine {

struct MasterBus;

/// The voices mixed, then turned up by the master volume and held under its ceiling: what a listener hears.
class OutputMix {
public:
    /// Null when the library cannot mix to memory.
    static std::unique_ptr<OutputMix> Open();

    /// At the master's defaults.
    explicit OutputMix(std::unique_ptr<AudioDevice> device);

    /// Where the voices are sounded.
    AudioDevice& Voices() { return *device; }
    /// From any thread; it takes effect with the next samples.
    void SetMaster(const MasterBus& master);
    /// The next samples, as interleaved stereo. From one thread at a time.
    void Render(std::span<float> stereo);

private:
    std::unique_ptr<AudioDevice> device;
    Limiter limiter;
    std::atomic<float> gain;
    std::atomic<float> ceiling;  ///< Decibels.
};

}  // namespace engine
