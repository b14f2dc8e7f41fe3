/*
 * Checks how the SDK loads, shows and reports adverts, with placeholder adverts whose outcome a
 * script decides. StartWith configures and starts the SDK, Script sets how the adverts behave from
 * then on, and the tests step game time with Wait and read the recorded events. NoteResult gathers
 * the answers to rewarded shows in results. The retry test plugs in FailingMediation instead,
 * which refuses each rewarded load on the spot and lets the test call the listener directly.
 */
#include "engine/scene/time.h"
#include "services/adverts/placeholder_adverts.h"
#include "support/sdk_test.h"

using namespace QuorlentSpace;
using namespace testing;
using services::AdvertScript;

namespace {

const std::string units = R"("ad_internals":{"banner_id":"b","interstitial_id":"i","rewarded_id":"r"})";

class Adverts : public SdkTest {
protected:
    void StartWith(const std::string& sections) {
        Configure("{" + units + "," + sections + "}");
        StartSdk();
    }
    void Script(AdvertScript script) { outside->Adverts().SetScript(script); }
    engine::Callback<bool> NoteResult() {
        return {engine::Owner::Run(), [this](bool rewarded) { results.push_back(rewarded); }};
    }
    // Steps one frame at a time, so it returns within a frame of the card closing and a gap
    // measured next starts from there.
    void WatchToTheEnd() {
        ASSERT_TRUE(outside->Adverts().IsCardOpen());
        while (outside->Adverts().IsCardOpen()) Wait(FrameLength);
    }
    // The first 0.1 s puts each check just past a whole second, so a gap of 40 s is counted as 40
    // and not 41. The limit of 999 ends the loop if the advert never becomes available.
    int SecondsUntilInterstitial() {
        int seconds = 0;
        for (Wait(0.1); !Quorlent::InterstitialAvailable("break") && seconds < 999; ++seconds) Wait(1);
        return seconds;
    }

    std::vector<bool> results;
};

/// Every load fails, and the time of each rewarded attempt is noted.
struct FailingMediation : services::PlaceholderAdverts {
    void SetListener(AdFormat format, std::weak_ptr<AdListener> listener) override {
        if (format == AdFormat::Rewarded) rewarded = listener;
    }
    void Load(AdFormat format, const std::string&) override {
        if (format != AdFormat::Rewarded) return;
        attempts.push_back(static_cast<int>(engine::Time::Now()));
        // The failure arrives while Load is still running. The quote, the backslash and the line
        // break are there to be escaped in the reports.
        rewarded.lock()->OnLoadFailed({"no \"fill\"", {"w\\", 12, {{"net", "Failed", 3, "X", "a\nb"}}}});
    }

    std::weak_ptr<AdListener> rewarded;
    std::vector<int> attempts;
};

TEST_F(Adverts, FailedLoadsAreRetriedEverMoreSlowlyAndReportedAsValidJson) {
    FailingMediation mediation;
    // Plugged in before the SDK starts, so that the very first load at second 0 is already noted.
    const AdMediation::Plug plug(mediation);
    StartSdk();
    Wait(220);

    // The pauses grow by 5 s from 5 to 35 and then stay there: 105 + 35 = 140, then 175 and 210.
    // The next attempt would come at 245, after the wait of 220 s.
    EXPECT_THAT(mediation.attempts, ElementsAre(0, 5, 15, 30, 50, 75, 105, 140, 175, 210));
    EXPECT_EQ(Events("rew_not_loaded").at(0).Context(),
              R"({"error_info": "no \"fill\"", "waterfall_info_name": " w\\", "waterfall_info_latency": "12" })");
    EXPECT_EQ(
        Events("waterfall_info_rew_not_loaded").at(0).Context(),
        R"([{"network_name":"net","ad_load_state":"Failed", "latency":"3", "error_code":"X", "error_message":"a\nb"}])");

    // The revenue of 0.0123 is reported multiplied by 100000, as 1230.
    mediation.rewarded.lock()->OnLoaded({.adUnit = "r", .networkName = "\"n", .revenue = 0.0123});
    EXPECT_EQ(
        Events("rew_loaded").at(0).Context(),
        R"({"waterfall_info_name": " ", "waterfall_info_latency": "0", "network": "\"n", "ad_unit_identifier": " r" , )"
        R"("network_placement":"", "creative_identifier":"", "placement": "", "revenue_cpm": "1230"})");
    // A negative revenue is reported as 0.
    mediation.rewarded.lock()->OnRevenuePaid({.revenue = -1});
    EXPECT_EQ(Events("rew_paid").at(0).payload["revenue"].AsNumber(), 0);
}

TEST_F(Adverts, AShowRightAfterALoadLeavesOneFetchLoop) {
    StartSdk();
    Quorlent::ShowRewarded("cook", NoteResult());
    // Set once the advert is already on screen, so that one still plays while the loads after it
    // find nothing.
    Script(AdvertScript::None);
    WatchToTheEnd();
    ForgetEvents();
    Wait(29);
    // One loop makes three fetches in these 29 s. A second loop left running beside it would add
    // its own.
    EXPECT_EQ(Events("rew_fetch").size(), 3);
}

