#pragma once
#include <algorithm>
#include <cstdint>

/// A span of time as a countdown shows it. Whole days are dropped, and less than nothing reads as zero.
struct ClockReading {
    explicit constexpr ClockReading(double span)
        : ClockReading(static_cast<std::int64_t>(std::clamp(span, 0.0, longestSpan))) {}

    int hours;
    int minutes;
    int seconds;

private:
    static constexpr double longestSpan = 1e15;  ///< Spans come from remote settings, and may be anything.

    explicit constexpr ClockReading(std::int64_t whole)
        : hours(static_cast<int>(whole / 3600 % 24)),
          minutes(static_cast<int>(whole / 60 % 60)),
          seconds(static_cast<int>(whole % 60)) {}
};
