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
/// A loose stop keeps its target within a pawn's reach.
constexpr float Reach = 2;
/// One loose stop in this many goes past first: the thumb lifts a few frames late.
constexpr int OvershootOdds = 4;
constexpr float ShortestOvershoot = 1;
constexpr float LongestOvershoot = 4;
/// How much longer than the way to its target the way to a loose stop may be.
constexpr float MostDetour = 2 * Reach;
/// Seconds. What is past cannot always be walked to, and the thumb turns back soon anyway.
constexpr double OvershootTime = 0.5;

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
    return PlayerManager::Current() && GameUI::I()->IsCurrent(GameScreenType::Gameplay) &&
           ControlsManager::I()->IsEnabled() && !ControlsManager::I()->Locked() && engine::Time::Scale() > 0;
}

Vec3 Walker::PlayerPosition() {
    return PlayerManager::Current()->Object().Position();
}

bool Walker::WalkTo(Vec3 target, double seconds, const std::function<bool()>& enough) {
    const double deadline = driver.Elapsed() + seconds;
    const auto isEnough = [&] { return enough && enough(); };

    // Each walk draws the same numbers whatever they come to, so that one walk does not shift the next one's.
    Vec3 stop = target;
    bool overshoots = false;
    float overshoot = 0;
    if (aim == Aim::Loose) {
        engine::Random& whims = driver.Whims();
        const Vec2 offset = whims.InsideUnitCircle() * Reach;
        overshoots = whims.Range(0, OvershootOdds) == 0;
        overshoot = whims.Range(ShortestOvershoot, LongestOvershoot);
        stop = LooseStop(target, Vec3(offset.x, 0, offset.y));
    }

    bool done = Steer(stop, deadline, enough);
    if (done && overshoots && !isEnough()) {
        const Vec3 past = PlayerPosition() + engine::Flat(PlayerManager::Current()->Object().Forward()) * overshoot;
        Steer(past, std::min(deadline, driver.Elapsed() + OvershootTime), enough);
        done = isEnough() || Steer(stop, deadline, enough);
    }

    // The player reaches forward, so it must face a thing that it could not stand on.
    const auto toward = [](Vec3 place) { return engine::Flat(place - PlayerPosition()); };
    const bool standsOff = done && !isEnough() && engine::Length(toward(stop)) > ArrivalRadius;
    for (int frame = 0; standsOff && frame < TurnFrames && HasControl(); ++frame) Push(toward(target));
    LetGo();
    return done;
}

Vec3 Walker::LooseStop(Vec3 target, Vec3 offset) {
    const auto length = [from = PlayerPosition()](Vec3 to) -> std::optional<float> {
        const std::vector<Vec3> route = PlanRoute(from, to);
        if (route.empty()) return {};
        float sum = engine::Distance(from, route.front());
        for (std::size_t corner = 1; corner < route.size(); ++corner)
            sum += engine::Distance(route[corner - 1], route[corner]);
        return sum;
    };
    const std::optional<float> straight = length(target);
    if (!straight) return target;
    // A thumb stops on the side that it comes from, or round a corner, but never goes round the building for it.
    for (const float share : {1.f, 0.5f}) {
        const std::optional<float> way = length(target + offset * share);
        if (way && *way <= *straight + MostDetour) return target + offset * share;
    }
    return target;
}

bool Walker::Steer(Vec3 place, double deadline, const std::function<bool()>& enough) {
    std::vector<Vec3> route;
    double replanAt = 0;
    const auto toward = [](Vec3 corner) { return engine::Flat(corner - PlayerPosition()); };

    while (!(enough && enough()) && driver.Elapsed() < deadline) {
        if (HasControl() && driver.Elapsed() >= replanAt) {
            route = PlanRoute(PlayerPosition(), place);
            replanAt = driver.Elapsed() + RouteLifetime;
        }
        if (!HasControl() || route.empty()) {
            LetGo();
            driver.Frame();
            continue;
        }

        while (route.size() > 1 && engine::Length(toward(route.front())) < CornerRadius) route.erase(route.begin());
        if (route.size() == 1 && engine::Length(toward(route.front())) < ArrivalRadius) return true;
        Push(toward(route.front()));
    }
    return enough && enough();
}

void Walker::Push(Vec3 direction) {
    // The game lets go of a finger that it blocks, and heeds only a fresh one afterwards.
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
