#pragma once
#include <vector>

#include "core/values/range.h"
#include "engine/scene/component.h"

namespace engine {
class Spline;
}
class Car;
class Racer;

/// A closed spline, and the grid just before its end. Each car keeps to the lane in which it starts.
class RaceTrack : public engine::Component {
public:
    static void Describe(engine::Type<RaceTrack>& type);

    engine::Ref<engine::Spline> Spline() const { return spline; }
    /// One car starts from each; the player's from the last.
    const std::vector<engine::Ref<engine::SceneObject>>& StartPositions() const { return startPositions; }

private:
    void CheckGrid(std::vector<std::string>& problems) const;

    engine::Ref<engine::Spline> spline;
    std::vector<engine::Ref<engine::SceneObject>> startPositions;
};

struct RaceData {
    static void Describe(engine::Type<RaceData>& type);

    engine::Ref<RaceTrack> track;        ///< A template, placed relative to the race manager.
    std::vector<engine::Ref<Car>> cars;  ///< Templates. Each racer gets one at random.
    int lapCount = 1;
    RangeF rivalThrottle{1, 1};  ///< Each rival draws one for the whole race. The player's is 1.
};

/// A race that is under way: it gives the start and ranks the racers.
class Race : public engine::Component {
public:
    static void Describe(engine::Type<Race>& type);

    void Setup(engine::Asset<RaceData> raceData) { data = std::move(raceData); }
    void AddRacer(Racer& racer);

    const RaceData& Data() const { return *data; }
    /// The leader first.
    const std::vector<engine::Ref<Racer>>& Racers() const { return racers; }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Routine CountDown();
    void Rank();

    engine::Asset<RaceData> data;
    std::vector<engine::Ref<Racer>> racers;
};
