#pragma once
#include <string>

/// This game's side of the publisher SDK: its identity, and the names it uses for adverts and events.
struct QuorlentConfig {
    /// Starts the SDK and asks for the banner. Runs once, before the first scene loads.
    static void Init();

    /// The game's id at the publisher service: 32 lower-case hexadecimal digits, set in the build.
    static std::string GameId();

    /// The version of this build. The version that is reported may differ: see `Quorlent::AppVersion`.
    static std::string BuildVersion();

    static constexpr const char* AD_INTERSTITIAL_AD_BREAK = "ad_interstitial_ad_break";
    static constexpr const char* AD_REWARDED_RESOURCE_STACK = "ad_rewarded_resource_stack";
    static constexpr const char* AD_REWARDED_CONSTRUCTION_STACK = "ad_rewarded_construction_stack";
    static constexpr const char* AD_REWARDED_VIP_CLIENT = "ad_rewarded_vip_client";
    static constexpr const char* AD_REWARDED_SPEED_INCREASE = "ad_rewarded_speed_increase";
    static constexpr const char* AD_REWARDED_INCOME_INCREASE = "ad_rewarded_income_increase";
    static constexpr const char* AD_REWARDED_COLLECT_IDLE = "ad_rewarded_collect_idle";
    static constexpr const char* AD_REWARDED_ZONE_UPGRADE = "ad_rewarded_zone_upgrade";
    static constexpr const char* AD_REWARDED_COOK = "ad_rewarded_cook";

    static constexpr const char* EVENT_GOAL = "event_goal";
};
