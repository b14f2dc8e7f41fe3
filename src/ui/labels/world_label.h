#pragma once
#include "engine/scene/component.h"

/// A canvas in the world that tells the player something: it gives way to the HUD and to the player by its kind.
/// Every other canvas in the world simply fades under the HUD. `HudClearance` does the giving way.
class WorldLabel : public engine::Component {
public:
    enum class Kind {
        Sign,   ///< Fades under the HUD and in front of the player.
        Offer,  ///< As a sign, and fades where it covers an order too.
        Order,  ///< Never hidden: it moves out from under the HUD, and only fades in front of the player.
    };

    static void Describe(engine::Type<WorldLabel>& type);

    Kind GetKind() const { return kind; }

    /// Moves it this far from where it was placed. Zero puts it back.
    void Shift(engine::Vec3 worldOffset);

private:
    void OnCreate() override;
    void OnDisable() override { Shift({}); }

    Kind kind = Kind::Sign;

    engine::Vec3 home;  ///< Local position, as placed.
};
