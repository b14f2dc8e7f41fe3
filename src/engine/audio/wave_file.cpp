/*
 * Writes a RIFF file front to back in one pass: a header, then the format, fact and data chunks.
 * The sizes are worked out from the span before the first byte goes out, so nothing has to be
 * patched afterwards. A stream error sticks, so the one check after the samples covers the writes
 * before it.
 */
#include "engine/audio/wave_file.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/audio/score.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian, and so is every target");

class Writer {
public:
    explicit Writer(const std::filesystem::path& file) : stream(file, std::ios::binary) {}

    void Tag(std::string_view fourLetters) { stream.write(fourLetters.data(), 4); }
    template <class T>
    void Put(T value) {
        // The argument's type decides how many bytes go out, which is why the calls cast to the
        // exact width of the field.
        stream.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Samples(std::span<const float> samples) {
        stream.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    }
    bool Failed() const { return !stream; }

private:
    std::ofstream stream;
};

}  // namespace

void WriteWave(std::span<const float> stereo, const std::filesystem::path& file) {
    constexpr std::uint16_t floatFormat = 3, bitsPerSample = 32;
    constexpr std::uint32_t formatSize = 18, factSize = 4;
    constexpr std::uint16_t frameSize = audioChannels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(stereo.size_bytes());
    // Counts what follows this field: 4 bytes for "WAVE", then 8 for the tag and size of each
    // chunk on top of its body. An empty span gives 4 + 26 + 12 + 8 = 50.
    const std::uint32_t riffSize = 4 + (8 + formatSize) + (8 + factSize) + (8 + dataSize);

    Writer out(file);
    out.Tag("RIFF");
    out.Put(riffSize);
    out.Tag("WAVE");

    out.Tag("fmt ");
    out.Put(formatSize);
    out.Put(floatFormat);
    out.Put(static_cast<std::uint16_t>(audioChannels));
    out.Put(static_cast<std::uint32_t>(audioSampleRate));
    out.Put(static_cast<std::uint32_t>(audioSampleRate * frameSize));
    out.Put(frameSize);
    out.Put(bitsPerSample);
    out.Put(std::uint16_t{0});  // No extension follows.

    // Formats other than whole numbers need the length in frames as well.
    out.Tag("fact");
    out.Put(factSize);
    out.Put(static_cast<std::uint32_t>(stereo.size() / audioChannels));

    out.Tag("data");
    out.Put(dataSize);
    out.Samples(stereo);
    if (out.Failed()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
