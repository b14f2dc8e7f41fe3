/*
 * Drives the SDK facade through simulated launches and checks which events are recorded, with what
 * payload and at what time. A test configures first, then starts the SDK, lets simulated time pass
 * and reads the recorded events back through Events. Launch begins another run over the same
 * folder, so what one run stored can be checked in the next. Services are replaced through scoped
 * Plug objects, each declared after the object it refers to.
 */
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "sdk/native/companion.h"
#include "sdk/native/install_attribution.h"
#include "sdk/quorlent_manager.h"
#include "services/silent_libraries.h"
#include "support/sdk_test.h"

using namespace QuorlentSpace;
using namespace testing;

namespace {

using Analytics = SdkTest;

TEST_F(Analytics, APayloadHasItsKeysInOrderAndEarlyEventsAreDropped) {
    engine::Device::Get().uniqueId = "id";
    Configure(R"({"ad_config":{"test_ads":true}})");
    Quorlent::Init();
    // Init has been called but start-up hasn't finished, so this event is dropped and not queued:
    // the list of names below begins with app_start.
    Quorlent::SendEvent("too_early", "");
    StartSdk();
    Quorlent::LevelStart(5, "");
    Quorlent::StageStart(5, 2, "");
    // The quotes around bay are escaped twice on the way out, because the context is JSON text
    // itself and is stored as a string inside the payload. Level 5 and stage 2 in that payload
    // come from the StageStart before it, as this call passes neither.
    Quorlent::SoftOutcome(-3, 10, R"(the "bay")");

    EXPECT_THAT(EventNames(), ElementsAre("app_start", "fcm_token", "level_start", "stage_start", "soft_outcome"));
    EXPECT_THAT(Events().front().Context(), MatchesRegex("1.0.0; Load time: [0-9]+ms"));
    EXPECT_THAT(
        Events().back().payload.Dump(),
        StartsWith(
            R"({"level":5,"stage":2,"context":"{\"amount\":-3,\"total\":10,\"place\":\"the \\\"bay\\\"\"}",)"
            R"("app_ver":")" +
            QuorlentConfig::BuildVersion() +
            R"(","device":"Simulated device","device_id":"id",)"
            R"("device_idfa":"00000000-0000-0000-0000-000000000000","device_os":"Simulated system","source":"",)"
            R"("campaign":"","creative":"","tracker":"","external_device_id":"","source_app_id":"","placement":"",)"
            R"("ad_network":"","network_placement_id":"","revenue":0)"));
    EXPECT_EQ(Events().back().payload.Members().back().key, "batch_mode");
}

TEST_F(Analytics, TheSettingsOutliveTheRunUnlessTheyAreDamaged) {
    engine::Device::Get().uniqueId = "first";
    StartSdk();
    Quorlent::LevelStart(3, "");
    Quorlent::NoAds();

    Launch();
    StartSdk();
    EXPECT_TRUE(Quorlent::HasNoAds());
    EXPECT_EQ(Events("app_start").back().payload["device_id"].AsString(), "first");
    EXPECT_EQ(Events("app_start").back().payload["level"].AsInteger(), 3);

    Launch();
    // The level has the wrong type while deviceId is readable. The file is rejected as a whole, so
    // "half" isn't taken over and the identifier comes from the device again.
    engine::Files::Get().Write(folder / "QuorlentSettings.json", R"({"deviceId":"half","level":"x"})");
    StartSdk();
    EXPECT_EQ(log.Take("Quorlent save file was invalid!"), 1);
    EXPECT_EQ(QuorlentManager::Settings().deviceId, engine::Device::Get().uniqueId);
}

TEST_F(Analytics, StartUpFinishesWhenEveryNativeCallFails) {
    struct : Companion {
        [[noreturn]] static void Fail() { throw std::runtime_error("broken"); }
        void Init(const std::string&, const std::string&) override { Fail(); }
        void SendEvent(const std::string&, const std::string&, const std::string&) override { Fail(); }
        void DetermineAdvertisingInfo() override { Fail(); }
        bool CheckIdfa() override { Fail(); }
        std::string IDFA() override { Fail(); }
        void InitializeFB() override { Fail(); }
        void ShowRatePopup() override { Fail(); }
    } companion;
    struct : services::SilentPushMessaging {
        void SetUpNotifications() override { throw std::runtime_error("broken"); }
        std::string Token() override { throw std::runtime_error("broken"); }
    } push;
    // The plugs are declared after the objects they refer to, so they are destroyed first and
    // don't outlive them.
    const Companion::Plug companionPlug(companion);
    const PushMessaging::Plug pushPlug(push);
    Configure(R"({"game_settings":{"facebook_id":"1"},"ad_config":{"test_ads":true}})");

    StartSdk();

    EXPECT_EQ(QuorlentManager::DeviceIDFA(), Companion::noAdvertisingId);
    // Each caught failure leaves its message in the log. Seven of them mean that start-up went on
    // after the first one instead of stopping there.
    EXPECT_EQ(log.Take("broken"), 7);
}

TEST_F(Analytics, PingsNeverMixPlayWithMenus) {
    // A ping carries its samples as JSON text holding an array, so the text is parsed again to
    // count them.
    const auto samples = [](const SentEvent& ping) { return engine::Json::Parse(ping.fps).Items().size(); };
    StartSdk();
    Wait(43);
    Quorlent::LevelStart(4, "");
    Wait(21.5);

    const auto pings = Events("ping");
    // The 43 seconds in menus give two full pings of 19 and 20 samples. The 1 to 4 samples left
    // over go out in a ping of their own when the level starts, so they aren't mixed with the 19
    // taken during play.
    EXPECT_THAT(pings, ElementsAre(ResultOf(samples, 19), ResultOf(samples, 20), ResultOf(samples, AllOf(Gt(0), Lt(5))),
                                   ResultOf(samples, 19)));
    EXPECT_THAT(pings.at(0).fps, MatchesRegex(R"(\[((49|50),)+(49|50)\])"));
    // LevelStart(4) brings this ping about, yet it carries level 0: the leftover samples must be
    // sent before the new level is recorded.
    EXPECT_EQ(pings.at(2).payload["level"].AsInteger(), 0);
    EXPECT_EQ(pings.at(3).payload["level"].AsInteger(), 4);
}

