/*
 * Turns the saved time of the next offer into seconds left, runs them down to zero frame by frame,
 * and on a claim saves a new time and starts over.
 */
#include "ui/offers/daily_offer_timer.h"

#include <algorithm>

#include "engine/platform/wall_clock.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"

void DailyOfferTimer::OnCreate() {
    instance = this;
    InitTimeLeftTillOfferAvailable();
}

void DailyOfferTimer::OnFrame() {
    timeLeft = std::max(0.0, timeLeft - engine::Time::Delta());
}

void DailyOfferTimer::InitTimeLeftTillOfferAvailable() {
    const auto availableAt = static_cast<double>(GameDataManager::I()->Profile().timeWhenDailyOfferAvailable);
    timeLeft = std::max(0.0, availableAt - engine::WallClock::Get().Now());
}

void DailyOfferTimer::SetNewTimeLeftTillOfferAvailable() {
    // A negative setting counts as no wait, which makes the offer available at once.
    const int wait = std::max(0, Quorlent::RemoteConfig().secondsBetweeDailyOffers);
    GameDataManager::I()->Profile().timeWhenDailyOfferAvailable = engine::WallClock::Get().UnixSeconds() + wait;
    GameDataManager::I()->Save();
    timeLeft = wait;
}
