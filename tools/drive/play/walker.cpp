#include "drive/play/walker.h"

#include "drive/driver.h"
#include "drive/play/route.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer.h"
#include "pawns/input/controls_manager.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

namespace {

/// About as far as the player slides after the finger lifts.
constexpr float ArrivalRadius = 0.8f;
constexpr float CornerRadius = 0.9f;
/// Cars and doors move, so a route is not trusted for long.
constexpr double RouteLifetime = 1;
constexpr float ThumbTravel = 0.1f;  ///< Screen widths.
/// Frames of pushing that turn the player most of the way round.
constexpr int TurnFrames = 6;

/// A spot on the screen that no widget covers.
std::optional<Vec2> FreeSpot() {
    for (const float height : {0.3f, 0.45f, 0.6f, 0.2f}) {
        for (const float across : {0.5f, 0.35f, 0.65f}) {
            const Vec2 spot = engine::Screen::Size() * Vec2(across, height);
            if (!engine::Pointer::WidgetAt(spot)) return spot;
        }
    }
    return {};
}

}  // namespace

bool Walker::HasControl() {
    return PlayerManager::I() && PlayerManager::I()->PlayerInstance() &&
           GameUI::I()->IsCurrent(GameScreenType::Gameplay) && ControlsManager::I()->IsEnabled() &&
           engine::Time::Scale() > 0;
}

Vec3 Walker::PlayerPosition() {
    return PlayerManager::I()->PlayerInstance()->Object().Position();
}

bool Walker::WalkTo(Vec3 target, double seconds, const std::function<bool()>& enough) {
    const double deadline = driver.Elapsed() + seconds;
    std::vector<Vec3> route;
    double replanAt = 0;
    const auto toward = [](Vec3 place) { return engine::Flat(place - PlayerPosition()); };

    bool done = false;
    while (!(done = enough && enough()) && driver.Elapsed() < deadline) {
        if (HasControl() && driver.Elapsed() >= replanAt) {
            route = PlanRoute(PlayerPosition(), target);
            replanAt = driver.Elapsed() + RouteLifetime;
        }
        if (!HasControl() || route.empty()) {
            LetGo();
            driver.Frame();
            continue;
        }

        while (route.size() > 1 && engine::Length(toward(route.front())) < CornerRadius) route.erase(route.begin());
        done = route.size() == 1 && engine::Length(toward(route.front())) < ArrivalRadius;
        if (done) break;
        Push(toward(route.front()));
    }

    // The player reaches forward, so it must face a thing that it could not stand on.
    const bool standsOff = done && !(enough && enough()) && engine::Length(toward(target)) > ArrivalRadius;
    for (int frame = 0; standsOff && frame < TurnFrames && HasControl(); ++frame) Push(toward(target));
    LetGo();
    return done;
}

void Walker::Push(Vec3 direction) {
    // The game drops a finger when it takes control away, and heeds only a fresh one afterwards.
    if (thumb && !ControlsManager::I()->CurrentTouchData()) return LetGo();
    if (!thumb) {
        thumb = FreeSpot();
        return thumb ? driver.Touch(TouchPhase::Began, *thumb) : driver.Frame();
    }
    const Vec3 viewer = CameraManager::I()->Camera()->Object().Position();
    const Vec3 stick =
        engine::Inverse(engine::LookRotation(engine::Flat(PlayerPosition() - viewer))) * engine::Normalized(direction);
    driver.Touch(TouchPhase::Moved, *thumb + Vec2(stick.x, stick.z) * (ThumbTravel * engine::Screen::Size().x));
}

void Walker::LetGo() {
    if (const auto spot = std::exchange(thumb, {})) driver.Touch(TouchPhase::Ended, *spot);
}
