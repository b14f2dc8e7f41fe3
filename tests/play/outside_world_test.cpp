/*
 * Plays the outside services against the game: consent, rewarded adverts, server time and
 * analytics. Answers arrive through callbacks while frames run, so each test asks, lets time pass,
 * and only then looks.
 */
#include "sdk/publisher_service.h"
#include "sdk/quorlent.h"
#include "support/game_test.h"

using namespace testing;

namespace {

using OutsideWorld = GameTest;

/// Asks, and runs a frame for the answer; -2 when none came.
int ServerTime(Driver& game) {
    // Differs from the -1 that an offline service answers, so silence and refusal can be told
    // apart.
    int told = -2;
    Quorlent::GetServerTime({engine::Owner::Run(), [&told](int seconds) { told = seconds; }});
    game.Frame();
    return told;
}

TEST_F(OutsideWorld, TheBootWaitsForConsentAndAdvertsThenAnswerToTouches) {
    SetRemoteConfig(R"({"internals": {"gdpr_enabled": true}, "gdpr": "true"})");
    Launch();
    EXPECT_FALSE(Game().Execute("ready")["ok"].AsBool());
    Do("tap [GdprPopup]/TestWithAccept/Accept");
    Do("ready");

    std::vector<bool> results;
    const engine::Callback<bool> note(engine::Owner::Run(), [&](bool rewarded) { results.push_back(rewarded); });
    Quorlent::ShowRewarded(QuorlentConfig::AD_REWARDED_COOK, note);
    Wait(1);
    Do("tap [Adverts]/Card/Close");
    for (const std::string script : {"fill", "skip", "fail", "none"}) {
        Do("adverts " + script);
        Wait(1);
        Quorlent::ShowRewarded(QuorlentConfig::AD_REWARDED_COOK, note);
        Wait(4);
    }
    // In order: the card closed by hand, then fill, skip, fail and none. Only fill earns the
    // reward, and each request is answered exactly once.
    EXPECT_THAT(results, ElementsAre(false, true, false, false, false));
}

TEST_F(OutsideWorld, TheServiceTellsTheVirtualTimeUnlessOffline) {
    Launch();
    for (const char* command : {"wait 10", "skip 3600", "pause", "wait 5", "resume"}) Do(command);
    // 10 + 3600 + 5: the seconds waited while paused count too.
    EXPECT_EQ(ServerTime(Game()), firstLaunchTime + 3615);
    EXPECT_THAT(AnalyticsEvents("app_start"), SizeIs(1));

    settings.offline = true;
    Boot();
    EXPECT_EQ(ServerTime(Game()), -1);
    EXPECT_FALSE(QuorlentSpace::PublisherService::Get().IsReachable());
}

}  // namespace
