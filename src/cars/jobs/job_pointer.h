#pragma once
#include <optional>

#include "engine/scene/component.h"

class CarPitStop;
class Pitstop;
class Player;
class ResourceStorage;
enum class ResourceType : int;

/// Points at where the player must stand next for the car in a bay (on the ring by a worn wheel or by the spot where a
/// part is handed over, on the next stretch of a painting ring) and follows it as it moves. When the job wants
/// something that the player does not carry, it points at the nearest shelf that has it; while the car drives in or
/// waits between jobs, at the car; and before there is a car, at the bay. It shows nothing while the bay has not been
/// built.
class JobPointer : public engine::Component {
public:
    static void Describe(engine::Type<JobPointer>& type);

    /// Another bay's car from now on; none hides the arrow.
    void Follow(engine::Ref<Pitstop> bay) { pitstop = bay; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    /// Over the place, or hidden when there is none.
    void Show();
    /// From the place on the floor to where the arrow's own object must stand for its tip to be seen over it.
    engine::Vec3 SightOffset() const;

    std::optional<engine::Vec3> Place() const;
    /// Where to take what the car's current stage still wants, if the player carries none of it.
    std::optional<engine::Vec3> FetchPlace(const CarPitStop& car, const Player& player) const;
    /// The counter nearest to `from` of a shelf whose last item is of that type.
    static std::optional<engine::Vec3> NearestShelfOf(ResourceType type, engine::Vec3 from);

    engine::Ref<Pitstop> pitstop;
    engine::Ref<engine::SceneObject> arrow;
};
