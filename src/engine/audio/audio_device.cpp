#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/recording.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for the mixer to have ramped a silenced source down; stopping it sooner would click.
constexpr std::chrono::milliseconds fadeOutTime{100};

/// The library's low-pass is set by its gain at a fixed frequency: give it that of a two-pole filter.
float TrebleGain(float cutoff) {
    constexpr float referenceFrequency = 5000;
    if (cutoff >= openLowPass) return 1;
    return 1 / std::hypot(1.0f, std::pow(referenceFrequency / std::max(cutoff, 1.0f), 2.0f));
}

class OpenAlDevice final : public AudioDevice {
public:
    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<OpenAlDevice>(context);
        alcCloseDevice(device);
        return nullptr;
    }

    explicit OpenAlDevice(ALCcontext* context) : context(context), device(alcGetContextsDevice(context)) {
        Select();
        alGenFilters(1, &lowPass);
        alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        Select();
        for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
        for (const auto& [recording, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &lowPass);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Sound(const Voice& voice) override {
        Select();
        if (const auto known = channels.find(voice.id); known != channels.end()) {
            Adjust(known->second.source, voice);
            known->second.wanted = true;
        } else if (voice.recording->IsRendered()) {
            Start(voice);
        }
    }

    void Silence(std::uint64_t voice) override {
        const auto known = channels.find(voice);
        if (known == channels.end()) return;
        Select();
        alSourcef(known->second.source, AL_GAIN, 0);
        known->second.silencedAt = Clock::now();
        known->second.mixesWhenSilenced = mixes;
    }

    void Sweep() override {
        Select();
        std::erase_if(channels, [this](auto& entry) {
            const Channel& channel = entry.second;
            ALint state = AL_STOPPED;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            const bool faded = channel.silencedAt && Clock::now() > *channel.silencedAt + fadeOutTime &&
                               mixes > channel.mixesWhenSilenced;
            const bool ended = state == AL_STOPPED && !channel.wanted;
            if (faded || ended) alDeleteSources(1, &channel.source);
            return faded || ended;
        });
        for (auto& [id, channel] : channels) channel.wanted = false;
    }

    void Mix(std::span<float> stereo) override {
        alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / audioChannels));
        ++mixes;
    }

private:
    struct Channel {
        ALuint source = 0;
        /// Sounded since the last sweep. The device may finish a voice a little before the game does, and
        /// forgetting it then would start it again.
        bool wanted = true;
        std::optional<Clock::time_point> silencedAt;
        /// A recording mixes only once a frame, which may come long after the fade time, so the ramp down must have
        /// been mixed too before the source goes.
        std::uint64_t mixesWhenSilenced = 0;
    };

    void Select() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    void Start(const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return;  // Hundreds are sounding; one more would not be heard.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.recording)));
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(voice.position));
        Adjust(source, voice);
        alSourcePlay(source);
        channels[voice.id].source = source;
    }

    void Adjust(ALuint source, const Voice& voice) const {
        alSourcei(source, AL_LOOPING, voice.loop);
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alFilterf(lowPass, AL_LOWPASS_GAINHF, TrebleGain(voice.lowPass));
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(lowPass));
    }

    ALuint BufferOf(const std::shared_ptr<const Recording>& recording) {
        ALuint& buffer = buffers[recording];
        if (buffer == 0) {
            const auto samples = recording->Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         audioSampleRate);
        }
        return buffer;
    }

    ALCcontext* context;
    ALCdevice* device;
    ALuint lowPass = 0;                    ///< A source takes a copy, so one serves all.
    std::atomic<std::uint64_t> mixes = 0;  ///< The sound card's thread counts them.
    std::map<std::uint64_t, Channel> channels;
    std::map<std::shared_ptr<const Recording>, ALuint> buffers;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, audioSampleRate,
                                 // The master has a limiter of its own, which must be the only one.
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    return OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

}  // namespace engine
