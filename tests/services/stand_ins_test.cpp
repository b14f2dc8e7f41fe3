/*
 * Checks the simulated services that take the place of real ones: the rewarded advert card, the
 * rotating event file, and the rule for which service addresses a launch accepts.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "services/adverts/placeholder_adverts.h"
#include "support/sdk_test.h"

using namespace testing;

namespace {

using StandIns = SdkTest;

TEST_F(StandIns, ARewardedCardWaitsForItsCloseButtonAndRunsWhileTheGameIsPaused) {
    outside->Adverts().SetScript(std::nullopt);
    StartSdk();
    std::vector<bool> results;
    // Closing the card after 2.8 seconds gives no reward, closing it after 60 does. The time scale
    // is 0 while it is watched, so the card must count unscaled time.
    for (const double watched : {2.8, 60.0}) {
        Quorlent::ShowRewarded("cook", {engine::Owner::Run(), [&](bool rewarded) { results.push_back(rewarded); }});
        engine::Time::SetScale(0);
        Wait(watched);
        engine::FindFirst<engine::Button>()->onClick.Raise();
        engine::Time::SetScale(1);
        Wait(1);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(StandIns, TheEventFileRotatesAtOneMegabyteCountingEarlierRuns) {
    // Each run adds 400,000 characters. Two such events fit into one megabyte; the third would
    // exceed it, so the first two move to events.1.jsonl and one remains in the current file.
    for (int run = 0; run < 3; ++run) {
        Launch();
        StartSdk();
        Quorlent::SendEvent("big", std::string(400'000, 'x'));
    }
    EXPECT_THAT(Events("big"), SizeIs(1));
    EXPECT_GT(std::filesystem::file_size(folder / "events.1.jsonl"), 800'000);
}

TEST_F(StandIns, TheServiceMustBeEncryptedOrOnLoopback) {
    // The second address merely begins like a loopback one, so the host must be compared as a
    // whole.
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "example.com", "file:///etc"}) {
        EXPECT_THROW(Launch({.url = url}), std::runtime_error) << url;
    }
    EXPECT_NO_THROW(Launch({.url = "https://example.com/"}));
}

}  // namespace
