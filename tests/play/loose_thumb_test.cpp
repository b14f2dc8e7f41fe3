#include "drive/play/walker.h"
#include "support/game_test.h"

namespace {

using engine::Vec3;

constexpr Vec3 target{0, 0, 20};
constexpr Vec3 rack{40, 0, 20};
/// A pawn's reach, and how far from its stop the player may come to rest.
constexpr float Reach = 2;
constexpr float Slide = 1;

/// Walks to the middle of an open floor, and to a rack that stands free.
class LooseThumb : public GameTest {
protected:
    LooseThumb() {
        Boot(R"([{ "name": "Spot", "position": [0, 0, 20] }, { "name": "Home", "position": [0, 0, 0] },
                 { "name": "Rack", "use": "stations/rack", "position": [40, 0, 20] }])");
    }

    struct Stop {
        Vec3 place;
        bool wentPast = false;  ///< Beyond the place, as seen from where the walk began.
    };

    /// From 20 units either side of `to`, in turn.
    std::vector<Stop> Walks(Aim aim, int count, Vec3 to = target, int sides = 2) {
        const Vec3 ends[] = {to - Vec3(0, 0, 20), to + Vec3(0, 0, 20)};
        constexpr float Past = 1;
        std::vector<Stop> stops;
        Walker walker(Game(), aim);
        for (int walk = 0; walk < count; ++walk) {
            const Vec3 start = ends[walk % sides];
            EXPECT_TRUE(Walker(Game()).WalkTo(start, 10));
            Wait(1);
            const Vec3 ahead = engine::Normalized(to - start);
            float farthest = 0;
            EXPECT_TRUE(walker.WalkTo(to, 10, [&] {
                farthest = std::max(farthest, engine::Dot(Walker::PlayerPosition() - start, ahead));
                return false;
            }));
            Wait(1);
            const Vec3 place = Walker::PlayerPosition();
            stops.push_back({place, farthest > engine::Dot(place - start, ahead) + Past});
        }
        return stops;
    }

    std::vector<Vec3> Commanded(std::uint64_t seed) {
        settings.app.seed = seed;
        Boot();
        std::vector<Vec3> stops;
        for (int walk = 0; walk < 6; ++walk) {
            Do(std::string("walk ") + PathOf(walk % 2 ? "Home" : "Spot") + " loose");
            stops.push_back(Walker::PlayerPosition());
        }
        return stops;
    }
};

TEST_F(LooseThumb, StopsAnywhereWithinReachOnEverySideAndNowAndThenGoesPast) {
    constexpr int Count = 40;
    constexpr float Near = 1.2f;
    for (const Aim aim : {Aim::Exact, Aim::Loose}) {
        SCOPED_TRACE(aim == Aim::Loose ? "loose" : "exact");
        const std::vector<Stop> stops = Walks(aim, Count);
        std::set<std::pair<bool, bool>> sides;
        int near = 0;
        int past = 0;
        for (const auto& [place, wentPast] : stops) {
            const Vec3 offset = engine::Flat(place - target);
            EXPECT_LE(engine::Length(offset), Reach + Slide);
            near += engine::Length(offset) < Near;
            past += wentPast;
            sides.insert({offset.x > 0, offset.z > 0});
        }
        if (aim == Aim::Exact) {
            EXPECT_EQ(near, Count);
            EXPECT_EQ(past, 0);
        } else {
            EXPECT_LT(near, Count / 2);
            EXPECT_EQ(sides.size(), 4u);
            EXPECT_GT(past, 0);
            EXPECT_LT(past, Count / 2);
        }
    }
}

TEST_F(LooseThumb, NeverGoesRoundWhatItAimsAtToStopOnTheFarSide) {
    // The rack's middle is deep inside it, so that half of all stops near it lie nearer its back.
    for (const auto& [place, wentPast] : Walks(Aim::Loose, 20, rack, 1)) EXPECT_LT(place.z, rack.z);
}

TEST_F(LooseThumb, TheSameSeedGivesTheSameStops) {
    const std::vector<Vec3> first = Commanded(5);
    EXPECT_EQ(Commanded(5), first);
    EXPECT_NE(Commanded(6), first);
}

}  // namespace

using TightSpot = GameTest;

// Where a thumb or a car has left the player: a gap between two walls, wide enough to walk along and no wider.
TEST_F(TightSpot, IsWalkedOutOf) {
    Boot(
        R"([{ "name": "Left", "use": "stations/parts/solid", "position": [-2.2, 2, 0], "with": { "size": [2, 4, 14] } },
             { "name": "Right", "use": "stations/parts/solid", "position": [2.2, 2, 0], "with": { "size": [2, 4, 14] } },
             { "name": "Spot", "position": [0, 0, 20] }])");
    const engine::Json walk = Do("walk " + PathOf("Spot"));
    EXPECT_LT(walk["seconds"].AsNumber(), 5);
}
