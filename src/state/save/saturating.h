#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

/// `total + change`, held between 0 and the largest int. `change` is wide so that any int can be negated.
constexpr int AddSaturating(int total, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(total + change, 0, std::numeric_limits<int>::max()));
}
