/*
 * Plays the game one target frame at a time on a virtual clock. Waits, touches, taps and key
 * presses all let game time pass through Frame, which refuses to run after a quit or past the
 * deadline before it changes anything. While the app is paused, a frame moves only the driver's
 * clock and the clock outside the game. Shot draws without stepping the game, so it borrows the
 * animated poses for the length of the picture. The counters that Stats reports are filled by the
 * log hook and by Frame.
 */
#include "drive/driver.h"

#include <ctime>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/routines.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_renderer.h"
#include "pawns/navigation/pathfinder.h"
#include "state/boot/scene_controller.h"
#include "state/save/save_file.h"
#include "world/travel/next_level_interact.h"

using engine::Json;

namespace {

/// So that waiting a whole number of frames does not take one more through rounding.
constexpr double TimeTolerance = 1e-6;
/// Sets the whims' stream apart from the game's, which starts from the same seed.
constexpr std::uint64_t WhimsSalt = 0x6a09'e667'f3bc'c908;

// Processor time of the calling thread, so time spent asleep or blocked does not count, nor does
// the work of other threads. Two seconds and 500,000,000 nanoseconds give 2500.
double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Where a finger presses an object: on its own middle, or where that does not show (it may draw nothing itself), on
/// the middle of the first of its children that does.
std::optional<engine::Vec2> PressPoint(const engine::SceneObject& object) {
    if (const auto center = engine::widgets::ShownCenterOf(object)) return center;
    // Depth first: a grandchild under the first child wins over the second child itself. An
    // inactive child takes its whole branch out of the search.
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        if (const auto center = PressPoint(*child)) return center;
    }
    return {};
}

/// Poses the animated joints for one picture and puts them back after it, since the driver's frames never pose them.
class BorrowedPoses {
public:
    BorrowedPoses() {
        // Every pose has to be noted before PoseAll runs, since that overwrites the values to be
        // restored.
        for (const auto& root : engine::Scenes::Roots()) Note(*root);
        engine::Animator::PoseAll();
        // Only the joints go back: drawing also lays the widgets out, and that must stay.
        std::erase_if(poses, [](const Pose& was) {
            return was.object->LocalPosition() == was.position && was.object->LocalRotation() == was.rotation &&
                   was.object->LocalScale() == was.scale;
        });
    }
    BorrowedPoses(const BorrowedPoses&) = delete;

    // The values are local to each parent, so it does not matter whether parents or children go
    // back first.
    ~BorrowedPoses() {
        for (const auto& [object, position, rotation, scale] : poses) object->SetLocalPose(position, rotation, scale);
    }

private:
    struct Pose {
        engine::Ref<engine::SceneObject> object;
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
    };

    void Note(engine::SceneObject& object) {
        poses.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
        for (const auto& child : object.Children()) Note(*child);
    }

    std::vector<Pose> poses;
};

}  // namespace

// The order of the members counts: the surface is built first and destroyed last, and the renderer
// keeps a pointer to the widgets, which therefore have to be there before it and outlive it.
struct Driver::Studio {
    engine::GlSurface surface;
    engine::WidgetRenderer widgets;
    engine::FrameRenderer renderer{&widgets};
};

Driver::Driver(const Settings& settings)
    : app(settings.app, services::Simulation{settings.app.seed, settings.now, settings.offline}),
      whims(settings.app.seed ^ WhimsSalt) {
    // Hooked up before `prepare` and Start, so that errors logged while content is provided or the
    // first scene loads are counted too. The comparison adds 1 or 0.
    engine::Log::AddHook(
        this, [this](const engine::Log::Entry& entry) { errors += entry.level >= engine::Log::Level::Error; });
    if (settings.prepare) settings.prepare();
    app.Start();
}

// Defined here because destroying the unique_ptr needs the complete Studio, which the header only
// declares.
Driver::~Driver() = default;

// The exchange stores the tighter limit and keeps the previous one for the destructor. With 10
// seconds elapsed and an outer limit at 15, asking for 20 more leaves 15, while asking for 2 gives
// 12 until this one dies and 15 returns. Nested deadlines have to end in reverse order, as scopes
// do.
Driver::Deadline::Deadline(Driver& driver, double seconds)
    : driver(driver), outer(std::exchange(driver.deadline, std::min(driver.deadline, driver.elapsed + seconds))) {}

Driver::Deadline::~Deadline() {
    driver.deadline = outer;
}

