#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app.h"
#include "drive/frame_costs.h"
#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/platform/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/scenes.h"
#include "services/adverts/placeholder_adverts.h"

/// A command that could not be carried out. The game goes on.
class DriveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Thrown by `Driver::Frame` in place of a frame that would end past a deadline, so that a player deep in an errand
/// stops on the very frame. It is no `std::exception`, so that nothing on the way mistakes it for a failed command.
struct OutOfTime {};

/// The whole game with no window, on a virtual clock. `garage-drive` and the scenario tests both play through it.
class Driver : public engine::Entity {
public:
    struct Settings {
        App::Settings app;
        std::optional<std::int64_t> now;  ///< Unix seconds at the start; the real time when not given.
        bool offline = false;
        /// Runs when the engine is up, before the game starts: the moment to provide content.
        std::function<void()> prepare;
    };

    /// While it lives, no frame runs that would end more than `seconds` after it began; `Frame` throws `OutOfTime`
    /// instead. An inner one cannot reach past an outer one.
    class Deadline {
    public:
        Deadline(Driver& driver, double seconds);
        Deadline(const Deadline&) = delete;
        ~Deadline();

    private:
        Driver& driver;
        double outer;
    };

    explicit Driver(const Settings& settings);
    ~Driver() override;

    /// Carries out one line of the command language (docs/driver.md) and gives its reply. Never throws.
    engine::Json Execute(std::string_view line);

    /// Runs one target frame. Throws `OutOfTime` when a `Deadline` forbids it.
    void Frame();
    /// Real time.
    void Wait(double seconds);
    /// Runs frames until `condition` holds, and tells whether it did within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Runs until a level is on screen and none is on its way, and gives the seconds that took. Throws after 30.
    double Ready();
    /// Runs one frame.
    void Touch(engine::TouchPhase phase, engine::Vec2 position);
    /// Presses the middle of what shows of an object and lets go, in two frames: its own widget, or where that does not
    /// show, its first child that does. Throws when a player could not reach it there.
    void Tap(std::string_view path);
    /// Holds keys such as "shift+r" for one frame.
    void Key(std::string_view keys);
    void Pause();
    void Resume();
    /// The wall clock jumps.
    void Skip(double seconds);
    /// What becomes of adverts from now on.
    void ScriptAdverts(services::AdvertScript script);
    /// Draws this frame to a PNG, and changes nothing. The first one starts GL.
    engine::FrameStats Shot(const std::filesystem::path& file);
    /// As closing the window. Destroying the driver without it is as pulling the plug.
    void Quit();

    /// Throws when there is none.
    engine::SceneObject& Object(std::string_view path) const;
    /// Virtual seconds that frames have taken.
    double Elapsed() const { return elapsed; }
    /// Unix seconds.
    std::int64_t Now() const;
    bool HasQuit() const { return quit; }
    engine::Json Stats();
    /// What a loose thumb draws from. It comes from the game's seed but is a stream of its own, so that how the
    /// player aims changes no other draw.
    engine::Random& Whims() { return whims; }

private:
    struct Studio;

    double elapsed = 0;
    double deadline = std::numeric_limits<double>::infinity();  ///< In `elapsed` seconds.
    App app;
    int errors = 0;
    bool quit = false;
    FrameCosts costs;
    engine::Random whims;
    std::unique_ptr<Studio> studio;
};
