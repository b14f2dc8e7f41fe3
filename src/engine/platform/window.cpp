/*
 * Opens an OpenGL ES 3 surface through SDL, either offscreen or as a real window, and turns SDL's
 * events into reports to Input and Screen. A surface starts SDL's video, then makes the window,
 * then the context. Poll drains the event queue, keeps the closing, hidden and focused flags, and
 * passes a changed drawable size to Screen. Present and AwaitFrame read vertical sync and the
 * target rate back from Screen, so a new setting applies from the next call.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/gl.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The GL driver keeps memory in its globals. If it were unloaded with the context, all of that would look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
/// SDL leaves its connection to the desktop open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

namespace engine {
namespace {

// Reserved for the mouse; real fingers are numbered from 1.
constexpr int MouseFinger = 0;
constexpr int SmallestSide = 180;
/// Of the display's usable area; the rest is for the title bar.
constexpr float LargestShare = 0.94f;
constexpr int HiddenWaitMilliseconds = 100;

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(std::string(problem) + " (" + SDL_GetError() + ")");
}

/// SDL falls back on drivers that show nothing, where a player would wait for a window for ever.
bool HasRealDisplay() {
    // The driver is known only once SDL's video has started, which the surface's first member sees
    // to.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return SDL_tolower(letter); });
    // Both sides share one name, so "Left Shift" and "Right Shift" are "shift". The trailing space
    // keeps the arrow keys "left" and "right" whole.
    for (const std::string_view side : {"left ", "right "}) {
        if (name.starts_with(side)) name.erase(0, side.size());
    }
    return name;
}

/// `fraction` runs from the top left, as SDL has it.
void ReportTouch(int finger, TouchPhase phase, Vec2 fraction) {
    // Turns the y axis over: a quarter of the way down a surface 960 high is 720 pixels from the
    // bottom.
    Input::ReportTouch(finger, phase, Vec2(fraction.x, 1 - fraction.y) * Screen::Size());
}

void ReportFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL's finger ids have 64 bits. The mask keeps the low 24, so the result is a positive int,
    // and the added 1 keeps it apart from the mouse.
    ReportTouch(MouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF), phase, {event.x, event.y});
}

}  // namespace

GlSurface::Video::Video(bool offscreen) {
    // Hints outlive the video subsystem, so the windowed case sets this one too: it brings back
    // the environment's choice, or SDL's own if there is none, after an offscreen surface.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // With a window, SDL turns SIGINT and SIGTERM into SDL_QUIT. Offscreen, the signals keep their
    // usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL would also send each touch as mouse events, and one finger would be reported
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// Members are destroyed in reverse order, so this runs while the window and SDL's video still
// exist.
void GlSurface::Closer::operator()(void* context) const {
    gl::ContextDestroyed();
    SDL_GL_DeleteContext(context);
}

GlSurface::GlSurface() : video(true) {
    Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, int width, int height) : video(false) {
    if (!HasRealDisplay()) throw DisplayError("there is no display to open a window on");
    float scale = 1;
    // Never enlarges, and stays at 1 if the usable area is unknown. With 1366 by 728 usable, a
    // window of 540 by 960 gets a scale of about 0.713 and opens at 384 by 684.
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
        scale = std::min({1.f, LargestShare * room.w / width, LargestShare * room.h / height});
    Open(title, static_cast<int>(width * scale), static_cast<int>(height * scale),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Handle(), SmallestSide, SmallestSide);
}

void GlSurface::Open(const std::string& title, int width, int height, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The world is drawn into a texture.

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null as well, so the single check below catches either
    // failure.
    if (window) context.reset(SDL_GL_CreateContext(Handle()));
    if (!context) Fail("OpenGL ES 3 is not available");
    gl::ContextCreated();
}

Window::Window(const std::string& title, int width, int height) : surface(title, width, height) {
    // Matches the initial verticalSync of false; Present changes the interval only when the
    // setting differs.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
}

Window::State Window::Poll() {
    // With a null event SDL leaves what arrived in the queue, so the loop below still handles it.
    // An event ends the wait early.
    if (state.hidden) SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    int width = 0, height = 0;
    // In pixels, which on a high-density display are more than the window's own units. An empty
    // size is ignored, and Screen keeps the last real one.
    SDL_GL_GetDrawableSize(surface.Handle(), &width, &height);
    if (width > 0 && height > 0 && Vec2(width, height) != Screen::Size()) Screen::Resize(width, height);
    return state;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: state.closing = true; break;
        case SDL_APP_WILLENTERBACKGROUND: state.hidden = true; break;
        case SDL_APP_DIDENTERFOREGROUND: state.hidden = false; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN: ReportFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: ReportFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: ReportFinger(event.tfinger, TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is left out, since the key is already down.
            if (!event.key.repeat) Input::ReportKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: state.hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: state.hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            // The release may go to another window, and the player would run on for ever.
            if (std::exchange(mouseDown, false)) Input::ReportTouch(MouseFinger, TouchPhase::Canceled, {});
            break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    glm::ivec2 size;
    // Mouse positions come in window units, not drawable pixels, so they are divided by the
    // window's size to give a fraction. The added half aims at the middle of the unit.
    SDL_GetWindowSize(surface.Handle(), &size.x, &size.y);
    const auto report = [&](TouchPhase phase, int x, int y) {
        ReportTouch(MouseFinger, phase, (Vec2(x, y) + 0.5f) / Vec2(size));
    };

    if (event.type == SDL_MOUSEMOTION) {
        // Movement without the button held is not a touch.
        if (mouseDown) report(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (const bool down = event.type == SDL_MOUSEBUTTONDOWN;
               event.button.button == SDL_BUTTON_LEFT && down != mouseDown) {
        // A release whose press was already cancelled by the loss of focus does not get this far,
        // because mouseDown is false by then.
        mouseDown = down;
        report(down ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
    }
}

void Window::Present() {
    if (verticalSync != Screen::VerticalSync()) {
        verticalSync = Screen::VerticalSync();
        SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    }
    SDL_GL_SwapWindow(surface.Handle());
}

// The result is the distance between due times, so oversleeping does not show in it. At 60 frames
// a second, a frame due at 100 ms puts the next at about 116.7 ms. If it is already 130 ms, that
// becomes the due time, there is no sleep, and the result is 0.03.
double Window::AwaitFrame() {
    using Seconds = std::chrono::duration<double>;
    const auto length =
        std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(1, Screen::TargetFrameRate())));
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    due = std::max(due + length, Clock::now());
    std::this_thread::sleep_until(due);
    return Seconds(due - std::exchange(lastFrame, due)).count();
}

void Window::RestartClock() {
    // Both are reset: an old lastFrame would make the next frame as long as the pause.
    lastFrame = due = Clock::now();
}

}  // namespace engine
