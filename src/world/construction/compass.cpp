/*
 * Leads the player to the nearest shown marker by a camera flight. Check decides whether the
 * button shows, and OnFrame decides twice a second whether it pulses. A press runs
 * FindActiveConstructions, which starts Search; that picks the marker, lets FlyTo set up the
 * flight and rests the button for a moment. The search handle ties these together: while it is
 * held, a further press does nothing and the pulse stays off.
 */
#include "world/construction/compass.h"

#include <algorithm>

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "core/buttons/yoyo_button.h"
#include "engine/data/type.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/quorlent.h"
#include "state/config/feature_data.h"
#include "state/level/level_manager.h"
#include "state/milestones/tutorial_step.h"
#include "state/save/game_data_manager.h"
#include "ui/camera/camera_focus_transition_listener.h"
#include "ui/camera/camera_manager.h"
#include "world/construction/construction.h"
#include "world/construction/interactable_marker.h"
#include "world/construction/payment_spot.h"

namespace World {
namespace {

// Handed to the flight as its orthographic size.
constexpr float ViewSize = 26;
// How long the button refuses presses after a flight has begun.
constexpr float ButtonRestSeconds = 0.5f;
/// The wallet and the bays change slowly, and a look finds every marker.
constexpr float LookSeconds = 0.5f;

float DistanceToPlayer(const engine::Ref<InteractableMarker>& marker) {
    return engine::Distance(marker->Object().Position(), PlayerManager::I()->PlayerInstance()->Object().Position());
}

/// Those that are switched on but scaled out, as a worker's upgrade that is not for sale leaves its own, mark nothing
/// that the player can do: a flight there would show an empty floor.
std::vector<engine::Ref<InteractableMarker>> ShownMarkers() {
    auto markers = engine::FindAll<InteractableMarker>();
    std::erase_if(markers, [](const auto& marker) { return !marker->IsShown(); });
    return markers;
}

engine::Ref<InteractableMarker> NearestMarker() {
    const auto markers = ShownMarkers();
    // The minimum of an empty range is undefined, so that case is answered with null first. Of
    // markers equally near, the first one found wins.
    return markers.empty() ? nullptr : std::ranges::min(markers, {}, DistanceToPlayer);
}

}  // namespace

void Compass::Describe(engine::Type<Compass>& type) {
    type.Field("data", &Compass::data)
        .Field("compassButton", &Compass::compassButton)
        .Field("pulse", &Compass::pulse)
        .Action("Check", &Compass::Check)
        .Action("FindActiveConstructions", &Compass::FindActiveConstructions);
}

void Compass::OnStart() {
    Construction::GlobalOnComplete->Add(this, &Compass::Check);
    Levels::LevelManager::OnLevelCreated().Add(this, &Compass::Check);
    // Hidden before the check, because Check returns without touching the button until the
    // tutorial is done.
    compassButton->Object().SetActive(false);
    Check();
}

void Compass::Check() {
    if (!GameDataManager::I()->Profile().startTutorialDone) return;
    compassButton->Object().SetActive(!ShownMarkers().empty());
}

void Compass::OnFrame() {
    // Time is added up only when there is a pulse to drive. At 60 frames a second, a look comes
    // about every 30 frames.
    if (!pulse || (sinceLook += engine::Time::Delta()) < LookSeconds) return;
    sinceLook = 0;
    // The cheap questions come first, so that the search through the world in PurchaseAwaits is
    // skipped while the button is hidden or a flight is starting.
    const bool due = compassButton->Object().IsActive() && !search && PurchaseAwaits();
    // Play and Stop are called only on a change, not again at every look.
    if (due == pulsing) return;
    pulsing = due;
    if (pulsing) {
        pulse->Play();
    } else {
        pulse->Stop();
    }
}

bool Compass::PurchaseAwaits() {
    if (!engine::InWorld<TutorialStep>().empty()) return false;
    const auto waits = [](const Pitstop& bay) { return bay.PitStopCar() && !bay.PitStopCar()->Completed(); };
    if (std::ranges::any_of(engine::InWorld<Pitstop>(), waits)) return false;

    auto& profile = GameDataManager::I()->Profile();
    const auto affordable = [&](const engine::Ref<InteractableMarker>& marker) {
        const auto spot = marker->Object().GetComponentInParent<PaymentSpot>();
        // A marker counts only when it is the one its payment spot uses now, and that spot is
        // unlocked with a stage still to pay.
        if (!spot || !spot->Unlocked() || !spot->HasStageLeft() || spot->Interactable() != marker) return false;
        // Every kind must be covered in full by itself. With 120 Money left to pay, a wallet of
        // 120 is enough and one of 119 is not; plenty of another kind does not make up for it.
        return std::ranges::all_of(spot->CurrentResources(), [&](const RequiredResource& counter) {
            return counter.RemainingAmountCurrent() <= profile.GetResourceSaveByType(counter.Type(), false).amount;
        });
    };
    return std::ranges::any_of(ShownMarkers(), affordable);
}

void Compass::FindActiveConstructions() {
    if (!search) search = Start(Search());
}

engine::Routine Compass::Search() {
    const auto marker = NearestMarker();
    if (!marker || CameraManager::I()->Busy()) co_return;

    const auto element = marker->Object().GetComponentInParent<ISavableElement>();
    // Read before the wait below, so that the event needs nothing from a marker that may be gone
    // by then. A marker that belongs to no savable element is reported as 0.
    const int elementIndex = element ? element->ElementIndex() : 0;

    compassButton->SetInteractable(false);
    FlyTo(*marker, DistanceToPlayer(marker));
    co_await engine::Seconds(ButtonRestSeconds);
    compassButton->SetInteractable(true);
    // Levels are reported counting from 1: index 0 is sent as 1.
    QuorlentSpace::Quorlent::SendEvent("compass_button_pressed", GameDataManager::I()->Profile().currentLevelIndex + 1,
                                       elementIndex, "");
}

void Compass::FlyTo(InteractableMarker& marker, float distance) {
    const auto blend = [&](float secondsPerBaseDistance) {
        // Flight time grows with distance. With a base distance of 10 and 1 second for it, a
        // marker 25 away takes 2.5 seconds; one 2 away would take 0.2 and is raised to the minimum
        // if that is longer.
        const float seconds = distance / data->baseDistance * secondsPerBaseDistance;
        return engine::CameraBlend{.style = engine::CameraBlend::Style::EaseOut,
                                   .time = std::max(seconds, data->minimalPossibleTravelTime)};
    };

    CameraCutsceneSettings settings;
    settings.target = marker.Object();
    settings.force = true;
    settings.delay = 0;
    settings.waitTime = data->cameraMoveToTime + data->cameraWaitTime;
    settings.customBlend =
        Optional(TransitionCameraBlends{blend(data->cameraMoveToTime), blend(data->cameraMoveBackTime)});
    settings.orthoSize = Optional(ViewSize);

    // The listener is made at the first flight and used again for later ones. It gets its settings
    // before it is activated.
    if (!listener) listener = Object().AddComponent<CameraFocusTransitionListener>();
    listener->SetSettings(settings);
    listener->Activate(true);
}

}  // namespace World
