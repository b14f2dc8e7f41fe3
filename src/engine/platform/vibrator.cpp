/*
 * Plays patterns on an SDL game controller from a thread that sets the strength for a segment,
 * then sleeps for its length. Play joins the earlier thread before it looks at the controller or
 * replaces it, so the thread can read the pointer without a lock.
 */
#include "engine/platform/vibrator.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include <SDL.h>

namespace engine {
namespace {

class ControllerVibrator final : public Vibrator {
public:
    ControllerVibrator() : available(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ControllerVibrator(const ControllerVibrator&) = delete;
    ControllerVibrator& operator=(const ControllerVibrator&) = delete;

    ~ControllerVibrator() override {
        // The thread uses the controller, so it must have ended before the controller is closed.
        Cancel();
        if (controller) SDL_GameControllerClose(controller);
        if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool HasAmplitudeControl() const override { return true; }

    void Play(VibrationPattern pattern) override {
        Cancel();
        if (!Connect()) return;
        player = std::jthread([this, pattern = std::move(pattern)](std::stop_token stop) { Run(pattern, stop); });
    }

    // Assigning an empty jthread asks the running one to stop and joins it, so the motor has been
    // told to stop by the time this returns.
    void Cancel() override { player = {}; }

private:
    bool Connect() {
        // A handle whose controller was unplugged is dropped, so that the search below can find
        // another.
        if (controller && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(std::exchange(controller, nullptr));
        }
        for (int i = 0; available && !controller && i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        }
        return controller != nullptr;
    }

    /// On a thread, because segments are about as short as frames. SDL locks its controllers itself.
    void Run(const VibrationPattern& pattern, std::stop_token stop) const {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleeper;
        for (size_t i = 0; i < pattern.segments.size() && !stop.stop_requested();) {
            // At least 1 ms, or a repeating pattern of empty segments would spin without a pause.
            const std::chrono::milliseconds length(std::max<std::int64_t>(pattern.segments[i].milliseconds, 1));
            Rumble(pattern.segments[i].amplitude, length);
            // Only a stop request ends this wait early. The mutex guards nothing; the condition
            // variable needs one.
            sleeper.wait_for(lock, stop, length, [] { return false; });
            // With three segments and repeatFrom 1, the order is 0, 1, 2, 1, 2 and so on. Without
            // repeatFrom the index stays past the end and the loop finishes.
            if (++i == pattern.segments.size()) i = pattern.repeatFrom.value_or(i);
        }
        Rumble(0, {});
    }

    void Rumble(int amplitude, std::chrono::milliseconds length) const {
        constexpr int full = VibrationPattern::fullAmplitude;
        // Scales 0 to 255 onto SDL's 0 to 65535: 128 gives 32896.
        const auto strength =
            static_cast<Uint16>(std::clamp(amplitude, 0, full) * std::numeric_limits<Uint16>::max() / full);
        SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(length.count()));
    }

    bool available;
    SDL_GameController* controller = nullptr;
    std::jthread player;
};

}  // namespace

std::unique_ptr<Vibrator> MakeControllerVibrator() {
    return std::make_unique<ControllerVibrator>();
}

}  // namespace engine
