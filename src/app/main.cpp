/*
 * Opens the desktop window and runs the game in it until the window closes. The command line fills
 * the settings first; then each turn of the loop waits for a frame, polls the window, passes focus
 * and pause on to the app, and draws unless hidden.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/platform/vibrator.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/widgets/widget_renderer.h"

namespace {

void Play(const App::Settings& settings) {
    // Locals are destroyed in reverse order, so the window outlives the app and the renderers, and
    // the vibrator outlives its plug.
    engine::Window window("Garage", settings.width, settings.height);
    App app(settings);
    engine::WidgetRenderer widgets;
    engine::FrameRenderer renderer{&widgets};
    engine::Audio::OpenSpeakers();
    const auto vibrator = engine::MakeControllerVibrator();
    const engine::Vibrator::Plug haptics(*vibrator);
    app.Start();

    // Leaves the time spent on starting out of the first frame.
    window.RestartClock();
    while (true) {
        // Sleeping before the poll, not after it, gives each frame the newest touches.
        const double seconds = window.AwaitFrame();
        const engine::Window::State state = window.Poll();
        if (state.closing) break;

        app.SetFocused(state.focused);
        if (state.hidden != app.IsPaused()) app.SetPaused(state.hidden);
        if (state.hidden) {
            // Without this, the whole time spent hidden would reach the game as one long frame.
            window.RestartClock();
            continue;
        }
        app.Frame(seconds, [&] { renderer.DrawToWindow(); });
        window.Present();
    }
    app.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Run a car-service garage with one finger.", "garage");
    App::Settings settings{.seed = std::random_device()()};
    AddCommonOptions(parser, settings);
    // Returns from main on a bad option, or after printing help or the version, before any window
    // opens.
    CLI11_PARSE(parser, argc, argv);

    try {
        Play(settings);
    } catch (const std::exception& error) {
        std::cerr << "garage: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
