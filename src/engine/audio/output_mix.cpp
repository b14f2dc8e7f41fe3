/*
 * Mixes the voices into the caller's buffer and limits them in place, with the master settings
 * crossing from other threads as two atomics.
 */
#include "engine/audio/output_mix.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/decibels.h"

namespace engine {

std::unique_ptr<OutputMix> OutputMix::Open() {
    auto device = AudioDevice::OpenLoopback();
    return device ? std::make_unique<OutputMix>(std::move(device)) : nullptr;
}

OutputMix::OutputMix(std::unique_ptr<AudioDevice> device) : device(std::move(device)), limiter(MasterBus{}.ceiling) {
    SetMaster({});
}

void OutputMix::SetMaster(const MasterBus& master) {
    gain = DecibelsToGain(master.volume);
    ceiling = master.ceiling;
}

void OutputMix::Render(std::span<float> stereo) {
    device->Mix(stereo);
    // Set here and not in SetMaster, so that after construction only the rendering thread touches
    // the limiter.
    limiter.SetCeiling(ceiling);
    limiter.Process(stereo, gain);
}

}  // namespace engine
