/*
 * Follows one finger from frame to frame and tells the control scheme of its press, hold and
 * release, and then of a tap or swipe. A lock silences the scheme while the finger is still
 * followed; a block drops the finger until the screen is empty or the widget over its press has
 * gone. State is changed before the scheme is called, because the scheme can call back into the
 * manager.
 */
#include "pawns/input/controls_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type.h"
#include "engine/widgets/pointer.h"
#include "pawns/input/controls.h"

using engine::TouchPhase;

namespace {

/// An exact diagonal counts as up or down.
Direction4 SwipeDirection(engine::Vec2 travel) {
    // A travel of (0.2, -0.3) is longer on y, and so counts as down.
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? Direction4::Right : Direction4::Left;
    return travel.y > 0 ? Direction4::Up : Direction4::Down;
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void ControlsManager::Describe(engine::Type<ControlsManager>& type) {
    type.State("currentControlType", &ControlsManager::currentControlType)
        .State("blocked", &ControlsManager::blocked)
        .State("locked", &ControlsManager::locked)
        .Action("Toggle", &ControlsManager::Toggle);
}

// Defined here, where ControlsBase is a complete type, as the unique_ptr needs in order to delete
// it.
ControlsManager::ControlsManager() = default;
ControlsManager::~ControlsManager() = default;

void ControlsManager::Setup(bool activate) {
    SetControlType(ControlType::PlayerOnFoot);
    if (activate) SetEnabled(true);
}

void ControlsManager::SetControlType(ControlType type) {
    currentControlType = type;
    if (type == ControlType::PlayerOnStreet) {
        SetControls(std::make_unique<DriveHoldControls>());
    } else {
        SetControls(std::make_unique<TouchControls>());
    }
}

void ControlsManager::SetControls(std::unique_ptr<ControlsBase> scheme) {
    // A finger that is already down is not pressed again for the new scheme, which hears of it
    // next as a hold or a release.
    controls = std::move(scheme);
    controls->Setup(*this);
}

void ControlsManager::Toggle(bool enable) {
    // Goes on only if the state changes: locked and asked to enable, or unlocked and asked to
    // disable.
    if (locked != enable) return;
    locked = !enable;
    if (!currentTouchData || !controls) return;
    // Copies, since the scheme may release the finger that it is being told about.
    if (locked) {
        controls->OnReleased(TouchData(*currentTouchData));
    } else {
        controls->OnResumed(TouchData(*currentTouchData));
    }
}

void ControlsManager::Release() {
    // With no finger followed this lifts the block, which is how an empty screen ends it. If a
    // finger vanished without an end phase, the first empty frame ends its touch and the second
    // lifts the block.
    blocked = currentTouchData.has_value();
    coveredPress.reset();
    if (currentTouchData) EndTouch();
}

void ControlsManager::ReleaseFromInterface() {
    // Copied first, since Release clears both the current touch and the covered press.
    std::optional<TouchData> press = currentTouchData;
    Release();
    if (blocked) coveredPress = std::move(press);
}

void ControlsManager::Uncover(std::span<const engine::Touch> touches) {
    const TouchData press = *std::exchange(coveredPress, std::nullopt);
    blocked = false;
    const auto finger = std::ranges::find(touches, press.Touch().fingerId, &engine::Touch::fingerId);
    // If that finger has lifted, the block is gone all the same, and another finger on the screen
    // can be pressed in this same frame.
    if (finger == touches.end() || IsOver(finger->phase)) return;
    // The copy keeps the old start position and press time; only the latest touch is replaced.
    currentTouchData.emplace(press).Update(*finger);
    if (!locked) controls->OnResumed(TouchData(*currentTouchData));
}

void ControlsManager::OnCreate() {
    if (instance) return engine::Destroy(Object());
    instance = this;
}

void ControlsManager::OnFrame() {
    if (!controls) return;
    if (!locked) controls->OnUpdate();

    const std::span<const engine::Touch> touches = engine::Input::Touches();
    if (touches.empty()) return Release();
    if (coveredPress && !engine::Pointer::WidgetAt(coveredPress->ScreenStartPosition())) Uncover(touches);
    for (const engine::Touch& touch : touches) {
        // Checked for each finger, as handling one may block the rest.
        if (!blocked) Handle(touch);
    }
}

void ControlsManager::Handle(const engine::Touch& touch) {
    // The scheme is handed copies, since it may release the finger that it is being told about.
    if (!currentTouchData) {
        // A finger that is already down when it is first heeded is pressed from where it is now.
        if (IsOver(touch.phase)) return;
        const TouchData press(currentTouchData.emplace(touch));
        if (!locked) controls->OnPressed(press);
        return;
    }
    if (touch.fingerId != currentTouchData->Touch().fingerId) return;

    // Updated before the end is handled, so that a tap or swipe is measured to where the finger
    // lifted.
    currentTouchData->Update(touch);
    if (IsOver(touch.phase)) return EndTouch();
    if (!locked) controls->Holding(TouchData(*currentTouchData));
}

void ControlsManager::EndTouch() {
    const TouchData touch = *std::exchange(currentTouchData, std::nullopt);
    // A locked scheme let go of the finger when the lock began.
    if (locked) return;
    controls->OnReleased(touch);
    // A press of 0.1 seconds is a tap if it travels 0.05 and a swipe if it travels 0.3. One of 0.2
    // seconds is only released.
    if (engine::Time::RealNow() - touch.PressedTime() > TAP_TIMEFRAME) return;
    if (engine::Length(touch.Delta()) < TAP_DISTANCE_MAX) return controls->OnTapped(touch);
    controls->OnSwiped(touch, SwipeDirection(touch.Delta()));
}
