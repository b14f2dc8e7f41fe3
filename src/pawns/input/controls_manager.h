#pragma once
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "pawns/input/touch_data.h"

class ControlsBase;

/// Turns touches into presses, holds, releases, taps and swipes for the control scheme in force.
/// The game is played with one finger: while one is down, others are ignored.
class ControlsManager : public engine::Component {
public:
    enum class ControlType { PlayerOnFoot, PlayerOnStreet };

    /// A press no longer than this, in real seconds, is a tap or a swipe.
    static constexpr float TAP_TIMEFRAME = 0.15f;
    /// A quick press that travels this far, in screen widths, is a swipe.
    static constexpr float TAP_DISTANCE_MAX = 0.1f;

    static void Describe(engine::Type<ControlsManager>& type);
    static engine::Ref<ControlsManager> I() { return instance; }
    ControlsManager();
    ~ControlsManager() override;

    /// Until this is called, touches do nothing.
    void Setup(bool activate);
    void SetControlType(ControlType type);
    void SetControls(std::unique_ptr<ControlsBase> scheme);
    /// Switching off is a lock, as for a cutscene: the finger is let go of, so the player stops, but still followed.
    /// A finger that is down when the lock ends steers again at once, from where it came down.
    void Toggle(bool enable);
    bool Locked() const { return locked; }
    /// Lets go of the finger that is down, and then ignores touches until the screen is free of them.
    void Release();
    /// The same for a finger that came down on the interface. It is heeded again, from where it came down, as soon as
    /// nothing catches touches there, as when an advert or a pop-up closes under it.
    void ReleaseFromInterface();

    ControlsBase* Controls() const { return controls.get(); }
    const std::optional<TouchData>& CurrentTouchData() const { return currentTouchData; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Handle(const engine::Touch& touch);
    void EndTouch();
    /// Heeds a covered press again, from where it came down, once nothing catches touches there.
    void Uncover(std::span<const engine::Touch> touches);

    static inline engine::Ref<ControlsManager> instance;

    ControlType currentControlType = ControlType::PlayerOnFoot;
    std::unique_ptr<ControlsBase> controls;
    std::optional<TouchData> currentTouchData;
    bool blocked = false;
    std::optional<TouchData> coveredPress;  ///< A blocked finger that came down on the interface.
    bool locked = false;
};
