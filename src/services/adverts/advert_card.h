#pragma once
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

/// The full-screen card that stands in for an advert: a countdown and a close button.
class AdvertCard : public engine::Component {
public:
    static void Describe(engine::Type<AdvertCard>& type);

    /// `onPlayedOut` runs when the countdown ends, unless the card was closed before.
    void Open(bool isRewarded, engine::Callback<> onPlayedOut, engine::Callback<> onClosed);
    void Close();
    bool IsOpen() const { return Object().IsActiveSelf(); }

private:
    engine::Routine CountDown(bool isRewarded, engine::Callback<> onPlayedOut);

    float duration = 3;  ///< Seconds of real time.
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::SceneObject> earnedMark;  ///< Replaces the countdown once the reward is earned.
    std::string interstitialHint;
    std::string rewardedHint;
    std::string earnedHint;

    engine::Callback<> closeCallback;
};

}  // namespace services
