#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

/// What a routine can `co_await`, besides another `Routine`, a `RoutineHandle` and a `Tween`.
struct NextFrame {};
struct EndOfFrame {};
struct NextPhysicsStep {};
/// Game time. Timed waits last at least one frame.
struct Seconds {
    explicit Seconds(double length) : length(length) {}
    double length;
};
struct RealSeconds {
    explicit RealSeconds(double length) : length(length) {}
    double length;
};
/// First tested on the next frame. To pass at once when it already holds, loop on `NextFrame`.
struct Until {
    std::function<bool()> condition;
};

using Wait = std::variant<NextFrame, EndOfFrame, NextPhysicsStep, Seconds, RealSeconds, Until>;

/// A sequence that waits and resumes on the main thread. It does nothing until `Component::Start` runs it or another
/// routine awaits it. Write it as a function that takes its parameters by value, never as a lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// Runs it, and whatever it has nested, to the next wait. Null once it has ended. Its exceptions pass through.
    const Wait* Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    Wait wait;
    Routine nested;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    /// A nested routine takes its first step at once, and the outer one goes on in the step in which it ends.
    std::suspend_always await_transform(Routine inner);
    template <class T>
        requires requires(const T& awaited) { awaited.Finish(); }
    std::suspend_always await_transform(const T& awaited) {
        return await_transform(awaited.Finish());
    }
};

struct RunningRoutine;

/// True while its routine runs: false once it has ended (even inside the start call), been stopped or lost its host.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    explicit operator bool() const;
    /// Harmless on an ended routine. One that is stopped in mid-step runs on to its next wait.
    void Stop();
    /// What `co_await handle` runs: ends when this routine has ended.
    Routine Finish() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace engine
