/*
 * Feeds the game extreme amounts through the remote configuration and the save files, then checks
 * that totals stay exact, piles stay small and bad figures are dropped. Lying() gives the worth of
 * the money on the ground and Notes() the number of pieces that make it up.
 */
#include "sdk/quorlent.h"
#include "support/travel_test.h"
#include "world/construction/construction.h"
#include "world/holders/saveable_holders.h"

namespace {

/// Numbers of the right type that no designer would write and no play would save.
class AbsurdNumbers : public TravelTest {
protected:
    int Notes() { return Get<SaveableResourceStacker>("Cash").Count(); }
};

TEST_F(AbsurdNumbers, AFortuneInIdleMoneyComesInLargeNotesAndCanBeCollected) {
    // Just below the largest 32-bit int, 2'147'483'647. The odd last unit would be lost if the sum
    // were rounded to large notes.
    constexpr int Fortune = 2'000'000'001;
    BootGarage();
    SetRemoteConfig(
        fmt::format(R"({{ "game_config": {{ "idleOfflineEarningsPerHour": [{0}], "idleLimits": [{0}] }} }})", Fortune));
    ComeBackAfter(Hour);
    EXPECT_EQ(Lying(), Fortune);
    EXPECT_LE(Notes(), 500);

    Do("walk " + PathOf("Cash"));
    Wait(10);
    EXPECT_EQ(Money(), Fortune);
    OpenGarages();
    EXPECT_LE(Part("Gameplay/Garages/Carousel/Scroll/Cards/TuningYard/Money").ChildCount(), 200);
}

TEST_F(AbsurdNumbers, AHugeSavedStockKeepsItsWorthAndNegativeFiguresCountAsNone) {
    WriteFile("gamedata.json", R"({"player":{"inventoryResources":[{"t":3,"a":-70}]}})");
    // Worth is "a" times "rV": 1000000007 * 2 = 2000000014. The entries with a negative amount or
    // a negative value must add nothing and take nothing away.
    WriteFile("Levels/Level_0.json", R"({"c":[{"i":0,"s":-5,"u":true,"r":[{"t":3,"a":-9}]}],
        "s":[{"i":0,"sR":[{"t":3,"a":1000000007,"rV":2},{"t":3,"a":-1000000007,"rV":1},{"t":3,"a":3,"rV":-4}]}]})");
    BootGarage(R"(, { "name": "Plot", "use": "stations/construction", "position": [30, 0, -30],
                      "with": { "index": 0, "price": 10 } })");
    EXPECT_EQ(Lying(), 2'000'000'014);
    EXPECT_LE(Notes(), 1000);
    EXPECT_EQ(Money(), 0);
    // Had the saved -9 counted as paid, 19 would remain.
    EXPECT_EQ(Get<Construction>("Plot").CurrentResources().Find(ResourceType::Money)->RemainingAmountCurrent(), 10);
}

TEST_F(AbsurdNumbers, ARemoteValueThatWouldBreakTheGameGivesWayToItsDefault) {
    SetRemoteConfig(R"({ "game_config": { "playerMoveSpeed": 0, "playerIncreasedMoveSpeed": 3e38,
        "adBreakMoneyRewardAmount": -500, "idleOfflineEarningsPerHour": [9, -9], "noAdsTicketAmount": 7 } })");
    Boot(R"([{ "name": "Bin", "use": "stations/bin", "position": [10, 0, 0] }])");
    Do("walk " + PathOf("Bin"));

    const RemoteGameConfig& remote = Quorlent::RemoteConfig();
    const RemoteGameConfig defaults;
    EXPECT_EQ(remote.playerIncreasedMoveSpeed, defaults.playerIncreasedMoveSpeed);
    EXPECT_EQ(remote.adBreakMoneyRewardAmount, defaults.adBreakMoneyRewardAmount);
    // One negative entry makes the whole list give way, the good 9 included.
    EXPECT_EQ(remote.idleOfflineEarningsPerHour, defaults.idleOfflineEarningsPerHour);
    // A sound value is kept although others beside it were refused.
    EXPECT_EQ(remote.noAdsTicketAmount, 7);
}

}  // namespace
