/*
 * Runs a full-screen advert card from opening to closing. Open stores the close callback, resets
 * the card's look and starts the CountDown routine, which redraws once a frame and reports when
 * time is up. Close hides the card and hands control back through the stored callback.
 */
#include "services/adverts/advert_card.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace services {

void AdvertCard::Describe(engine::Type<AdvertCard>& type) {
    type.Field("duration", &AdvertCard::duration)
        .Field("countdown", &AdvertCard::countdown)
        .Field("ring", &AdvertCard::ring)
        .Field("hint", &AdvertCard::hint)
        .Field("earnedMark", &AdvertCard::earnedMark)
        .Field("interstitialHint", &AdvertCard::interstitialHint)
        .Field("rewardedHint", &AdvertCard::rewardedHint)
        .Field("earnedHint", &AdvertCard::earnedHint)
        .Action("Close", &AdvertCard::Close);
}

void AdvertCard::Open(bool isRewarded, engine::Callback<> onPlayedOut, engine::Callback<> onClosed) {
    closeCallback = std::move(onClosed);
    hint->SetText(isRewarded ? rewardedHint : interstitialHint);
    earnedMark->SetActive(false);
    Object().SetActive(true);
    Start(CountDown(isRewarded, std::move(onPlayedOut)));
}

void AdvertCard::Close() {
    Object().SetActive(false);
    // Empties the member before the call, so a callback that opens the card again keeps the new
    // callback it stored.
    std::exchange(closeCallback, {})();
}

engine::Routine AdvertCard::CountDown(bool isRewarded, engine::Callback<> onPlayedOut) {
    // With a duration of 3, 2.4 seconds left shows "3" and a ring filled to 0.2. A duration of
    // zero skips the loop, and with it the division.
    for (float left = duration; left > 0; left -= engine::Time::RealDelta()) {
        countdown->SetText(std::to_string(engine::CeilToInt(left)));
        ring->SetFillAmount(1 - left / duration);
        co_await engine::NextFrame{};
    }
    // The last pass still had time left, so the ring stopped short of full.
    ring->SetFillAmount(1);
    countdown->SetText("");
    if (isRewarded) {
        hint->SetText(earnedHint);
        earnedMark->SetActive(true);
    }
    // Comes last because the callback may close the card.
    onPlayedOut();
}

}  // namespace services