void Driver::Frame() {
    if (quit) throw DriveError("the game has quit");
    const double length = 1.0 / engine::Screen::TargetFrameRate();
    // Tested before the clock moves, so a refused frame leaves both the game and `elapsed` as they
    // were. At 60 frames a second, a frame begun at 9.99 would end near 10.007 and is refused
    // under a deadline of 10.
    if (elapsed + length > deadline + TimeTolerance) throw OutOfTime{};
    elapsed += length;
    // A paused frame still uses up driver time, so waits and deadlines run out as usual, but it
    // adds nothing to the costs.
    if (app.IsPaused()) return Skip(length);

    const double before = CpuMilliseconds();
    app.Frame(length);
    costs.Add(CpuMilliseconds() - before);
    // Background work is waited for before the next frame, so that what the game sees does not
    // hang on how fast other threads ran. It comes after the measurement and stays out of the
    // costs.
    Pathfinder::WaitForSearches();
    Core::Storage::SaveFile::WaitForWrites();
}

// Rounds up to whole frames; zero or negative seconds run none.
void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = elapsed + seconds - TimeTolerance;
    // The condition is tried before the first frame and once more after the last, so one that
    // already holds costs no time, and one that comes true on the final frame still counts.
    while (!condition()) {
        if (elapsed >= end) return false;
        Frame();
    }
    return true;
}

double Driver::Ready() {
    constexpr double Patience = 30;
    const double start = elapsed;
    // Looked up once, for the level being left. Without a gate, only IsPlaying decides.
    const auto gate = engine::FindFirst<NextLevelInteract>();
    const auto isReady = [&] {
        return Core::SceneManagement::SceneController::IsPlaying() && !(gate && gate->IsDeparting());
    };
    if (!WaitUntil(isReady, Patience)) throw DriveError("no level has started");
    return elapsed - start;
}

void Driver::Touch(engine::TouchPhase phase, engine::Vec2 position) {
    // A report whose frame does not run waits for the next one: a finger put down then would still be down after the
    // frame kept for lifting it, since it cannot begin and end in one frame.
    if (elapsed + 1.0 / engine::Screen::TargetFrameRate() > deadline + TimeTolerance) throw OutOfTime{};
    engine::Input::ReportTouch(0, phase, position);
    Frame();
}

void Driver::Tap(std::string_view path) {
    const engine::SceneObject& target = Object(path);
    const std::optional<engine::Vec2> center = PressPoint(target);
    if (!center) throw DriveError(target.Path() + " is hidden or off the screen");
    const engine::Ref<engine::Widget> hit = engine::Pointer::WidgetAt(*center);
    if (!hit) throw DriveError(target.Path() + " takes no touches");
    // Either may lie inside the other: a button can be hit through its label, and a label can be
    // named while the button around it takes the touch. Anything else at that point is in the way.
    if (!hit->Object().IsChildOf(target) && !target.IsChildOf(hit->Object()))
        throw DriveError(target.Path() + " is covered by " + hit->Object().Path());

    Touch(engine::TouchPhase::Began, *center);
    // Lifts where the finger went down, even if the target has moved in between, so that the tap
    // does not become a drag.
    Touch(engine::TouchPhase::Ended, *center);
}

void Driver::Key(std::string_view keys) {
    const auto report = [keys](bool down) {
        for (const auto key : std::views::split(keys, '+')) engine::Input::ReportKey({key.begin(), key.end()}, down);
    };
    report(true);
    Frame();
    // The release gets no frame of its own; the next frame to run sees it.
    report(false);
}

engine::FrameStats Driver::Shot(const std::filesystem::path& file) {
    if (!studio) studio = std::make_unique<Studio>();
    // Lives until the return, so the joints go back after the drawing, also when that throws.
    const BorrowedPoses poses;
    engine::Pixels picture;
    const engine::FrameStats stats = studio->renderer.DrawTo(picture);
    engine::WritePng(picture, file);
    return stats;
}

void Driver::Pause() {
    app.SetFocused(false);
    app.SetPaused(true);
}

void Driver::Resume() {
    app.SetPaused(false);
    app.SetFocused(true);
}

// Leaves `elapsed` alone, so a jump of the wall clock uses up no wait or deadline.
void Driver::Skip(double seconds) {
    app.Outside().SkipTime(seconds);
}

void Driver::ScriptAdverts(services::AdvertScript script) {
    app.Outside().Adverts().SetScript(script);
}

void Driver::Quit() {
    // Only the first call reaches the app, so quitting again at the end of the input does no harm.
    if (!std::exchange(quit, true)) app.Quit();
}

engine::SceneObject& Driver::Object(std::string_view path) const {
    const auto object = engine::Scenes::FindObject(path);
    if (!object) throw DriveError(fmt::format("there is no object {}", path));
    return *object;
}

std::int64_t Driver::Now() const {
    return engine::WallClock::Get().UnixSeconds();
}

// Taking the costs empties them, so `stepMs` covers the frames since the previous call, whereas
// `errors` counts from the start.
Json Driver::Stats() {
    return Json::Object{
        {"now", Now()},
        {"frames", engine::Time::FrameCount()},
        {"errors", errors},
        {"objects", engine::Scenes::ObjectCount()},
        {"routines", engine::Routines::Count()},
        {"tweens", engine::Tweens::Count()},
        {"stepMs", std::exchange(costs, {}).Summary()},
    };
}
