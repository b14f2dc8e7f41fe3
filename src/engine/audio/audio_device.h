#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class Recording;

/// A low-pass at this many hertz lets everything through.
inline constexpr float openLowPass = 22000;

/// One playing of a clip, as it should sound now.
struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<const Recording> recording;
    double position = 0;  ///< Samples into the recording.
    bool underWay = false;
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float lowPass = openLowPass;
};

/// Mixes voices to memory, for the speakers, a recording or a look at the output.
class AudioDevice {
public:
    /// Null when the library cannot.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    virtual ~AudioDevice() = default;

    /// Starts a new voice from its position, as soon as its recording is rendered, or adjusts a known one.
    virtual void Sound(const Voice& voice) = 0;

    /// Fades the voice out at once. One that is left alone plays to its end.
    virtual void Silence(std::uint64_t voice) = 0;

    /// Frees what has fallen silent. Once a frame.
    virtual void Sweep() = 0;

    /// Mixes the next samples, as interleaved stereo, at full scale and beyond: nothing is limited here.
    virtual void Mix(std::span<float> stereo) = 0;
};

}  // namespace engine
