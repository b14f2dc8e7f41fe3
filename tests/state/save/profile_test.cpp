/*
 * Drives the player's wallet and the clock for time away through a booted game, then checks
 * memory, the saved file and the events sent. Wallet changes reach memory at once, while the file
 * and the pop-up follow after a short rest, so those tests wait before they look. The time tests
 * swap the server's reply or go offline, and expect -1 for an unknown time and 0 for the time
 * away.
 */
#include "engine/platform/http.h"
#include "state/events.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

using TheWallet = GameTest;

TEST_F(TheWallet, ABurstIsSavedAndShownOnceItRests) {
    Boot();
    // Six gains of 7 come 0.05 seconds apart, each before the wallet has rested, so the file still
    // holds zeros after the loop. The longer wait then lets one save through with 6 * 7 = 42.
    for (int i = 0; i < 6; ++i) {
        Profile().AddResource(ResourceType::Money, 7);
        Wait(0.05);
    }
    EXPECT_THAT(ReadFile("gamedata.json"), HasSubstr(R"({"t":3,"a":0,"e":0,"s":0})"));

    Wait(0.3);
    EXPECT_THAT(ReadFile("gamedata.json"), HasSubstr(R"({"t":3,"a":42,"e":42,"s":0})"));
    const engine::Json popUps = Do("find PickupPopUI")["objects"];
    EXPECT_EQ(std::ranges::count_if(popUps.Items(), [](const auto& popUp) { return popUp["active"].AsBool(); }), 1);
}

TEST_F(TheWallet, AmountsAndTotalsStopAtBothEnds) {
    constexpr int most = std::numeric_limits<int>::max();
    Boot();
    const auto money = [] {
        const auto entry = Profile().GetResourceSaveByType(ResourceType::Money);
        return std::tuple(entry.amount, entry.earnedTotal, entry.spentTotal);
    };

    Profile().AddResource(ResourceType::Money, 4);
    // Only 4 are there to take, so the amount stops at 0, yet the spent total grows by the full
    // 10.
    Profile().RemoveResource(ResourceType::Money, 10);
    EXPECT_EQ(money(), std::tuple(0, 4, 10));

    // 0 + most just fits the amount, but the earned total is already 4 and would overflow, so it
    // stops at most. The spent total does the same from 10.
    Profile().AddResource(ResourceType::Money, most);
    Profile().AddResource(ResourceType::Money, most);
    Profile().RemoveResource(ResourceType::Money, most);
    EXPECT_EQ(money(), std::tuple(0, most, most));

    // Taking away the lowest int would add 2147483648, one more than an int holds, so the amount
    // stops at 2147483647. Both totals stay where they are.
    Profile().RemoveResource(ResourceType::Money, std::numeric_limits<int>::min(), true, true, false);
    EXPECT_EQ(money(), std::tuple(most, most, most));
}

TEST_F(TheWallet, TheBusHearsOfTheKindThatChanged) {
    Boot();
    std::string heard;
    auto& bus = Events::Game();
    bus.OnRefreshResources[ResourceType::Money].Add(engine::Owner::Run(), [&] { heard += "money "; });
    bus.OnRefreshResources[ResourceType::RewardTicket].Add(engine::Owner::Run(), [&] { heard += "ticket "; });
    bus.OnRewardTicketsUpdated.Add(engine::Owner::Run(), [&] { heard += "buttons "; });

    Profile().AddResource(ResourceType::RewardTicket, 2, true, false);
    Profile().RemoveResource(ResourceType::RewardTicket, 1);
    Profile().AddResource(static_cast<ResourceType>(999), 1);
    Profile().AddResource(ResourceType::Money, 1);
    Wait(0.2);

    // Two ticket changes give two calls for the buttons but a single refresh, and kind 999 reaches
    // none of these listeners.
    EXPECT_EQ(heard, "buttons buttons ticket money ");
}

/// A service that gives the same reply to everything.
struct FixedService : engine::Http {
    explicit FixedService(engine::HttpResponse reply) : reply(std::move(reply)) {}
    engine::HttpResponse Fetch(const engine::HttpRequest&) override { return reply; }
    bool CanReach(const std::string&) const override { return true; }

    engine::HttpResponse reply;
    // Declared last, so it is built once reply is filled and destroyed before reply goes.
    Plug plug{*this};
};

using TimeAway = GameTest;

TEST_F(TimeAway, CountsFromThePauseAndOnlyOnline) {
    Boot();
    Quit();
    *settings.now += 3600;
    Boot();
    EXPECT_NEAR(static_cast<double>(GameDataManager::LoginTimeDifference()), 3600, 1);

    settings.offline = true;
    Boot();
    EXPECT_EQ(GameDataManager::LoginTimeDifference(), 0);
    EXPECT_EQ(GameDataManager::ServerTime(), -1);
}

TEST_F(TimeAway, AServerThatDoesNotAnswerIsNeverTakenForADate) {
    Boot();
    WriteFile("gamedata.json", "{}");
    {
        FixedService down({.status = 500});
        Saves().Load();
        Game().Frame();
        EXPECT_FALSE(Saves().MeasuringTimeAway());
        EXPECT_EQ(GameDataManager::LoginTimeDifference(), 0);
        // A failed request must not leave -1 behind as a timestamp in the profile.
        EXPECT_THAT(Profile().popupIdleMoneyTakeTimestamps, testing::IsEmpty());
    }

    // A save that already holds -1 as a timestamp gives no time away, rather than the whole span
    // since then.
    WriteFile("gamedata.json", R"({"player":{"popupIdleMoneyTakeTimestamps":{"keys":[0],"values":[-1]}}})");
    Boot();
    EXPECT_EQ(GameDataManager::LoginTimeDifference(), 0);
}

TEST_F(TimeAway, TheBackgroundRequestGivesTheTimeOrMinusOne) {
    Boot();
    const std::vector<std::tuple<int, std::string, int>> replies{
        {200, R"({"ts_int":1234})", 1234}, {200, "{}", -1}, {200, "", -1}, {200, "<html>", -1},
        {500, R"({"ts_int":1234})", -1},
    };
    for (const auto& [status, body, expected] : replies) {
        FixedService service({.status = status, .body = body});
        // Neither this 5 nor the 0 in seen is an expected value, so a reply that changed nothing
        // or a callback that never ran would fail the check.
        GameDataManager::SetServerTime(5);
        int seen = 0;
        GameDataManager::GetServerTimeAsync({engine::Owner::Run(), [&] { seen = GameDataManager::ServerTime(); }});
        service.Deliver();
        EXPECT_EQ(seen, expected) << status << " " << body;
    }
}

}  // namespace
