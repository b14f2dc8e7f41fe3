#include "pawns/input/controls_manager.h"

#include <cmath>

#include "engine/data/type.h"
#include "pawns/input/controls.h"

using engine::TouchPhase;

namespace {

/// An exact diagonal counts as up or down.
Direction4 SwipeDirection(engine::Vec2 travel) {
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? Direction4::Right : Direction4::Left;
    return travel.y > 0 ? Direction4::Up : Direction4::Down;
}

}  // namespace

void ControlsManager::Describe(engine::Type<ControlsManager>& type) {
    type.State("currentControlType", &ControlsManager::currentControlType)
        .State("blocked", &ControlsManager::blocked)
        .Action("Toggle", &ControlsManager::Toggle);
}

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
    controls = std::move(scheme);
    controls->Setup(*this);
}

void ControlsManager::Toggle(bool enable) {
    if (enable == IsEnabled()) return;
    if (!enable) Release();
    SetEnabled(enable);
}

void ControlsManager::Release() {
    blocked = currentTouchData.has_value();
    if (currentTouchData) EndTouch();
}

void ControlsManager::OnCreate() {
    if (instance) return engine::Destroy(Object());
    instance = this;
}

void ControlsManager::OnFrame() {
    if (!controls) return;
    controls->OnUpdate();

    const std::span<const engine::Touch> touches = engine::Input::Touches();
    if (touches.empty()) return Release();
    for (const engine::Touch& touch : touches) {
        if (!blocked) Handle(touch);
    }
}

void ControlsManager::Handle(const engine::Touch& touch) {
    // The scheme is handed copies, since it may release the finger that it is being told about.
    if (!currentTouchData) {
        if (touch.phase == TouchPhase::Began) controls->OnPressed(TouchData(currentTouchData.emplace(touch)));
        return;
    }
    if (touch.fingerId != currentTouchData->Touch().fingerId) return;

    currentTouchData->Update(touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return EndTouch();
    controls->Holding(TouchData(*currentTouchData));
}

void ControlsManager::EndTouch() {
    const TouchData touch = *std::exchange(currentTouchData, std::nullopt);
    controls->OnReleased(touch);
    if (engine::Time::RealNow() - touch.PressedTime() > TAP_TIMEFRAME) return;
    if (engine::Length(touch.Delta()) < TAP_DISTANCE_MAX) return controls->OnTapped(touch);
    controls->OnSwiped(touch, SwipeDirection(touch.Delta()));
}
