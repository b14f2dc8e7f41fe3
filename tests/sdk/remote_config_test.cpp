/*
 * Runs the SDK against a server on loopback and checks what it asks for, which answers it accepts
 * and what it keeps in the cache file. The server's reply has to be set before StartSdk, which
 * makes the download; Configure puts an earlier configuration in place that stays in force when
 * the download can't be used. Further tests cover scene objects switched by remote fields and the
 * time asked from the server.
 */
#include "engine/data/content.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "sdk/config/quorlent_remote_config.h"
#include "support/loopback_server.h"
#include "support/sdk_test.h"

using namespace QuorlentSpace;
using namespace testing;

namespace {

class RemoteConfig : public SdkTest {
protected:
    static std::string Read(const std::filesystem::path& file) { return engine::Files::Get().Read(file); }

    // Token and advert key share one text, so a single search finds either of them where it
    // shouldn't be. The caFile lets the client accept the server's own certificate.
    void LaunchWith(const LoopbackServer& server) {
        Launch(
            {.url = server.Url(), .appToken = "t0ps3cret", .adKey = "t0ps3cret", .caFile = server.CertificateFile()});
    }

    /// Asks, and runs a frame for the answer; -2 when none came.
    int ServerTime() {
        int told = -2;
        Quorlent::GetServerTime({engine::Owner::Run(), [&told](int seconds) { told = seconds; }});
        Wait(FrameLength);
        return told;
    }

    const std::string earlier = R"({"game_config":{"playerMoveSpeed":7},"version":"cached"})";
    LoopbackServer server{"127.0.0.1"};
};

TEST_F(RemoteConfig, TheRequestNamesTheBuildAndTheDeviceAndCarriesTheToken) {
    LaunchWith(server);
    // The space, & and = would split the query if they were sent as they are, and / is escaped
    // too. The é becomes its two UTF-8 bytes, %C3%A9.
    engine::Device::Get().uniqueId = "a b&c=d/é";
    server.SetReply({.status = 204});
    StartSdk();

    const auto request = server.Requests().at(0);
    // The request_id has nine digits and starts with 1 to 8, so it lies between 100000000 and
    // 899999999.
    EXPECT_THAT(request.target,
                MatchesRegex("/mobile/configs/[0-9a-f]{32}/" + QuorlentConfig::BuildVersion() +
                             "\\?request_id=[1-8][0-9]{8}&device_idfa=00000000-0000-0000-0000-000000000000"
                             "&device_id=a%20b%26c%3Dd%2F%C3%A9"));
    EXPECT_EQ(request.authorization, "Bearer t0ps3cret");
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_THAT(Read(file), Not(HasSubstr("t0ps3cret"))) << file;
    }
}

TEST_F(RemoteConfig, ADownloadIsAppliedAndCachedByteForByte) {
    // The odd spacing, the CRLF and the key "new" would be lost if the cache were written from
    // parsed data, so comparing with this text shows that the downloaded bytes themselves are
    // stored.
    const std::string document =
        "{ \"version\": \"9.9\", \"new\": [],\r\n \"game_config\": {\"idleLimits\": [1, 2]} }\n";
    server.SetReply({.body = document});
    LaunchWith(server);
    QuorlentRemoteConfig::Apply(earlier);
    // Held across the download on purpose: a reference taken earlier must stay valid and still
    // reads 7 afterwards, while a fresh call gives the new values.
    const RemoteGameConfig& replaced = Quorlent::RemoteConfig();
    StartSdk();

    EXPECT_THAT(Quorlent::RemoteConfig().idleLimits, ElementsAre(1, 2));
    // The new section replaces the old one entirely. Fields it doesn't name take their defaults,
    // here 50 and a speed of 15, and not the 7 that was in force before.
    EXPECT_THAT(Quorlent::RemoteConfig().idleOfflineEarningsPerHour, ElementsAre(50));
    EXPECT_EQ(Quorlent::RemoteConfig().playerMoveSpeed, 15);
    EXPECT_EQ(replaced.playerMoveSpeed, 7);
    EXPECT_EQ(Quorlent::AppVersion(), "9.9");
    EXPECT_EQ(Read(CacheFile()), document);
    // The owner may read and write the file; group and others have no access.
    EXPECT_EQ(std::filesystem::status(CacheFile()).permissions(), std::filesystem::perms(0600));
}

TEST_F(RemoteConfig, AnyOtherOutcomeLeavesTheEarlierOneInForceAndStartUpFinishes) {
    const auto expectEarlier = [&] {
        Configure(earlier);
        StartSdk();
        EXPECT_EQ(Quorlent::RemoteConfig().playerMoveSpeed, 7);
        // The earlier document carries the version "cached", yet the build's own version is
        // reported. A document's version counts once it has been downloaded, as with "9.9" above.
        EXPECT_EQ(Quorlent::AppVersion(), QuorlentConfig::BuildVersion());
        EXPECT_EQ(Read(CacheFile()), earlier);
    };
    // The 500 has a well-formed body, so its status has to rule it out. The "fast" reply is valid
    // JSON and fails on the type of one field. The silent one tests that start-up doesn't wait for
    // ever.
    const LoopbackServer::Reply replies[] = {
        {.status = 204},    {.status = 500, .body = "{}"},
        {.body = "<html>"}, {.body = ""},
        {.body = "null"},   {.body = R"({"game_config":{"playerMoveSpeed":"fast"}})"},
        {.silent = true},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(fmt::format("{} {} silent={}", reply.status, reply.body, reply.silent));
        server.SetReply(reply);
        LaunchWith(server);
        expectEarlier();
    }
    // One request for each reply: a failure isn't tried again within the run.
    EXPECT_EQ(server.Requests().size(), std::size(replies));

    SCOPED_TRACE("refused");
    // The temporary server is destroyed at the end of this statement, so its port is closed when
    // the address is used and the connection is refused.
    const std::string closedPort = LoopbackServer().Url();
    Launch({.url = closedPort});
    expectEarlier();
}

