#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/input.h"
#include "pawns/pawn.h"
#include "support/travel_test.h"
#include "support/world_test.h"

namespace {

using engine::Json;

/// The shipped game, as the driver plays it for a given time.
class DriverClock : public WorldTest {
protected:
    DriverClock() {
        UseShippedGarages();
        Boot();
    }

    /// What a WAV file holds, in seconds, read from its own header.
    static double SecondsIn(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
        const auto number = [&](std::size_t at, std::size_t size) {
            std::uint32_t value = 0;
            std::memcpy(&value, &bytes.at(at), size);
            return value;
        };
        std::uint32_t channels = 0, rate = 0, bytesPerSample = 0;
        for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + number(at + 4, 4)) {
            const std::string_view chunk(&bytes[at], 4);
            if (chunk == "fmt ") {
                channels = number(at + 10, 2);
                rate = number(at + 12, 4);
                bytesPerSample = number(at + 22, 2) / 8;
            } else if (chunk == "data" && channels * rate * bytesPerSample > 0) {
                return number(at + 4, 4) / static_cast<double>(channels * rate * bytesPerSample);
            }
        }
        ADD_FAILURE() << file << " has no samples";
        return 0;
    }

    static constexpr double FrameSeconds = 1.0 / 60;
};

TEST_F(DriverClock, AutoplayStopsAtTheTimeAskedForEvenInTheMiddleOfAnErrand) {
    constexpr int Calls = 40;
    constexpr double Each = 0.5;
    // Less than a walk would take at full speed; a thumb left on the joystick goes much further.
    constexpr float MostSlide = 1.5f;
    constexpr double Pause = 0.25;
    double played = 0;
    for (int call = 0; call < Calls; ++call) {
        const double start = Game().Elapsed();
        const Json reply = Do(fmt::format("autoplay {}", Each));
        played += Game().Elapsed() - start;
        ASSERT_LE(reply["seconds"].AsNumber(), Each + FrameSeconds / 2) << "call " << call;
        // The thumb that was on the joystick when the time ran out has been lifted, and the game has seen it go.
        EXPECT_TRUE(
            std::ranges::all_of(engine::Input::Touches(),
                                [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Ended; }))
            << "call " << call;
        const engine::Vec3 stopped = ThePlayer().Object().Position();
        Wait(Pause);
        EXPECT_LT(engine::Distance(ThePlayer().Object().Position(), stopped), MostSlide) << "call " << call;
    }
    EXPECT_NEAR(played, Calls * Each, FrameSeconds / 2);
}

TEST_F(DriverClock, ARecordingLastsTheTimeAskedForWithOrWithoutPlay) {
    constexpr double Seconds = 10;
    const std::filesystem::path wave = folder / "clock.wav";
    for (const std::string& how : {"", " play"}) {
        SCOPED_TRACE(how);
        const double start = Game().Elapsed();
        Do(fmt::format("record {} {}{}", Seconds, wave.string(), how));
        EXPECT_NEAR(Game().Elapsed() - start, Seconds, FrameSeconds / 2);
        EXPECT_NEAR(SecondsIn(wave), Seconds, FrameSeconds);
    }
}

/// The tray of designs that a zone offers.
class DriverTaps : public TravelTest, public testing::WithParamInterface<const char*> {
protected:
    void OpenDesigns() {
        Do("walk " + PathOf("Zone/Design"));
        Wait(2);
    }
};

// Where a design's advert button has a part that draws nothing itself, a tap on that part presses what shows of it.
TEST_P(DriverTaps, APartOfAButtonIsTappedWhereItShows) {
    BootGarage();
    OpenDesigns();
    constexpr int Variant = 2;
    Do("tap " + Part("PopUps/Designs/Card/Designs").Child(Variant).Find(GetParam())->Path());
    Wait(AdvertSeconds);
    EXPECT_FALSE(Part("PopUps/Designs").IsActive());
    EXPECT_TRUE(LevelRecord().ZoneUpgradeSaveExist(ZoneType::Zone1, 1));
}

INSTANTIATE_TEST_SUITE_P(, DriverTaps, testing::Values("Advert", "Advert/Watch", "Advert/Watch/Advert"));

}  // namespace
