#include "world/construction/compass.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/quorlent.h"
#include "state/config/feature_data.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/camera/camera_focus_transition_listener.h"
#include "ui/camera/camera_manager.h"
#include "world/construction/construction.h"
#include "world/construction/interactable_marker.h"

namespace World {
namespace {

constexpr float ViewSize = 26;
constexpr float ButtonRestSeconds = 0.5f;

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
    return markers.empty() ? nullptr : std::ranges::min(markers, {}, DistanceToPlayer);
}

}  // namespace

void Compass::Describe(engine::Type<Compass>& type) {
    type.Field("data", &Compass::data)
        .Field("compassButton", &Compass::compassButton)
        .Action("Check", &Compass::Check)
        .Action("FindActiveConstructions", &Compass::FindActiveConstructions);
}

void Compass::OnStart() {
    Construction::GlobalOnComplete->Add(this, &Compass::Check);
    Levels::LevelManager::OnLevelCreated().Add(this, &Compass::Check);
    compassButton->Object().SetActive(false);
    Check();
}

void Compass::Check() {
    if (!GameDataManager::I()->Profile().startTutorialDone) return;
    compassButton->Object().SetActive(!ShownMarkers().empty());
}

void Compass::FindActiveConstructions() {
    if (!search) search = Start(Search());
}

engine::Routine Compass::Search() {
    const auto marker = NearestMarker();
    if (!marker || CameraManager::I()->Busy()) co_return;

    const auto element = marker->Object().GetComponentInParent<ISavableElement>();
    const int elementIndex = element ? element->ElementIndex() : 0;

    compassButton->SetInteractable(false);
    FlyTo(*marker, DistanceToPlayer(marker));
    co_await engine::Seconds(ButtonRestSeconds);
    compassButton->SetInteractable(true);
    QuorlentSpace::Quorlent::SendEvent("compass_button_pressed", GameDataManager::I()->Profile().currentLevelIndex + 1,
                                       elementIndex, "");
}

void Compass::FlyTo(InteractableMarker& marker, float distance) {
    const auto blend = [&](float secondsPerBaseDistance) {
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

    if (!listener) listener = Object().AddComponent<CameraFocusTransitionListener>();
    listener->SetSettings(settings);
    listener->Activate(true);
}

}  // namespace World
