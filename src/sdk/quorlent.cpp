/*
 * Forwards the game's static calls to the SDK parts that do the work and keeps no state of its
 * own. Start-up, configuration and the advert-free switch go to `QuorlentManager`, adverts to
 * `QuorlentAds`, and events to `QuorlentPlatformManager`, some of them by way of `Reports`. `Init`
 * comes first, since the other calls have little to work with until the manager's start-up has run
 * through.
 */
#include "sdk/quorlent.h"

#include "engine/scene/guard.h"
#include "sdk/adverts/quorlent_ads.h"
#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/analytics/reports.h"
#include "sdk/consent/gdpr_popup.h"
#include "sdk/native/call_native.h"
#include "sdk/native/companion.h"
#include "sdk/quorlent_manager.h"
#include "sdk/time/quorlent_server_manager.h"

namespace QuorlentSpace {

void Quorlent::Init() {
    QuorlentManager::Init();
}
bool Quorlent::Initialized() {
    return QuorlentManager::Initialized();
}
const std::string& Quorlent::AppVersion() {
    return QuorlentManager::AppVersion();
}
const RemoteGameConfig& Quorlent::RemoteConfig() {
    return QuorlentManager::RemoteConfig();
}
bool Quorlent::Debug() {
    return QuorlentManager::IsDebuggable();
}

// Leaves level and stage out of the event record, where the overload below sets both.
void Quorlent::SendEvent(const std::string& eventName, const std::string& context) {
    QuorlentPlatformManager::SendEvent({.name = eventName, .context = context});
}
void Quorlent::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    QuorlentPlatformManager::SendEvent({.name = eventName, .level = level, .stage = stage, .context = context});
}
void Quorlent::LevelStart(int level, const std::string& context) {
    Reports::LevelStart(level, context);
}
void Quorlent::LevelComplete(int level, const std::string& context) {
    Reports::LevelComplete(level, context);
}
void Quorlent::LevelFail(int level, const std::string& context) {
    Reports::LevelFail(level, context);
}
void Quorlent::StageStart(int level, int stage, const std::string& context) {
    Reports::StageStart(level, stage, context);
}
// Stage ends go straight to the four-argument `SendEvent`, while stage starts and level events go
// through `Reports`. `StageComplete(3, 2, "x")` sends "stage_complete" with level 3 and stage 2.
void Quorlent::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}
void Quorlent::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}
// The four currency calls differ only in the event name. The amount is passed on with its sign
// unchanged, so the name alone tells the direction: `SoftOutcome(50, 200, "shop")` reports 50, not
// -50.
void Quorlent::SoftIncome(int amount, int total, const std::string& place) {
    Reports::Currency("soft_income", amount, total, place);
}
void Quorlent::SoftOutcome(int amount, int total, const std::string& place) {
    Reports::Currency("soft_outcome", amount, total, place);
}
void Quorlent::HardIncome(int amount, int total, const std::string& place) {
    Reports::Currency("hard_income", amount, total, place);
}
void Quorlent::HardOutcome(int amount, int total, const std::string& place) {
    Reports::Currency("hard_outcome", amount, total, place);
}

void Quorlent::NoAds() {
    QuorlentManager::NoAds();
}
// Reads the live settings record, so it is true as soon as `NoAds` has returned, even if writing
// the file failed.
bool Quorlent::HasNoAds() {
    return QuorlentManager::Settings().noads;
}
void Quorlent::ShowBanner() {
    QuorlentAds::ShowBanner();
}
void Quorlent::HideBanner() {
    QuorlentAds::HideBanner();
}
bool Quorlent::InterstitialAvailable(const std::string& placement) {
    return QuorlentAds::InterstitialAvailable(placement);
}
bool Quorlent::ShowInterstitial(const std::string& placement, const engine::Callback<>& onClosed) {
    return QuorlentAds::ShowInterstitial(placement, onClosed);
}
bool Quorlent::RewardedAvailable(const std::string& placement) {
    return QuorlentAds::RewardedAvailable(placement);
}
void Quorlent::RewardedButtonActive(const std::string& placement) {
    // Availability is asked at this moment, so the event tells whether the button could have been
    // served when it was reported, not later when it is pressed.
    const char* name = RewardedAvailable(placement) ? "rew_pre" : "rew_nofill";
    QuorlentPlatformManager::SendEvent({.name = name, .context = placement, .placement = placement});
}
void Quorlent::ShowRewarded(const std::string& placement, const engine::Callback<bool>& onResult) {
    QuorlentAds::ShowRewarded(placement, onResult);
}

void Quorlent::GetServerTime(const engine::Callback<int>& onDone) {
    QuorlentServerManager::GetServerTime(onDone);
}
void Quorlent::ShowRatePopup() {
    // Through `CallNative` a missing or failing library costs a log line, which keeps the promise
    // that nothing in this class throws.
    CallNative<Companion>("ShowRatePopup", &Companion::ShowRatePopup);
}
void Quorlent::ShowGDPRPopup() {
    engine::Guard("consent pop-up", {}, &GdprPopup::ShowPopup);
}

}  // namespace QuorlentSpace
