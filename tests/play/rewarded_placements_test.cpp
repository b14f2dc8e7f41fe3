/*
 * Crosses every rewarded offer with every way its advert or ticket can end, and checks that the
 * reward comes once. ReachOffer boots a garage, brings the player to the offer and returns the
 * button's path; the test then taps it and acts out the ending. Paid scales each kind of reward to
 * one unit, so the same 0 and 1 serve for all offers. It reads the booted garage, so it has to
 * come after ReachOffer.
 */
#include "engine/data/enum_names.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/boot/game_manager.h"
#include "support/rewards_test.h"
#include "world/rewards/resource_rewarded_pickup.h"

namespace {

enum class Placement { SpeedBoost, IncomeBoost, BayStack, BayStackWithTicket, ConstructionStack, Construction, Vip };
enum class Ending { Watched, ClosedEarly, Failed, NoneLoaded, Ticket, LevelSwitched };

class RewardedPlacements : public RewardsTest, public testing::WithParamInterface<std::tuple<Placement, Ending>> {
protected:
    static Placement Where() { return std::get<Placement>(GetParam()); }
    static Ending How() { return std::get<Ending>(GetParam()); }

    /// Plays until the offer is in front of the player, and gives its button.
    std::string ReachOffer() {
        switch (Where()) {
            case Placement::SpeedBoost: return ShowBoost("Speed");
            case Placement::IncomeBoost: return ShowBoost("Income");
            case Placement::BayStack: return ReachBayStack("", "Offer/Panel/Watch");
            case Placement::BayStackWithTicket:
                // This panel has a button for a ticket and one for an advert; only the ticket
                // ending taps the first. The fragment ends in a comma because it is joined to
                // other settings.
                return ReachBayStack(R"("rewardChestPopupType": 1,)", How() == Ending::Ticket
                                                                          ? "OfferWithTicket/Panel/Ticket"
                                                                          : "OfferWithTicket/Panel/Watch");
            case Placement::ConstructionStack:
                BootGarage(R"("resourceRewardedPickupType": 2,)");
                Wait(4);
                StandAt("Bay/Gift");
                return "Bay/Gift/ForBuilding/Offer/Panel/Watch";
            case Placement::Construction:
                BootGarage();
                Wait(5);
                StandAt("Zone/Hire");
                return "Zone/Hire/Offer/Panel/Watch";
            case Placement::Vip:
                BootGarage();
                AwaitVip();
                PutPlayer({-3, 0, -9});
                Wait(1.5);
                return "Bay/Vip/Panel/Watch";
        }
        return {};
    }

    /// In rewards.
    double Paid() {
        // Fetched on each call and not kept, since the level switch ending calls this again after
        // the garage has changed.
        const Player& player = *PlayerManager::I()->PlayerInstance();
        switch (Where()) {
            // The comparison turns into 1 or 0: only the exact boosted speed counts as paid, and a
            // higher one reads as 0.
            case Placement::SpeedBoost: return player.Physics()->Speed() == 22;
            case Placement::IncomeBoost: return player.GetIncomeCoefficient() - 1;
            case Placement::BayStack:
            // Divided as a floating number, so a wrong sum shows: 75 gives 1.5 rather than 1, and
            // a stack paid twice gives 2.
            case Placement::BayStackWithTicket: return Money() / 50.0;
            case Placement::ConstructionStack: return Money() / 600.0;
            case Placement::Construction: return Object("Zone/Prize").IsActive();
            case Placement::Vip: return static_cast<double>(AnalyticsEvents("vip_client_accepted").size());
        }
        return 0;
    }

    // Waits the advert out as well, so Paid can be read straight after.
    void Press(const std::string& button) {
        Tap(button);
        Wait(AdvertSeconds);
    }

private:
    std::string ShowBoost(const std::string& name) {
        BootGarage();
        // The boost's button is switched on directly instead of being waited for in play.
        Object(Hud + "Boosts/" + name).SetActive(true);
        Wait(1);
        return Hud + "Boosts/" + name;
    }

    /// The stacks of served cars, which the shipped game leaves off for those priced from the constructions.
    std::string ReachBayStack(const std::string& remote, const std::string& button) {
        BootGarage(R"("resourceRewardedPickupType": 0,)" + remote, "");
        WaveOrderThrough();
        // The player steps up only once the stack is active, which follows the order being served.
        Await([this] { return Get<ResourceRewardedPickup>("Bay/Gift/ForService").Active(); });
        StandAt("Bay/Gift");
        return "Bay/Gift/ForService/" + button;
    }
};

TEST_P(RewardedPlacements, PayOnceForAnAdvertOrATicketAndOtherwiseStayOnOffer) {
    const std::string button = ReachOffer();
    // A reward already counted here would spoil the checks below: 50 in hand at a bay stack would
    // read as one payment.
    ASSERT_EQ(Paid(), 0);

    switch (How()) {
        case Ending::Watched: Press(button); break;
        case Ending::Ticket: {
            // These two offers are reached without a ticket button, so there the tap plays an
            // advert and all 3 tickets must remain.
            const bool takesTickets = Where() != Placement::BayStack && Where() != Placement::ConstructionStack;
            GiveTickets(3);
            Tap(button);
            // An impatient second tap, which may or may not still find the button.
            Game().Execute("tap " + PathOf(button));
            // Two taps may cost one ticket at most: 3 become 2, not 1.
            EXPECT_EQ(Tickets(), takesTickets ? 2 : 3);
            Wait(takesTickets ? 2 : AdvertSeconds);
            break;
        }
        case Ending::LevelSwitched:
            Tap(button);
            // Goes to the other level and back while the tapped offer may still be pending,
            // waiting an advert's length in each.
            for (const int level : {1, 0}) {
                GameManager::I()->SwitchLevel(level);
                Do("ready");
                Wait(AdvertSeconds);
            }
            // The switch may lose the reward but must not double it, so this ending returns before
            // the check for exactly 1. Time must run at normal speed and the player must still be
            // able to walk.
            EXPECT_LE(Paid(), 1);
            EXPECT_EQ(engine::Time::Scale(), 1);
            Do("walk " + PathOf("Zone/Buy"));
            return;
        default:
            Do(How() == Ending::ClosedEarly ? "adverts skip"
               : How() == Ending::Failed    ? "adverts fail"
                                            : "adverts none");
            // An advert that was closed, failed or missing pays nothing and leaves the offer up:
            // once adverts fill again, the same button must pay.
            Press(button);
            EXPECT_EQ(Paid(), 0);
            Do("adverts fill");
            Wait(10);
            Press(button);
    }
    EXPECT_EQ(Paid(), 1);
}

// 7 placements by 6 endings make 42 tests, each named by its pair joined with an underscore.
INSTANTIATE_TEST_SUITE_P(Each, RewardedPlacements,
                         testing::Combine(testing::Values(Placement::SpeedBoost, Placement::IncomeBoost,
                                                          Placement::BayStack, Placement::BayStackWithTicket,
                                                          Placement::ConstructionStack, Placement::Construction,
                                                          Placement::Vip),
                                          testing::Values(Ending::Watched, Ending::ClosedEarly, Ending::Failed,
                                                          Ending::NoneLoaded, Ending::Ticket, Ending::LevelSwitched)),
                         [](const auto& test) {
                             return fmt::format("{}_{}", engine::NameOf(std::get<0>(test.param)),
                                                engine::NameOf(std::get<1>(test.param)));
                         });

}  // namespace