TEST_F(RemoteConfig, ABadConsentFlagLeavesTheOtherSectionsInForceButIsNotCached) {
    // The speed of 9 is taken although "maybe" is no valid flag. The document isn't cached, so a
    // later run doesn't start from it.
    server.SetReply({.body = R"({"game_config":{"playerMoveSpeed":9},"gdpr":"maybe"})"});
    LaunchWith(server);
    StartSdk();
    EXPECT_EQ(Quorlent::RemoteConfig().playerMoveSpeed, 9);
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(RemoteConfig, ADamagedCacheGivesWayToTheShippedDefaultAndIsNotLogged) {
    std::string logged;
    engine::Log::AddHook(engine::Owner::Run(), [&](const auto& entry) { logged += entry.message; });
    // The text breaks off inside the secret, so an error message that quoted the input around the
    // fault would reveal it.
    Configure(R"({"game_settings":{"ga_secret":"t0ps3cret)");
    StartSdk();

    EXPECT_THAT(logged, AllOf(HasSubstr("LoadLocalGameConfig"), Not(HasSubstr("t0ps3cret"))));
    EXPECT_TRUE(Quorlent::RemoteConfig().playerSpeedShowRewarded) << "the shipped file must be named for this version";
    EXPECT_TRUE(Quorlent::RewardedAvailable(QuorlentConfig::AD_REWARDED_COOK));
    // The hook writes to the local variable logged, so the run that owns the hook must end before
    // that variable goes out of scope.
    runtime.reset();
}

TEST_F(RemoteConfig, ATogglerFollowsItsFlagAndLeavesObjectsAloneWithoutOne) {
    // On starts inactive and Off active, so both checks need a real change. Field names are
    // matched with their case, so Debug_enabled is not found, and rewardChestPopupType doesn't
    // serve as a flag; these two log a message and leave their object as it was.
    engine::Content::Provide("scenes/test", R"({"objects": [
        {"name": "On", "active": false}, {"name": "Off"}, {"name": "Untouched"},
        {"name": "Togglers", "components": {
            "RemoteToggler": {"remoteFieldName": "adBreakEnabled", "toggleObjects": "/On"},
            "RemoteToggler#2": {"remoteFieldName": "debug_enabled", "toggleObjects": "/Off"},
            "RemoteToggler#3": {"remoteFieldName": "Debug_enabled", "toggleObjects": "/Untouched"},
            "RemoteToggler#4": {"remoteFieldName": "rewardChestPopupType", "toggleObjects": "/Untouched"}}}]})");
    engine::Scenes::Load("scenes/test");
    Wait(0.1);

    EXPECT_TRUE(engine::Scenes::FindObject("On")->IsActive());
    EXPECT_FALSE(engine::Scenes::FindObject("Off")->IsActive());
    EXPECT_TRUE(engine::Scenes::FindObject("Untouched")->IsActive());
    EXPECT_EQ(log.Take("Remote field - "), 2);
}

TEST_F(RemoteConfig, ServerTimeIsTheServicesOrMinusOne) {
    EXPECT_EQ(ServerTime(), StartTime);

    LaunchWith(server);
    // The 201 has a good body and still gives -1, so the status is checked as well. The lowest
    // 32-bit number is turned into -1 too, so that a caller has one value to test for failure.
    const std::pair<LoopbackServer::Reply, int> cases[] = {
        {{.body = R"({"ts_int":1234})"}, 1234},
        {{.status = 201, .body = R"({"ts_int":1234})"}, -1},
        {{.body = R"({"ts_int":-2147483648})"}, -1},
        {{.body = "{}"}, -1},
        {{.body = ""}, -1},
        {{.body = "soon"}, -1},
    };
    for (const auto& [reply, time] : cases) {
        server.SetReply(reply);
        EXPECT_EQ(ServerTime(), time) << reply.body;
    }

    server.SetReply({.silent = true});
    int told = -2;
    // Uses the real clock, because simulated time would not show that the call blocks.
    const auto asked = std::chrono::steady_clock::now();
    Quorlent::GetServerTime({engine::Owner::Run(), [&told](int seconds) { told = seconds; }});
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500)) << "the frame must go on";
    Wait(FrameLength);
    EXPECT_EQ(told, -1);
    EXPECT_EQ(log.Take("Error parsing server response: "), 1);
    EXPECT_THAT(server.Requests(), Each(FieldsAre("/mobile/info", "Bearer t0ps3cret")));
}

}  // namespace
