#pragma once
#include <cstdint>

#include "engine/platform/wall_clock.h"
#include "support/interface_test.h"
#include "world/items/resource_pickup.h"

/// A garage with a money stack ("Cash"), and a zone ("Zone") whose designs are on offer. Every garage earns 125 in an
/// hour, up to 200.
class TravelTest : public InterfaceTest {
protected:
    static constexpr int Hour = 3600;

    /// `others` are more objects, each after a comma.
    void BootGarage(const std::string& others = "") {
        SetRemoteConfig(R"({ "game_config": { "idleOfflineEarningsPerHour": [50], "idleLimits": [200] } })");
        Boot(R"([
          { "name": "Cash", "use": "stations/money_stack", "position": [-30, 0, -30], "with": { "index": 0 } },
          { "name": "Zone", "use": "levels/zone", "children": [
            { "name": "Floor", "use": "zones/floor" },
            { "name": "Wall", "use": "zones/wall", "position": [0, 0, 20] },
            { "name": "Style", "use": "zones/style", "position": [0, 0, 19.4] },
            { "name": "Design", "use": "zones/design_spot", "active": true, "position": [10, 0, 0] } ] })" +
             others + "]");
    }

    /// Quits with the first and the last garage unlocked, and starts again so much later.
    void ComeBackAfter(int seconds) {
        Profile().UnlockLevel(2);
        for (const int level : {0, 2})
            Profile().popupIdleMoneyTakeTimestamps[level] = engine::WallClock::Get().UnixSeconds();
        Quit();
        *settings.now += seconds;
        Boot();
        Wait(1);
    }

    int Lying(std::string_view stack = "Cash") {
        int worth = 0;
        for (const auto& note : Object(stack).GetComponentsInChildren<ResourcePickup>()) worth += note->ResourceValue();
        return worth;
    }

    void OpenGarages() { Tap("Gameplay/Travel"); }
    void OpenDesigns() {
        Do("walk " + PathOf("Zone/Design"));
        Wait(2);
    }
    /// The path of a part of that variant's card.
    static std::string DesignPart(int variant, std::string_view part) {
        return Part("PopUps/Designs/Card/Designs").Child(variant).Find(part)->Path();
    }
};
