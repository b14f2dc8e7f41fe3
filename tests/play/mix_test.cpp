/*
 * Records the running game to a sound file with the driver's record command and judges it twice:
 * by the loudness and peak figures that the command returns, and by the samples read back from the
 * file. All recordings go to the same path, so the samples belong to whichever one was made last
 * and are read before the next. The tests differ in what is playing: a minute of play in one
 * garage or in each, or a burst of fifty sounds.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

#include "core/sound/sound_system.h"
#include "pawns/pawn.h"
#include "support/audio_references.h"
#include "support/world_test.h"

namespace {

using engine::Json;

constexpr double fullScale = 1;

/// The shipped game as a player hears it, through the driver's recordings.
class Mix : public WorldTest {
protected:
    Mix() {
        UseShippedGarages();
        Boot();
    }

    std::string Wave() const { return (folder / "mix.wav").string(); }

    /// The samples of the last recording, read back from its file.
    std::vector<float> Recorded() const {
        std::ifstream file(Wave(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        // After the 12 bytes of the RIFF header come chunks, each a four-byte name, a four-byte
        // size and its content. A 16-byte chunk at 12 puts the next at 12 + 8 + 16 = 36.
        for (size_t at = 12; at + 8 <= bytes.size();) {
            std::uint32_t size = 0;
            std::memcpy(&size, &bytes[at + 4], sizeof size);
            if (std::string_view(&bytes[at], 4) == "data") {
                std::vector<float> samples(size / sizeof(float));
                std::memcpy(samples.data(), &bytes[at + 8], size);
                return samples;
            }
            at += 8 + size;
        }
        ADD_FAILURE() << "the recording has no samples";
        return {};
    }
};

TEST_F(Mix, GarageOneInPlayIsAsLoudAsPhonesPlayAndKeepsOffFullScale) {
    const Json mix = Do("record 60 " + Wave() + " play");
    EXPECT_NEAR(mix["lufs"].AsNumber(), -16, 1);
    EXPECT_LE(mix["truePeak"].AsNumber(), -1);
    // Sixty seconds of two channels at 44100 Hz make 5,292,000 floats.
    EXPECT_GE(Recorded().size(), 60u * 44100 * 2);
}

/// A minute of each garage.
using LongMix = Mix;

TEST_F(LongMix, EachGarageInPlayStaysUnderTheCeilingOfAFinerMeter) {
    for (const int garage : {0, 1, 2}) {
        SCOPED_TRACE(garage);
        // The constructor has already booted once; the save is written first and the game booted
        // again to start in this garage.
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", garage));
        Boot();
        const Json mix = Do("record 60 " + Wave() + " play");
        const double reference = ReferencePeak(Recorded());
        EXPECT_LE(reference, -1);
        EXPECT_NEAR(mix["truePeak"].AsNumber(), reference, 0.1) << "the driver's meter reads as the finer one does";
    }
}

TEST_F(Mix, FiftySoundsInOneFrameStayUnderFullScale) {
    const std::pair<const char*, std::function<void()>> bursts[] = {
        {"flat", [] { SoundSystem::Instance()->UpgradeComplete(UpgradeSoundType::Construction); }},
        {"at the player", [] { SoundSystem::Instance()->ItemPickUp(ThePlayer().Object().Position()); }},
    };
    for (const auto& [name, play] : bursts) {
        SCOPED_TRACE(name);
        // No frame runs between the fifty calls, so the sounds all start together.
        for (int i = 0; i < 50; ++i) play();
        const Json burst = Do("record 1 " + Wave());
        EXPECT_LE(burst["truePeak"].AsNumber(), -1);
        const std::vector<float> samples = Recorded();
        EXPECT_EQ(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > fullScale; }), 0);
        Wait(2);
    }
}

}  // namespace
