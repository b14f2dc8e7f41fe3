#pragma once
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// There is no display, or no OpenGL ES 3. The message is one line, fit to show to the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An OpenGL ES 3 context, current for its lifetime, and the surface that it belongs to. One at a time.
class GlSurface {
public:
    /// Needs no display: for screenshots, tests and benchmarks.
    GlSurface();
    /// A window, shrunk in proportion if the display is too small for it.
    GlSurface(const std::string& title, int width, int height);

    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const std::string& title, int width, int height, unsigned flags);

    Video video;
    std::unique_ptr<SDL_Window, Closer> window;
    std::unique_ptr<void, Closer> context;
};

/// The game's window. It feeds `Input` and `Screen`, with the left mouse button as a finger.
class Window {
public:
    struct State {
        bool closing = false;  ///< By its button, SIGINT or SIGTERM.
        bool hidden = false;   ///< Minimised, or in the background on a phone.
        bool focused = true;
    };

    /// Throws `DisplayError`.
    Window(const std::string& title, int width, int height);

    /// Takes in what has happened since the last call. While the window is hidden it waits a moment for more.
    State Poll();
    /// Shows what has been drawn.
    void Present();
    /// Sleeps until the next frame is due at the screen's target rate, and gives the seconds since the last one.
    double AwaitFrame();
    /// The time spent hidden is not part of the next frame.
    void RestartClock();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleMouse(const SDL_Event& event);

    GlSurface surface;
    State state;
    bool mouseDown = false;
    bool verticalSync = false;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace engine
