#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

/// The sound card. It asks for interleaved stereo floats on a thread of its own, whenever it runs low.
class SoundOutput {
public:
    using Fill = std::function<void(std::span<float> stereo)>;

    /// Null when there is no sound card. `fill` must give every sample that it is asked for, at once.
    static std::unique_ptr<SoundOutput> Open(int sampleRate, Fill fill);

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    /// Waits for a fill that is under way.
    ~SoundOutput();

private:
    SoundOutput(std::uint32_t device, Fill fill);
    static void Callback(void* self, std::uint8_t* bytes, int length);

    std::uint32_t device;
    Fill fill;
};

}  // namespace engine
