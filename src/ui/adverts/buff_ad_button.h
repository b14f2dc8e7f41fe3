#pragma once
#include "state/save/save_data.h"
#include "ui/adverts/watch_ad_button.h"

namespace Buffs {
class Buff;
}
namespace engine {
class Text;
}

/// Offers the boost that is on its object, and counts it down. The count stands still while the button is off screen.
class BuffAdButton final : public WatchAdButtonTicket {
public:
    static void Describe(engine::Type<BuffAdButton>& description);

    Core::Storage::BuffType Type() const { return type; }

    /// Runs the boost for its whole length.
    void ActivateTimer();
    void ActivateTimer(int seconds);
    /// Back to the offer.
    void Reset();
    /// Withdraws the offer after `seconds`, unless the boost is running.
    void AutoHide(int seconds, const engine::Callback<>& callback = {});

private:
    void OnFrame() override;

    void CountDown();
    void ShowRunning(bool running);
    Buffs::Buff& GetBuff() const;

    Core::Storage::BuffType type = Core::Storage::BuffType::None;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::SceneObject> activeBackground;
    engine::Ref<engine::SceneObject> activeBuff;
    engine::Ref<engine::Text> timerText;

    float timer = 0;  ///< Seconds of game time, as is `autoHideTimer`.
    bool active = false;
    float autoHideTimer = 0;
    bool autoHideOn = false;
};