TEST_F(Adverts, ARewardIsGrantedOnceAndOnlyForAnAdvertWatchedOut) {
    StartSdk();
    for (const AdvertScript script :
         {AdvertScript::Fill, AdvertScript::Skip, AdvertScript::Fail, AdvertScript::None, AdvertScript::Fill}) {
        SCOPED_TRACE(static_cast<int>(script));
        Script(script);
        results.clear();
        Quorlent::ShowRewarded("cook", NoteResult());
        EXPECT_FALSE(Quorlent::RewardedAvailable("cook"));
        Wait(10);
        // Exactly one answer per show, and true only for the advert that was watched to its end.
        EXPECT_THAT(results, ElementsAre(script == AdvertScript::Fill));
    }
    // Five shows give only four starts, and rew_shown comes twice, as often as Fill does in the
    // list.
    EXPECT_EQ(Events("rew_start").size(), 4);
    EXPECT_EQ(Events("rew_shown").size(), 2);
    EXPECT_FALSE(Events("rew_shown").at(0).payload["batch_mode"].AsBool());
}

TEST_F(Adverts, ACallbackMayLoseItsOwnerAskAgainOrThrow) {
    StartSdk();
    // The owner is an empty entity, so the callback must be dropped and not called.
    Quorlent::ShowRewarded("cook", {engine::Entity(), [](bool) { FAIL(); }});
    Wait(4);
    // The show asked for within the callback is refused, which puts the single false into results.
    // The exception must end up in the log and not stop the next advert from loading.
    Quorlent::ShowRewarded("cook", {engine::Owner::Run(), [this](bool) {
                                        Quorlent::ShowRewarded("cook", NoteResult());
                                        throw std::runtime_error("boom");
                                    }});
    Wait(4);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(log.Take("boom"), 1);
    EXPECT_TRUE(Quorlent::RewardedAvailable("cook"));
}

TEST_F(Adverts, InterstitialsKeepTheirGaps) {
    StartWith(R"("ad_config":{"after_first_start":60,"between_interstitial_array":[40,50],"after_rewarded":45})");
    // First the 60 s after the first start, then the 40 and 50 of the array, and 35 once the array
    // is used up.
    for (const int gap : {60, 40, 50, 35}) {
        EXPECT_FALSE(Quorlent::ShowInterstitial("break"));
        EXPECT_EQ(SecondsUntilInterstitial(), gap);
        EXPECT_TRUE(Quorlent::ShowInterstitial("break"));
        WatchToTheEnd();
    }
    Quorlent::ShowRewarded("cook", {});
    WatchToTheEnd();
    // A rewarded advert holds back the interstitial as well, here for the configured 45 s.
    EXPECT_EQ(SecondsUntilInterstitial(), 45);
    // The shows refused above came too early, which is not reported as a lack of adverts.
    EXPECT_THAT(Events("int_nofill"), IsEmpty());

    Launch();
    StartSdk();
    // This is no longer the first start, so the wait is 30 s and not 60.
    EXPECT_EQ(SecondsUntilInterstitial(), 30);
}

TEST_F(Adverts, AnInterstitialCallsBackOnceWhateverBecomesOfIt) {
    StartWith(R"("ad_config":{"after_start":0,"between_interstitial":0,"after_rewarded":0})");
    int closes = 0;
    const auto show = [&] {
        closes = 0;
        const bool started = Quorlent::ShowInterstitial("break", {engine::Owner::Run(), [&] { ++closes; }});
        // A refused show has called back before it returns, while a started one must not have done
        // so yet. After the wait the count is 1 either way.
        EXPECT_EQ(closes, started ? 0 : 1);
        Wait(4);
        EXPECT_EQ(closes, 1);
        return started;
    };
    for (const AdvertScript script : {AdvertScript::Skip, AdvertScript::Fail, AdvertScript::None, AdvertScript::Fill}) {
        Script(script);
        EXPECT_EQ(show(), script != AdvertScript::None);
    }
    Quorlent::NoAds();
    EXPECT_FALSE(show());
    // The one event comes from the round with None; the refusal after NoAds adds none. Rewarded
    // adverts stay available.
    EXPECT_EQ(Events("int_nofill").size(), 1);
    EXPECT_TRUE(Quorlent::RewardedAvailable("cook"));
}

TEST_F(Adverts, TheFirstRowOfAPlacementDecidesAndOnlyOnAllows) {
    StartWith(R"("ad_config":{"after_start":0},"ads_placements":[{"placement":"a","status":"on"},
        {"placement":"a","status":"off"},{"placement":"b","status":"On"},{"placement":"c"}])");
    // The second row for a is ignored. For b the status On is not on, and c has no status, so both
    // are refused. B matches no row, as case counts, and is allowed.
    for (const auto& [placement, allowed] : {std::pair{"a", true}, {"b", false}, {"B", true}, {"c", false}}) {
        EXPECT_EQ(Quorlent::RewardedAvailable(placement), allowed) << placement;
        EXPECT_EQ(Quorlent::InterstitialAvailable(placement), allowed) << placement;
    }
}

TEST_F(Adverts, HidingTheBannerDuringItsWaitCancelsIt) {
    StartWith(R"("debug":false)");
    ForgetEvents();
    Wait(4);
    Quorlent::HideBanner();
    // The two waits make 6 s, longer than the 5.1 s in which the banner appears below, so a wait
    // that was not cancelled would show up here.
    Wait(2);
    EXPECT_THAT(Events(), IsEmpty());

    // Asking twice must give only one banner, and the second round checks that hiding it lets the
    // whole sequence start again.
    for (int round = 0; round < 2; ++round) {
        ForgetEvents();
        Quorlent::ShowBanner();
        Quorlent::ShowBanner();
        Wait(5.1);
        Quorlent::HideBanner();
        EXPECT_THAT(EventNames(), ElementsAre("banner_init", "banner_shown", "banner_paid", "banner_hide"));
    }
}

}  // namespace
