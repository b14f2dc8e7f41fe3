#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

/// A canvas in the world that tells the player something: it gives way to the HUD, to the screen's edge, to other
/// labels and to the player by its kind. Every other canvas in the world simply fades under the HUD. `HudClearance`
/// does the giving way.
class WorldLabel : public engine::Component {
public:
    /// Earlier kinds keep their place, and later ones move round them.
    enum class Kind {
        Order,  ///< What a car or a station is waiting for.
        Price,  ///< What a construction or an upgrade still costs.
        Offer,  ///< Something for an advert.
        Sign,   ///< A count or a note: it may fade in front of the player further than the others.
    };

    static void Describe(engine::Type<WorldLabel>& type);
    /// Moves on whenever a label is made, switched on or off, or destroyed.
    static std::uint64_t Changes() { return *changes; }

    Kind GetKind() const { return kind; }
    /// A label that the player has to read to play: never drawn faint.
    bool MustBeRead() const { return kind != Kind::Sign; }

    /// Moves it this far from where it was placed. Zero puts it back. Placed elsewhere meanwhile, it moves from there.
    void Shift(engine::Vec3 worldOffset);

    /// In pixels on the screen: the way out that it was last given, kept until it no longer serves.
    engine::Vec2 Way() const { return way; }
    void SetWay(engine::Vec2 newWay) { way = newWay; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static inline engine::PerRun<std::uint64_t> changes;

    Kind kind = Kind::Sign;

    engine::Vec3 home;        ///< Local position, as placed.
    engine::Vec3 shifted{0};  ///< Local offset from home, as last moved.
    engine::Vec2 way{0};
};