TEST_F(Analytics, TwoMinutesAwayMakeANewSession) {
    StartSdk();
    // The limit is inclusive: 119 seconds without focus leave the count at 1, and 120 raise it to
    // 2. The clock moves between losing and regaining focus, so that span is what gets measured.
    for (const auto& [away, starts] : {std::pair{119, 1}, {120, 2}}) {
        runtime->SetFocused(false);
        outside->SkipTime(away);
        runtime->SetFocused(true);
        EXPECT_EQ(Events("app_start").size(), starts);
    }
    // A session begun by coming back has an empty context, unlike the first app_start of a run,
    // which carries the load time.
    EXPECT_EQ(Events("app_start").back().Context(), "");
}

TEST_F(Analytics, ExceptionsAreReportedAtMostOnceInFiveSeconds) {
    using engine::Log::Level;
    StartSdk();
    // Counted from start-up, boom 1 at 2 seconds is still inside the first five. Boom 2 at 6 is an
    // Error, so it is neither reported nor uses up the turn, and boom 3 goes out at the same
    // moment. Boom 4 comes 4 seconds later and is dropped without extending the pause, so boom 5,
    // 6 seconds after boom 3, goes out.
    for (const auto& [wait, level, message] : {std::tuple{2, Level::Exception, "boom 1"},
                                               {4, Level::Error, "boom 2"},
                                               {0, Level::Exception, "boom 3"},
                                               {4, Level::Exception, "boom 4"},
                                               {2, Level::Exception, "boom 5"}}) {
        Wait(wait);
        engine::Log::Write({level, message, "OnFrame"});
    }
    log.Take("boom");
    EXPECT_THAT(Events("tarvo_exception"),
                ElementsAre(Property(&SentEvent::Context, EndsWith(R"("exception":"boom 3","stackTrace":"OnFrame"})")),
                            Property(&SentEvent::Context, HasSubstr("boom 5"))));
}

TEST_F(Analytics, OfflineTimeIsKeptInChunksAndReportedByALaterRun) {
    Configure(R"({"internals":{"offline_time_enabled":true}})");
    {
        // The block ends the offline plug before the next launches, so the later runs can deliver
        // what this one stored.
        engine::OfflineHttp offline;
        const engine::Http::Plug plug(offline);
        StartSdk();
        Wait(25);
    }
    // Two runs follow but one event is expected, so time that has been reported must not be
    // reported again.
    for (int run = 0; run < 2; ++run) {
        Launch();
        StartSdk();
    }
    // Of the 25 seconds offline, 20 to 22 are reported: the last, unfinished chunk is lost.
    EXPECT_THAT(Events("offline_time"), ElementsAre(Property(&SentEvent::Context, MatchesRegex("2[0-2]"))));
}

// Gives no attribution for the first eight polls and one on the ninth, noting the whole second of
// each poll.
struct LateAttribution : services::OrganicAttribution {
    std::optional<Attribution> Current() override {
        polls.push_back(static_cast<int>(engine::Time::RealNow()));
        if (polls.size() < 9) return std::nullopt;
        return Attribution{.adid = "adid", .network = "Social", .fbInstallReferrer = referrer};
    }
    void TrackEvent(const std::string& token, const std::map<std::string, std::string>& parameters) override {
        // Without a level parameter at() throws, so nothing is recorded and the comparison in the
        // test fails.
        tracked.push_back(token + " " + parameters.at("level"));
    }

    std::string referrer =
        R"({"fb_install_referrer_publisher_platform":"unknown","fb_install_referrer_campaign_group_name":"Spring"})";
    std::vector<int> polls;
    std::vector<std::string> tracked;
};

TEST_F(Analytics, AttributionIsPolledEverMoreSlowlyAndThenTravelsWithEveryEvent) {
    LateAttribution attribution;
    const InstallAttribution::Plug plug(attribution);
    Configure(R"({"game_settings":{"adjust_id":"app","adjust_level_end":2,"adjust_level_end_token":"end"}})");
    StartSdk();
    Wait(250);
    Quorlent::LevelComplete(1, "");
    Quorlent::LevelComplete(2, "");

    // After the poll at 5 the gaps are 5, 10, 15, 20 and 25 seconds, then 30 each time. The ninth
    // poll brings the answer and ends the polling, although the wait runs on to 250.
    EXPECT_THAT(attribution.polls, ElementsAre(5, 10, 20, 35, 55, 80, 110, 140, 170));
    // The tryCount of 8 covers the polls that came back empty and leaves out the ninth.
    EXPECT_THAT(Events("conversion_data"), ElementsAre(Property(&SentEvent::Context, EndsWith(R"("tryCount":8})"))));
    // Source and campaign come from the referrer's JSON, where the platform "unknown" turns into
    // fb_unknown; the network name "Social" doesn't appear as the source.
    EXPECT_THAT(Events().back().payload.Dump(), HasSubstr(R"("source":"fb_unknown","campaign":"Spring")"));
    EXPECT_THAT(attribution.tracked, ElementsAre("end 2"));
}

}  // namespace
