#pragma once
#include <stdexcept>
#include <utility>

namespace engine {

/// Base of a service that lies outside the game (the disk, the clock, the network). Callers reach whichever
/// implementation is plugged in through `T::Get()`.
template <class T>
class Seam {
public:
    /// Plugs an implementation in for its own lifetime, then puts the previous one back.
    class Plug {
    public:
        explicit Plug(T& implementation) : previous(std::exchange(current, &implementation)) {}
        ~Plug() { current = previous; }
        Plug(const Plug&) = delete;
        Plug& operator=(const Plug&) = delete;

    private:
        T* previous;
    };

    static bool IsPlugged() { return current != nullptr; }

    /// Throws when nothing is plugged in.
    static T& Get() {
        if (!current) throw std::logic_error("A platform service is used before it is plugged in");
        return *current;
    }

private:
    static inline T* current = nullptr;
};

}  // namespace engine
