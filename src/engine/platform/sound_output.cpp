#include "engine/platform/sound_output.h"

#include <SDL.h>

namespace engine {
namespace {

/// Frames that the card asks for at a time: about 23 ms at 44.1 kHz, short enough that a sound is heard with its
/// touch, and long enough that a slow frame does not starve it.
constexpr Uint16 framesPerFill = 1024;

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(int sampleRate, Fill fill) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto output = std::unique_ptr<SoundOutput>(new SoundOutput(0, std::move(fill)));
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = framesPerFill;
    wanted.callback = &SoundOutput::Callback;
    wanted.userdata = output.get();
    // No changes are allowed: SDL converts to whatever the card takes.
    output->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (output->device == 0) return nullptr;
    SDL_PauseAudioDevice(output->device, 0);
    return output;
}

SoundOutput::SoundOutput(std::uint32_t device, Fill fill) : device(device), fill(std::move(fill)) {}

SoundOutput::~SoundOutput() {
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Callback(void* self, std::uint8_t* bytes, int length) {
    const std::span stereo(reinterpret_cast<float*>(bytes), static_cast<size_t>(length) / sizeof(float));
    static_cast<SoundOutput*>(self)->fill(stereo);
}

}  // namespace engine
