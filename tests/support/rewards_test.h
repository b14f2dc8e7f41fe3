#pragma once
#include <string>

#include <fmt/core.h>

#include "support/bay_test.h"

/// A zone with two bays ("Bay", "Bay2"), a construction of 600 and an advert construction ("Hire", which builds
/// "Prize"). The tutorial is over, and a VIP may follow any car of "Bay".
class RewardsTest : public BayTest {
protected:
    static inline const std::string Hud = "Garage/GameUI/Gameplay/";

    /// `remote` is more members of "game_config", each followed by a comma.
    void BootGarage(const std::string& remote = "", const std::string& vips = R"("@cars/vip/repair")") {
        SetRemoteConfig(fmt::format(R"({{ "game_config": {{ {} "startTutorialEndMilestoneId": "" }} }})", remote));
        Boot(fmt::format(R"([
          {{ "name": "PlayerSpawn", "position": [0, 0, -30] }},
          {{ "name": "Bay", "use": "bays/lift", "with": {{ "index": 0, "stackIndex": 0, "cars": ["@cars/repair"], "cash": [-30, 0, 10] }},
             "components": {{ "RewardedPitStop": {{ "settings": {{ "rewardedAdCars": [{}], "adCarInterval": 1, "rewardAmount": 150 }} }} }} }},
          {{ "name": "Bay2", "use": "bays/lift", "position": [40, 0, 0], "with": {{ "index": 1, "stackIndex": 1, "cars": ["@cars/repair"] }} }},
          {{ "name": "Zone", "use": "levels/zone", "with": {{ "size": [120, 10, 80] }}, "children": [
            {{ "name": "Buy", "use": "stations/construction", "position": [-20, 0, -20], "with": {{ "index": 0, "price": 600, "unlocked": true }},
               "components": {{ "Construction": {{ "startInteractDelay": 999 }} }} }},
            {{ "name": "Prize", "active": false }},
            {{ "name": "Hire", "use": "rewards/construction", "position": [16, 0, -24], "with": {{ "index": 7, "builds": ["../Prize"] }} }} ] }} ])",
                         vips));
        Wait(1);
    }

    /// Serves the first car, and plays until the VIP after it is waiting and the camera is back.
    void AwaitVip() {
        WaveOrderThrough();
        Await([this] { return Object("Bay/Vip/Marker").IsActive() || Object("Bay/Vip/Panel").IsActive(); }, 30);
        Wait(5);
    }

    void StandAt(std::string_view path) {
        PutPlayerOn(path);
        Wait(1.5);
    }
    void Tap(std::string_view path) { Do("tap " + PathOf(path)); }
    static void GiveTickets(int count) { Profile().AddResource(ResourceType::RewardTicket, count); }
    static int Tickets() { return Wallet(ResourceType::RewardTicket); }
};
