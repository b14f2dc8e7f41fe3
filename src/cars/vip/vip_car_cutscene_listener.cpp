/*
 * Moves the camera to a VIP's car, through one of two transition listeners. Arrival uses the
 * first, once a run; the HUD button uses the second, but only if the car is out of view. With the
 * car in view, the request goes through its bay to the offer, which pops instead.
 */
#include "cars/vip/vip_car_cutscene_listener.h"

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "cars/vip/vip_hud.h"
#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "ui/camera/camera_focus_transition_listener.h"

void VIPCarCutsceneListener::Describe(engine::Type<VIPCarCutsceneListener>& type) {
    type.Field("cutsceneListener", &VIPCarCutsceneListener::cutsceneListener)
        .Field("focusOnVIPCarRequestedCutsceneListener",
               &VIPCarCutsceneListener::focusOnVIPCarRequestedCutsceneListener);
}

void VIPCarCutsceneListener::OnCreate() {
    FocusOnVIPCarButton::OnButtonPressed->Add(this, &VIPCarCutsceneListener::OnFocusRequested);
    if (const auto car = GetComponent<CarPitStop>()) car->onArrived.Add(this, &VIPCarCutsceneListener::OnArrived);
}

void VIPCarCutsceneListener::OnDestroy() {
    // The event is shared for the whole run and outlives this car, so the car takes its listener
    // off.
    FocusOnVIPCarButton::OnButtonPressed->Remove(this);
}

void VIPCarCutsceneListener::OnArrived() {
    // Reading and setting the flag in one step lets the first arrival find false and later ones
    // true.
    if (!std::exchange(*RewardedPitStop::FirstCutsceneShown, true)) cutsceneListener->Activate();
}

void VIPCarCutsceneListener::OnFocusRequested() {
    if (!IsOnScreen()) return focusOnVIPCarRequestedCutsceneListener->Activate();
    // In view already: the offer itself answers the tap.
    const auto car = GetComponent<CarPitStop>();
    // A car without a bay, or a bay without VIPs, leaves the tap without effect.
    const engine::Ref<Pitstop> bay = car ? car->TargetPitStop() : nullptr;
    if (const auto vips = bay ? bay->GetRewardedPitStop() : nullptr) vips->Beckon();
}

bool VIPCarCutsceneListener::IsOnScreen() const {
    const engine::Vec3 point = engine::Camera::Main()->WorldToScreenPoint(Object().Position());
    const engine::Vec2 screen = engine::Screen::Size();
    return point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
}
